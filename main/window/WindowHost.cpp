/*
 * Implements the Host interface over the main window, so the core drives it by control names. Each
 * name-based getter or setter resolves the name and then tries a fixed sequence of dynamic_casts,
 * acting through the first type that matches; when none matches, Refuse throws
 * std::invalid_argument. Before the general lookup, names carrying the Options dialog prefix are
 * routed to that dialog's accessors, and Text/SetText also try the "<bar>.<panel>" status-panel
 * form. Routine calls either forward to the WindowRoutines free functions with the window's
 * ProjectState, run an optional callback from routines_, or run a menu handler by name. Tables and
 * check lists get one cached adapter per control object.
 */
#include "main/window/WindowHost.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "controls/lists/CheckListItems.h"
#include "controls/buttons/OfficeColorButton.h"
#include "controls/system/Shell.h"
#include "controls/panels/StatusPanels.h"
#include "controls/system/ThreadedTimer.h"
#include "controls/xp/XPCheckbox.h"
#include "controls/flat/SpinEdit.h"
#include "gridview/view/GridViewTable.h"
#include "main/settings/OptionsDialog.h"
#include "main/settings/core/SettingsLayout.h"
#include "main/window/ControlLookup.h"
#include "main/window/MainWindow.h"
#include "main/window/InputDialogs.h"
#include "main/window/MessageDialog.h"
#include "main/window/ToolBarGlyphs.h"
#include "main/window/WindowRoutines.h"
#include "platform/Action.h"
#include "platform/Control.h"
#include "platform/ScreenCursor.h"
#include "platform/core/DateText.h"
#include "scene/GLCamera.h"
#include "scene/GLDirectOpenGL.h"
#include "scene/platform/GLFullScreenViewer.h"
#include "scene/platform/GLWorldViewer.h"

namespace {

// Index of the sb_Info panel that SetStatusText writes.
constexpr int kHintPanel = 1;
// The modeless construction dialogs the File commands close.
constexpr const char* kToolDialogs[] = {"f_Dualis", "f_KulsoCsucs"};

// Throws std::invalid_argument naming the control and what it lacks. Because it is [[noreturn]], a
// non-void getter can end its cast chain with this call and needs no return.
[[noreturn]] void Refuse(std::string_view control, const char* what) {
  throw std::invalid_argument(std::string(control) + " has no " + what);
}

// Yields null when the object is not a T. This lets each chain below test types in order and fall
// through to the next one.
template <class T>
T* As(QObject& object) {
  return dynamic_cast<T*>(&object);
}

// An unset routine in routines_ is skipped, so the calls that use this are no-ops until a routine
// is installed through Routines().
void Run(const std::function<void()>& routine) {
  if (routine) routine();
}

}  // namespace

// controls_ is built over the same window and does all plain name lookups.
MainWindowHost::MainWindowHost(Tf_Main& window) : window_(window), controls_(window) {}

// Splits the name at its last dot; the suffix must be a non-empty run of digits and the prefix
// must name a TVcStatusPanels. For "sb_Info.0" this gives bar sb_Info and panel 0.
// "f_Dualis.sb_Dualis" has a non-digit suffix, so it returns nullopt and is left to the general
// lookup.
std::optional<MainWindowHost::PanelName> MainWindowHost::StatusPanel(std::string_view control) const {
  const std::size_t dot = control.rfind('.');
  // No dot, or a trailing dot, means the name is not a panel name.
  if (dot == std::string_view::npos || dot + 1 == control.size()) return std::nullopt;
  const std::string_view number = control.substr(dot + 1);
  if (!std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  // If the prefix is not a status-panels control, the cast yields null and the name falls through
  // to the general lookup.
  auto* bar = dynamic_cast<TVcStatusPanels*>(TryFindControl(window_, control.substr(0, dot)));
  if (!bar) return std::nullopt;
  const int index = std::stoi(std::string(number));
  // A valid bar with an out-of-range panel index throws instead of falling through. Only digits
  // were accepted, so the index is never negative.
  if (index >= bar->PanelCount())
    throw std::invalid_argument("Control not found: " + std::string(control));
  return PanelName{bar, index};
}

MainWindowHost::~MainWindowHost() = default;

// controls_ is mutable so that this const method, and the const getters built on it, can search
// through it.
QObject& MainWindowHost::Find(std::string_view control) const { return controls_.Find(control); }

// The name is taken by reference and its prefix is removed in place, so the caller passes the
// shortened name to the dialog. When this returns nullptr the name is unchanged, including when
// the dialog does not exist.
OptionsControls* MainWindowHost::Options(std::string_view& control) const {
  Tf_Beallitas* dialog = window_.f_Beallitas();
  if (!dialog || !control.starts_with(kOptionsDialog)) return nullptr;
  control.remove_prefix(kOptionsDialog.size());
  return &dialog->Controls();
}

// --- Message box and main-window routines --------------------------------------

int MainWindowHost::UzenetAblak(const std::string& text, const std::string& caption, MsgDlgType type,
                                MsgDlgButtons buttons, const std::vector<std::string>& captions) {
  return ::UzenetAblak(text, caption, type, buttons, captions);
}

std::string MainWindowHost::InputBox(const std::string& caption, const std::string& prompt,
                                     const std::string& defaultText) {
  return ::InputBox(caption, prompt, defaultText);
}

bool MainWindowHost::InputQuery(const std::string& caption, const std::string& prompt, std::string& value) {
  return ::InputQuery(caption, prompt, value);
}

// Passes the window's state and this host, so the routine's control changes come back through this
// object's setters.
void MainWindowHost::SzerkesztoMezokTorlese() { ::SzerkesztoMezokTorlese(window_.State(), *this); }
void MainWindowHost::SzerkesztesZarolas() { ::SzerkesztesZarolas(window_.State(), *this); }
void MainWindowHost::MenukEngedelyezese() { ::MenukEngedelyezese(window_.State(), *this); }
void MainWindowHost::NavigaloGombokAllapota() { ::NavigaloGombokAllapota(window_.State(), *this); }
// Runs the animation-stop routine from routines_; nothing happens until one is set.
void MainWindowHost::AnimacioStop() { Run(routines_.AnimacioStop); }
// Runs the window's handler for the menu item by name, so the change goes through the same code as
// choosing the menu item.
void MainWindowHost::Perspektiv() { window_.RunHandler("mi_Perspektiv"); }
void MainWindowHost::Ortogonalis() { window_.RunHandler("mi_Ortogonalis"); }

void MainWindowHost::FenyVezerlokFeltoltese() { Run(routines_.FenyVezerlokFeltoltese); }
void MainWindowHost::FenyKameraPozicio() { Run(routines_.FenyKameraPozicio); }

// Scans every top-level widget and closes only the visible ones whose object name is in
// kToolDialogs; hidden ones are left alone.
void MainWindowHost::CloseToolDialogs() {
  for (QWidget* window : QApplication::topLevelWidgets())
    for (const char* name : kToolDialogs)
      if (window->objectName() == name && window->isVisible()) window->close();
}

// --- Window and application ------------------------------------------------------

std::string MainWindowHost::Caption() const { return window_.windowTitle().toStdString(); }
void MainWindowHost::SetCaption(const std::string& caption) { window_.setWindowTitle(QString::fromStdString(caption)); }
void MainWindowHost::SetApplicationTitle(const std::string& title) { window_.SetApplicationTitle(title); }
// crHourGlass while busy, crDefault otherwise.
void MainWindowHost::SetBusyCursor(bool busy) { SetScreenCursor(busy ? crHourGlass : crDefault); }

// Goes through the panels control's own setter, addressing panel kHintPanel directly.
void MainWindowHost::SetStatusText(const std::string& text) {
  window_.sb_Info().SetPanelText(kHintPanel, QString::fromStdString(text));
}

void MainWindowHost::SetFocus(std::string_view control) {
  QWidget* widget = As<QWidget>(Find(control));
  if (!widget) Refuse(control, "focus");
  widget->setFocus();
}

// User input events are held back while pending paint and timer events run, so a click cannot
// start a new command in the middle of a long one.
void MainWindowHost::ProcessMessages() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

std::string MainWindowHost::NowText() const {
  // Whole seconds, so the text carries the time of day.
  constexpr double kSecondsPerDay = 86400;
  // Now() is taken as days with the time of day as the fraction; scaling to seconds and flooring
  // drops sub-second parts. For example, half a day plus 0.3 s is 43200.3 seconds, which floors to
  // 43200 and gives back exactly 0.5.
  return DateTimeToText(std::floor(Now() * kSecondsPerDay) / kSecondsPerDay);
}

// qEnvironmentVariable gives an empty string when USER is unset, so the result is then "".
std::string MainWindowHost::UserName() const { return qEnvironmentVariable("USER").toStdString(); }

void MainWindowHost::ShellOpen(const std::string& path) { ShellOpenFile(QString::fromStdString(path)); }

// --- Controls by name ------------------------------------------------------------

bool MainWindowHost::Enabled(std::string_view control) const {
  // Order: the Options dialog first, then actions, then widgets. Any other kind of object throws.
  if (OptionsControls* options = Options(control)) return options->Enabled(control);
  QObject& object = Find(control);
  if (auto* action = As<QAction>(object)) return action->isEnabled();
  if (auto* widget = As<QWidget>(object)) return widget->isEnabled();
  Refuse(control, "enabled state");
}

void MainWindowHost::SetEnabled(std::string_view control, bool enabled) {
  // Returning the void setter call ends the chain at the first matching type.
  if (OptionsControls* options = Options(control)) return options->SetEnabled(control, enabled);
  QObject& object = Find(control);
  if (auto* action = As<QAction>(object)) return action->setEnabled(enabled);
  if (auto* widget = As<QWidget>(object)) return widget->setEnabled(enabled);
  Refuse(control, "enabled state");
}

// There is no Options path here, so a prefixed name goes to the general lookup unchanged.
void MainWindowHost::SetVisible(std::string_view control, bool visible) {
  QObject& object = Find(control);
  if (auto* action = As<QAction>(object)) return action->setVisible(visible);
  if (auto* widget = As<QWidget>(object)) return widget->setVisible(visible);
  Refuse(control, "visibility");
}

// QLineEdit, QComboBox, QTextEdit, QStatusBar and QLabel are all QWidgets, so the plain QWidget
// window-title fallback must stay last or it would catch them first.
std::string MainWindowHost::Text(std::string_view control) const {
  if (OptionsControls* options = Options(control)) return options->Text(control);
  // A status-panel name reads that panel's own text rather than the bar's message.
  if (const auto panel = StatusPanel(control)) return panel->Bar->PanelAt(panel->Index).Text.toStdString();
  QObject& object = Find(control);
  if (auto* edit = As<QLineEdit>(object)) return edit->text().toStdString();
  if (auto* combo = As<QComboBox>(object)) return combo->currentText().toStdString();
  if (auto* memo = As<QTextEdit>(object)) return memo->toPlainText().toStdString();
  if (auto* bar = As<QStatusBar>(object)) return bar->currentMessage().toStdString();
  if (auto* label = As<QLabel>(object)) return label->text().toStdString();
  if (auto* action = As<QAction>(object)) return action->text().toStdString();
  if (auto* widget = As<QWidget>(object)) return widget->windowTitle().toStdString();
  Refuse(control, "text");
}

void MainWindowHost::SetText(std::string_view control, const std::string& text) {
  if (OptionsControls* options = Options(control)) return options->SetText(control, text);
  // The text is converted once and shared by every branch below.
  const QString value = QString::fromStdString(text);
  if (const auto panel = StatusPanel(control)) return panel->Bar->SetPanelText(panel->Index, value);
  QObject& object = Find(control);
  if (auto* edit = As<QLineEdit>(object)) return edit->setText(value);
  if (auto* combo = As<QComboBox>(object)) {
    // An editable combo takes the text as typed. A fixed combo selects the matching item; when no
    // item matches, findText gives -1 and the combo is left with no current item.
    if (combo->isEditable()) return combo->setEditText(value);
    return combo->setCurrentIndex(combo->findText(value));
  }
  if (auto* memo = As<QTextEdit>(object)) return memo->setPlainText(value);
  // A dialog's status bar and message label ("f_Dualis.sb_Dualis", "f_Dualis.l_Hiba").
  if (auto* bar = As<QStatusBar>(object)) return bar->showMessage(value);
  if (auto* label = As<QLabel>(object)) return label->setText(value);
  if (auto* action = As<QAction>(object)) return action->setText(value);
  // Any other widget takes the text as its window title.
  if (auto* widget = As<QWidget>(object)) return widget->setWindowTitle(value);
  Refuse(control, "text");
}

void MainWindowHost::SetHint(std::string_view control, const std::string& hint) {
  QObject& object = Find(control);
  const QString value = QString::fromStdString(hint);
  // A TAction is handled by its own SetHint. It is tested before QAction, so the tooltip branch
  // only takes other actions.
  if (auto* action = As<TAction>(object)) return action->SetHint(value);
  if (auto* action = As<QAction>(object)) return action->setToolTip(value);
  if (auto* widget = As<QWidget>(object)) {
    // A ::Control widget also stores the hint itself, and then gets the tooltip like any other
    // widget.
    if (auto* own = As<::Control>(object)) own->SetHint(value);
    return widget->setToolTip(value);
  }
  Refuse(control, "hint");
}

// Actions and buttons both get their icon from the toolbar image list at the given index.
void MainWindowHost::SetImageIndex(std::string_view control, int index) {
  QObject& object = Find(control);
  if (auto* action = As<QAction>(object)) return action->setIcon(ToolBarImage(index));
  if (auto* button = As<QAbstractButton>(object)) return button->setIcon(ToolBarImage(index));
  Refuse(control, "picture");
}

// The XP check control is tested before the generic button, so its own Checked() answers for it.
bool MainWindowHost::Checked(std::string_view control) const {
  if (OptionsControls* options = Options(control)) return options->Checked(control);
  QObject& object = Find(control);
  if (auto* action = As<QAction>(object)) return action->isChecked();
  if (auto* box = As<TVcXPCustomCheckControl>(object)) return box->Checked();
  if (auto* button = As<QAbstractButton>(object)) return button->isChecked();
  Refuse(control, "check state");
}

void MainWindowHost::SetChecked(std::string_view control, bool checked) {
  if (OptionsControls* options = Options(control)) return options->SetChecked(control, checked);
  QObject& object = Find(control);
  if (auto* action = As<QAction>(object)) return action->setChecked(checked);
  if (auto* box = As<TVcXPCustomCheckControl>(object)) return box->SetChecked(checked);
  if (auto* button = As<QAbstractButton>(object)) return button->setChecked(checked);
  Refuse(control, "check state");
}

// The Office colour button answers with its selected colour; other ::Control objects give their
// own Color().
TColor MainWindowHost::Color(std::string_view control) const {
  if (OptionsControls* options = Options(control)) return options->Color(control);
  QObject& object = Find(control);
  if (auto* button = As<TVcCustomOfficeColorButton>(object)) return button->SelectedColor();
  if (auto* own = As<::Control>(object)) return own->Color();
  Refuse(control, "colour");
}

void MainWindowHost::SetColor(std::string_view control, TColor color) {
  if (OptionsControls* options = Options(control)) return options->SetColor(control, color);
  QObject& object = Find(control);
  if (auto* button = As<TVcCustomOfficeColorButton>(object)) return button->SetSelectedColor(color);
  if (auto* own = As<::Control>(object)) return own->SetColor(color);
  Refuse(control, "colour");
}

// Only flat float edits and progress bars have a number here; a gauge's int value comes back as a
// double.
double MainWindowHost::Value(std::string_view control) const {
  if (OptionsControls* options = Options(control)) return options->Value(control);
  QObject& object = Find(control);
  if (auto* edit = As<TflCustomFlatFloatEdit>(object)) return edit->CheckedValue();
  if (auto* gauge = As<QProgressBar>(object)) return gauge->value();
  Refuse(control, "number");
}

void MainWindowHost::SetValue(std::string_view control, double value) {
  if (OptionsControls* options = Options(control)) return options->SetValue(control, value);
  QObject& object = Find(control);
  if (auto* edit = As<TflCustomFlatFloatEdit>(object)) return edit->SetValue(value);
  // The import's gauge (f_Import.g_Szazalek) counts whole percents.
  if (auto* gauge = As<QProgressBar>(object)) return gauge->setValue(static_cast<int>(std::lround(value)));
  // Any other control has no settable number.
  Refuse(control, "number");
}

// Only flat float edits have a range; there is no Options path for this call.
void MainWindowHost::SetMinMax(std::string_view control, double minValue, double maxValue) {
  auto* edit = As<TflCustomFlatFloatEdit>(Find(control));
  if (!edit) Refuse(control, "number range");
  // Raising the minimum first keeps the limits in order on the way.
  edit->SetMinValue(minValue);
  edit->SetMaxValue(maxValue);
}

// Only the maximum changes; the minimum keeps its current value.
void MainWindowHost::SetMaxValue(std::string_view control, double maxValue) {
  auto* edit = As<TflCustomFlatFloatEdit>(Find(control));
  if (!edit) Refuse(control, "number range");
  edit->SetMaxValue(maxValue);
}

// Outside the Options dialog, only flat spin edits give a whole number, read through
// CheckedAsInteger.
int MainWindowHost::IntValue(std::string_view control) const {
  if (OptionsControls* options = Options(control)) return options->IntValue(control);
  if (auto* spin = As<TflFlatSpinEdit>(Find(control))) return spin->CheckedAsInteger();
  Refuse(control, "whole number");
}

// Combo, tab page or list row; Qt reports -1 when there is no current item.
int MainWindowHost::ItemIndex(std::string_view control) const {
  if (OptionsControls* options = Options(control)) return options->ItemIndex(control);
  QObject& object = Find(control);
  if (auto* combo = As<QComboBox>(object)) return combo->currentIndex();
  if (auto* pages = As<QTabWidget>(object)) return pages->currentIndex();
  if (auto* list = As<QListWidget>(object)) return list->currentRow();
  Refuse(control, "item index");
}

void MainWindowHost::SetItemIndex(std::string_view control, int index) {
  if (OptionsControls* options = Options(control)) return options->SetItemIndex(control, index);
  QObject& object = Find(control);
  if (auto* combo = As<QComboBox>(object)) return combo->setCurrentIndex(index);
  if (auto* pages = As<QTabWidget>(object)) return pages->setCurrentIndex(index);
  if (auto* list = As<QListWidget>(object)) return list->setCurrentRow(index);
  Refuse(control, "item index");
}

// Replaces the whole item list, in the given order.
void MainWindowHost::SetItems(std::string_view control, const std::vector<std::string>& items) {
  auto* combo = As<QComboBox>(Find(control));
  if (!combo) Refuse(control, "items");
  combo->clear();
  for (const std::string& item : items) combo->addItem(QString::fromStdString(item));
}

void MainWindowHost::ClearTree(std::string_view control) {
  auto* tree = As<QTreeWidget>(Find(control));
  if (!tree) Refuse(control, "tree");
  tree->clear();
}

// Adapters are cached per control address. The QPointer in an entry turns null when its control is
// destroyed, so a later control at the same address gets a fresh adapter instead of one bound to
// the dead grid. operator[] creates the empty entry on first use.
ITable& MainWindowHost::Table(std::string_view control) {
  QObject& object = Find(control);
  auto* grid = As<TGridView>(object);
  if (!grid) Refuse(control, "table");
  AdapterOf<ITable>& entry = tables_[&object];
  if (!entry.Control || !entry.Adapter_) entry = {&object, std::make_unique<TGridViewTable>(*grid)};
  return *entry.Adapter_;
}

// Works like Table, but for check-list boxes wrapped in CheckListItems.
IItemList& MainWindowHost::ItemList(std::string_view control) {
  QObject& object = Find(control);
  auto* box = As<TVcCheckListBox>(object);
  if (!box) Refuse(control, "item list");
  AdapterOf<IItemList>& entry = lists_[&object];
  if (!entry.Control || !entry.Adapter_) entry = {&object, std::make_unique<CheckListItems>(*box)};
  return *entry.Adapter_;
}

// --- Modal services ------------------------------------------------------------

FileDialogState& MainWindowHost::FileDialog(std::string_view dialog) {
  // The window returns nullptr for an unknown dialog name, which becomes an exception here.
  FileDialogState* state = window_.FileDialog(dialog);
  if (!state) throw std::invalid_argument("No file dialog named " + std::string(dialog));
  return *state;
}

bool MainWindowHost::ExecuteFileDialog(std::string_view dialog) { return window_.ExecuteFileDialog(dialog); }

// --- The 3D view -------------------------------------------------------------------

void MainWindowHost::Repaint() {
  window_.GLViewer().update();
  if (window_.GLFullScr().Active()) window_.GLFullScr().Invalidate();
}

// Gives a zero vector when the viewer has no camera.
std::array<float, 3> MainWindowHost::CameraPosition() const {
  const TGLCamera* camera = window_.GLViewer().Camera();
  if (!camera) return {};
  return {camera->Position().X(), camera->Position().Y(), camera->Position().Z()};
}

// Only these two camera names are known; any other name throws.
std::array<float, 3> MainWindowHost::CameraPositionOf(std::string_view camera) const {
  const TGLCamera* named = camera == "GLC_Szabad" ? &window_.GLC_Szabad()
                           : camera == "GLC_Koruljar" ? &window_.GLC_Koruljar()
                                                      : nullptr;
  if (!named) throw std::invalid_argument("No camera named " + std::string(camera));
  return {named->Position().X(), named->Position().Y(), named->Position().Z()};
}

// The component index is passed through unchanged. Without a camera the call does nothing.
void MainWindowHost::SetCameraComponent(int component, float value) {
  if (TGLCamera* camera = window_.GLViewer().Camera()) camera->Position().SetComponent(component, value);
}

// The camera's style value is cast directly to CameraStyle; Perspective is the answer when there
// is no camera.
CameraStyle MainWindowHost::GetCameraStyle() const {
  const TGLCamera* camera = window_.GLViewer().Camera();
  return camera ? static_cast<CameraStyle>(camera->CameraStyle()) : CameraStyle::Perspective;
}

TColor MainWindowHost::BackgroundColor() const { return window_.GLViewer().Buffer().BackgroundColor(); }

// Both buffers are set, so switching to full screen shows the same background.
void MainWindowHost::SetBackgroundColor(TColor color) {
  window_.GLViewer().Buffer().SetBackgroundColor(color);
  window_.GLFullScr().Buffer().SetBackgroundColor(color);
}

int MainWindowHost::ViewerWidth() const { return window_.GLViewer().width(); }
int MainWindowHost::ViewerHeight() const { return window_.GLViewer().height(); }
bool MainWindowHost::FullScreenActive() const { return window_.GLFullScr().Active(); }

void MainWindowHost::FullScreenCameraBeginUpdate() {
  if (TGLCamera* camera = window_.GLFullScr().Camera()) camera->BeginUpdate();
}

void MainWindowHost::FullScreenCameraEndUpdate() {
  if (TGLCamera* camera = window_.GLFullScr().Camera()) camera->EndUpdate();
}

// Gives an empty FrameImage when no capture routine is installed.
FrameImage MainWindowHost::CaptureFrame() { return routines_.CaptureFrame ? routines_.CaptureFrame() : FrameImage{}; }

void MainWindowHost::SetDirectRenderVisible(bool visible) { window_.DOpenGL().SetVisible(visible); }

// --- The animation timer -----------------------------------------------------------

bool MainWindowHost::AnimTimerEnabled() const { return window_.AnimTimer().Enabled(); }
void MainWindowHost::SetAnimTimerEnabled(bool enabled) { window_.AnimTimer().SetEnabled(enabled); }
void MainWindowHost::SetAnimTimerInterval(int milliseconds) {
  // The interval is clamped to at least 1 ms, so 0 or a negative value becomes 1 before the
  // unsigned cast.
  window_.AnimTimer().SetInterval(static_cast<unsigned>(std::max(1, milliseconds)));
}
