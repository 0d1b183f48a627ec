#pragma once
#include <QIcon>
#include <QStyle>

// The pictures of the tool buttons: the style's own where it has one for
// the command, else a few letters drawn on a small framed tile.
QIcon StandardGlyph(QStyle::StandardPixmap pixmap);
QIcon LetterGlyph(const QString& letters);
