#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/Host.h"
#include "model/ProjectState.h"
#include "tests/support/FakeItemList.h"
#include "tests/support/FakeTable.h"

// A recording Host for tests: every routine call is logged by name, controls
// keep their state in maps, message boxes and file dialogs are answered
// from scripts. The five tables of the main window exist with their columns.
class FakeHost : public Host {
 public:
  FakeHost();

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
    std::string Hint;
    bool Checked = false;
    TColor Color = 0;
    double Value = 0;
    double MinValue = 0, MaxValue = 0;
    int ItemIndex = -1;
    int ImageIndex = -1;
    std::vector<std::string> Items;
  };

  // --- Scripts and records -----------------------------------------------------
  std::vector<std::string> Calls;      // routine names in call order
  // Everything the core did through the host, in order: the routine names
  // of Calls, control writes as "SetText <control>=<text>" (SetHint, SetEnabled,
  // SetVisible, SetChecked with 0 or 1; SetColor, SetItemIndex, SetImageIndex, SetValue,
  // SetMaxValue with the number; SetCaption), camera writes as
  // "SetCameraComponent <i>=<value>", and row operations of the tables and
  // check lists as "<name>.Clear", "<name>.AddRows <n>", ...
  std::vector<std::string> Trace;
  std::vector<Message> Messages;       // every message box shown
  std::deque<int> Answers;             // results of the next message boxes
  int DefaultAnswer = mrOk;            // once Answers is empty
  std::deque<std::optional<std::string>> FileDialogAnswers;  // chosen name, or nullopt for Cancel
  // Input boxes and queries shown, and the texts entered in the next ones
  // (nullopt for Cancel); once the script is empty, Cancel.
  struct Input {
    std::string Caption;
    std::string Prompt;
    std::string Default;
  };
  std::vector<Input> Inputs;
  std::deque<std::optional<std::string>> InputAnswers;
  std::string CaptionText;
  std::string ApplicationTitle;
  std::string StatusText;
  std::string Now = "2026.12.09. 12:00:00";
  std::string User;
  std::array<float, 3> Camera{};
  std::map<std::string, std::array<float, 3>, std::less<>> NamedCameras;
  CameraStyle Style = CameraStyle::Perspective;
  TColor Background = 0;
  int Width = 640, Height = 480;
  bool FullScreen = false;
  bool TimerEnabled = false;
  int TimerInterval = 0;
  FrameImage Frame;
  std::vector<std::string> OpenedFiles;
  // When set, the editor reset clears the project's guide flags and face
  // list as the main window's does.
  ProjectState* Project = nullptr;

  // Other tables are made on first use with kDefaultColumns text columns
  // unless defined.
  void DefineTable(const std::string& name, int columns, std::vector<std::string> defaults = {});
  void DefineTable(const std::string& name, std::vector<FakeTable::ColumnKind> kinds,
                   std::vector<std::string> defaults = {});
  FakeTable& FakeTableNamed(const std::string& name);
  FakeItemList& FakeListNamed(const std::string& name);
  Control& ControlNamed(std::string_view name);
  int CountCalls(std::string_view name) const;
  // Gives the settings dialog's controls that a new project reads their
  // first-run values (check options, projection, lights, camera, colours
  // and sizes of new solids, first solid at a new project).
  void UseDefaultSettings();
  // Position of `entry` in Trace, or -1.
  int TraceIndex(std::string_view entry) const;

  // --- Host ----------------------------------------------------------------------
  int UzenetAblak(const std::string& text, const std::string& caption, MsgDlgType type, MsgDlgButtons buttons,
                  const std::vector<std::string>& captions) override;
  std::string InputBox(const std::string& caption, const std::string& prompt,
                       const std::string& defaultText) override;
  bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) override;
  void SzerkesztoMezokTorlese() override;
  void SzerkesztesZarolas() override { Call("SzerkesztesZarolas"); }
  void MenukEngedelyezese() override { Call("MenukEngedelyezese"); }
  void NavigaloGombokAllapota() override { Call("NavigaloGombokAllapota"); }
  void AnimacioStop() override;
  void Perspektiv() override;
  void Ortogonalis() override;
  void FenyVezerlokFeltoltese() override { Call("FenyVezerlokFeltoltese"); }
  void FenyKameraPozicio() override { Call("FenyKameraPozicio"); }
  void CloseToolDialogs() override { Call("CloseToolDialogs"); }

  std::string Caption() const override { return CaptionText; }
  void SetCaption(const std::string& caption) override;
  void SetApplicationTitle(const std::string& title) override;
  void SetBusyCursor(bool busy) override { Call(busy ? "BusyCursor" : "DefaultCursor"); }
  void SetStatusText(const std::string& text) override;
  void SetFocus(std::string_view control) override {
    FindControl(control);
    Call("SetFocus " + std::string(control));
  }
  void ProcessMessages() override { Call("ProcessMessages"); }
  std::string NowText() const override { return Now; }
  std::string UserName() const override { return User; }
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
  void ClearTree(std::string_view control) override {
    FindControl(control);
    Call("ClearTree " + std::string(control));
  }

  ITable& Table(std::string_view control) override {
    return FindControl(control), FakeTableNamed(std::string(control));
  }
  IItemList& ItemList(std::string_view control) override {
    return FindControl(control), FakeListNamed(std::string(control));
  }

  FileDialogState& FileDialog(std::string_view dialog) override { return dialogs_[std::string(dialog)]; }
  bool ExecuteFileDialog(std::string_view dialog) override;

  void Repaint() override { Call("Repaint"); }
  std::array<float, 3> CameraPosition() const override { return Camera; }
  std::array<float, 3> CameraPositionOf(std::string_view camera) const override;
  void SetCameraComponent(int component, float value) override;
  CameraStyle GetCameraStyle() const override { return Style; }
  TColor BackgroundColor() const override { return Background; }
  void SetBackgroundColor(TColor color) override { Background = color; }
  int ViewerWidth() const override { return Width; }
  int ViewerHeight() const override { return Height; }
  bool FullScreenActive() const override { return FullScreen; }
  void FullScreenCameraBeginUpdate() override { Call("FullScreenCameraBeginUpdate"); }
  void FullScreenCameraEndUpdate() override { Call("FullScreenCameraEndUpdate"); }
  FrameImage CaptureFrame() override { return Frame; }
  void SetDirectRenderVisible(bool visible) override;

  bool AnimTimerEnabled() const override { return TimerEnabled; }
  void SetAnimTimerEnabled(bool enabled) override { TimerEnabled = enabled; }
  void SetAnimTimerInterval(int milliseconds) override { TimerInterval = milliseconds; }

 protected:
  // Every access to a control, table or list by its name comes here first,
  // before the maps answer; a window that finds its controls by name pays
  // for that here (bench/support/TextlessHost.h).
  virtual void FindControl(std::string_view) const {}

 private:
  static constexpr int kDefaultColumns = 16;
  // The control's state, nullptr for one never written (after FindControl).
  const Control* Read(std::string_view control) const;
  void Call(std::string name);
  void Write(std::string_view what, std::string_view control, const std::string& value);
  std::map<std::string, Control, std::less<>> controls_;
  std::map<std::string, std::unique_ptr<FakeTable>, std::less<>> tables_;
  std::map<std::string, std::unique_ptr<FakeItemList>, std::less<>> lists_;
  std::map<std::string, FileDialogState, std::less<>> dialogs_;
};

// A host whose pending events run `OnEvents`, as a click or an edit of the
// window would while a long command lets events through.
class PendingEventsHost : public FakeHost {
 public:
  std::function<void()> OnEvents;
  void ProcessMessages() override {
    FakeHost::ProcessMessages();
    if (OnEvents) OnEvents();
  }
};
