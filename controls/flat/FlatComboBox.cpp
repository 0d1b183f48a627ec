/*
 * Makes a QComboBox look and act like the flat edits: it paints its own border, text part and
 * drop-down button, and it routes picking, typing and keys to the On... handlers. SetStyle
 * switches between the typing styles and the list-only styles. It hooks each new Qt line edit once
 * and creates or removes the list that csSimple keeps below the text. PlaceChildren then fits the
 * edit into TextRect and the list into the space below it. Picking from the popup, from the simple
 * list or by typed completion ends in Picked, which fires OnClick and then OnChange. A plain edit
 * of the text fires only OnChange.
 */
#include "controls/flat/FlatComboBox.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QScopedValueRollback>

#include <algorithm>

#include "controls/flat/CaselessItemOrder.h"
#include "controls/flat/ComboItemDelegate.h"
#include "controls/flat/FlatFrame.h"
#include "controls/flat/FocusMoves.h"
#include "controls/flat/SimpleComboList.h"
#include "platform/Edges.h"
#include "platform/KeyCodes.h"
#include "platform/QtColors.h"
#include "platform/QtGeometry.h"
#include "platform/TypedCharacters.h"
#include "platform/core/SystemMetrics.h"

namespace {

// The starting DropDownCount, set as the view's maxVisibleItems.
constexpr int kDropDownCount = 8;
// The text part's inset from the outline.
constexpr int kTextInset = 3;
// An item's text starts this far into its rectangle.
constexpr int kItemTextIndent = 2;
// An edit's length limit when it has none of its own.
constexpr int kNoLengthLimit = 32767;

// Lists drop down below the box, DropDownCount rows high, where the style
// would open them over the box as high as the screen.
class DropDownBelowStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    // A zero for SH_ComboBox_Popup makes QComboBox open its popup as an ordinary list under the
    // box instead of over the current item.
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

}  // namespace

TflCustomFlatComboBox::TflCustomFlatComboBox(QWidget* parent)
    : ControlMixin(parent),
      FlatLook(static_cast<QWidget&>(*this)),
      buttonWidth_(GetSystemMetrics(SM_CXVSCROLL)),
      itemOrder_(new CaselessItemOrder(*this)) {
  SetColor(clWindow);
  auto* listStyle = new DropDownBelowStyle;
  // The proxy style is parented to the box so that it is deleted with the box, because
  // QWidget::setStyle takes no ownership.
  listStyle->setParent(this);
  setStyle(listStyle);
  setItemDelegate(new ComboItemDelegate(*this));
  setAttribute(Qt::WA_Hover);
  setMaxVisibleItems(kDropDownCount);
  // Enter takes the typed text as it is; it never becomes an item.
  setInsertPolicy(QComboBox::NoInsert);
  // This call runs even though style_ already starts as csDropDown, because it is what makes the
  // box editable, hooks its line edit and places the children.
  SetStyle(csDropDown);
  // Qt emits activated only when the user chooses from the popup, so a program's setCurrentIndex
  // fires no OnClick.
  connect(this, &QComboBox::activated, this, [this] { Picked(); });
}

void TflCustomFlatComboBox::SetStyle(TComboBoxStyle style) {
  style_ = style;
  // setEditable must come first: it creates Qt's line edit for the two typing styles and deletes
  // it for the others, so lineEdit() below sees the new state.
  setEditable(style == csDropDown || style == csSimple);
  QLineEdit* edit = lineEdit();
  // typingEdit_ is a QPointer, so it turns null when Qt deletes an edit. A box made editable again
  // gets a new edit, which is hooked, frameless and limited here once. Setting the same style
  // again adds no second connection.
  if (edit && edit != typingEdit_) {
    edit->setFrame(false);
    connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) {
      if (simpleList_) simpleList_->FollowText(text);
      // In csDropDown, a text that begins an item completes to it, and Complete fires the events
      // itself. While Backspace or Delete is being handled, completion is skipped, so erasing the
      // selected tail of "Apple" back to "ap" does not fill it in again.
      if (style_ == csDropDown && !deleting_ && Complete(text)) return;
      Change();
    });
    // Typing completes as the system's box does (Complete), not as Qt's
    // completer would.
    setCompleter(nullptr);
    typingEdit_ = edit;
    ApplyMaxLength();
  }
  if (style == csSimple && !simpleList_) {
    simpleList_ = new SimpleComboList(*this);
    simpleList_->OnPick = [this](int index) { Pick(index); };
    // This runs after the list exists, so the list's background takes the box's colour at once.
    ColorChanged();
    simpleList_->show();
  } else if (style != csSimple && simpleList_) {
    delete simpleList_;
    simpleList_ = nullptr;
  }
  // The simple style grows downwards to show its list.
  setSizePolicy(QSizePolicy::Preferred, style == csSimple ? QSizePolicy::Preferred : QSizePolicy::Fixed);
  // The size policy and hints change with the style, so the layout is asked again, the rows are
  // measured again and the children are placed before the repaint.
  updateGeometry();
  view()->doItemsLayout();
  PlaceChildren();
  update();
}

void TflCustomFlatComboBox::SetItemHeight(int height) {
  // Heights of zero, below zero or equal to the current one are ignored. Otherwise the view lays
  // out its rows again, so the delegate's sizeHint is asked for the new height.
  if (height < 1 || height == itemHeight_) return;
  itemHeight_ = height;
  view()->doItemsLayout();
  update();
}

void TflCustomFlatComboBox::SetMaxLength(int length) {
  // A negative length is stored as 0, which means no limit.
  maxLength_ = std::max(length, 0);
  ApplyMaxLength();
}

void TflCustomFlatComboBox::ApplyMaxLength() {
  // A limit of 0 reaches the edit as 32767. A style without an edit keeps the value, and SetStyle
  // applies it when an edit appears.
  if (QLineEdit* edit = lineEdit()) edit->setMaxLength(maxLength_ > 0 ? maxLength_ : kNoLengthLimit);
}

bool TflCustomFlatComboBox::Sorted() const { return itemOrder_->On(); }
void TflCustomFlatComboBox::SetSorted(bool sorted) { itemOrder_->SetOn(sorted); }

void TflCustomFlatComboBox::Change() {
  if (OnChange) OnChange(this);
}

void TflCustomFlatComboBox::Picked() {
  if (OnClick) OnClick(this);
  Change();
}

bool TflCustomFlatComboBox::Complete(const QString& typed) {
  // Qt's MatchStartsWith ignores letter case unless MatchCaseSensitive is added. An empty text
  // matches nothing, so clearing the edit fires only OnChange.
  const int index = typed.isEmpty() ? -1 : findText(typed, Qt::MatchStartsWith);  // in any letter case
  if (index < 0) return false;
  // Reaching an item that was not already current counts as picking it (OnClick, then OnChange).
  // Typing further within the current item fires only OnChange.
  const bool chosen = index != currentIndex();
  setCurrentIndex(index);
  const QString item = itemText(index);
  setEditText(item);
  // The selection runs from the item's end back to the typed length. For typed "ap" against
  // "Apple" the call is setSelection(5, -3), which leaves "ple" selected so the next key replaces
  // it. The edit shows the item's own letter case.
  lineEdit()->setSelection(static_cast<int>(item.size()), static_cast<int>(typed.size() - item.size()));
  if (chosen)
    Picked();
  else
    Change();
  return true;
}

void TflCustomFlatComboBox::Pick(int index) {
  // The index and the edit text are set before Picked, so the handlers see the new choice.
  setCurrentIndex(index);
  setEditText(itemText(index));
  Picked();
}

TRect TflCustomFlatComboBox::ButtonRect() const {
  // The button sits at the right inside the two frame rings. With a width of 121 and a button
  // width of 16, it spans x from 103 to 119 and y from 2 to height - 2.
  return Rect(width() - buttonWidth_ - 2, 2, width() - 2, height() - 2);
}

// This is the font height plus the inset above and below, plus 2. A font 13 high gives 13 + 6 + 2
// = 21.
int TflCustomFlatComboBox::SimpleTextHeight() const { return fontMetrics().height() + 2 * kTextInset + 2; }

TRect TflCustomFlatComboBox::TextRect() const {
  // In csSimple the text part is the top row only, with its bottom at SimpleTextHeight - 3 (18 for
  // 21). In the other styles it stops one pixel short of the button.
  if (style_ == csSimple)
    return Rect(kTextInset, kTextInset, width() - kTextInset, SimpleTextHeight() - kTextInset);
  return Rect(kTextInset, kTextInset, ButtonRect().Left - 1, height() - kTextInset);
}

void TflCustomFlatComboBox::showPopup() {
  if (style_ == csSimple) return;  // its list is always shown
  // OnDropDown runs before the list opens, so a handler can still change the items. droppedDown_
  // is set first so that the repaint shows the open-list button.
  if (OnDropDown) OnDropDown(this);
  droppedDown_ = true;
  update();
  QComboBox::showPopup();
}

void TflCustomFlatComboBox::hidePopup() {
  // The flag is cleared after Qt has hidden the list, and the repaint brings back the closed-list
  // button.
  QComboBox::hidePopup();
  droppedDown_ = false;
  update();
}

QSize TflCustomFlatComboBox::sizeHint() const {
  QSize size = QComboBox::sizeHint();
  if (simpleList_) {
    // A row is at least one font height high, also while the list is empty. With a 21-pixel text
    // part, 8 rows of 16 and 2 pixels for the bottom rings, the height hint is 151.
    const int row = std::max(simpleList_->sizeHintForRow(0), fontMetrics().height());
    size.setHeight(SimpleTextHeight() + maxVisibleItems() * row + 2);
  }
  return size;
}

QSize TflCustomFlatComboBox::minimumSizeHint() const {
  QSize size = QComboBox::minimumSizeHint();
  // At its smallest the simple style shows only the text row.
  if (simpleList_) size.setHeight(SimpleTextHeight());
  return size;
}

void TflCustomFlatComboBox::PlaceChildren() {
  if (QLineEdit* edit = lineEdit()) {
    edit->setGeometry(ToQRect(TextRect()));
  }
  if (simpleList_) {
    // Inside the two frame rings, below the text and its dividing line.
    const int top = SimpleTextHeight();
    // The list fills the width inside the rings (2 pixels on each side), from the text row down to
    // 2 pixels above the bottom. A box shorter than the text row gives a list 0 high rather than a
    // negative height.
    simpleList_->setGeometry(2, top, width() - 4, std::max(0, height() - top - 2));
  }
}

void TflCustomFlatComboBox::PaintItem(Canvas& canvas, int index, const TRect& rect, TOwnerDrawState state) {
  // The brush is reset so that no earlier style on the canvas, such as the bsClear that
  // DrawItemText sets, carries over into the fill.
  canvas.Brush = TBrush{};
  canvas.Brush.Color = (state & odSelected) ? clHighlight : Color();
  // Disabled wins over selected for the text colour, though a disabled selected item keeps the
  // highlight brush.
  const TColor text = (state & odDisabled)   ? clGrayText
                      : (state & odSelected) ? clHighlightText
                                             : clWindowText;
  canvas.Font = TFont(font(), text);
  if (index < 0)
    canvas.FillRect(rect);
  else if (OwnerDrawn())
    DrawItem(canvas, index, rect, state);
  else
    DrawItemText(canvas, index, rect);
  // The focus rectangle is drawn last, over whatever the item drew.
  if (state & odFocused) canvas.DrawFocusRect(rect);
}

int TflCustomFlatComboBox::RowHeight(int index) {
  int height = itemHeight_;
  // Only csOwnerDrawVariable asks MeasureItem. The value passed in is ItemHeight, so a handler
  // that leaves it alone gives fixed rows.
  if (style_ == csOwnerDrawVariable) MeasureItem(index, height);
  return height;
}

void TflCustomFlatComboBox::DrawItem(Canvas& canvas, int index, const TRect& rect, TOwnerDrawState state) {
  if (OnDrawItem)
    OnDrawItem(this, canvas, index, rect, state);
  else
    DrawItemText(canvas, index, rect);
}

void TflCustomFlatComboBox::MeasureItem(int index, int& height) {
  if (OnMeasureItem) OnMeasureItem(this, index, height);
}

void TflCustomFlatComboBox::DrawItemText(Canvas& canvas, int index, const TRect& rect) {
  // The rectangle is filled with the brush PaintItem chose, then the brush is made clear so the
  // text has no background of its own. The text starts 2 pixels in, on one vertically centred
  // line, with "&" shown as it is.
  canvas.FillRect(rect);
  TRect text = Rect(rect.Left + kItemTextIndent, rect.Top, rect.Right, rect.Bottom);
  canvas.Brush.Style = bsClear;
  canvas.DrawText(itemText(index), text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

void TflCustomFlatComboBox::ColorChanged() {
  if (!simpleList_) return;
  QPalette palette = simpleList_->palette();
  // Base is the palette role that Qt's item views paint their background with.
  palette.setColor(QPalette::Base, ToQColor(Color()));
  simpleList_->setPalette(palette);
}

void TflCustomFlatComboBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Canvas canvas(painter);
  // The whole box is filled in its colour first; where there is an edit, the edit paints its own
  // text over this.
  canvas.FillRect(Rect(0, 0, width(), height()), Color());
  // Only the list-only styles have no edit. Their closed box shows the current item through the
  // same PaintItem the list rows use, marked odComboBoxEdit.
  if (!lineEdit()) {
    TOwnerDrawState state = odComboBoxEdit;
    // The item is highlighted only while the box has the focus and its list is closed.
    if (hasFocus() && !droppedDown_) state |= odSelected | odFocused;
    if (!isEnabled()) state |= odDisabled;
    PaintItem(canvas, currentIndex(), TextRect(), state);
  }
  DrawBorder(canvas);
  if (style_ == csSimple)
    DrawListDivider(canvas);
  else
    DrawButton(canvas);
}

void TflCustomFlatComboBox::DrawBorder(Canvas& canvas) {
  TRect r = Rect(0, 0, width(), height());
  // The classic border of the list, where the flat one is not shown.
  if (!Flat() || (MouseInControl() && !droppedDown_ && Activate())) {
    DrawEdge(canvas, r, EDGE_SUNKEN, BF_RECT);
    return;
  }
  canvas.Brush = TBrush{};
  // Otherwise two rings are drawn. The outer one is in the border colour, or in the box's colour
  // when the border is hidden; the inner one is always in the box's colour.
  canvas.Brush.Color = ShowBorder() ? BorderColor() : Color();
  canvas.FrameRect(r);
  canvas.Brush.Color = Color();
  canvas.FrameRect(InflateRect(r, -1, -1));
}

void TflCustomFlatComboBox::DrawListDivider(Canvas& canvas) {
  const int y = SimpleTextHeight() - 1;
  // A one-pixel line spans the inside of the rings at y = SimpleTextHeight - 1 (20 for a 21-pixel
  // text part), just above where PlaceChildren puts the list.
  canvas.FillRect(Rect(2, y, width() - 2, y + 1), ShowBorder() ? BorderColor() : Color());
}

void TflCustomFlatComboBox::DrawButton(Canvas& canvas) {
  TRect b = ButtonRect();
  canvas.FillRect(b, clBtnFace);
  if (Flat()) {
    DrawFrame(canvas, b, ComboButtonFrameKind(droppedDown_, MouseInControl()), Color(), BorderColor());
  } else {
    // When the box is not flat, the button gets a pressed outline, with the raised inner edge
    // added only while the list is closed.
    DrawFrame(canvas, b, fkPressedButton, Color(), BorderColor());
    if (!droppedDown_) DrawFrame(canvas, InflateRect(b, -1, -1), fkRaisedInner, Color(), BorderColor());
  }
  // The arrow is centred in the button. With Left at 103 and a width of 16, x = 105, and the
  // triangle runs from 109 to 113 with its tip at 111, the button's middle.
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
    // When the box is disabled, a white copy is drawn one pixel right and down, then the grey
    // arrow over it, for an etched look.
    triangle(x + 5, y + 1, clWhite);
    triangle(x + 4, y, RGB(128, 128, 128));
  }
}

void TflCustomFlatComboBox::enterEvent(QEnterEvent* event) {
  ControlMixin::enterEvent(event);
  // SetMouseInControl repaints only when the flag actually changes.
  SetMouseInControl(true);
}

void TflCustomFlatComboBox::leaveEvent(QEvent* event) {
  ControlMixin::leaveEvent(event);
  SetMouseInControl(false);
}

void TflCustomFlatComboBox::resizeEvent(QResizeEvent* event) {
  ControlMixin::resizeEvent(event);
  PlaceChildren();
}

void TflCustomFlatComboBox::changeEvent(QEvent* event) {
  ControlMixin::changeEvent(event);
  // Qt lays out its own edit again after style and font changes.
  if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) PlaceChildren();
}

void TflCustomFlatComboBox::focusInEvent(QFocusEvent* event) {
  ControlMixin::focusInEvent(event);
  // As the system's box: the first key typed replaces the whole text.
  if (QLineEdit* edit = lineEdit()) edit->selectAll();
  if (EntersWithinWindow(*event) && OnEnter) OnEnter(this);
}

void TflCustomFlatComboBox::focusOutEvent(QFocusEvent* event) {
  ControlMixin::focusOutEvent(event);
  if (LeavesWithinWindow(*this, *event) && OnExit) OnExit(this);
}

void TflCustomFlatComboBox::keyPressEvent(QKeyEvent* event) {
  // The key code goes to OnKeyDown by reference. A handler that clears a non-zero code swallows
  // the whole key, its characters included.
  const int code = VirtualKeyOf(*event);
  int key = code;
  if (OnKeyDown) OnKeyDown(this, key, ShiftStateFromQt(event->modifiers()));
  if (code != 0 && key == 0) return;  // taken by the key-down handler

  const QString typed = TypedCharacters(*event);
  QString kept;
  // Each typed character goes through OnKeyPress, which may replace it or set it to 0. The
  // characters not set to 0 are kept in their order.
  for (QChar c : typed) {
    if (OnKeyPress) OnKeyPress(this, c);
    if (!c.isNull()) kept += c;
  }
  if (!typed.isEmpty() && kept.isEmpty()) return;  // every character swallowed
  // For the rest of this call, deleting_ says whether Backspace or Delete is being handled, so the
  // textEdited handler does not complete again. The rollback restores the flag when the function
  // returns.
  const QScopedValueRollback deleting(deleting_, code == VK_BACK || code == VK_DELETE);
  // When the characters are unchanged, Qt sees the original event. Otherwise it gets a copy that
  // carries only the kept characters, so a replaced character is typed instead.
  if (kept == typed) {
    ControlMixin::keyPressEvent(event);
    return;
  }
  QKeyEvent replaced(event->type(), event->key(), event->modifiers(), kept, event->isAutoRepeat(),
                     static_cast<quint16>(event->count()));
  ControlMixin::keyPressEvent(&replaced);
}

void TflCustomFlatComboBox::keyReleaseEvent(QKeyEvent* event) {
  // A held key repeats its key down and key press, but is let go once.
  if (!event->isAutoRepeat() && OnKeyUp) {
    const int code = VirtualKeyOf(*event);
    int key = code;
    OnKeyUp(this, key, ShiftStateFromQt(event->modifiers()));
    // A handler that clears the code stops the release from reaching Qt.
    if (code != 0 && key == 0) return;
  }
  ControlMixin::keyReleaseEvent(event);
}
