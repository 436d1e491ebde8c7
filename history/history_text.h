#pragma once

#include <QCoreApplication>

// The translation context of the history's texts.
struct HistoryText {
    Q_DECLARE_TR_FUNCTIONS(HistoryText)
};
