// The settings file, read by the start-up loader. Text that parses gives a
// store whose own text parses back to the same store. Whatever the file
// holds, the loader ends either in success or in exactly one load error,
// writes nothing unless it was a first run, and leaves start-up with its
// new project (with a first solid as the loaded setting says), and hands
// the window only tool bar places inside the virtual screen, column widths
// of 8..4096 pixels and combo box items its lists hold; the writer then
// saves what the controls hold, and that file loads again without an error
// and saves to the same text. The window is the settings tests' fake: the
// real one needs Qt, which the fuzzers are built without.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fixtures/settings/FakeMainWindowSettings.h"
#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/FuzzFiles.h"
#include "main/settings/core/SettingsLayout.h"
#include "main/settings/core/SettingsLoader.h"
#include "main/settings/core/SettingsWriter.h"
#include "platform/core/RegistryStore.h"
#include "platform/core/SettingBounds.h"

namespace {

void CheckStoreText(std::string_view text) {
  try {
    const RegistryStore store = RegistryStore::Parse(text, "settings.ini");
    const std::string written = store.Text();
    FuzzCheck(RegistryStore::Parse(written) == store, "a store's own text reads back the same");
    FuzzCheck(RegistryStore::Parse(written).Text() == written, "a store's own text is written again unchanged");
  } catch (const RegistryError&) {
  }
}

bool FirstRun(std::string_view text) {
  try {
    return !RegistryStore::Parse(text).KeyExists(kPresenceKey);
  } catch (const RegistryError&) {
    return false;
  }
}

// What the loader handed the window: the place of every tool bar, every
// column width and every combo box's item, within their bounds.
void CheckWindowParts(const FakeMainWindowSettings& window, const OptionsDialogHost& host) {
  for (const auto& [name, place] : window.ToolBars)
    FuzzCheck(place.Left >= 0 && place.Left < window.Screen.Width && place.Top >= 0 &&
                  place.Top < window.Screen.Height,
              "every tool bar lies inside the virtual screen");
  for (const auto& [name, widths] : window.Columns)
    for (const int width : widths)
      FuzzCheck(width >= kMinStoredColumnWidth && width <= kMaxStoredColumnWidth, "every column width is bounded");
  for (const Setting& setting : OptionSettings()) {
    if (setting.Kind != SettingKind::Choice) continue;
    const int item = host.ItemIndex(OptionsControl(setting.Control));
    FuzzCheck(item >= 0 && item < setting.ItemCount, "every combo box shows one of its items");
  }
}

struct Startup {
  ProjectState state;
  OptionsDialogHost host;
  FakeMainWindowSettings window;
  explicit Startup(const std::string& file) {
    host.Project = &state;
    BeallitasokBetoltese(state, host, window, true, file);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckStoreText(text);

  const std::string file = WriteFuzzFile("settings.ini", data, size);
  Startup first(file);
  FuzzCheck(first.host.Messages.size() <= 1, "a load shows at most one message");
  if (!first.host.Messages.empty())
    FuzzCheck(first.host.Messages[0].Text == "Error when Loading Display Options!", "a failed load says so");
  if (!FirstRun(text)) FuzzCheck(ReadFuzzFile(file) == text, "a load writes nothing");
  const bool firstSolid = first.host.Checked(OptionsControl("cb_UjAlakzatUjProjectnel"));
  FuzzCheck(first.state.AlakzatSzam == (firstSolid ? 1 : 0) && !first.state.TippekMegjelentek &&
                !first.state.Modositott,
            "start-up ends in its new project, with a first solid as the settings say");
  CheckWindowParts(first.window, first.host);

  first.host.Messages.clear();
  BeallitasokMentese(first.state, first.host, first.window, file);
  FuzzCheck(first.host.Messages.empty(), "what the controls hold can be saved");
  const std::string saved = ReadFuzzFile(file);
  Startup again(file);
  FuzzCheck(again.host.Messages.empty(), "a saved file loads");
  BeallitasokMentese(again.state, again.host, again.window, file);
  FuzzCheck(ReadFuzzFile(file) == saved, "a loaded file saves to the same text");
  return 0;
}
