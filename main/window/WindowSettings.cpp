// The main window's side of the settings: what the Options dialog's
// loader, writer and their application reach beyond its controls.
#include <QGuiApplication>
#include <QScreen>
#include <QSplitter>

#include <stdexcept>
#include <string>

#include "controls/flat/TipDialog.h"
#include "controls/panels/ControlBar.h"
#include "gridview/view/GridView.h"
#include "main/help/Tips.h"
#include "main/settings/OptionsDialog.h"
#include "main/window/MainWindow.h"
#include "platform/Hints.h"
#include "scene/GLCamera.h"

namespace {

// The length is passed explicitly because a string_view need not end with a terminator.
QString Name(std::string_view name) { return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())); }

// Searches the window's descendants for a child of type W with this object name, and throws when
// there is none.
template <class W>
W& Named(const QObject& window, std::string_view name) {
  if (auto* found = window.findChild<W*>(Name(name))) return *found;
  throw std::invalid_argument("The main window has no " + std::string(name));
}

// Only the two named cameras exist; any other name throws.
TGLCamera& CameraNamed(const Tf_Main& window, std::string_view camera) {
  if (camera == "GLC_Koruljar") return window.GLC_Koruljar();
  if (camera == "GLC_Szabad") return window.GLC_Szabad();
  throw std::invalid_argument("No camera named " + std::string(camera));
}

}  // namespace

// The dialog is parented to the main window. FormCreate runs after construction, so it can use the
// finished object.
void Tf_Main::CreateOptionsDialog(const std::string& settingsFile) {
  options_ = new Tf_Beallitas(state_, GetHost(), *this, settingsFile, this);
  options_->FormCreate();
}

// The place is the bar's own shown flag plus its band position in cb_Eszkoztar.
MainWindowSettings::ToolBarPlace Tf_Main::ToolBar(std::string_view toolBar) const {
  const auto& bar = Named<QWidget>(*this, toolBar);
  const QPoint position = cb_Eszkoztar().BandPosition(&bar);
  // Hidden is the bar's own state; isVisible would also ask its parents.
  return {!bar.isHidden(), position.x(), position.y()};
}

void Tf_Main::SetToolBar(std::string_view toolBar, const ToolBarPlace& place) {
  auto& bar = Named<QWidget>(*this, toolBar);
  bar.setVisible(place.Visible);
  cb_Eszkoztar().SetBandPosition(&bar, place.Left, place.Top);
}

// Gives a zero size when there is no primary screen.
MainWindowSettings::ScreenSize Tf_Main::VirtualScreenSize() const {
  const QScreen* primary = QGuiApplication::primaryScreen();
  if (!primary) return {};
  const QSize size = primary->virtualSize();
  return {size.width(), size.height()};
}

int Tf_Main::ColumnWidth(std::string_view grid, int column) const {
  return Named<TGridView>(*this, grid).Columns().Items(column).Width();
}

void Tf_Main::SetColumnWidth(std::string_view grid, int column, int width) {
  Named<TGridView>(*this, grid).Columns().Items(column).SetWidth(width);
}

int Tf_Main::EditingPanelWidth() const { return Named<QWidget>(*this, "p_Vezerlok").width(); }

// For example, with splitter sizes {600, 200} and width 300, the total is 800 and the new sizes
// are {500, 300}. Index 1 is the editing panel.
void Tf_Main::SetEditingPanelWidth(int width) {
  // The splitter keeps its whole width; the view gives or takes the rest.
  QList<int> sizes = splitter_->sizes();
  const int total = sizes[0] + sizes[1];
  sizes[1] = width;
  sizes[0] = total - width;
  splitter_->setSizes(sizes);
}

// Gives 0 before the Options dialog has been created.
int Tf_Main::FontFamilyCount() const { return options_ ? options_->FontFamilyCount() : 0; }

void Tf_Main::ShowMainWindow() { show(); }

void Tf_Main::RunStartupTips(bool showAtStartup) { ::RunStartupTips(tod_Tippek(), showAtStartup); }

// The value is narrowed to float for the camera; the setters below do the same.
void Tf_Main::SetFocalLength(std::string_view camera, double focalLength) {
  CameraNamed(*this, camera).SetFocalLength(static_cast<float>(focalLength));
}

void Tf_Main::SetDepthOfView(std::string_view camera, double depthOfView) {
  CameraNamed(*this, camera).SetDepthOfView(static_cast<float>(depthOfView));
}

void Tf_Main::SetUpComponent(std::string_view camera, int component, double value) {
  CameraNamed(*this, camera).Up().SetComponent(component, static_cast<float>(value));
}

void Tf_Main::SetApplicationShowHint(bool show) { ::SetApplicationShowHint(show); }
