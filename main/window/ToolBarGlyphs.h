#pragma once
#include <QIcon>
#include <QStyle>

// The pictures of the tool buttons. Ours are drawn as SVG (the program's
// resources, main/window/pictures/), so they stay sharp at any scale.

// The style's own picture for a command.
QIcon StandardGlyph(QStyle::StandardPixmap pixmap);
// Our picture `name` (pictures/<name>.svg).
QIcon OwnGlyph(const char* name);
// The desktop's icon theme's picture of that freedesktop name, ours
// `name` where the theme has none.
QIcon ThemedGlyph(const char* themeName, const char* name);

// Picture `index` of the tool-bar image list the core names pictures by
// (the animation commands: 21 Play, 22 Stop, 23 Pause, 24 Step Backward,
// 25 Step Forward, 26 Edit Animations); another index raises
// std::out_of_range.
QIcon ToolBarImage(int index);
