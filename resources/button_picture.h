#pragma once

#include <QIcon>

// The small pictures on the program's buttons, drawn when first shown rather than
// loaded, so that they cost nothing at start-up.
enum class ButtonPicture { Settings, List, Help, About, Quit, Close, Print, Ok, More };

QIcon buttonPicture(ButtonPicture picture);
