/*
 * Hooks the animation menu items, the tool buttons, the Host's AnimacioStop routine and the
 * animation timer to the playback and editing handlers. All of these handlers share the window's
 * one ProjectState and Host by reference. The pictures are set first from a table of control names
 * and image indices. The settings dialog reads the settings file afresh on each click through
 * CurrentSettings.
 */
#include "main/commands/window/AnimationCommandsWiring.h"

#include <QMenu>

#include <utility>

#include "controls/system/ThreadedTimer.h"
#include "main/commands/AnimationEditing.h"
#include "main/commands/AnimationPlayback.h"
#include "main/commands/window/CurrentSettings.h"
#include "main/window/HostRoutines.h"
#include "main/window/MainWindow.h"

void ConnectAnimationCommands(Tf_Main& window) {
  ProjectState& state = window.State();
  Host& host = window.GetHost();
  // The playback switches Play's picture within the same image list.
  const std::pair<const char*, int> pictures[] = {
      {"mi_AnimacioStart", kAnimImagePlay}, {"mi_AnimacioStop", kAnimImageStop}, {"mi_AnimacioBeallitas", kAnimImageSettings},
      {"tb_Play", kAnimImagePlay},          {"tb_Stop", kAnimImageStop},         {"tb_Prev", kAnimImagePrev},
      {"tb_Next", kAnimImageNext}};
  for (const auto& [control, picture] : pictures) host.SetImageIndex(control, picture);
  // The menu item and the tool button get the same handler, so both run the same click.
  for (const char* play : {"mi_AnimacioStart", "tb_Play"})
    window.SetHandler(play, [&state, &host] { mi_AnimacioStartClick(state, host); });
  const auto stop = [&state, &host] { mi_AnimacioStopClick(state, host); };
  for (const char* item : {"mi_AnimacioStop", "tb_Stop"}) window.SetHandler(item, stop);
  // The same stop lambda goes into the Host routines, so stopping through the Host acts exactly
  // like the Stop click.
  window.GetHostRoutines().AnimacioStop = stop;
  window.SetHandler("tb_Prev", [&state, &host] { tb_PrevClick(state, host); });
  window.SetHandler("tb_Next", [&state, &host] { tb_NextClick(state, host); });
  window.AnimTimer().SetOnTimer([&state, &host](QObject*) { AnimTimerTimer(state, host); });

  // Looked up once at wiring time and captured for every later click.
  QMenu* increment = window.findChild<QMenu*>("pm_Lepeskoz");
  window.SetHandler("mi_AnimacioBeallitas", [&window, &state, &host, increment] {
    // Read on each click, not at wiring, so settings saved since start-up are seen.
    RegistryStore settings = CurrentSettings(window);
    mi_AnimacioBeallitasClick(state, host, settings, increment, &window);
  });
}
