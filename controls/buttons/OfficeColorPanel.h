#pragma once
#include <array>
#include <memory>
#include <string_view>

#include "controls/buttons/ColorDialog.h"
#include "controls/buttons/ColorSpeedButtons.h"
#include "controls/core/buttons/ColorPanelLayout.h"
#include "controls/extension/ExControls.h"

// A panel of 40 colour cells in 8 columns and 5 rows, with an "Automatic"
// button above them (the default colour, clDefault) and an "Other
// Colors..." button below that opens the colour dialog. Pressing a button
// selects its colour; the selection is the panel's Color.

// The kind of button clicked last.
enum TVcColorButtonKind { cbkNone, cbkColorCell, cbkAutoButton, cbkOtherButton };

class TVcCustomOfficeColorPanel : public TVcCustomPanel {
 public:
  explicit TVcCustomOfficeColorPanel(QWidget* parent = nullptr);
  ~TVcCustomOfficeColorPanel() override;

  // The selected colour. It hides the panel's face colour, which stays
  // clBtnFace. Writing a new colour presses the button that shows it
  // (Automatic first, then the first cell) and releases the others, then
  // fires OnColorChange, even when no button shows it.
  TColor Color() const { return selectedColor_; }
  void SetColor(TColor color);
  // Takes a selection made before the panel existed: silently, pressing the
  // button SetColor pressed then, when the automatic colour was `autoColor`.
  void RestoreColor(TColor color, TColor autoColor);
  // A flat panel has no raised border.
  bool Flat() const { return flat_; }
  void SetFlat(bool flat);
  TColorDialogOptions Options() const { return options_; }
  void SetOptions(TColorDialogOptions options) { options_ = options; }
  QStringList CustomColors() const { return colorDialog_.CustomColors; }
  void SetCustomColors(const QStringList& colors) { colorDialog_.CustomColors = colors; }
  TVcOfficeColorPanelProperties& Properties() { return *properties_; }
  // Takes the values of the given settings.
  void SetProperties(const TVcOfficeColorPanelProperties& properties);

  TVcSubColorButton* ColorButton(int index) const { return colorButtons_.at(static_cast<std::size_t>(index)); }
  TVcSubColorButton* AutoButton() const { return autoButton_; }
  TVcSubColorButton* OtherButton() const { return otherButton_; }
  TVcColorButtonKind ClickColorButton() const { return clickColorButton_; }

  // Carries out a change of the named setting (the colour button hands its
  // own settings' changes on this way).
  void PropertiesChanged(std::string_view propName);
  // Sizes the panel to its settings and places its buttons.
  void LayOut();

  // After the selection changed; Sender the panel.
  TNotifyEvent OnColorChange;
  // Before a click selects; Sender the clicked button.
  TNotifyEvent OnColorButtonClick;
  // A mouse button released over one of the buttons; Sender that button.
  TMouseEvent OnMouseUp;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void SizeChanged() override;
  void EnabledChanged() override;
  void ShowHintChanged() override;

 private:
  TVcSubColorButton* MakeButton(int tag, TColor color);
  void ColorButtonClick(TVcSubColorButton* button);
  void ButtonMouseUp(TVcSubColorButton* button, TMouseButton mouseButton, TShiftState shift, int x, int y);
  // Presses the button that shows the colour and releases those before it;
  // the Other button only when asked.
  void PressButtonOf(TColor color, bool withOtherButton);
  template <class F>
  void ForEachButton(F visit);

  std::unique_ptr<TVcOfficeColorPanelProperties> properties_;
  TVcSubColorButton* autoButton_ = nullptr;
  TVcSubColorButton* otherButton_ = nullptr;
  std::array<TVcSubColorButton*, kColorCount> colorButtons_{};
  TVcOfficeColorDialog colorDialog_;
  TColor selectedColor_ = 0;
  TVcColorButtonKind clickColorButton_ = cbkNone;
  TColorDialogOptions options_ = 0;
  bool flat_ = true;
  bool inited_ = false;
  bool layingOut_ = false;
};

using TVcOfficeColorPanel = TVcCustomOfficeColorPanel;
