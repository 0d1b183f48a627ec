/*
 * Implements an edit with a button child inside its right border that runs a click action and
 * drops down a popup window. The button fills a holder widget whose width serves as the button
 * width. PlaceButtonHolder and UpdateEditLayout must run after any change of size, border or that
 * width, so the holder moves and the text margins stay clear of it. While the popup shows, keys go
 * to its inner control first, and CloseUp reads the popup's value, restores the read-only state
 * and may write the value as the text.
 */
#include "controls/edits/ComboEdit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QScreen>

#include "controls/core/buttons/GlyphLayout.h"
#include "controls/edits/ComboEditActionLink.h"
#include "controls/edits/EditButtonGlyphs.h"
#include "platform/CommandWrapper.h"
#include "platform/Edges.h"
#include "platform/KeyCodes.h"
#include "platform/QtAlignment.h"
#include "platform/QtColors.h"
#include "platform/QtGeometry.h"
#include "platform/ThemeServices.h"
#include "platform/core/SystemMetrics.h"

namespace {

// This is also the height the constructor gives a new edit.
constexpr int kDefaultHeight = 21;

// The text cursor is one pixel wide, two in a bold font, so it stays seen
// beside thick strokes.
class CaretWidthStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    // widget may be null for metric queries made without one, hence the check before reading its
    // font.
    if (metric == PM_TextCursorWidth) return widget && widget->font().bold() ? 2 : 1;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

// A key the window gets in place of the edit.
void ForwardToWindow(QWidget& edit, const QKeyEvent& event) {
  QWidget* window = edit.window();
  // A top-level edit is its own window, and sending the key to itself would re-enter its own key
  // handling.
  if (window == &edit) return;
  // The window gets a fresh copy; the caller then marks the original as accepted.
  QKeyEvent copy(event.type(), event.key(), event.modifiers(), event.text(), event.isAutoRepeat(), event.count());
  QCoreApplication::sendEvent(window, &copy);
}

}  // namespace

TVcPopupWindow::TVcPopupWindow(QWidget* owner)
    : QFrame(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
}

TVcCustomComboEdit::TVcCustomComboEdit(QWidget* parent)
    : TVcExCustomMaskEdit(parent),
      TActionClient(static_cast<Control&>(*this)),
      holder_(new QWidget(this)),
      autoCompleteItems_(new QStringListModel(this)) {
  // The style is parented to the edit so it is deleted with it, because QWidget::setStyle does not
  // take ownership.
  auto* caretStyle = new CaretWidthStyle;
  caretStyle->setParent(this);
  setStyle(caretStyle);
  // Qt draws no frame; paintEvent draws the border itself over the text area.
  setFrame(false);
  setAlignment(QtAlignmentOf(alignment_));
  resize(121, kDefaultHeight);
  // The holder starts at 21 wide, matching savedButtonWidth_, and the button fills it through
  // alClient.
  holder_->resize(21, 17);
  button_ = new TVcEditButton(holder_);
  button_->SetAlign(alClient);
  button_->OnClick = [this](QObject*) { RunCommand([this] { DoClick(); }); };
  // A press on the button closes a popup that shows; its click then does
  // nothing, or the popup would drop down again.
  button_->OnMouseDown = [this](QObject*, TMouseButton button, TShiftState, int, int) {
    if (button != mbLeft || !PopupVisible()) return;
    CloseUp(button_->CloseUpAccept);
    button_->NoAction = true;
  };
  // The default disabled colours go into the palette before the first paint.
  ApplyDisabledColors();
  connect(this, &QLineEdit::textChanged, this, [this] { Change(); });
  // From here on, SetButtonWidth checks widths against the client area and re-lays out the edit
  // itself.
  constructing_ = false;
  PlaceButtonHolder();
  UpdateEditLayout();
}

TVcCustomComboEdit::~TVcCustomComboEdit() {
  if (PopupVisible()) CloseUp(false);
  // The button's handlers capture this. They are cleared because the button, a child widget, is
  // only deleted later by the base destructors.
  button_->OnClick = nullptr;
  button_->OnMouseDown = nullptr;
}

// Settings.

void TVcCustomComboEdit::SetReadOnly(bool readOnly) {
  // The user setting is kept apart from Qt's read-only state, which also depends on DirectInput
  // and on DropDown.
  readOnly_ = readOnly;
  ApplyReadOnly();
}

void TVcCustomComboEdit::SetDirectInput(bool direct) {
  directInput_ = direct;
  ApplyReadOnly();
}

// Qt's edit is read-only when the setting is on or direct input is off. DropDown may force it on,
// and CloseUp restores it through this method.
void TVcCustomComboEdit::ApplyReadOnly() { setReadOnly(readOnly_ || !directInput_); }

void TVcCustomComboEdit::SetDisabledColor(TColor color) {
  // An equal colour returns early, which spares a palette reset and a repaint.
  if (color == disabledColor_) return;
  disabledColor_ = color;
  ApplyDisabledColors();
  // An enabled edit shows none of these colours, so only a disabled edit repaints.
  if (!isEnabled()) update();
}

void TVcCustomComboEdit::SetDisabledTextColor(TColor color) {
  if (color == disabledTextColor_) return;
  disabledTextColor_ = color;
  ApplyDisabledColors();
  if (!isEnabled()) update();
}

// Only the Disabled group is written; the active and inactive colours stay as the palette had
// them.
void TVcCustomComboEdit::ApplyDisabledColors() {
  QPalette colors = palette();
  colors.setColor(QPalette::Disabled, QPalette::Base, ToQColor(disabledColor_));
  colors.setColor(QPalette::Disabled, QPalette::Text, ToQColor(disabledTextColor_));
  setPalette(colors);
}

void TVcCustomComboEdit::ColorChanged() {
  // The edit's colour is set for every state; a disabled edit keeps its own.
  ApplyDisabledColors();
}

void TVcCustomComboEdit::SetAlignment(TAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  setAlignment(QtAlignmentOf(alignment));
}

void TVcCustomComboEdit::SetBorderStyle(TFormBorderStyle style) {
  if (style == borderStyle_) return;
  borderStyle_ = style;
  PlaceButtonHolder();
  UpdateEditLayout();
  update();
}

void TVcCustomComboEdit::SetFlat(bool flat) {
  if (flat == flat_) return;
  flat_ = flat;
  PlaceButtonHolder();
  UpdateEditLayout();
  update();
}

// The button.

void TVcCustomComboEdit::SetImageKind(TVcImageKind kind) {
  if (kind == imageKind_) return;
  imageKind_ = kind;
  RecreateGlyph();
}

void TVcCustomComboEdit::SetImages(ImageList* images) {
  if (images == images_) return;
  images_ = images;
  RecreateGlyph();
}

void TVcCustomComboEdit::SetImageIndex(int index) {
  if (index == imageIndex_) return;
  imageIndex_ = index;
  RecreateGlyph();
}

void TVcCustomComboEdit::SetGlyph(const QImage& glyph) {
  glyph_ = glyph;
  imageKind_ = ikCustom;
  // A zero-height bitmap leaves the count as it was. Otherwise NumGlyphsOfBitmap derives the count
  // from the size, given the previous count.
  if (glyph.height() > 0) numGlyphs_ = NumGlyphsOfBitmap(glyph.width(), glyph.height(), numGlyphs_);
  RecreateGlyph();
}

void TVcCustomComboEdit::SetNumGlyphs(int count) {
  // Counts below 1 are ignored, and larger ones are clamped; for example, 8 stores 5.
  if (count < 1) return;
  numGlyphs_ = std::min(count, 5);
  // Other kinds set their own count in RecreateGlyph, so the button takes the stored count only
  // for ikCustom.
  if (imageKind_ == ikCustom) button_->SetNumGlyphs(numGlyphs_);
}

void TVcCustomComboEdit::SetButtonFlat(bool flat) {
  if (flat == button_->Flat()) return;
  button_->SetFlat(flat);
  RecreateGlyph();
}

// A hidden holder keeps its old size, so the remembered width is reported instead.
int TVcCustomComboEdit::ButtonWidth() const { return ShowButton() ? holder_->width() : savedButtonWidth_; }

void TVcCustomComboEdit::SetButtonWidth(int width) {
  // While loading, the width is only remembered; Loaded applies it once and resets the pending
  // value to -1.
  if (IsLoading()) {
    pendingButtonWidth_ = width;
    return;
  }
  // While the button is hidden, the width is only recorded for SetShowButton to use later.
  if (!ShowButton()) {
    savedButtonWidth_ = width;
    return;
  }
  if (width == holder_->width()) return;
  // Widths 0 and 1 hide the button and remember its current width, so showing it restores that
  // width; SetShowButton(false) passes 0.
  if (width < 2) {
    savedButtonWidth_ = holder_->width();
    holder_->hide();
  } else {
    holder_->show();
  }
  // Outside construction, a width at or above the client width stops here after the show or hide
  // above, leaving the holder's size unchanged.
  if (!constructing_ && width >= ClientWidth()) return;
  holder_->resize(width, holder_->height());
  if (!constructing_) {
    PlaceButtonHolder();
    UpdateEditLayout();
  }
  // The picture is rebuilt because the ellipsis glyph is drawn for the current width.
  RecreateGlyph();
}

void TVcCustomComboEdit::SetShowButton(bool show) {
  if (show == ShowButton()) return;
  // Hiding goes through SetButtonWidth(0), which saves the current width before hiding.
  if (!show) {
    SetButtonWidth(0);
    return;
  }
  // The saved width is read first, because SetButtonWidth below may overwrite savedButtonWidth_.
  const int saved = savedButtonWidth_;
  // The holder must be visible first, or SetButtonWidth would only record the width again.
  holder_->show();
  SetButtonWidth(saved);
  // A saved width below 2, or one the edit refused, keeps the button hidden
  // and is kept as it was.
  if (!IsLoading() && holder_->width() < 2) {
    holder_->hide();
    savedButtonWidth_ = saved;
  }
}

ImageList* TVcCustomComboEdit::DefaultImages() const { return &DefaultEditImages(); }

void TVcCustomComboEdit::SetCreatingImageKind(TVcImageKind kind) {
  // With constructing_ set, the SetButtonWidth calls inside RecreateGlyph skip the client-width
  // check and the re-layout.
  constructing_ = true;
  imageKind_ = kind;
  RecreateGlyph();
  constructing_ = false;
}

void TVcCustomComboEdit::RecreateGlyph() {
  // A hidden button is left with the picture it has.
  if (!ShowButton()) return;
  // The themed arrow is reset first, and only ikDropDown turns it back on.
  button_->SetThemedDropDown(false);
  switch (imageKind_) {
    case ikCustom:
      button_->SetImages(images_);
      button_->SetImageIndex(imageIndex_);
      button_->SetGlyph(glyph_);
      button_->SetNumGlyphs(numGlyphs_);
      break;
    case ikDefault: {
      ImageList* images = DefaultImages();
      const int index = DefaultImageIndex();
      button_->SetImages(images);
      button_->SetImageIndex(index);
      button_->SetGlyph(QImage());
      // The button widens to fit the image plus 6 pixels but never narrows; for example, 16-pixel
      // images in a 21-wide button give max(22, 21) = 22.
      if (images && index >= 0) SetButtonWidth(std::max(images->Width() + 6, ButtonWidth()));
      break;
    }
    case ikDropDown:
      button_->SetImageIndex(-1);
      // A flat button draws the arrow bitmap instead of the theme's drop-down.
      button_->SetThemedDropDown(!button_->Flat());
      button_->SetGlyph(DropDownArrowBitmap());
      button_->SetNumGlyphs(1);
      // The arrow button takes the system's vertical scroll bar width.
      SetButtonWidth(GetSystemMetrics(SM_CXVSCROLL));
      break;
    case ikEllipsis:
      button_->SetImageIndex(-1);
      // The ellipsis bitmap depends on ButtonWidth, which is why every width change ends in
      // RecreateGlyph.
      button_->SetGlyph(EllipsisBitmap(ButtonWidth()));
      button_->SetNumGlyphs(1);
      break;
  }
}

// Layout.

TComboEditFrame TVcCustomComboEdit::Frame() const {
  // The fields are single border, 3D look (not flat) and themes on. The layout helpers derive the
  // border width and the rectangles from these three.
  return {borderStyle_ != bsNone, !flat_, ThemeServices::ThemesEnabled()};
}

// This is the width inside both borders, and SetButtonWidth refuses any width that reaches it.
int TVcCustomComboEdit::ClientWidth() const { return width() - 2 * ComboEditBorderWidth(Frame()); }

void TVcCustomComboEdit::PlaceButtonHolder() {
  const TComboEditFrame frame = Frame();
  const int border = ComboEditBorderWidth(frame);
  const TRect place = ButtonHolderRect(frame, width(), height(), holder_->width());
  // ButtonHolderRect works inside the border, so the border is added back to get widget
  // coordinates.
  holder_->setGeometry(place.Left + border, place.Top + border, place.Right - place.Left, place.Bottom - place.Top);
}

void TVcCustomComboEdit::AdjustHeight() {
  const TComboEditFrame frame = Frame();
  const int fontHeight = fontMetrics().height();
  // The minimum height follows the font, and the edit is resized only when ComboEditHeight gives a
  // different height.
  setMinimumHeight(ComboEditMinHeight(frame, fontHeight));
  const int grown = ComboEditHeight(frame, height(), fontHeight);
  if (grown != height()) resize(width(), grown);
}

void TVcCustomComboEdit::UpdateEditLayout() {
  // Layout is skipped while loading; Loaded runs it once all settings are in.
  if (IsLoading()) return;
  AdjustHeight();
  const TComboEditFrame frame = Frame();
  const int border = ComboEditBorderWidth(frame);
  // The text rectangle is computed for the height inside the borders. It is then turned into Qt's
  // margins: left and top are offset by the border, and right and bottom are measured as distances
  // from the widget's edges.
  const TRect text = ComboEditTextRect(frame, width(), height() - 2 * border, ButtonMargin());
  setTextMargins(text.Left + border, text.Top + border, width() - text.Right - border,
                 height() - text.Bottom - border);
  // Subclasses may adjust the margins further after this base layout.
  AdjustMargins();
}

void TVcCustomComboEdit::Loaded() {
  TVcExCustomMaskEdit::Loaded();
  // std::exchange clears the pending width before it is applied, so it is applied only once.
  if (pendingButtonWidth_ >= 0) SetButtonWidth(std::exchange(pendingButtonWidth_, -1));
  PlaceButtonHolder();
  UpdateEditLayout();
  // The button's enabled state is synced here and again on every EnabledChange.
  button_->setEnabled(isEnabled());
}

QSize TVcCustomComboEdit::sizeHint() const {
  QSize hint = TVcExCustomMaskEdit::sizeHint();
  // The hint keeps the base width and takes a height computed from 21 and the font.
  hint.setHeight(ComboEditHeight(Frame(), kDefaultHeight, fontMetrics().height()));
  return hint;
}

void TVcCustomComboEdit::resizeEvent(QResizeEvent* e) {
  TVcExCustomMaskEdit::resizeEvent(e);
  // Both the button's place and the text margins depend on the edit's width and height, so they
  // are redone on every resize.
  PlaceButtonHolder();
  UpdateEditLayout();
}

void TVcCustomComboEdit::FontChanged() {
  TVcExCustomMaskEdit::FontChanged();
  // The edit measures its text cursor only when its style changes.
  QEvent styleChange(QEvent::StyleChange);
  QLineEdit::changeEvent(&styleChange);
  UpdateEditLayout();
}

void TVcCustomComboEdit::changeEvent(QEvent* e) {
  TVcExCustomMaskEdit::changeEvent(e);
  if (e->type() == QEvent::EnabledChange) button_->setEnabled(isEnabled());
}

// Painting: Qt draws the text on the edit's colour (the disabled colours
// are those of the palette's disabled group); the border goes over it.

void TVcCustomComboEdit::paintEvent(QPaintEvent* e) {
  TVcExCustomMaskEdit::paintEvent(e);
  const TComboEditFrame frame = Frame();
  // With BorderStyle bsNone, nothing is drawn over Qt's painting.
  if (!frame.SingleBorder) return;
  QPainter painter(this);
  Canvas canvas(painter);
  TRect whole = Rect(0, 0, width(), height());
  // The frame states are checked in priority order: disabled, then focused, then hot.
  if (frame.Themed && frame.Ctl3D) {
    ThemedState state = ThemedState::Normal;
    if (!isEnabled()) {
      state = ThemedState::Disabled;
    } else if (hasFocus()) {
      state = ThemedState::Focused;
    } else if (underMouse()) {
      state = ThemedState::Hot;
    }
    ThemeServices::DrawElement(canvas, whole, {ThemedPart::EditFrame, state});
  } else if (frame.Ctl3D) {
    DrawEdge(canvas, whole, EDGE_SUNKEN, BF_RECT);
  } else {
    // In the flat look, the border is a one-pixel frame in the window-frame colour.
    canvas.Brush.Color = clWindowFrame;
    canvas.FrameRect(whole);
  }
}

// Keys.

bool TVcCustomComboEdit::event(QEvent* e) {
  const bool key = e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease;
  // While the popup shows, a key its inner control accepts never reaches the edit; a key it
  // ignores is handled as usual.
  if (key && PopupVisible() && ForwardToPopup(e)) return true;
  return TVcExCustomMaskEdit::event(e);
}

bool TVcCustomComboEdit::ForwardToPopup(QEvent* e) {
  QWidget* inner = popup_->InnerControl();
  auto* key = static_cast<QKeyEvent*>(e);
  QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(), key->count());
  // Acceptance is cleared so that an accepted copy means the inner control actually took the key.
  copy.setAccepted(false);
  QCoreApplication::sendEvent(inner, &copy);
  return copy.isAccepted();
}

void TVcCustomComboEdit::keyPressEvent(QKeyEvent* e) {
  // key is a copy the handlers may zero, while pressed keeps the original, so a swallowed key can
  // be told apart from one that never had a code.
  const int pressed = VirtualKeyOf(*e);
  int key = pressed;
  const TShiftState shift = ShiftStateFromQt(e->modifiers());
  // Ctrl+Tab and Ctrl+Return go straight to the window and are neither typed nor handled by the
  // edit.
  if ((shift & ssCtrl) && (key == VK_TAB || key == VK_RETURN)) {
    ForwardToWindow(*this, *e);
    e->accept();
    return;
  }
  KeyDown(key, shift);
  // A handler swallows a key by clearing it; a character with no key code
  // of its own ('/', '_', '~') is still typed.
  if (pressed != 0 && key == 0) {
    e->accept();
    return;
  }
  // Text of zero or several characters gives a null character, which skips KeyPress.
  QChar ch = e->text().size() == 1 ? e->text()[0] : QChar();
  if (!ch.isNull()) {
    KeyPress(ch);
    if (ch.isNull()) {
      e->accept();
      return;
    }
  }
  // A tab or line-feed character still set here goes to the window instead of into the edit.
  if (ch == u'\t' || ch == u'\n') {
    ForwardToWindow(*this, *e);
    e->accept();
    return;
  }
  TVcExCustomMaskEdit::keyPressEvent(e);
}

void TVcCustomComboEdit::KeyDown(int& key, TShiftState shift) {
  // Every key press empties the other edits of the group first, even a key that types nothing.
  UpdateGroup();
  if (OnKeyDown) OnKeyDown(this, key, shift);
  if (key == 0) return;
  // The click key works only while the button shows with a nonzero width.
  const int shown = ShowButton() ? holder_->width() : 0;
  if (ShortCut(key, shift) == clickKey_ && shown > 0) {
    RunCommand([this] { DoClick(); });
    // Zeroing the key tells keyPressEvent that the key was used.
    key = 0;
  }
}

void TVcCustomComboEdit::KeyPress(QChar& key) {
  if (!PopupVisible()) return;
  // Return or line feed closes the popup accepting, and Escape closes it discarding; the character
  // is then nulled so it is not typed.
  if (key == u'\r' || key == u'\n' || key == QChar(0x1B)) {
    CloseUp(key != QChar(0x1B));
    key = QChar();
  }
}

void TVcCustomComboEdit::GetDialogCodes(TDialogCodes& codes) const {
  TVcExCustomMaskEdit::GetDialogCodes(codes);
  // The popup takes Tab, Enter and Escape through the edit.
  if (PopupVisible()) codes |= dlgWantTab | dlgWantAllKeys;
}

// Clipboard and group.

void TVcCustomComboEdit::ClipboardPaste() {
  // Paste and cut do nothing when the text may only come from the button or the edit is read-only.
  if (!directInput_ || ReadOnly()) return;
  UpdateGroup();
  TVcExCustomMaskEdit::ClipboardPaste();
}

void TVcCustomComboEdit::ClipboardCut() {
  if (!directInput_ || ReadOnly()) return;
  UpdateGroup();
  TVcExCustomMaskEdit::ClipboardCut();
}

void TVcCustomComboEdit::ClipboardClear() {
  // Clearing also requires cut to be among the clipboard commands the edit allows.
  if (!directInput_ || ReadOnly() || !(ClipboardCommands() & caCut)) return;
  setText(QString());
}

void TVcCustomComboEdit::UpdateGroup() {
  if (groupIndex_ == -1) return;
  // The search covers every descendant of the window, so edits in other containers of the same
  // window are emptied too.
  for (auto* other : window()->findChildren<TVcCustomComboEdit*>()) {
    if (other != this && other->groupIndex_ == groupIndex_ && other->objectName() != objectName()) {
      other->setText(QString());
    }
  }
}

// Focus.

void TVcCustomComboEdit::focusInEvent(QFocusEvent* e) {
  TVcExCustomMaskEdit::focusInEvent(e);
  // Only entering from another control: coming back to the window or from
  // a menu leaves the selection as it was, and a click places the caret.
  switch (e->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
      break;
    default:
      return;
  }
  if (QApplication::mouseButtons() & Qt::LeftButton) return;
  // Without direct input, the text is never selected on entry, only deselected.
  if (autoSelect_ && directInput_) {
    selectAll();
  } else {
    deselect();
  }
}

void TVcCustomComboEdit::FocusKilled(QWidget* next) {
  TVcExCustomMaskEdit::FocusKilled(next);
  // Focus moving to the popup, or to any widget inside it, keeps the popup open.
  if (!PopupVisible() || next == this) return;
  if (next && (next == popup_ || popup_->isAncestorOf(next))) return;
  // The popup is closed without accepting, after the events now being handled.
  AsyncCloseUp(false);
}

// The button's action and the popup.

void TVcCustomComboEdit::DoClick() {
  if (ReadOnly() && !enableButtonWhenReadOnly_) return;
  // OnButtonClick may delete the edit; the QPointer then turns null and nothing more is done.
  const QPointer<TVcCustomComboEdit> alive = this;
  if (OnButtonClick) OnButtonClick(this);
  if (!alive) return;
  if (PopupVisible()) {
    CloseUp(true);
  } else {
    DropDown(true);
  }
}

void TVcCustomComboEdit::SetPopup(TVcPopupWindow* popup) { popup_ = popup; }

void TVcCustomComboEdit::DropDown(bool disableEdit) {
  // A read-only edit drops nothing down unless AlwaysShowPopup is set, and an open popup is not
  // dropped down again.
  if ((ReadOnly() && !alwaysShowPopup_) || PopupVisible()) return;
  BeforeDropDown();
  // BeforeDropDown may create the popup, so popup_ is checked only after it runs.
  if (!popup_) return;
  // The edit's rectangle in screen coordinates and the screen's work area are what PopupOrigin
  // places the popup against, according to PopupAlign.
  const QRect edit(mapToGlobal(QPoint(0, 0)), size());
  const QRect work = screen()->availableGeometry();
  const TPoint origin = PopupOrigin(ToTRect(edit), popup_->width(), popup_->height(), ToTRect(work), popupAlign_);
  SetPopupValue(text());
  // The edit takes the focus because the popup never does; keys reach the popup through event().
  setFocus();
  ShowPopup(ToQPoint(origin));
  // Only Qt's state is made read-only and readOnly_ stays as it was, so ApplyReadOnly in CloseUp
  // undoes this.
  if (disableEdit) setReadOnly(true);
}

void TVcCustomComboEdit::ShowPopup(QPoint origin) {
  popup_->move(origin);
  popup_->show();
  popup_->raise();
}

void TVcCustomComboEdit::HidePopup() { popup_->hide(); }

QString TVcCustomComboEdit::GetPopupValue() const { return popup_ ? popup_->Value() : QString(); }

void TVcCustomComboEdit::SetPopupValue(const QString& value) {
  if (popup_) popup_->SetValue(value);
}

bool TVcCustomComboEdit::AcceptPopup(const QString&) { return true; }

void TVcCustomComboEdit::AcceptValue(const QString& value) {
  // An unchanged value is not written, so the text, the modified flag and the change handlers are
  // left alone.
  if (value == text()) return;
  setText(value);
  setModified(true);
  if (hasFocus()) selectAll();
}

void TVcCustomComboEdit::CloseUp(bool accept) {
  if (!PopupVisible()) return;
  const QString value = GetPopupValue();
  HidePopup();
  // Focus is taken back only when the edit's window is active.
  if (window()->isActiveWindow()) setFocus();
  ApplyReadOnly();
  update();
  // The value is written only when accepting, when AcceptPopup agrees, and when the edit's own
  // read-only setting is off; the setting DropDown forced has already been undone by then.
  if (accept && AcceptPopup(value) && !ReadOnly()) AcceptValue(value);
}

void TVcCustomComboEdit::AsyncCloseUp(bool accept) {
  // The call is queued on this object, so Qt drops it if the edit is destroyed before it runs.
  QMetaObject::invokeMethod(this, [this, accept] { CloseUp(accept); }, Qt::QueuedConnection);
}

void TVcCustomComboEdit::Change() {
  // Text changes made while the popup shows go to PopupChange and do not fire OnChange.
  if (PopupVisible()) {
    PopupChange();
  } else {
    EditChange();
  }
}

void TVcCustomComboEdit::EditChange() {
  if (OnChange) OnChange(this);
}

// Completion.

void TVcCustomComboEdit::SetAutoCompleteOptions(TVcAutoCompleteOptions options) {
  if (options == autoCompleteOptions_) return;
  autoCompleteOptions_ = options;
  // The completer is created on the first change of options and kept; later changes only update
  // its mode.
  if (!completer_) CreateAutoComplete();
  UpdateAutoComplete();
}

void TVcCustomComboEdit::CreateAutoComplete() {
  completer_ = new QCompleter(this);
  completer_->setModel(CreateAutoCompleteSource());
  // The list goes with the focus, or it stays over the control that took
  // it and swallows the user's next click. Qt sends the edit no focus-out
  // while the list shows, so the application's focus change is watched; it
  // can come while the edit is being destroyed, hence only these pointers.
  const QWidget* self = this;
  QCompleter* completer = completer_;
  connect(qApp, &QApplication::focusChanged, completer, [self, completer](QWidget*, QWidget* now) {
    if (completer->completionMode() != QCompleter::PopupCompletion) return;
    QAbstractItemView* list = completer->popup();
    // The list is hidden only when the focus goes somewhere other than the edit or the list
    // itself.
    if (now && now != self && now != list && list->isVisible()) list->hide();
  });
}

QAbstractItemModel* TVcCustomComboEdit::CreateAutoCompleteSource() {
  // This is the edit's own string model, filled through SetAutoCompleteItems.
  return autoCompleteItems_;
}

void TVcCustomComboEdit::UpdateAutoComplete() {
  if (!completer_) return;
  // With neither suggest nor append set, completion is detached from the edit, but the completer
  // is kept for later.
  if (!(autoCompleteOptions_ & (acoAutoSuggest | acoAutoAppend))) {
    setCompleter(nullptr);
    return;
  }
  // When both options are set, suggest wins and gives popup mode; append alone gives inline
  // completion.
  completer_->setCompletionMode((autoCompleteOptions_ & acoAutoSuggest) ? QCompleter::PopupCompletion
                                                                          : QCompleter::InlineCompletion);
  setCompleter(completer_);
}

// Actions.

std::unique_ptr<TActionLink> TVcCustomComboEdit::CreateActionLink() {
  return std::make_unique<TVcCustomComboEditActionLink>(*this);
}

void TVcCustomComboEdit::ActionChange(TAction& action, bool checkDefaults) {
  // With checkDefaults, each property is taken from the action only while the edit still has its
  // default (an empty hint, index -1, no click key, and so on); without it, every property is
  // copied.
  if (!checkDefaults || Hint().isEmpty()) SetButtonHint(action.Hint());
  if (!checkDefaults || imageIndex_ == -1) SetImageIndex(action.ImageIndex());
  if (!checkDefaults || clickKey_ == 0) SetClickKey(action.ShortCut());
  // Images are copied only when the action has a list, even without checkDefaults.
  if (action.Images() && (!checkDefaults || !images_)) SetImages(action.Images());
  if (!checkDefaults || !OnButtonClick) OnButtonClick = TActionExecute{&action};
  if (!checkDefaults || OwnEnabled(*this)) setEnabled(action.Enabled());
  if (!checkDefaults || OwnVisible(*this)) SetOwnVisible(*this, action.Visible());
  if (!checkDefaults || HelpContext() == 0) SetHelpContext(action.HelpContext());
}
