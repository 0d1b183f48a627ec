#include "main/commands/AnimationCommands.h"

#include <QMenu>

#include <utility>

#include "controls/system/ThreadedTimer.h"
#include "main/commands/AnimationEditing.h"
#include "main/commands/AnimationPlayback.h"
#include "platform/core/RegistryStore.h"

namespace {

// The settings as the file holds them now: the Options dialog and the other
// dialogs may have saved it since start-up, and the Animations dialog saves
// the whole store back.
RegistryStore CurrentSettings(const std::string& fileName) {
  try {
    return RegistryStore::Load(fileName);
  } catch (const RegistryError&) {
    // The settings loader reported the file at start-up; it is written anew.
    return RegistryStore(fileName);
  }
}

}  // namespace

void ConnectAnimationCommands(const CommandBinding& binding, TVcTimer& animTimer, std::string settingsFile) {
  ProjectState& state = binding.State;
  Host& host = binding.WindowHost;
  // The playback switches Play's picture within the same image list.
  const std::pair<const char*, int> pictures[] = {
      {"mi_AnimacioStart", kAnimKepPlay}, {"mi_AnimacioStop", kAnimKepStop}, {"mi_AnimacioBeallitas", kAnimKepBeallitas},
      {"tb_Play", kAnimKepPlay},          {"tb_Stop", kAnimKepStop},         {"tb_Prev", kAnimKepPrev},
      {"tb_Next", kAnimKepNext}};
  for (const auto& [control, picture] : pictures) host.SetImageIndex(control, picture);
  for (const char* play : {"mi_AnimacioStart", "tb_Play"})
    binding.SetHandler(play, [&state, &host] { mi_AnimacioStartClick(state, host); });
  for (const char* stop : {"mi_AnimacioStop", "tb_Stop"})
    binding.SetHandler(stop, [&state, &host] { mi_AnimacioStopClick(state, host); });
  binding.SetHandler("tb_Prev", [&state, &host] { tb_PrevClick(state, host); });
  binding.SetHandler("tb_Next", [&state, &host] { tb_NextClick(state, host); });
  animTimer.SetOnTimer([&state, &host](QObject*) { AnimTimerTimer(state, host); });

  QWidget* window = &binding.Window;
  QMenu* lepeskoz = window->findChild<QMenu*>("pm_Lepeskoz");
  binding.SetHandler("mi_AnimacioBeallitas", [&state, &host, lepeskoz, window, file = std::move(settingsFile)] {
    RegistryStore settings = CurrentSettings(file);
    mi_AnimacioBeallitasClick(state, host, settings, lepeskoz, window);
  });
}
