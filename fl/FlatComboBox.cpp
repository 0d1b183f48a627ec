/*
 * Paints a QComboBox in the flat look. paintEvent fills the box, draws the selected item itself
 * when there is no line edit, then draws the border and, except for csSimple, the drop-down
 * button. The parts share droppedDown_ (set by showPopup and hidePopup), the mouse-in flag (kept
 * by the enter and leave events) and style_, which decides whether the box is editable and where
 * its edit sits. PlaceLineEdit has to run again after each change of size, style or font, because
 * Qt's own layout of the edit would cover the button. OnChange is fired both from activated and
 * from typing in the edit.
 */
#include "fl/FlatComboBox.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>

#include "fl/FlatFrame.h"
#include "platform/Edges.h"
#include "platform/core/SystemMetrics.h"

namespace {

constexpr int kDropDownCount = 8;
// The text part's inset from the outline.
constexpr int kTextInset = 3;

// Lists drop down below the box, DropDownCount rows high, where the style
// would open them over the box as high as the screen.
class DropDownBelowStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    // Every other hint is left to the base style.
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

}  // namespace

TflCustomFlatComboBox::TflCustomFlatComboBox(QWidget* parent)
    : ControlMixin(parent),
      FlatLook(static_cast<QWidget&>(*this)),
      buttonWidth_(GetSystemMetrics(SM_CXVSCROLL)) {
  SetColor(clWindow);
  // The style is parented to the box so it is deleted with it, because QWidget::setStyle does not
  // take ownership.
  auto* listStyle = new DropDownBelowStyle;
  listStyle->setParent(this);
  setStyle(listStyle);
  // With WA_Hover the widget is repainted as the mouse enters and leaves, which the flat border
  // and button depend on.
  setAttribute(Qt::WA_Hover);
  setMaxVisibleItems(kDropDownCount);
  // style_ already holds csDropDown, but SetStyle is what makes the box editable, hooks up its
  // edit and places it.
  SetStyle(csDropDown);
  // activated comes only from the user's choice in the list, not from setting the index in code.
  connect(this, &QComboBox::activated, this, [this] { Change(); });
}

void TflCustomFlatComboBox::SetStyle(TComboBoxStyle style) {
  style_ = style;
  setEditable(style != csDropDownList);
  QLineEdit* edit = lineEdit();
  // typingEdit_ keeps SetStyle from connecting the same edit twice when it is called again. The
  // QPointer becomes null when Qt deletes the edit on a switch to csDropDownList, so a later
  // editable style hooks up the new edit.
  if (edit && edit != typingEdit_) {
    edit->setFrame(false);
    connect(edit, &QLineEdit::textEdited, this, [this] { Change(); });
    typingEdit_ = edit;
  }
  PlaceLineEdit();
  update();
}

void TflCustomFlatComboBox::Change() {
  if (OnChange) OnChange(*this);
}

TRect TflCustomFlatComboBox::ButtonRect() const {
  // There is a 2-pixel inset for the border. For example, with width 100, height 21 and a button
  // width of 17, the button is (81, 2, 98, 19).
  return Rect(width() - buttonWidth_ - 2, 2, width() - 2, height() - 2);
}

void TflCustomFlatComboBox::showPopup() {
  // The flag is set before the list opens and cleared only after it closes, so the repaint between
  // them draws the pressed button.
  droppedDown_ = true;
  update();
  QComboBox::showPopup();
}

void TflCustomFlatComboBox::hidePopup() {
  QComboBox::hidePopup();
  droppedDown_ = false;
  update();
}

void TflCustomFlatComboBox::PlaceLineEdit() {
  QLineEdit* edit = lineEdit();
  if (!edit) return;
  // With the example button at left 81, the edit ends at 80 and is 77 pixels wide. For csSimple it
  // runs to width - 3.
  const int right = style_ == csSimple ? width() - kTextInset : ButtonRect().Left - 1;
  edit->setGeometry(kTextInset, kTextInset, right - kTextInset, height() - 2 * kTextInset);
}

void TflCustomFlatComboBox::DrawSelectedItem(Canvas& canvas, const TRect& rect) {
  TRect r = rect;
  canvas.DrawText(currentText(), r, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

void TflCustomFlatComboBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Canvas canvas(painter);
  canvas.FillRect(Rect(0, 0, width(), height()), Color());
  // Only csDropDownList has no edit, so only that style draws its text here.
  if (!lineEdit()) {
    TRect text = Rect(kTextInset, kTextInset, ButtonRect().Left - 1, height() - kTextInset);
    // The text is highlighted while the box has the focus and the list is closed.
    const bool highlighted = hasFocus() && !droppedDown_;
    canvas.FillRect(text, highlighted ? clHighlight : Color());
    canvas.Font = TFont(font(), isEnabled() ? (highlighted ? clHighlightText : clWindowText) : clGrayText);
    canvas.Brush.Style = bsClear;
    // The text sits one pixel inside the highlight on each side.
    DrawSelectedItem(canvas, InflateRect(text, -1, 0));
    if (highlighted) canvas.DrawFocusRect(text);
  }
  DrawBorder(canvas);
  if (style_ != csSimple) DrawButton(canvas);
}

void TflCustomFlatComboBox::DrawBorder(Canvas& canvas) {
  TRect r = Rect(0, 0, width(), height());
  // The classic border of the list, where the flat one is not shown.
  if (!Flat() || (MouseInControl() && !droppedDown_ && Activate())) {
    DrawEdge(canvas, r, EDGE_SUNKEN, BF_RECT);
    return;
  }
  canvas.Brush = TBrush{};
  // The outer ring takes the border colour only when ShowBorder holds, and the fill colour
  // otherwise. The inner ring is always drawn in the fill colour.
  canvas.Brush.Color = ShowBorder() ? BorderColor() : Color();
  canvas.FrameRect(r);
  canvas.Brush.Color = Color();
  canvas.FrameRect(InflateRect(r, -1, -1));
}

void TflCustomFlatComboBox::DrawButton(Canvas& canvas) {
  TRect b = ButtonRect();
  canvas.FillRect(b, clBtnFace);
  if (Flat()) {
    DrawFrame(canvas, b, ComboButtonFrameKind(droppedDown_, MouseInControl()), Color(), BorderColor());
  } else {
    DrawFrame(canvas, b, fkPressedButton, Color(), BorderColor());
    // The pressed frame is always drawn. The raised inner frame is added only while the list is
    // closed, so an open list shows a pressed button.
    if (!droppedDown_) DrawFrame(canvas, InflateRect(b, -1, -1), fkRaisedInner, Color(), BorderColor());
  }
  // With the offset of 4 used below, the arrow starts 2 pixels left of the button's centre and
  // spans 5 pixels. It is 3 rows tall and points down.
  const int x = b.Left + b.Width() / 2 - 6;
  const int y = b.Top + b.Height() / 2 - 1;
  const auto triangle = [&canvas](int left, int top, TColor color) {
    canvas.Pen = TPen{};
    canvas.Pen.Color = color;
    canvas.Brush = TBrush{};
    canvas.Brush.Color = color;
    canvas.Polygon({{left, top}, {left + 4, top}, {left + 2, top + 2}});
  };
  if (isEnabled()) {
    triangle(x + 4, y, clBlack);
  } else {
    // When the box is disabled, a white copy one pixel down and to the right sits under the grey
    // arrow.
    triangle(x + 5, y + 1, clWhite);
    triangle(x + 4, y, RGB(128, 128, 128));
  }
}

void TflCustomFlatComboBox::enterEvent(QEnterEvent* event) {
  ControlMixin::enterEvent(event);
  SetMouseInControl(true);
}

void TflCustomFlatComboBox::leaveEvent(QEvent* event) {
  ControlMixin::leaveEvent(event);
  SetMouseInControl(false);
}

void TflCustomFlatComboBox::resizeEvent(QResizeEvent* event) {
  ControlMixin::resizeEvent(event);
  // A resize moves the button, so the edit is fitted to the space left of it again.
  PlaceLineEdit();
}

void TflCustomFlatComboBox::changeEvent(QEvent* event) {
  ControlMixin::changeEvent(event);
  // Qt lays out its own edit again after style and font changes.
  if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) PlaceLineEdit();
}
