#pragma once

#include <QCoreApplication>

// The translation context of the journal's texts.
struct JournalText {
    Q_DECLARE_TR_FUNCTIONS(JournalText)
};
