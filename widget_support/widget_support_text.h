#pragma once

#include <QCoreApplication>

// The translation context of the widget support's texts.
struct WidgetSupportText {
    Q_DECLARE_TR_FUNCTIONS(WidgetSupportText)
};
