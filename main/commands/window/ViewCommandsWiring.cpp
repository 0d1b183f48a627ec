/*
 * Wires the View menu, the display tool bars, the background colour controls, the panel and tool
 * bar items and the solid navigator to the handlers in ViewCommands. ConnectViewCommands calls
 * three helpers in order; each takes the window's ProjectState and Host by reference and registers
 * lambdas that capture them, so the window must outlive every handler. Most of the pairs come from
 * tables (kToggles, kFaceDrawingItems, kToolBarItems and the navigator moves). Each menu item and
 * its tool-bar twin get separate handlers for the same kind or mode.
 */
#include "main/commands/window/ViewCommandsWiring.h"

#include <QMenu>

#include <stdexcept>
#include <string>

#include "controls/buttons/OfficeColorButton.h"
#include "main/commands/ViewCommands.h"
#include "main/window/ControlLookup.h"
#include "main/window/MainWindow.h"
#include "main/window/PopupOpener.h"

namespace {

void ConnectSwitches(Tf_Main& window, ProjectState& state, Host& host) {
  for (const ViewSwitchData& k : kToggles) {
    // Captured by value; the two lambdas differ only in which handler they call.
    const ViewSwitch kind = k.Kind;
    window.SetHandler(k.Source, [&state, &host, kind] { ViewSwitchClicked(state, host, kind); });
    window.SetHandler(k.Menu, [&state, &host, kind] { ViewSwitchMenuClicked(state, host, kind); });
  }
  window.SetHandler("tb_MultiVezerlo", [&host] { AllSolidsButtonClicked(host); });
  window.SetHandler("mi_MultiVezerlo", [&host] { AllSolidsMenuClicked(host); });
  for (int light = 1; light <= 2; ++light) {
    // Names are built from the suffix: light 1 gives tb_Feny1 and mi_Feny1.
    const std::string n = std::to_string(light);
    window.SetHandler("tb_Feny" + n, [&state, &host, light] { LightButtonClicked(state, host, light); });
    window.SetHandler("mi_Feny" + n, [&state, &host, light] { LightMenuClicked(state, host, light); });
  }
  window.SetHandler("tb_Koord", [&state, &host] { AxesButtonClicked(state, host); });
  window.SetHandler("mi_Koord", [&state, &host] { AxesMenuClicked(state, host); });
  // The mode is the row index (0 both sides, 1 back faces culled, 2 front faces culled); both
  // names in a row get the same mode.
  for (int mod = 0; mod < static_cast<int>(kFaceDrawingItems.size()); ++mod)
    for (std::string_view item : kFaceDrawingItems[static_cast<std::size_t>(mod)])
      window.SetHandler(item, [&state, &host, mod] { SetFaceDrawingMode(state, host, mod); });
}

void ConnectBackground(Tf_Main& window, ProjectState& state, Host& host) {
  window.SetHandler("mi_HatterSzin", [&window, &host] {
    // The window's colour choice is handed in as the ColorChooser.
    ChooseBackgroundColor(host, [&window](TColor start) { return window.SzinValasztas(start); });
  });
  // A control that is not a TVcOfficeColorButton throws here at wiring time, not at the first
  // click.
  auto* button = dynamic_cast<TVcOfficeColorButton*>(&FindControl(window, "cb_HatterSzin"));
  if (!button) throw std::invalid_argument("cb_HatterSzin is not a colour button");
  // Assigned on the button itself through window.Command, not through SetHandler.
  button->OnClick = window.Command([&host] { ResetBackgroundColor(host); });
  button->OnColorChange = window.Command([&state, &host] { BackgroundColorChanged(state, host); });

  // The PopupOpener is bound to pm_AlapSzin; the lambda below holds its pointer for every later
  // click.
  auto* opener = new PopupOpener(*window.findChild<QMenu*>("pm_AlapSzin"));
  window.SetHandler("mi_AlapertelmezettHatter", [&host, opener] {
    // With no opener widget nothing happens; otherwise the opener's object name decides which
    // default takes the colour.
    if (const QWidget* button = opener->Opener()) SetAsDefaultColor(host, button->objectName().toStdString());
  });
}

void ConnectPanelsAndNavigator(Tf_Main& window, ProjectState& state, Host& host) {
  window.SetHandler("tb_SzerkPanel", [&host] { EditPanelButtonClicked(host); });
  window.SetHandler("mi_SzerkPanel", [&host] { EditPanelMenuClicked(host); });
  for (const auto& [item, toolBar] : kToolBarItems)
    window.SetHandler(item, [&host, item = item, toolBar = toolBar] { SetToolBarVisibility(host, item, toolBar); });
  const std::pair<const char*, SolidNavigation> moves[] = {{"tb_Elso", SolidNavigation::First},
                                                           {"tb_Elozo", SolidNavigation::Previous},
                                                           {"tb_Kovetkezo", SolidNavigation::Next},
                                                           {"tb_Utolso", SolidNavigation::Last}};
  // Each navigator button maps to one direction, captured by value.
  for (const auto& [button, direction] : moves)
    window.SetHandler(button, [&state, &host, direction = direction] { NavigateSolids(state, host, direction); });
}

}  // namespace

void ConnectViewCommands(Tf_Main& window) {
  ProjectState& state = window.State();
  Host& host = window.GetHost();
  ConnectSwitches(window, state, host);
  ConnectBackground(window, state, host);
  ConnectPanelsAndNavigator(window, state, host);
}
