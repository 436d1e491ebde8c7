#pragma once

#include <QCoreApplication>

// The translation context of the controls' texts.
struct ControlsText {
    Q_DECLARE_TR_FUNCTIONS(ControlsText)
};
