#pragma once

#include <QList>
#include <QPixmap>
#include <QSize>

// The mascot's animation, frame 1 (its resting pose) first, drawn from the program's
// pictures at `size`. Empty when the pictures are not compiled into the program.
QList<QPixmap> mascotFrames(QSize size);
