#pragma once
#include <QPointer>

#include <map>
#include <memory>
#include <optional>

#include "main/window/ControlLookup.h"
#include "main/window/HostRoutines.h"
#include "model/Host.h"

class OptionsControls;
class TVcStatusPanels;
class Tf_Main;

// The real Host: the core reaches the main window through it. Controls are
// found by their published names (ControlLookup.h), a status bar's panel
// as "<bar>.<panel>" ("sb_Info.0"); a write goes through
// the control's own setter, so it fires what a program write fires there
// (a colour button's OnColorChange on a new colour, an edit's OnChange)
// and never a click handler. "f_Beallitas.<name>" reaches the Options
// dialog's controls through the dialog's own accessors. The tables and check lists are adapters over
// the grids and check-list boxes, which keep the rows themselves.
class MainWindowHost : public Host {
 public:
  explicit MainWindowHost(Tf_Main& window);
  ~MainWindowHost() override;

  HostRoutines& Routines() { return routines_; }

  int UzenetAblak(const std::string& text, const std::string& caption, MsgDlgType type, MsgDlgButtons buttons,
                  const std::vector<std::string>& captions) override;
  std::string InputBox(const std::string& caption, const std::string& prompt,
                       const std::string& defaultText) override;
  bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) override;
  void SzerkesztoMezokTorlese() override;
  void SzerkesztesZarolas() override;
  void MenukEngedelyezese() override;
  void NavigaloGombokAllapota() override;
  void AnimacioStop() override;
  void Perspektiv() override;
  void Ortogonalis() override;
  void FenyVezerlokFeltoltese() override;
  void FenyKameraPozicio() override;
  void CloseToolDialogs() override;

  std::string Caption() const override;
  void SetCaption(const std::string& caption) override;
  void SetApplicationTitle(const std::string& title) override;
  void SetBusyCursor(bool busy) override;
  void SetStatusText(const std::string& text) override;
  void SetFocus(std::string_view control) override;
  void ProcessMessages() override;
  std::string NowText() const override;
  std::string UserName() const override;
  void ShellOpen(const std::string& path) override;

  bool Enabled(std::string_view control) const override;
  void SetEnabled(std::string_view control, bool enabled) override;
  void SetVisible(std::string_view control, bool visible) override;
  std::string Text(std::string_view control) const override;
  void SetText(std::string_view control, const std::string& text) override;
  void SetHint(std::string_view control, const std::string& hint) override;
  void SetImageIndex(std::string_view control, int index) override;
  bool Checked(std::string_view control) const override;
  void SetChecked(std::string_view control, bool checked) override;
  TColor Color(std::string_view control) const override;
  void SetColor(std::string_view control, TColor color) override;
  double Value(std::string_view control) const override;
  void SetValue(std::string_view control, double value) override;
  void SetMinMax(std::string_view control, double minValue, double maxValue) override;
  void SetMaxValue(std::string_view control, double maxValue) override;
  int IntValue(std::string_view control) const override;
  int ItemIndex(std::string_view control) const override;
  void SetItemIndex(std::string_view control, int index) override;
  void SetItems(std::string_view control, const std::vector<std::string>& items) override;
  void ClearTree(std::string_view control) override;

  ITable& Table(std::string_view control) override;
  IItemList& ItemList(std::string_view control) override;

  FileDialogState& FileDialog(std::string_view dialog) override;
  bool ExecuteFileDialog(std::string_view dialog) override;

  void Repaint() override;
  std::array<float, 3> CameraPosition() const override;
  std::array<float, 3> CameraPositionOf(std::string_view camera) const override;
  void SetCameraComponent(int component, float value) override;
  CameraStyle GetCameraStyle() const override;
  TColor BackgroundColor() const override;
  void SetBackgroundColor(TColor color) override;
  int ViewerWidth() const override;
  int ViewerHeight() const override;
  bool FullScreenActive() const override;
  void FullScreenCameraBeginUpdate() override;
  void FullScreenCameraEndUpdate() override;
  FrameImage CaptureFrame() override;
  void SetDirectRenderVisible(bool visible) override;

  bool AnimTimerEnabled() const override;
  void SetAnimTimerEnabled(bool enabled) override;
  void SetAnimTimerInterval(int milliseconds) override;

 private:
  QObject& Find(std::string_view control) const;
  // The Options dialog's controls when `control` carries its prefix (which
  // is then taken off); nullptr for any other name.
  OptionsControls* Options(std::string_view& control) const;
  struct PanelName {
    TVcStatusPanels* Bar;
    int Index;
  };
  std::optional<PanelName> StatusPanel(std::string_view control) const;

  // One adapter per grid or check list, made on first use; a control that
  // went (a closed dialog's) takes its adapter with it.
  template <class Adapter>
  struct AdapterOf {
    QPointer<QObject> Control;
    std::unique_ptr<Adapter> Adapter_;
  };

  Tf_Main& window_;
  HostRoutines routines_;
  mutable ControlFinder controls_;
  std::map<const QObject*, AdapterOf<ITable>> tables_;
  std::map<const QObject*, AdapterOf<IItemList>> lists_;
};
