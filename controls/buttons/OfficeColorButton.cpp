/*
 * Builds the two-half colour button and drives its drop-down colour form. The constructor makes
 * and sizes both halves. The form is made on the first ColorsForm call; until then the button
 * holds the selected colour, custom colours, options and the names of changed settings.
 * MakeColorsForm hands these over, and from then on the getters read the form's panel. Arrow
 * clicks open and close the form, and the form's focus, showing and style events keep dropDown_
 * and the arrow's pressed state in step. In flat mode the two halves light and darken together.
 */
#include "controls/buttons/OfficeColorButton.h"

#include <QScreen>
#include <QWindow>

#include <algorithm>

#include "controls/core/buttons/ColorButtonGeometry.h"
#include "controls/drawing/ThemedDrawing.h"
#include "controls/extension/HoverTests.h"
#include "platform/Edges.h"
#include "platform/FrameControls.h"
#include "platform/QtGeometry.h"

namespace {

// The arrow is a triangle 6 pixels wide at the top and 3 rows high.
constexpr int kArrowWidth = 6;
constexpr int kArrowHeight = kArrowWidth / 2;

}  // namespace

void TVcColorArrowButton::Paint(Canvas& canvas) {
  TVcColorSpeedButton::Paint(canvas);
  // With themes enabled, the face stops one pixel short of the right edge.
  TRect face = Rect(0, 0, width() - (ThemeServices::ThemesEnabled() ? 1 : 0), height());
  const bool pressed = Down() || DrawState() == bsDown || DrawState() == bsExclusive;
  const bool hot = IsMouseOver(this);
  if (!Flat()) {
    DrawThemedFrameControl(canvas, face, DFC_BUTTON,
                           DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0) | (hot ? DFCS_HOT : 0));
  } else if (hot) {
    DrawEdge(canvas, face, pressed ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
  }
  const int left = (width() - kArrowWidth) / 2;
  const int top = height() / 2 - 2;
  // Each row is one pixel narrower at each end. With a width of 13, left is 3, and the rows cover
  // x 3..9, 4..8 and 5..7, starting at y = height/2 - 2.
  for (int row = 0; row < kArrowHeight; ++row) {
    const TRect line = Rect(left + row, top + row, left + kArrowWidth - row, top + row + 1);
    if (isEnabled()) {
      canvas.FillRect(line, clBlack);
    } else if (row == 0) {
      canvas.FillRect(line, clBtnShadow);
    } else {
      canvas.FillRect(Rect(line.Left, line.Top, line.Left + 1, line.Bottom), clBtnShadow);
      canvas.FillRect(Rect(line.Right - 1, line.Top, line.Right, line.Bottom), clBtnShadow);
    }
  }
}

TVcCustomOfficeColorButton::TVcCustomOfficeColorButton(QWidget* parent)
    : TVcCustomPanel(parent), properties_(std::make_unique<TVcOfficeColorButtonProperties>()) {
  // The button is sized before its halves exist; AdjustSize ignores size changes until inited_ is
  // set.
  resize(sizeHint());
  mainButton_ = new TVcColorMainButton(this);
  mainButton_->SetTag(kMainButtonTag);
  mainButton_->SetNumGlyphs(2);
  // The click is raised again with the whole button as the sender.
  mainButton_->OnClick = [this](QObject*) {
    if (OnClick) OnClick(this);
  };
  arrowButton_ = new TVcColorArrowButton(this);
  arrowButton_->OnClick = [this](QObject*) { ArrowButtonClick(); };

  // The button's settings start as a panel's defaults.
  properties_->OnChange = [this](std::string_view propName) { PropertiesChanged(propName); };

  for (TVcColorSpeedButton* half :
       {static_cast<TVcColorSpeedButton*>(mainButton_), static_cast<TVcColorSpeedButton*>(arrowButton_)}) {
    half->SetFlat(true);
    // In flat mode, entering either half lights both halves.
    half->OnMouseEnter = [this](QObject*) { HalfEntered(); };
  }
  mainButton_->OnMouseLeave = [this](QObject*) { MainLeft(); };
  arrowButton_->OnMouseLeave = [this](QObject*) { ArrowLeft(); };
  // Set only after both halves exist, so earlier size changes do nothing; AdjustSize then lays the
  // halves out.
  inited_ = true;
  AdjustSize();
}

TVcCustomOfficeColorButton::~TVcCustomOfficeColorButton() {
  if (!colorsForm_) return;
  // The form is unbound before it is hidden, because hiding runs the form's showing and focus
  // handlers.
  Unbind();
  colorsForm_->hide();
}

TVcOfficeColorForm& TVcCustomOfficeColorButton::ColorsForm() {
  if (!colorsForm_) MakeColorsForm();
  return *colorsForm_;
}

void TVcCustomOfficeColorButton::MakeColorsForm() {
  colorsForm_ = new TVcOfficeColorForm(this);
  TVcOfficeColorPanel& panel = colorsForm_->ColorPanel();
  // The button hands its settings' changes on itself.
  panel.Properties().OnChange = nullptr;
  colorsForm_->SetFlat(flat_);
  panel.setEnabled(isEnabled());
  panel.SetCustomColors(customColors_);
  panel.SetOptions(options_);
  // A selection made by SetSelectedColor is restored together with the automatic colour it was
  // made against; without one, the panel keeps its own colour.
  if (autoColorAtSelection_) panel.RestoreColor(selectedColor_, *autoColorAtSelection_);
  // Settings changed while there was no form are applied in the order they first changed, and each
  // reads its current value.
  for (const std::string& propName : changedProperties_) ApplyToForm(propName);
  changedProperties_.clear();
  // CustomColors reads from the panel from now on, so the held copy is dropped.
  customColors_.clear();

  colorsForm_->OnKillFocus = [this](QObject*) { FormKillFocus(); };
  colorsForm_->OnShowingChanged = [this](QObject*) { FormShowingChanged(); };
  colorsForm_->OnWindowStyleChanged = [this](QObject*) { FormWindowStyleChanged(); };
  panel.OnColorChange = [this](QObject*) { ColorChanged(); };
  panel.OnColorButtonClick = [this](QObject* sender) { PanelColorButtonClick(sender); };
}

void TVcCustomOfficeColorButton::Unbind() {
  colorsForm_->OnKillFocus = nullptr;
  colorsForm_->OnShowingChanged = nullptr;
  colorsForm_->OnWindowStyleChanged = nullptr;
  ColorPanel().OnColorChange = nullptr;
  ColorPanel().OnColorButtonClick = nullptr;
}

void TVcCustomOfficeColorButton::SetFlat(bool flat) {
  if (flat == flat_) return;
  flat_ = flat;
  mainButton_->SetFlat(flat);
  arrowButton_->SetFlat(flat);
  if (colorsForm_) colorsForm_->SetFlat(flat);
}

void TVcCustomOfficeColorButton::SetColor(TColor color) {
  if (color == clDefault || color == Color()) return;
  // Control::SetColor sets each half's own control colour, and Color() reads it back from the
  // arrow half.
  mainButton_->Control::SetColor(color);
  arrowButton_->Control::SetColor(color);
}

void TVcCustomOfficeColorButton::SetSelectedColor(TColor color) {
  if (color == SelectedColor()) return;
  // With a form, the panel does the selecting and reports the change through OnColorChange, which
  // calls ColorChanged, so ColorChanged is not called here.
  if (colorsForm_) {
    ColorPanel().SetColor(color);
    return;
  }
  selectedColor_ = color;
  // The automatic colour of this moment is recorded with the selection for MakeColorsForm.
  autoColorAtSelection_ = properties_->AutoColor();
  ColorChanged();
}

QStringList TVcCustomOfficeColorButton::CustomColors() const {
  return colorsForm_ ? colorsForm_->ColorPanel().CustomColors() : customColors_;
}

void TVcCustomOfficeColorButton::SetCustomColors(const QStringList& colors) {
  if (colorsForm_) {
    ColorPanel().SetCustomColors(colors);
  } else {
    customColors_ = colors;
  }
}

TColorDialogOptions TVcCustomOfficeColorButton::Options() const {
  return colorsForm_ ? colorsForm_->ColorPanel().Options() : options_;
}

void TVcCustomOfficeColorButton::SetOptions(TColorDialogOptions options) {
  if (colorsForm_) {
    ColorPanel().SetOptions(options);
  } else {
    options_ = options;
  }
}

void TVcCustomOfficeColorButton::AdjustSize() {
  // The resize below raises SizeChanged, which calls back here; adjusting_ turns that nested call
  // away. If storing the arrow width reports an ArrowWidth change, that call is turned away too.
  if (!inited_ || adjusting_) return;
  adjusting_ = true;
  // The geometry helper returns the button's size, both halves' rectangles and the arrow width it
  // settled on, which is stored back into the settings.
  const ColorButtonSize size = AdjustColorButtonSize(width(), height(), properties_->ArrowWidth());
  properties_->SetArrowWidth(size.ArrowWidth);
  resize(size.Width, size.Height);
  mainButton_->setGeometry(ToQRect(size.Main));
  arrowButton_->setGeometry(ToQRect(size.Arrow));
  adjusting_ = false;
}

QSize TVcCustomOfficeColorButton::sizeHint() const { return {36, 22}; }

void TVcCustomOfficeColorButton::SizeChanged() {
  TVcCustomPanel::SizeChanged();
  AdjustSize();
}

void TVcCustomOfficeColorButton::EnabledChanged() {
  TVcCustomPanel::EnabledChanged();
  const bool enabled = isEnabled();
  mainButton_->setEnabled(enabled);
  arrowButton_->setEnabled(enabled);
  if (colorsForm_) ColorPanel().setEnabled(enabled);
}

void TVcCustomOfficeColorButton::PlaceForm() {
  // The form is placed from the main half's top-left corner in screen coordinates, using the
  // button's height, and PlaceDropDown keeps it within the button's screen.
  const QPoint anchor = mainButton_->mapToGlobal(QPoint(0, 0));
  const QRect screen = this->screen()->geometry();
  const TPoint at = PlaceDropDown(ToTPoint(anchor), height(), colorsForm_->width(), colorsForm_->height(),
                                  ToTRect(screen));
  colorsForm_->move(ToQPoint(at));
  // A placed form counts as not dragged again.
  colorsForm_->ClearDragged();
}

void TVcCustomOfficeColorButton::ArrowButtonClick() {
  // OnDropDown runs outside code that may delete the button; the guard stops before the button is
  // touched again.
  const QPointer<TVcCustomOfficeColorButton> alive = this;
  // ColorsForm makes the form on the first click. The form opens only when it is hidden and not
  // already marked as dropped down; in every other case this click closes it.
  if (ColorsForm().isHidden() && !dropDown_) {
    if (OnDropDown) OnDropDown(this);
    if (!alive) return;
    PlaceForm();
    colorsForm_->show();
    dropDown_ = true;
  } else {
    HideDropDown();
  }
  // Fires for opening and closing clicks alike.
  if (OnArrowClick) OnArrowClick(this);
}

void TVcCustomOfficeColorButton::HideDropDown() {
  colorsForm_->hide();
  // A form that was dragged off as a floating window goes back to being a popup when the button
  // closes it.
  colorsForm_->SetFloating(false);
  ReleaseArrow();
  dropDown_ = false;
}

void TVcCustomOfficeColorButton::ColorChanged() {
  mainButton_->SetButtonColor(SelectedColor());
  // Once a colour arrives, the floating form is raised above other windows again;
  // PanelColorButtonClick lowers it for the colour dialog.
  if (colorsForm_ && colorsForm_->Floating() && !colorsForm_->StaysOnTop()) colorsForm_->SetStayOnTop(true);
  if (OnColorChange) OnColorChange(this);
}

void TVcCustomOfficeColorButton::PanelColorButtonClick(QObject* sender) {
  // A drop-down closes on any panel button, while a floating form stays open.
  if (!colorsForm_->Floating()) {
    HideDropDown();
  } else if (sender == ColorPanel().OtherButton()) {
    // The colour dialog must not open behind the form.
    colorsForm_->SetStayOnTop(false);
  }
  if (OnColorButtonClick) OnColorButtonClick(sender);
}

void TVcCustomOfficeColorButton::FormKillFocus() {
  // A floating form stays open when it loses focus.
  if (colorsForm_->Floating()) return;
  const std::optional<QPoint> press = colorsForm_->ClosingPress();
  // The drop-down closes when no press is recorded or the press did not land on the arrow.
  if (!press || !arrowButton_->rect().contains(arrowButton_->mapFromGlobal(*press))) {
    HideDropDown();
    return;
  }
  // The press on the arrow that closed the drop-down is the arrow's click;
  // Qt must not hand it on as a new press.
  if (QWindow* window = this->window()->windowHandle()) {
    QCoreApplication::removePostedEvents(window, QEvent::MouseButtonPress);
  }
  // The form is already hidden and dropDown_ is still true, so this call takes the closing branch.
  // The press therefore closes the drop-down instead of reopening it, and OnArrowClick fires as it
  // does for an ordinary arrow click.
  ArrowButtonClick();
}

void TVcCustomOfficeColorButton::FormShowingChanged() {
  // Only the form being hidden matters here.
  if (colorsForm_->isVisible()) return;
  ReleaseArrow();
  // Both halves drop their hover look when the form goes.
  mainButton_->SendMouseLeave();
  arrowButton_->SendMouseLeave();
  // A floating form is closed by the user.
  if (colorsForm_->Floating()) dropDown_ = false;
}

void TVcCustomOfficeColorButton::FormWindowStyleChanged() {
  // A floating form no longer hangs from the arrow, so the arrow is raised.
  if (colorsForm_->Floating()) ReleaseArrow();
}

void TVcCustomOfficeColorButton::HalfEntered() {
  // Hover effects apply only to a flat, enabled button.
  if (!Hovering()) return;
  mainButton_->SendMouseEnter();
  arrowButton_->SendMouseEnter();
}

void TVcCustomOfficeColorButton::MainLeft() {
  if (!Hovering()) return;
  // While the form is shown, the main half stays lit after the mouse leaves it.
  if (FormShown()) {
    mainButton_->SendMouseEnter();
  } else {
    arrowButton_->SendMouseLeave();
  }
}

void TVcCustomOfficeColorButton::ArrowLeft() {
  if (!Hovering()) return;
  // In the same way, the arrow stays lit while the form is shown.
  if (FormShown()) {
    arrowButton_->SendMouseEnter();
  } else {
    arrowButton_->SendMouseLeave();
  }
}

void TVcCustomOfficeColorButton::PropertiesChanged(std::string_view propName) {
  const TVcOfficeColorButtonProperties& p = *properties_;
  // The arrow and edge widths affect only the button, never the form, so they return early.
  if (propName == "ArrowWidth") {
    AdjustSize();
    return;
  }
  if (propName == "EdgeWidth") {
    mainButton_->SetEdgeWidth(p.EdgeWidth());
    return;
  }
  // An empty caption hides its button in the button's settings too, or
  // the next change would bring the button back.
  if (propName == "AutoCaption" && p.AutoCaption().empty()) properties_->SetShowAutoButton(false);
  if (propName == "OtherCaption" && p.OtherCaption().empty()) properties_->SetShowOtherButton(false);
  // With a form, the change is carried over at once.
  if (colorsForm_) {
    ApplyToForm(propName);
  } else if (std::find(changedProperties_.begin(), changedProperties_.end(), propName) == changedProperties_.end()) {
    // Each change takes the setting's value of the moment, so the last one
    // of each name is all the drop-down needs.
    changedProperties_.emplace_back(propName);
  }
}

void TVcCustomOfficeColorButton::ApplyToForm(std::string_view propName) {
  const TVcOfficeColorButtonProperties& p = *properties_;
  if (propName == "ShowDragBar") {
    // A form that was dragged away goes back under the button when its drag bar is hidden.
    const bool wasDragged = colorsForm_->Dragged();
    colorsForm_->SetShowDragBar(p.ShowDragBar());
    if (!p.ShowDragBar() && wasDragged) PlaceForm();
  } else if (propName == "DragCaption") {
    colorsForm_->setWindowTitle(QString::fromStdString(p.DragCaption()));
  } else if (propName == "DragBarHint") {
    colorsForm_->DragBar().SetHint(QString::fromStdString(p.DragBarHint()));
  } else if (propName == "DragBarHeight" || propName == "DragBarSpace") {
    // Both values are passed whichever one changed, and the form clamps each to its minimum. The
    // form is placed again because its size changes.
    colorsForm_->SetDragBarHeight(p.DragBarHeight());
    colorsForm_->SetDragBarSpace(p.DragBarSpace());
    PlaceForm();
  } else {
    // Every other setting belongs to the panel: all settings are copied, the panel is told which
    // one changed, and the form is laid out again around the panel's new size.
    ColorPanel().Properties().Assign(p);
    ColorPanel().PropertiesChanged(propName);
    colorsForm_->LayOut();
  }
}
