#pragma once
#include <QIcon>
#include <QStyle>

// The pictures of the tool buttons: the style's own where it has one for
// the command, else a few letters drawn on a small framed tile.
QIcon StandardGlyph(QStyle::StandardPixmap pixmap);
QIcon LetterGlyph(const QString& letters);

// Picture `index` of the tool-bar image list the core names pictures by
// (the animation commands: 21 Play, 22 Stop, 23 Pause, 24 Step Backward,
// 25 Step Forward, 26 Edit Animations); another index raises
// std::out_of_range.
QIcon ToolBarImage(int index);
