/*
 * Builds the panel's buttons (Automatic, Other and the colour cells), keeps which of them shows
 * pressed in step with the selected colour, and lays them out from the settings object. Each
 * button routes its click and mouse-up back to the panel. There a click selects the button's
 * colour or, for Other, runs the colour dialog first. Changes to the settings arrive through
 * PropertiesChanged, which either updates a hint or colour in place or lays the panel out again.
 * LayOut does nothing until the constructor has made every button.
 */
#include "controls/buttons/OfficeColorPanel.h"

#include <QString>

#include "platform/Edges.h"
#include "platform/QtGeometry.h"

namespace {

// The group index given to every button of the panel.
constexpr int kColorGroup = 1;

QString HintOf(TColor color) { return QString::fromStdString(ColorToString(color)); }

}  // namespace

TVcCustomOfficeColorPanel::TVcCustomOfficeColorPanel(QWidget* parent)
    : TVcCustomPanel(parent), properties_(std::make_unique<TVcOfficeColorPanelProperties>()) {
  // Settings changes run PropertiesChanged from here on. No layout happens yet, because inited_
  // stays false until every button exists.
  properties_->OnChange = [this](std::string_view propName) { PropertiesChanged(propName); };

  // Automatic and Other start hidden; LayOut shows them only when the settings ask for it. Other
  // shows clDefault until a dialog result is taken.
  autoButton_ = MakeButton(kAutoButtonTag, properties_->AutoColor());
  autoButton_->SetDown(true);
  autoButton_->SetHint(HintOf(properties_->AutoColor()));
  autoButton_->hide();
  otherButton_ = MakeButton(kOtherButtonTag, clDefault);
  otherButton_->hide();
  // Copied again before each dialog run, since SetOptions only stores options_.
  colorDialog_.Options = options_;
  for (int i = 0; i < kColorCount; ++i) {
    TVcSubColorButton* cell = MakeButton(i, kOfficeColors[static_cast<std::size_t>(i)]);
    cell->SetHint(HintOf(cell->ButtonColor()));
    colorButtons_[static_cast<std::size_t>(i)] = cell;
  }
  inited_ = true;
  LayOut();
}

TVcCustomOfficeColorPanel::~TVcCustomOfficeColorPanel() = default;

// Each handler captures its own button, so one ColorButtonClick and one ButtonMouseUp serve every
// button and still know which one fired.
TVcSubColorButton* TVcCustomOfficeColorPanel::MakeButton(int tag, TColor color) {
  auto* button = new TVcSubColorButton(this);
  button->SetTag(tag);
  button->SetGroupIndex(kColorGroup);
  button->SetAllowAllUp(true);
  button->SetButtonColor(color);
  button->SetFlat(true);
  button->OnClick = [this, button](QObject*) { ColorButtonClick(button); };
  button->OnMouseUp = [this, button](QObject*, TMouseButton mouseButton, TShiftState shift, int x, int y) {
    ButtonMouseUp(button, mouseButton, shift, x, y);
  };
  return button;
}

template <class F>
void TVcCustomOfficeColorPanel::ForEachButton(F visit) {
  visit(*autoButton_);
  visit(*otherButton_);
  for (TVcSubColorButton* cell : colorButtons_) visit(*cell);
}

void TVcCustomOfficeColorPanel::SetColor(TColor color) {
  // An unchanged colour returns here, so OnColorChange fires only on a real change.
  if (color == selectedColor_) return;
  selectedColor_ = color;
  PressButtonOf(color, false);
  if (OnColorChange) OnColorChange(this);
}

// The Automatic button briefly shows autoColor, so PressButtonOf compares against the automatic
// colour of that time, then gets its current colour back. OnColorChange does not fire. Example: a
// restored selection X with autoColor X presses Automatic even though Automatic now shows Y.
void TVcCustomOfficeColorPanel::RestoreColor(TColor color, TColor autoColor) {
  selectedColor_ = color;
  const TColor shown = autoButton_->ButtonColor();
  autoButton_->SetButtonColor(autoColor);
  PressButtonOf(color, false);
  autoButton_->SetButtonColor(shown);
}

// Automatic wins over an equal cell. Otherwise the cells are released in order up to the first one
// showing the colour, which is pressed; later cells are not touched here. Example: the colour of
// cell 2 releases Automatic and cells 0 and 1, then presses cell 2. With no match and
// withOtherButton set, Other goes down only if its colour equals the one asked for.
void TVcCustomOfficeColorPanel::PressButtonOf(TColor color, bool withOtherButton) {
  if (color == autoButton_->ButtonColor()) {
    autoButton_->SetDown(true);
    return;
  }
  autoButton_->SetDown(false);
  for (TVcSubColorButton* cell : colorButtons_) {
    if (cell->ButtonColor() == color) {
      cell->SetDown(true);
      return;
    }
    cell->SetDown(false);
  }
  if (withOtherButton) otherButton_->SetDown(otherButton_->ButtonColor() == color);
}

void TVcCustomOfficeColorPanel::SetFlat(bool flat) {
  if (flat == flat_) return;
  flat_ = flat;
  update();
}

void TVcCustomOfficeColorPanel::SetProperties(const TVcOfficeColorPanelProperties& properties) {
  properties_->Assign(properties);
  LayOut();
}

void TVcCustomOfficeColorPanel::ColorButtonClick(TVcSubColorButton* button) {
  // Recorded before the handler runs, so OnColorButtonClick can read ClickColorButton.
  clickColorButton_ = button == autoButton_ ? cbkAutoButton : button == otherButton_ ? cbkOtherButton : cbkColorCell;
  // The handler may destroy the button. The guarded pointer then turns null and the click goes no
  // further.
  const QPointer<TVcSubColorButton> alive = button;
  if (OnColorButtonClick) OnColorButtonClick(button);
  if (!alive) return;
  if (button != otherButton_) {
    button->SetDown(true);
    SetColor(button->ButtonColor());
    return;
  }
  // The dialog starts from the current options and selection. On OK, both the selection and the
  // Other button take the chosen colour, and its hint follows.
  colorDialog_.Options = options_;
  colorDialog_.Color = selectedColor_;
  if (colorDialog_.Execute()) {
    SetColor(colorDialog_.Color);
    otherButton_->SetButtonColor(colorDialog_.Color);
    otherButton_->SetHint(HintOf(colorDialog_.Color));
  }
  // The click toggled the Other button; what shows pressed follows the
  // selection, so a cancelled dialog changes nothing.
  PressButtonOf(selectedColor_, true);
}

void TVcCustomOfficeColorPanel::ButtonMouseUp(TVcSubColorButton* button, TMouseButton mouseButton, TShiftState shift,
                                              int x, int y) {
  const QPointer<TVcSubColorButton> alive = button;
  if (OnMouseUp) OnMouseUp(button, mouseButton, shift, x, y);
  // A popup menu up the parents takes the right click, unless asked to
  // select as well.
  if (!alive || (FindPopupMenu(this) && !properties_->SelectIfPopup())) return;
  // A right click takes the same path as a left one, so on Other it opens the dialog too.
  if (properties_->RightClickSelect() && mouseButton == mbRight) ColorButtonClick(button);
}

void TVcCustomOfficeColorPanel::PropertiesChanged(std::string_view propName) {
  // An empty caption turns its button off through the settings, then falls through to LayOut.
  if (propName == "AutoCaption") {
    if (properties_->AutoCaption().empty()) properties_->SetShowAutoButton(false);
  } else if (propName == "OtherCaption") {
    if (properties_->OtherCaption().empty()) properties_->SetShowOtherButton(false);
  } else if (propName == "AutoHint") {
    autoButton_->SetHint(QString::fromStdString(properties_->AutoHint()));
    return;
  } else if (propName == "OtherHint") {
    otherButton_->SetHint(QString::fromStdString(properties_->OtherHint()));
    return;
  } else if (propName == "AutoColor") {
    autoButton_->SetButtonColor(properties_->AutoColor());
    return;
  } else if (propName == "ShowColorHint") {
    ForEachButton([this](TVcSubColorButton& button) { button.SetShowHint(properties_->ShowColorHint()); });
    return;
  }
  LayOut();
}

void TVcCustomOfficeColorPanel::LayOut() {
  // Skipped before the constructor has made the buttons, and during a layout already under way,
  // since the resize below can lead back here through SizeChanged.
  if (!inited_ || layingOut_) return;
  layingOut_ = true;
  const ColorPanelGeometry g = LayOutColorPanel(*properties_);
  resize(g.Width, g.Height);
  autoButton_->setVisible(g.AutoShown);
  // Captions are set only on shown buttons; the cells are always placed.
  if (g.AutoShown) {
    autoButton_->setGeometry(ToQRect(g.AutoButton));
    autoButton_->SetCaption(QString::fromStdString(properties_->AutoCaption()));
  }
  for (int i = 0; i < kColorCount; ++i) {
    colorButtons_[static_cast<std::size_t>(i)]->setGeometry(ToQRect(g.Colors[static_cast<std::size_t>(i)]));
  }
  otherButton_->setVisible(g.OtherShown);
  if (g.OtherShown) {
    otherButton_->setGeometry(ToQRect(g.OtherButton));
    otherButton_->SetCaption(QString::fromStdString(properties_->OtherCaption()));
  }
  layingOut_ = false;
}

void TVcCustomOfficeColorPanel::SizeChanged() {
  TVcCustomPanel::SizeChanged();
  LayOut();
}

void TVcCustomOfficeColorPanel::EnabledChanged() {
  TVcCustomPanel::EnabledChanged();
  const bool enabled = isEnabled();
  ForEachButton([enabled](TVcSubColorButton& button) { button.setEnabled(enabled); });
}

void TVcCustomOfficeColorPanel::ShowHintChanged() {
  TVcCustomPanel::ShowHintChanged();
  const bool show = ShowHint();
  // Sets the same flag as ShowColorHint does, so whichever ran last decides.
  ForEachButton([show](TVcSubColorButton& button) { button.SetShowHint(show); });
}

void TVcCustomOfficeColorPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Canvas canvas(painter);
  TRect client = Rect(0, 0, width(), height());
  // Control::Color is the face colour, because Color() on this class is the selection.
  canvas.FillRect(client, Control::Color());
  // A copy, so whatever Frame3D does to its rect leaves client whole for the flat frame below.
  TRect bevel = client;
  Frame3D(canvas, bevel, clBtnHighlight, clBtnShadow, 1);
  // With the brush set to the button face, the frame drawn over the client edge covers the outer
  // line of the bevel.
  if (flat_) {
    canvas.Brush.Color = clBtnFace;
    canvas.FrameRect(client);
  }
}
