/*
 * Decodes theme class, part and state triples into ThemedElement values and paints them with one
 * lazily made Fusion style. DrawElement builds a Qt style option from the element (rect,
 * state-tinted palette, state flags) and dispatches on the part to a primitive or control.
 * ContentRect asks the same style for a button's inner area. A process-wide switch and the style's
 * existence decide whether drawing happens, and failures surface as ThemeError.
 */
#include "platform/ThemeServices.h"

#include <QApplication>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <cctype>
#include <string>

#include "platform/QtColors.h"
#include "platform/QtGeometry.h"

namespace {

// SetThemesEnabled is the only writer; it starts on.
bool g_enabled = true;

// Made once per application object and owned by it.
QStyle* PinnedStyle() {
  // The QPointer goes null when the application deletes the style, so a later application object
  // gets a fresh one.
  static QPointer<QStyle> style;
  if (!style && qApp) {
    // When the style cannot be made, the pointer stays null: ThemesEnabled then reports false and
    // DrawElement throws.
    style = QStyleFactory::create("Fusion");
    if (style) style->setParent(qApp);
  }
  return style;
}

std::string Lower(std::string_view text) {
  std::string result(text);
  // The char is cast to unsigned char first, because tolower with a negative value other than EOF
  // is undefined.
  for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return result;
}

// States 1 to 4 of the four-state parts.
ThemedState FourStates(int state) {
  switch (state) {
    case 1:
      return ThemedState::Normal;
    case 2:
      return ThemedState::Hot;
    case 3:
      return ThemedState::Pressed;
    case 4:
      return ThemedState::Disabled;
    default:
      // Any state outside 1 to 4 raises ThemeError, and every caller relies on this for range
      // checking.
      throw ThemeError();
  }
}

// Check boxes and radio buttons count their states in groups of four.
ThemedElement CheckElement(ThemedPart part, int state, int groups) {
  if (state < 1 || state > 4 * groups) throw ThemeError();
  // Example: state 6 falls in group (6-1)/4 = 1, so it is Checked, with visual state (5 % 4) + 1 =
  // 2, Hot. With groups 2 (radio buttons), Mixed can never come out.
  const int group = (state - 1) / 4;
  const ThemedCheck check = group == 0 ? ThemedCheck::Unchecked : group == 1 ? ThemedCheck::Checked : ThemedCheck::Mixed;
  return {part, FourStates((state - 1) % 4 + 1), check};
}

QStyle::State StyleState(const ThemedElement& element) {
  QStyle::State state = QStyle::State_None;
  // Every state except Disabled counts as enabled, including Defaulted and Focused.
  if (element.State != ThemedState::Disabled) state |= QStyle::State_Enabled;
  switch (element.State) {
    case ThemedState::Hot:
      state |= QStyle::State_MouseOver | QStyle::State_Raised;
      break;
    case ThemedState::Pressed:
      state |= QStyle::State_Sunken;
      break;
    case ThemedState::Focused:
      state |= QStyle::State_HasFocus;
      break;
    default:
      // Normal, Disabled and Defaulted land here and draw raised.
      state |= QStyle::State_Raised;
      break;
  }
  switch (element.Check) {
    case ThemedCheck::Checked:
      state |= QStyle::State_On;
      break;
    case ThemedCheck::Mixed:
      state |= QStyle::State_NoChange;
      break;
    case ThemedCheck::Unchecked:
      // State_Off goes only to checkable parts, so other parts carry no check flag at all.
      if (element.Part == ThemedPart::CheckBox || element.Part == ThemedPart::RadioButton) state |= QStyle::State_Off;
      break;
  }
  return state;
}

// The style does not show every state of every part (a header looks the
// same hot, pressed or not; a check box the same hot or not), so the
// palette carries them: lighter when hot, darker when pressed, the face
// colour behind a disabled part.
QPalette StatePalette(ThemedState state) {
  QPalette palette = ClassicPalette();
  const QColor button = palette.color(QPalette::Button);
  switch (state) {
    case ThemedState::Hot:
      // The face is 8% lighter; Base is darkened 4% so that a check or radio box interior also
      // shows the hover.
      palette.setColor(QPalette::Button, button.lighter(108));
      palette.setColor(QPalette::Base, palette.color(QPalette::Base).darker(104));
      break;
    case ThemedState::Pressed:
      palette.setColor(QPalette::Button, button.darker(110));
      break;
    case ThemedState::Disabled:
      // The style reads the current colour group, so switching it to Disabled greys text and
      // marks, and Base takes the window colour.
      palette.setCurrentColorGroup(QPalette::Disabled);
      palette.setColor(QPalette::Disabled, QPalette::Base, palette.color(QPalette::Window));
      break;
    default:
      break;
  }
  return palette;
}

template <class Option>
Option MakeOption(const TRect& rect, const ThemedElement& element) {
  Option option;
  option.rect = ToQRect(rect);
  option.palette = StatePalette(element.State);
  option.state = StyleState(element);
  // The direction is fixed so arrows and header positions never mirror with the application's
  // layout direction.
  option.direction = Qt::LeftToRight;
  return option;
}

// A button face with an arrow on it: spin, scroll and drop-down buttons.
void DrawArrowButton(QStyle& style, QPainter& painter, const TRect& rect, const ThemedElement& element,
                     QStyle::PrimitiveElement arrow) {
  const auto face = MakeOption<QStyleOptionButton>(rect, element);
  style.drawPrimitive(QStyle::PE_PanelButtonCommand, &face, &painter);
  auto glyph = MakeOption<QStyleOption>(rect, element);
  // The arrow is inset 2 px from each edge, and when pressed it shifts 1 px down and right to
  // match the sunken face.
  glyph.rect = glyph.rect.adjusted(2, 2, -2, -2);
  if (element.State == ThemedState::Pressed) glyph.rect.translate(1, 1);
  style.drawPrimitive(arrow, &glyph, &painter);
}

void Draw(QStyle& style, QPainter& painter, const TRect& rect, const ThemedElement& element) {
  switch (element.Part) {
    case ThemedPart::ListViewFrame: {
      auto frame = MakeOption<QStyleOptionFrame>(rect, element);
      frame.lineWidth = 1;
      frame.frameShape = QFrame::StyledPanel;
      style.drawPrimitive(QStyle::PE_Frame, &frame, &painter);
      return;
    }
    case ThemedPart::HeaderItem:
    case ThemedPart::HeaderFiller: {
      // The filler is an empty section closing the header row.
      auto header = MakeOption<QStyleOptionHeader>(rect, element);
      // The filler is drawn as the row's End section, and every real item as Middle.
      header.position = element.Part == ThemedPart::HeaderItem ? QStyleOptionHeader::Middle : QStyleOptionHeader::End;
      style.drawControl(QStyle::CE_HeaderSection, &header, &painter);
      return;
    }
    case ThemedPart::PushButton: {
      auto button = MakeOption<QStyleOptionButton>(rect, element);
      // StyleState draws Defaulted as plain raised; the default-button frame comes only from this
      // feature flag.
      if (element.State == ThemedState::Defaulted) button.features |= QStyleOptionButton::DefaultButton;
      style.drawPrimitive(QStyle::PE_PanelButtonCommand, &button, &painter);
      return;
    }
    case ThemedPart::ToolBarButton: {
      const auto tool = MakeOption<QStyleOptionToolButton>(rect, element);
      style.drawPrimitive(QStyle::PE_PanelButtonTool, &tool, &painter);
      return;
    }
    case ThemedPart::CheckBox: {
      const auto box = MakeOption<QStyleOptionButton>(rect, element);
      style.drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &painter);
      return;
    }
    case ThemedPart::RadioButton: {
      const auto radio = MakeOption<QStyleOptionButton>(rect, element);
      style.drawPrimitive(QStyle::PE_IndicatorRadioButton, &radio, &painter);
      return;
    }
    case ThemedPart::ComboDropDown:
    case ThemedPart::SpinDown:
    case ThemedPart::ScrollArrowDown:
      DrawArrowButton(style, painter, rect, element, QStyle::PE_IndicatorArrowDown);
      return;
    case ThemedPart::SpinUp:
    case ThemedPart::ScrollArrowUp:
      DrawArrowButton(style, painter, rect, element, QStyle::PE_IndicatorArrowUp);
      return;
    case ThemedPart::EditFrame: {
      auto frame = MakeOption<QStyleOptionFrame>(rect, element);
      frame.lineWidth = 1;
      style.drawPrimitive(QStyle::PE_FrameLineEdit, &frame, &painter);
      return;
    }
  }
}

}  // namespace

// This is false without an application object, since the style can only be made while one exists.
bool ThemeServices::ThemesEnabled() { return g_enabled && PinnedStyle() != nullptr; }

void ThemeServices::SetThemesEnabled(bool enabled) { g_enabled = enabled; }

ThemedElement ThemeServices::ElementFor(std::string_view className, int part, int state) {
  const std::string name = Lower(className);
  if (name == "listview" && part == 1) return {ThemedPart::ListViewFrame};
  // Headers accept only states 1 to 3, because there is no disabled header.
  if (name == "header" && (part == 1 || part == 2) && state >= 1 && state <= 3) {
    return {part == 1 ? ThemedPart::HeaderItem : ThemedPart::HeaderFiller, FourStates(state)};
  }
  if (name == "button") {
    // State 5 is caught before FourStates, which would throw on it.
    if (part == 1 && state == 5) return {ThemedPart::PushButton, ThemedState::Defaulted};
    if (part == 1) return {ThemedPart::PushButton, FourStates(state)};
    if (part == 2) return CheckElement(ThemedPart::RadioButton, state, 2);
    // Radio buttons take two groups of four (states 1 to 8) and check boxes three (1 to 12, the
    // last four mixed).
    if (part == 3) return CheckElement(ThemedPart::CheckBox, state, 3);
  }
  if (name == "combobox" && part == 1) return {ThemedPart::ComboDropDown, FourStates(state)};
  if (name == "spin" && (part == 1 || part == 2)) {
    return {part == 1 ? ThemedPart::SpinUp : ThemedPart::SpinDown, FourStates(state)};
  }
  if (name == "scrollbar" && part == 1 && state >= 1 && state <= 8) {
    // Example: state 6 gives ScrollArrowDown with FourStates(5 % 4 + 1) = Hot.
    return {state <= 4 ? ThemedPart::ScrollArrowUp : ThemedPart::ScrollArrowDown, FourStates((state - 1) % 4 + 1)};
  }
  if (name == "edit" && part == 1) {
    if (state == 5) return {ThemedPart::EditFrame, ThemedState::Focused};
    // Pressed (3) is refused and falls through to the throw below; 5 means focused; other values
    // go through FourStates, which throws outside 1 to 4.
    if (state != 3) return {ThemedPart::EditFrame, FourStates(state)};
  }
  if (name == "toolbar" && part == 1) return {ThemedPart::ToolBarButton, FourStates(state)};
  throw ThemeError();
}

void ThemeServices::DrawElement(Canvas& canvas, const TRect& rect, const ThemedElement& element) {
  QStyle* style = PinnedStyle();
  QPainter& painter = canvas.Painter();
  // An inactive painter is refused as well, because the style cannot draw into it.
  if (!g_enabled || !style || !painter.isActive()) throw ThemeError();
  painter.save();
  // Saving and restoring keeps the style's pen, brush and clip changes off the canvas. Any
  // exception from drawing is replaced by ThemeError after the restore.
  try {
    Draw(*style, painter, rect, element);
  } catch (...) {
    painter.restore();
    throw ThemeError();
  }
  painter.restore();
}

void ThemeServices::DrawThemedBackground(Canvas& canvas, const TRect& rect, std::string_view className, int part,
                                         int state) {
  // ElementFor throws before anything is drawn when the triple is unknown.
  DrawElement(canvas, rect, ElementFor(className, part, state));
}

TRect ThemeServices::ContentRect(const TRect& rect, const ThemedElement& element) {
  QStyle* style = PinnedStyle();
  // Only button parts have an inner content area; for any other part, or with no style, the rect
  // comes back unchanged. The theme switch is not consulted.
  if (!style || (element.Part != ThemedPart::PushButton && element.Part != ThemedPart::ToolBarButton)) return rect;
  const auto button = MakeOption<QStyleOptionButton>(rect, element);
  // Tool bar buttons are measured as push buttons too.
  const QRect inside = style->subElementRect(QStyle::SE_PushButtonContents, &button, nullptr);
  return ToTRect(inside);
}
