/*
 * Implements the recording Host used by tests. Every routine call goes through Call, which logs
 * its name in both Calls and Trace. Every control write goes through Write, which passes the name
 * to FindControl and logs "what control=value" before the state is stored in the control's map
 * entry. Reads pass through FindControl and then Read, which returns nullptr for a control never
 * written, so each reader supplies its own default. Message boxes, input queries and file dialogs
 * take their answers from the front of their scripts.
 */
#include "tests/support/FakeHost.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <sstream>

#include "platform/core/NumberText.h"

// The main window's tables with the columns the window builds them with.
FakeHost::FakeHost() {
  // For each layout in AdatTablak, copies its column kinds in order and defines the table under
  // the layout's control name.
  for (const TableLayout* layout : AdatTablak) {
    std::vector<FakeTable::ColumnKind> kinds;
    for (const ColumnLayout& column : layout->Columns) kinds.push_back(column.Kind);
    DefineTable(std::string(layout->Control), std::move(kinds));
  }
}

void FakeHost::DefineTable(const std::string& name, int columns, std::vector<std::string> defaults) {
  // Assigning to the map replaces any table already defined under this name. Setting the trace
  // with the name makes the table log its row operations under it.
  tables_[name] = std::make_unique<FakeTable>(columns, std::move(defaults));
  tables_[name]->SetTrace(&Trace, name);
}

void FakeHost::DefineTable(const std::string& name, std::vector<FakeTable::ColumnKind> kinds,
                           std::vector<std::string> defaults) {
  tables_[name] = std::make_unique<FakeTable>(std::move(kinds), std::move(defaults));
  tables_[name]->SetTrace(&Trace, name);
}

FakeTable& FakeHost::FakeTableNamed(const std::string& name) {
  // A table used before any definition is made with kDefaultColumns (16) text columns and no
  // defaults.
  if (!tables_.count(name)) DefineTable(name, kDefaultColumns);
  return *tables_[name];
}

FakeItemList& FakeHost::FakeListNamed(const std::string& name) {
  // operator[] makes an empty slot on first use, which is then filled with a list that logs to
  // Trace under its name.
  auto& list = lists_[name];
  if (!list) {
    list = std::make_unique<FakeItemList>();
    list->SetTrace(&Trace, name);
  }
  return *list;
}

void FakeHost::UseDefaultSettings() {
  // Writes go straight through ControlNamed, so none of these values appear in Trace or pass
  // through FindControl.
  for (const char* box : {"cb_UjAlakzatUjProjectnel", "cb_AzonosSik", "cb_Onatmetszes", "cb_Siktores", "cb_AutoFeny1",
                          "cb_KamKovet1", "cb_Ragyogas"})
    ControlNamed(std::string("f_Beallitas.") + box).Checked = true;
  for (const char* box : {"cb_AutoFeny2", "cb_KamKovet2"})
    ControlNamed(std::string("f_Beallitas.") + box).Checked = false;
  ControlNamed("f_Beallitas.cb_AlapVetites").ItemIndex = 0;
  for (const char* edit : {"le_KameraAlapX", "le_KameraAlapY", "le_KameraAlapZ", "le_Feny1AlapX", "le_Feny1AlapY",
                           "le_Feny1AlapZ", "le_Feny2AlapX", "le_Feny2AlapY", "le_Feny2AlapZ"})
    ControlNamed(std::string("f_Beallitas.") + edit).Text = "5";
  ControlNamed("f_Beallitas.se_Feny1AlapInt").Text = "0,5";  // read under any decimal separator
  ControlNamed("f_Beallitas.se_Feny2AlapInt").Text = "0,5";  // read under any decimal separator
  ControlNamed("f_Beallitas.se_CsucsMeret").Text = "6";
  ControlNamed("f_Beallitas.se_ElVastagsag").Text = "2";
  ControlNamed("f_Beallitas.cb_CsucsSzin").Color = 0x0080FFFF;
  ControlNamed("f_Beallitas.cb_ElSzin").Color = 0x004080FF;
  ControlNamed("f_Beallitas.cb_LapSzin").Color = 0x000000FF;
  ControlNamed("f_Beallitas.cb_HatterSzin").Color = clDefault;
}

void FakeHost::Call(std::string name) {
  // The name is copied into Calls before it is moved into Trace; the other order would copy a
  // moved-from string into Calls.
  Calls.push_back(name);
  Trace.push_back(std::move(name));
}

void FakeHost::Write(std::string_view what, std::string_view control, const std::string& value) {
  // FindControl runs first so that a subclass sees every write. For example, SetText of e1 with
  // "ab" logs "SetText e1=ab".
  FindControl(control);
  Trace.push_back(std::string(what) + " " + std::string(control) + "=" + value);
}

int FakeHost::TraceIndex(std::string_view entry) const {
  // Only the first exact match counts, so a later repeat of an entry is never found.
  auto it = std::find(Trace.begin(), Trace.end(), entry);
  return it == Trace.end() ? -1 : static_cast<int>(it - Trace.begin());
}

// Uses default stream formatting with six significant digits, so 0.5 gives "0.5" and 1234567 gives
// "1.23457e+06".
static std::string NumberText(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

// Each setter logs before it stores, and booleans are logged as 1 or 0.
void FakeHost::SetEnabled(std::string_view control, bool enabled) {
  Write("SetEnabled", control, enabled ? "1" : "0");
  ControlNamed(control).Enabled = enabled;
}

void FakeHost::SetVisible(std::string_view control, bool visible) {
  Write("SetVisible", control, visible ? "1" : "0");
  ControlNamed(control).Visible = visible;
}

void FakeHost::SetText(std::string_view control, const std::string& text) {
  Write("SetText", control, text);
  ControlNamed(control).Text = text;
}

void FakeHost::SetHint(std::string_view control, const std::string& hint) {
  Write("SetHint", control, hint);
  ControlNamed(control).Hint = hint;
}

void FakeHost::SetImageIndex(std::string_view control, int index) {
  Write("SetImageIndex", control, std::to_string(index));
  ControlNamed(control).ImageIndex = index;
}

void FakeHost::SetChecked(std::string_view control, bool checked) {
  Write("SetChecked", control, checked ? "1" : "0");
  ControlNamed(control).Checked = checked;
}

void FakeHost::SetColor(std::string_view control, TColor color) {
  // The colour is logged in decimal, so 0x000000FF is logged as 255.
  Write("SetColor", control, std::to_string(color));
  ControlNamed(control).Color = color;
}

void FakeHost::SetItemIndex(std::string_view control, int index) {
  Write("SetItemIndex", control, std::to_string(index));
  ControlNamed(control).ItemIndex = index;
}

FakeHost::Control& FakeHost::ControlNamed(std::string_view name) {
  // The std::less<> map finds by string_view without building a string. A missing name gets a
  // default Control, and std::map keeps the returned reference valid across later insertions.
  // Neither FindControl nor Trace is touched.
  auto it = controls_.find(name);
  if (it == controls_.end()) it = controls_.emplace(std::string(name), Control{}).first;
  return it->second;
}

int FakeHost::CountCalls(std::string_view name) const {
  // Counts exact entries only, so a call logged with a suffix, such as "SetStatusText ready",
  // never matches "SetStatusText".
  return static_cast<int>(std::count(Calls.begin(), Calls.end(), name));
}

int FakeHost::UzenetAblak(const std::string& text, const std::string& caption, MsgDlgType type,
                          MsgDlgButtons buttons, const std::vector<std::string>& captions) {
  Call("UzenetAblak");
  Messages.push_back({text, caption, type, buttons, captions});
  // The message is recorded before its answer is taken, and DefaultAnswer is returned once the
  // script runs out.
  if (Answers.empty()) return DefaultAnswer;
  const int answer = Answers.front();
  Answers.pop_front();
  return answer;
}

std::string FakeHost::InputBox(const std::string& caption, const std::string& prompt, const std::string& defaultText) {
  // Starts from the default text, which InputQuery leaves unchanged on Cancel or an empty script,
  // so both of those return the default.
  std::string value = defaultText;
  InputQuery(caption, prompt, value);
  return value;
}

bool FakeHost::InputQuery(const std::string& caption, const std::string& prompt, std::string& value) {
  Call("Input " + caption);
  // The record keeps the value as it was on entry, before any answer replaces it.
  Inputs.push_back({caption, prompt, value});
  if (InputAnswers.empty()) return false;
  const std::optional<std::string> answer = InputAnswers.front();
  InputAnswers.pop_front();
  if (answer) value = *answer;
  return answer.has_value();
}

void FakeHost::SzerkesztoMezokTorlese() {
  Call("SzerkesztoMezokTorlese");
  // Without a project, only the call is logged.
  if (!Project) return;
  Project->SegedCsucsMutat = Project->SegedElMutat = Project->SegedLapMutat = false;
  Project->UjLapCsucsok.clear();
}

void FakeHost::AnimacioStop() {
  Call("AnimacioStop");
  TimerEnabled = false;
}

void FakeHost::Perspektiv() {
  Call("Perspektiv");
  Style = CameraStyle::Perspective;
}

void FakeHost::Ortogonalis() {
  Call("Ortogonalis");
  Style = CameraStyle::Orthogonal;
}

void FakeHost::SetCaption(const std::string& caption) {
  Call("SetCaption");
  CaptionText = caption;
}

void FakeHost::SetApplicationTitle(const std::string& title) {
  Call("SetApplicationTitle");
  ApplicationTitle = title;
}

void FakeHost::SetStatusText(const std::string& text) {
  Call("SetStatusText " + text);
  StatusText = text;
}

void FakeHost::ShellOpen(const std::string& path) {
  Call("ShellOpen");
  OpenedFiles.push_back(path);
}

const FakeHost::Control* FakeHost::Read(std::string_view control) const {
  // FindControl runs even for a control never written, which then gives nullptr.
  FindControl(control);
  const auto it = controls_.find(control);
  return it == controls_.end() ? nullptr : &it->second;
}

bool FakeHost::Enabled(std::string_view control) const {
  const Control* c = Read(control);
  // A control never written reads as enabled, while Checked reads as false and Color as 0.
  return !c || c->Enabled;
}

std::string FakeHost::Text(std::string_view control) const {
  const Control* c = Read(control);
  return c ? c->Text : std::string();
}

bool FakeHost::Checked(std::string_view control) const {
  const Control* c = Read(control);
  return c && c->Checked;
}

TColor FakeHost::Color(std::string_view control) const {
  const Control* c = Read(control);
  return c ? c->Color : 0;
}

// Numeric edits keep their text; the value is converted on reading, as the
// real edits do.
double FakeHost::Value(std::string_view control) const { return ParseNumber(Text(control)); }

void FakeHost::SetValue(std::string_view control, double value) {
  Write("SetValue", control, NumberText(value));
  auto& c = ControlNamed(control);
  c.Value = value;
  // The text is fixed to 6 decimals, trailing zeros are trimmed while a separator remains, and
  // then a bare separator is dropped. With "." as separator, 2.5 goes from "2.500000" to "2.5",
  // and 10 goes from "10.000000" to "10." to "10".
  c.Text = FormatFixedLocal(value, 6);
  while (c.Text.find(DecimalSeparator()) != std::string::npos && (c.Text.back() == '0')) c.Text.pop_back();
  if (!c.Text.empty() && c.Text.back() == DecimalSeparator()) c.Text.pop_back();
}

void FakeHost::SetMinMax(std::string_view control, double minValue, double maxValue) {
  // Unlike SetMaxValue, this logs nothing to Trace.
  FindControl(control);
  auto& c = ControlNamed(control);
  c.MinValue = minValue;
  c.MaxValue = maxValue;
}

void FakeHost::SetMaxValue(std::string_view control, double maxValue) {
  Write("SetMaxValue", control, NumberText(maxValue));
  ControlNamed(control).MaxValue = maxValue;
}

std::array<float, 3> FakeHost::CameraPositionOf(std::string_view camera) const {
  auto it = NamedCameras.find(camera);
  // An unknown camera is at the origin.
  return it == NamedCameras.end() ? std::array<float, 3>{} : it->second;
}

// A spin edit's text: empty, or an optional sign and decimal digits that fit
// in 32 bits.
int FakeHost::IntValue(std::string_view control) const {
  const std::string text = Text(control);
  if (text.empty()) return 0;
  // At least one digit must follow the optional sign. The loop stops at the first non-digit or
  // once the magnitude passes 2147483648, which keeps the long long from overflowing. That bound
  // lets "-2147483648" through after negation, while "2147483648" fails the INT32_MAX test and
  // throws, as do "-", "+" and "12a".
  const std::size_t digits = text[0] == '-' || text[0] == '+' ? 1 : 0;
  long long value = 0;
  bool whole = digits < text.size();
  for (std::size_t i = digits; whole && i < text.size(); ++i) {
    whole = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
    value = value * 10 + (text[i] - '0');
    whole = whole && value <= 2147483648LL;
  }
  if (text[0] == '-') value = -value;
  if (!whole || value > INT32_MAX) throw ConvertError("'" + text + "' is not a valid integer value");
  return static_cast<int>(value);
}

int FakeHost::ItemIndex(std::string_view control) const {
  // A control never written has item index -1.
  const Control* c = Read(control);
  return c ? c->ItemIndex : -1;
}

void FakeHost::SetItems(std::string_view control, const std::vector<std::string>& items) {
  // The items are stored without a Trace entry.
  FindControl(control);
  ControlNamed(control).Items = items;
}

bool FakeHost::ExecuteFileDialog(std::string_view dialog) {
  Call("ExecuteFileDialog " + std::string(dialog));
  // An empty script, or a scripted nullopt, answers Cancel and leaves the dialog's FileName as it
  // was.
  if (FileDialogAnswers.empty()) return false;
  auto answer = FileDialogAnswers.front();
  FileDialogAnswers.pop_front();
  if (!answer) return false;
  FileDialog(dialog).FileName = *answer;
  return true;
}

void FakeHost::SetCameraComponent(int component, float value) {
  // Logged without Call because the Trace entry carries the component and value. at() throws
  // std::out_of_range for a component outside 0 to 2.
  Calls.push_back("SetCameraComponent");
  Trace.push_back("SetCameraComponent " + std::to_string(component) + "=" + NumberText(value));
  Camera.at(static_cast<std::size_t>(component)) = value;
}

void FakeHost::SetDirectRenderVisible(bool visible) {
  // Only the call is logged; no state records the visibility.
  Call(visible ? "ShowDirectRender" : "HideDirectRender");
}
