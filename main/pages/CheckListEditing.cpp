/*
 * Wires one page's vertex check-list and layer spin edit to the page's toggle, commit and cancel
 * callbacks, each run as a window command. It throws invalid_argument when either named control is
 * missing, before anything is connected.
 */
#include "main/pages/CheckListEditing.h"

#include "controls/flat/SpinEdit.h"
#include "controls/lists/CheckListBox.h"
#include "main/pages/ControlEvents.h"
#include "main/window/MainWindow.h"
#include "platform/core/VirtualKeys.h"

void ConnectCheckListEditors(Tf_Main& window, const CheckListEditors& editors) {
  ProjectState& state = window.State();
  Host& host = window.GetHost();
  auto* list = window.findChild<TVcCheckListBox*>(editors.List);
  auto* layer = window.findChild<TflFlatSpinEdit*>(editors.Layer);
  if (!list || !layer) throw std::invalid_argument(std::string("No editors of ") + editors.List);

  // Only the user's toggles reach here; the toggled item is the current one.
  list->OnClickCheck = window.Command([&state, &host, list, editors] {
    const int item = list->ItemIndex();
    // ItemIndex can be -1 or past the end when nothing is current; such a toggle is ignored.
    if (item >= 0 && item < list->Count()) editors.Toggled(state, host, item);
  });

  // Enter commits, Esc cancels; either way the view is repainted.
  const auto keys = [&window, &state, &host, editors](int key) {
    if (key != VK_RETURN && key != VK_ESCAPE) return false;
    RunAsCommand(window, [&, key] {
      if (key == VK_RETURN)
        editors.Commit(state, host);
      else
        editors.Cancel(state, host);
      host.Repaint();
    });
    return true;
  };
  // Both editors share the same key logic. The list consumes a key by returning true; the spin
  // edit consumes it by zeroing the key, so it does not act on Enter or Esc itself.
  OnKeyDown(*list, [keys](int key, TShiftState) { return keys(key); });
  layer->OnKeyDown = [keys](QObject*, int& key, TShiftState) {
    if (keys(key)) key = 0;
  };
}
