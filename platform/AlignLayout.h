#pragma once
#include <QWidget>

// Placement of child widgets by alignment and anchors, kept up as the
// parent is resized and as aligned children are shown, hidden or resized.
//
// Aligned children take the parent's contents rectangle in turn: alTop ones
// from the top down (ordered by their current top), then alBottom ones from
// the bottom up, alLeft from the left, alRight from the right, and alClient
// children fill what is left. They keep their own height (top, bottom) or
// width (left, right).
//
// A child that is not aligned keeps its distance to each anchored edge of
// the parent: anchored left and right it stretches, anchored right only it
// moves, anchored on neither side it stays centred. The same holds
// vertically. The default is left and top, which never moves.

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

using TAnchors = unsigned;
inline constexpr TAnchors akLeft = 0x1;
inline constexpr TAnchors akTop = 0x2;
inline constexpr TAnchors akRight = 0x4;
inline constexpr TAnchors akBottom = 0x8;

TAlign Align(const QWidget* widget);
void SetAlign(QWidget* widget, TAlign align);
TAnchors Anchors(const QWidget* widget);
// The distances kept are those at the time of the call, and again after
// each move or resize of the child that the arrangement did not make.
void SetAnchors(QWidget* widget, TAnchors anchors);

// Places the children of a parent now; runs by itself on every change.
void ArrangeChildren(QWidget* parent);
