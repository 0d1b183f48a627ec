#pragma once
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/Host.h"
#include "tests/support/FakeItemList.h"
#include "tests/support/FakeTable.h"

// A recording Host for tests: every routine call is logged by name, controls
// keep their state in maps, message boxes and file dialogs are answered
// from scripts.
class FakeHost : public Host {
 public:
  struct Message {
    std::string Text;
    std::string Caption;
    MsgDlgType Type;
    MsgDlgButtons Buttons;
    std::vector<std::string> Captions;
  };
  struct Control {
    bool Enabled = true;
    bool Visible = true;
    std::string Text;
    bool Checked = false;
    TColor Color = 0;
    double Value = 0;
    double MinValue = 0, MaxValue = 0;
    int ItemIndex = -1;
    std::vector<std::string> Items;
  };

  // --- Scripts and records -----------------------------------------------------
  std::vector<std::string> Calls;      // routine names in call order
  std::vector<Message> Messages;       // every message box shown
  std::deque<int> Answers;             // results of the next message boxes
  int DefaultAnswer = mrOk;            // once Answers is empty
  std::deque<std::optional<std::string>> FileDialogAnswers;  // chosen name, or nullopt for Cancel
  std::string CaptionText;
  std::string ApplicationTitle;
  std::string StatusText;
  std::string Now = "2026.12.09. 12:00:00";
  std::string User;
  std::array<float, 3> Camera{};
  CameraStyle Style = CameraStyle::Perspective;
  TColor Background = 0;
  int Width = 640, Height = 480;
  bool FullScreen = false;
  bool TimerEnabled = false;
  int TimerInterval = 0;
  FrameImage Frame;
  std::vector<std::string> OpenedFiles;

  // Tables are made on first use with this many columns unless defined.
  void DefineTable(const std::string& name, int columns, std::vector<std::string> defaults = {});
  FakeTable& FakeTableNamed(const std::string& name);
  FakeItemList& FakeListNamed(const std::string& name);
  Control& ControlNamed(std::string_view name);
  int CountCalls(std::string_view name) const;

  // --- Host ----------------------------------------------------------------------
  int UzenetAblak(const std::string& text, const std::string& caption, MsgDlgType type, MsgDlgButtons buttons,
                  const std::vector<std::string>& captions) override;
  void SzerkesztoMezokTorlese() override { Calls.push_back("SzerkesztoMezokTorlese"); }
  void SzerkesztesZarolas() override { Calls.push_back("SzerkesztesZarolas"); }
  void MenukEngedelyezese() override { Calls.push_back("MenukEngedelyezese"); }
  void NavigaloGombokAllapota() override { Calls.push_back("NavigaloGombokAllapota"); }
  void AnimacioStop() override;
  void Perspektiv() override;
  void Ortogonalis() override;
  void FenyVezerlokFeltoltese() override { Calls.push_back("FenyVezerlokFeltoltese"); }
  void FenyKameraPozicio() override { Calls.push_back("FenyKameraPozicio"); }
  void CloseToolDialogs() override { Calls.push_back("CloseToolDialogs"); }

  std::string Caption() const override { return CaptionText; }
  void SetCaption(const std::string& caption) override;
  void SetApplicationTitle(const std::string& title) override;
  void SetBusyCursor(bool busy) override { Calls.push_back(busy ? "BusyCursor" : "DefaultCursor"); }
  void SetStatusText(const std::string& text) override;
  void SetFocus(std::string_view control) override { Calls.push_back("SetFocus " + std::string(control)); }
  void ProcessMessages() override { Calls.push_back("ProcessMessages"); }
  std::string NowText() const override { return Now; }
  std::string UserName() const override { return User; }
  void ShellOpen(const std::string& path) override;

  bool Enabled(std::string_view control) const override;
  void SetEnabled(std::string_view control, bool enabled) override { ControlNamed(control).Enabled = enabled; }
  void SetVisible(std::string_view control, bool visible) override { ControlNamed(control).Visible = visible; }
  std::string Text(std::string_view control) const override;
  void SetText(std::string_view control, const std::string& text) override { ControlNamed(control).Text = text; }
  bool Checked(std::string_view control) const override;
  void SetChecked(std::string_view control, bool checked) override { ControlNamed(control).Checked = checked; }
  TColor Color(std::string_view control) const override;
  void SetColor(std::string_view control, TColor color) override { ControlNamed(control).Color = color; }
  double Value(std::string_view control) const override;
  void SetValue(std::string_view control, double value) override;
  void SetMinMax(std::string_view control, double minValue, double maxValue) override;
  int IntValue(std::string_view control) const override;
  int ItemIndex(std::string_view control) const override;
  void SetItemIndex(std::string_view control, int index) override { ControlNamed(control).ItemIndex = index; }
  void SetItems(std::string_view control, const std::vector<std::string>& items) override;
  void ClearTree(std::string_view control) override { Calls.push_back("ClearTree " + std::string(control)); }

  ITable& Table(std::string_view control) override { return FakeTableNamed(std::string(control)); }
  IItemList& ItemList(std::string_view control) override { return FakeListNamed(std::string(control)); }

  FileDialogState& FileDialog(std::string_view dialog) override { return dialogs_[std::string(dialog)]; }
  bool ExecuteFileDialog(std::string_view dialog) override;

  void Repaint() override { Calls.push_back("Repaint"); }
  std::array<float, 3> CameraPosition() const override { return Camera; }
  void SetCameraComponent(int component, float value) override;
  CameraStyle GetCameraStyle() const override { return Style; }
  TColor BackgroundColor() const override { return Background; }
  void SetBackgroundColor(TColor color) override { Background = color; }
  int ViewerWidth() const override { return Width; }
  int ViewerHeight() const override { return Height; }
  bool FullScreenActive() const override { return FullScreen; }
  void FullScreenCameraBeginUpdate() override { Calls.push_back("FullScreenCameraBeginUpdate"); }
  void FullScreenCameraEndUpdate() override { Calls.push_back("FullScreenCameraEndUpdate"); }
  FrameImage CaptureFrame() override { return Frame; }
  void SetDirectRenderVisible(bool visible) override;

  bool AnimTimerEnabled() const override { return TimerEnabled; }
  void SetAnimTimerEnabled(bool enabled) override { TimerEnabled = enabled; }
  void SetAnimTimerInterval(int milliseconds) override { TimerInterval = milliseconds; }

 private:
  static constexpr int kDefaultColumns = 16;
  std::map<std::string, Control, std::less<>> controls_;
  std::map<std::string, std::unique_ptr<FakeTable>, std::less<>> tables_;
  std::map<std::string, std::unique_ptr<FakeItemList>, std::less<>> lists_;
  std::map<std::string, FileDialogState, std::less<>> dialogs_;
};
