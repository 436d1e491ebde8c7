#pragma once

#include <QCoreApplication>

// The translation context of the engine's texts.
struct EngineText {
    Q_DECLARE_TR_FUNCTIONS(EngineText)
};
