#pragma once

#include <QCoreApplication>

// The translation context of the report's texts.
struct ReportText {
    Q_DECLARE_TR_FUNCTIONS(ReportText)
};
