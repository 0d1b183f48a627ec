#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controls/buttons/ColorSpeedButtons.h"
#include "controls/buttons/OfficeColorForm.h"
#include "controls/core/buttons/ColorPanelProperties.h"

// A button in two halves: the left one shows the selected colour, the
// narrow right one drops down a colour panel (TVcOfficeColorForm).
// Choosing a colour there closes the drop-down and selects the colour.
// The drop-down is made when first asked for (most buttons are never
// dropped down, and its panel is 45 widgets); until then the button keeps
// what the panel would hold.

// The arrow half: a small black triangle, framed while hovered or pressed.
class TVcColorArrowButton : public TVcColorSpeedButton {
 public:
  using TVcColorSpeedButton::TVcColorSpeedButton;

 protected:
  void Paint(Canvas& canvas) override;
};

// The colour half: the colour EdgeWidth in from its edges.
class TVcColorMainButton : public TVcSubColorButton {
 public:
  using TVcSubColorButton::TVcSubColorButton;

 protected:
  int EdgeWidthValue() const override { return EdgeWidth(); }
};

class TVcCustomOfficeColorButton : public TVcCustomPanel {
 public:
  static constexpr int kMainButtonTag = 43;

  explicit TVcCustomOfficeColorButton(QWidget* parent = nullptr);
  // A drop-down still open is unbound and hidden first, so that nothing it
  // does on its way reaches the button.
  ~TVcCustomOfficeColorButton() override;

  // The size it is made at; a layout (a tool bar's) gives it that room.
  QSize sizeHint() const override;

  // Both halves and the drop-down.
  bool Flat() const { return flat_; }
  void SetFlat(bool flat);
  // The face colour of the halves; it hides the control's own Color.
  // clDefault is ignored.
  TColor Color() const { return arrowButton_->Control::Color(); }
  void SetColor(TColor color);
  // The colour selected in the drop-down's panel.
  TColor SelectedColor() const { return colorsForm_ ? colorsForm_->ColorPanel().Color() : selectedColor_; }
  // Selects through the panel: a new colour fires OnColorChange once,
  // Sender the button; the colour already selected fires nothing.
  void SetSelectedColor(TColor color);
  QStringList CustomColors() const;
  void SetCustomColors(const QStringList& colors);
  TColorDialogOptions Options() const;
  void SetOptions(TColorDialogOptions options);
  // Two images: up and disabled.
  const QImage& Glyph() const { return mainButton_->Glyph(); }
  void SetGlyph(const QImage& glyph) { mainButton_->SetGlyph(glyph); }
  TVcOfficeColorButtonProperties& Properties() const { return *properties_; }
  // The drop-down is open by the arrow.
  bool DropDown() const { return dropDown_; }

  TVcColorMainButton& MainButton() const { return *mainButton_; }
  TVcColorArrowButton& ArrowButton() const { return *arrowButton_; }
  // Makes the drop-down if it is not made yet.
  TVcOfficeColorForm& ColorsForm();
  TVcOfficeColorPanel& ColorPanel() { return ColorsForm().ColorPanel(); }

  // The arrow at least 13 wide, the colour half at least 23, the button at
  // least 22 high; the halves fill it.
  void AdjustSize();

  // The colour half was clicked.
  TNotifyEvent OnClick;
  // The arrow opens the drop-down (before it shows).
  TNotifyEvent OnDropDown;
  // Every click of the arrow, opening or closing.
  TNotifyEvent OnArrowClick;
  TNotifyEvent OnColorChange;
  // A button of the drop-down's panel was clicked; Sender that button.
  TNotifyEvent OnColorButtonClick;

 protected:
  void SizeChanged() override;
  void EnabledChanged() override;

 private:
  void MakeColorsForm();
  // Carries a change of the named setting over to the drop-down.
  void ApplyToForm(std::string_view propName);
  bool FormShown() const { return colorsForm_ && colorsForm_->isVisible(); }
  void ArrowButtonClick();
  // Under the button, kept on the button's screen.
  void PlaceForm();
  void HideDropDown();
  void ReleaseArrow() { arrowButton_->SetDown(false); }
  void ColorChanged() override;
  void PanelColorButtonClick(QObject* sender);
  void FormKillFocus();
  void FormShowingChanged();
  void FormWindowStyleChanged();
  void PropertiesChanged(std::string_view propName);
  void HalfEntered();
  void MainLeft();
  void ArrowLeft();
  bool Hovering() const { return flat_ && isEnabled(); }
  void Unbind();

  std::unique_ptr<TVcOfficeColorButtonProperties> properties_;
  TVcColorMainButton* mainButton_;
  TVcColorArrowButton* arrowButton_;
  TVcOfficeColorForm* colorsForm_ = nullptr;
  // Held for the drop-down until it is made. The selection pressed its
  // panel button against the automatic colour of that moment.
  TColor selectedColor_ = 0;
  std::optional<TColor> autoColorAtSelection_;
  QStringList customColors_;
  TColorDialogOptions options_ = 0;
  std::vector<std::string> changedProperties_;
  bool flat_ = true;
  bool dropDown_ = false;
  bool inited_ = false;
  bool adjusting_ = false;
};

using TVcOfficeColorButton = TVcCustomOfficeColorButton;
