#pragma once

#include <QIcon>
#include <QPixmap>

// The program's icon and the about box's two pictures, each drawn at the size the
// windows were designed around.
QIcon programIcon();
QPixmap aboutPhoto();
QPixmap aboutIcon();
