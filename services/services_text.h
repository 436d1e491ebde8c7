#pragma once

#include <QCoreApplication>

// The translation context of the services' texts.
struct ServicesText {
    Q_DECLARE_TR_FUNCTIONS(ServicesText)
};
