#pragma once

#include <QList>
#include <QPixmap>
#include <QSize>

// The mascot's animation: how many frames the program's pictures hold (none when they
// are not compiled in), and frame `index` drawn at `size`; frame 0 is its resting pose.
int mascotFrameCount();
QPixmap mascotFrame(int index, QSize size);
