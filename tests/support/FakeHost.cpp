#include "tests/support/FakeHost.h"

#include <algorithm>

#include "platform/core/NumberText.h"

void FakeHost::DefineTable(const std::string& name, int columns, std::vector<std::string> defaults) {
  tables_[name] = std::make_unique<FakeTable>(columns, std::move(defaults));
}

FakeTable& FakeHost::FakeTableNamed(const std::string& name) {
  auto& table = tables_[name];
  if (!table) table = std::make_unique<FakeTable>(kDefaultColumns);
  return *table;
}

FakeItemList& FakeHost::FakeListNamed(const std::string& name) {
  auto& list = lists_[name];
  if (!list) list = std::make_unique<FakeItemList>();
  return *list;
}

FakeHost::Control& FakeHost::ControlNamed(std::string_view name) {
  auto it = controls_.find(name);
  if (it == controls_.end()) it = controls_.emplace(std::string(name), Control{}).first;
  return it->second;
}

int FakeHost::CountCalls(std::string_view name) const {
  return static_cast<int>(std::count(Calls.begin(), Calls.end(), name));
}

int FakeHost::UzenetAblak(const std::string& text, const std::string& caption, MsgDlgType type,
                          MsgDlgButtons buttons, const std::vector<std::string>& captions) {
  Calls.push_back("UzenetAblak");
  Messages.push_back({text, caption, type, buttons, captions});
  if (Answers.empty()) return DefaultAnswer;
  const int answer = Answers.front();
  Answers.pop_front();
  return answer;
}

void FakeHost::AnimacioStop() {
  Calls.push_back("AnimacioStop");
  TimerEnabled = false;
}

void FakeHost::Perspektiv() {
  Calls.push_back("Perspektiv");
  Style = CameraStyle::Perspective;
}

void FakeHost::Ortogonalis() {
  Calls.push_back("Ortogonalis");
  Style = CameraStyle::Orthogonal;
}

void FakeHost::SetCaption(const std::string& caption) {
  Calls.push_back("SetCaption");
  CaptionText = caption;
}

void FakeHost::SetApplicationTitle(const std::string& title) {
  Calls.push_back("SetApplicationTitle");
  ApplicationTitle = title;
}

void FakeHost::SetStatusText(const std::string& text) {
  Calls.push_back("SetStatusText " + text);
  StatusText = text;
}

void FakeHost::ShellOpen(const std::string& path) {
  Calls.push_back("ShellOpen");
  OpenedFiles.push_back(path);
}

bool FakeHost::Enabled(std::string_view control) const {
  auto it = controls_.find(control);
  return it == controls_.end() || it->second.Enabled;
}

std::string FakeHost::Text(std::string_view control) const {
  auto it = controls_.find(control);
  return it == controls_.end() ? std::string() : it->second.Text;
}

bool FakeHost::Checked(std::string_view control) const {
  auto it = controls_.find(control);
  return it != controls_.end() && it->second.Checked;
}

TColor FakeHost::Color(std::string_view control) const {
  auto it = controls_.find(control);
  return it == controls_.end() ? 0 : it->second.Color;
}

// Numeric edits keep their text; the value is converted on reading, as the
// real edits do.
double FakeHost::Value(std::string_view control) const { return ParseNumber(Text(control)); }

void FakeHost::SetValue(std::string_view control, double value) {
  auto& c = ControlNamed(control);
  c.Value = value;
  c.Text = FormatFixedLocal(value, 6);
  while (c.Text.find(DecimalSeparator()) != std::string::npos && (c.Text.back() == '0')) c.Text.pop_back();
  if (!c.Text.empty() && c.Text.back() == DecimalSeparator()) c.Text.pop_back();
}

void FakeHost::SetMinMax(std::string_view control, double minValue, double maxValue) {
  auto& c = ControlNamed(control);
  c.MinValue = minValue;
  c.MaxValue = maxValue;
}

int FakeHost::IntValue(std::string_view control) const {
  const std::string text = Text(control);
  if (text.empty()) return 0;
  const double v = ParseNumber(text);
  if (v != static_cast<double>(static_cast<int>(v))) throw ConvertError("'" + text + "' is not a valid integer value");
  return static_cast<int>(v);
}

int FakeHost::ItemIndex(std::string_view control) const {
  auto it = controls_.find(control);
  return it == controls_.end() ? -1 : it->second.ItemIndex;
}

void FakeHost::SetItems(std::string_view control, const std::vector<std::string>& items) {
  ControlNamed(control).Items = items;
}

bool FakeHost::ExecuteFileDialog(std::string_view dialog) {
  Calls.push_back("ExecuteFileDialog " + std::string(dialog));
  if (FileDialogAnswers.empty()) return false;
  auto answer = FileDialogAnswers.front();
  FileDialogAnswers.pop_front();
  if (!answer) return false;
  FileDialog(dialog).FileName = *answer;
  return true;
}

void FakeHost::SetCameraComponent(int component, float value) {
  Calls.push_back("SetCameraComponent");
  Camera.at(static_cast<std::size_t>(component)) = value;
}

void FakeHost::SetDirectRenderVisible(bool visible) {
  Calls.push_back(visible ? "ShowDirectRender" : "HideDirectRender");
}
