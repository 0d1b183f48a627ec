/*
 * Keeps two theme style flags on a widget as a dynamic Qt property. It uses them, together with
 * the parent's colour, to decide whether a background is filled or left for the parent to show
 * through. Frame-control requests (a kind plus a state bitmask) are mapped to theme elements, with
 * the classic DrawFrameControl as the fallback.
 */
#include "controls/drawing/ThemedDrawing.h"

#include <QVariant>

#include "platform/Control.h"
#include "platform/FrameControls.h"

namespace {

// A widget that never had this property reads as 0, because an invalid QVariant converts to 0.
constexpr const char* kThemeStyleProperty = "vexorThemeStyle";
// Only these two bits are ever stored; IncludeThemeStyle masks out everything else.
constexpr TControlStyle kThemeStyles = csNeedsBorderPaint | csParentBackground;

// For example, DFCS_PUSHED together with DFCS_HOT gives Pressed, and adding DFCS_INACTIVE gives
// Disabled.
ThemedState StateOf(unsigned state) {
  if (state & DFCS_INACTIVE) return ThemedState::Disabled;
  if (state & DFCS_PUSHED) return ThemedState::Pressed;
  if (state & DFCS_HOT) return ThemedState::Hot;
  return ThemedState::Normal;
}

}  // namespace

void IncludeThemeStyle(QWidget* control, TControlStyle style) {
  // The new bits are ORed with those already stored, so this call only ever adds flags.
  control->setProperty(kThemeStyleProperty, GetThemeStyle(control) | (style & kThemeStyles));
}

TControlStyle GetThemeStyle(const QWidget* control) { return control->property(kThemeStyleProperty).toUInt(); }

bool ShowsParentBackground(const QWidget* control, TColor color, bool needsParentBackground) {
  const QWidget* parent = control->parentWidget();
  // Without a parent, or with themes off, the background is always filled.
  if (!parent || !ThemeServices::ThemesEnabled()) return false;
  const TColor parentColor = ColorOf(parent);
  // A match is either the same colour value or the same RGB after ColorToRGB, so a system colour
  // that resolves to the parent's RGB still counts.
  if (color != parentColor && ColorToRGB(color) != ColorToRGB(parentColor)) return false;
  return !needsParentBackground || (GetThemeStyle(control) & csParentBackground);
}

void DrawThemedBackground(const QWidget* control, Canvas& canvas, const TRect& rect, bool needsParentBackground,
                          TColor color) {
  if (!ShowsParentBackground(control, color, needsParentBackground)) canvas.FillRect(rect, color);
}

void DrawThemedBackground(const QWidget* control, Canvas& canvas, const TRect& rect, bool needsParentBackground) {
  DrawThemedBackground(control, canvas, rect, needsParentBackground, canvas.Brush.Color);
}

std::optional<ThemedElement> ThemedFrameElement(unsigned kind, unsigned state) {
  // The low byte selects the control shape; the higher bits are state modifiers, tested separately
  // below.
  const unsigned shape = state & 0xFF;
  const ThemedState look = StateOf(state);
  const bool transparent = state & DFCS_TRANSPARENT;
  // Transparent scroll arrows have no theme element and fall back to classic drawing, but the
  // combo drop-down is themed either way.
  if (kind == DFC_SCROLL) {
    if (shape == DFCS_SCROLLUP && !transparent) return ThemedElement{ThemedPart::ScrollArrowUp, look};
    if (shape == DFCS_SCROLLDOWN && !transparent) return ThemedElement{ThemedPart::ScrollArrowDown, look};
    if (shape == DFCS_SCROLLCOMBOBOX) return ThemedElement{ThemedPart::ComboDropDown, look};
    return std::nullopt;
  }
  if (kind != DFC_BUTTON) return std::nullopt;
  const bool checked = state & DFCS_CHECKED;
  const bool mono = state & DFCS_MONO;
  if (shape == DFCS_BUTTONRADIO) {
    return ThemedElement{ThemedPart::RadioButton, look, checked ? ThemedCheck::Checked : ThemedCheck::Unchecked};
  }
  if (shape == DFCS_BUTTONPUSH && !(state & (DFCS_FLAT | DFCS_TRANSPARENT))) {
    // A plain push button drawn mono is the default button.
    return ThemedElement{ThemedPart::PushButton, mono && look == ThemedState::Normal ? ThemedState::Defaulted : look};
  }
  if (shape == DFCS_BUTTONCHECK) {
    // Checked wins over mono, and a mono box that is not checked is drawn as Mixed.
    const ThemedCheck check = checked ? ThemedCheck::Checked : mono ? ThemedCheck::Mixed : ThemedCheck::Unchecked;
    return ThemedElement{ThemedPart::CheckBox, look, check};
  }
  return std::nullopt;
}

bool DrawThemedFrameControl(Canvas& canvas, TRect& rect, unsigned kind, unsigned state) {
  if (ThemeServices::ThemesEnabled()) {
    if (const std::optional<ThemedElement> element = ThemedFrameElement(kind, state)) {
      ThemeServices::DrawElement(canvas, rect, *element);
      return true;
    }
  }
  // This branch also handles themes being on when the request maps to no theme element.
  return DrawFrameControl(canvas, rect, kind, state);
}
