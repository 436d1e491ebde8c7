#pragma once

#include <QCoreApplication>

// The translation context of the command line's texts.
struct CommandLineText {
    Q_DECLARE_TR_FUNCTIONS(CommandLineText)
};
