#pragma once
#include <QWidget>

#include <optional>

#include "platform/Canvas.h"
#include "platform/ThemeServices.h"

// Drawing that looks right with themes on and off (the one ThemeServices
// switch): backgrounds that let the parent show through, frame controls
// through the theme with the classic look as the fallback.

// The two theme-related style flags of a control.
using TControlStyle = unsigned;
inline constexpr TControlStyle csNeedsBorderPaint = 0x20000;
inline constexpr TControlStyle csParentBackground = 0x40000;

// Adds the theme flags among `style`; other bits are ignored.
void IncludeThemeStyle(QWidget* control, TControlStyle style);
TControlStyle GetThemeStyle(const QWidget* control);

// Whether a control with this colour shows its parent's background instead
// of a fill: with themes on, when the colour is the parent's (or has its
// RGB value), and the control either does not need the parent's background
// or has csParentBackground.
bool ShowsParentBackground(const QWidget* control, TColor color, bool needsParentBackground);
// Fills the rectangle with the colour (by default the canvas's brush
// colour), unless the parent's background shows: Qt draws the parent under
// a control that does not fill itself.
void DrawThemedBackground(const QWidget* control, Canvas& canvas, const TRect& rect, bool needsParentBackground,
                          TColor color);
void DrawThemedBackground(const QWidget* control, Canvas& canvas, const TRect& rect, bool needsParentBackground);

// The theme element of a DrawFrameControl request (kind and state as in
// FrameControls.h); nullopt where the theme has none. Inactive wins over
// pushed, pushed over hot.
std::optional<ThemedElement> ThemedFrameElement(unsigned kind, unsigned state);
// Through the theme when themes are on and it has the element, else the
// classic DrawFrameControl and its result.
bool DrawThemedFrameControl(Canvas& canvas, TRect& rect, unsigned kind, unsigned state);
