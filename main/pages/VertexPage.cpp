/*
 * Wires the vertex page's editors. ConnectElementPage sets up the shared element parts first. Then
 * each row of kEditorKeys gets a key handler: Escape cancels the edit through
 * CsucsSzerkesztesMegszakitasa, Enter or Ctrl+arrows move the focus along X, Y, Z and layer, and
 * Enter in the last two commits through CommitVertex. The three coordinate editors also report
 * each change through VertexCoordinateChanged. Last come the hints.
 */
#include "controls/flat/FlatEdit.h"
#include "controls/flat/SpinEdit.h"
#include "main/pages/ControlEvents.h"
#include "main/pages/ElementPagePattern.h"
#include "main/pages/PageConnections.h"
#include "main/window/MainWindow.h"
#include "model/editing/VertexDeletion.h"

namespace {

// Where Enter, Ctrl+Right and Ctrl+Left move the focus from each editor
// (nullptr: nowhere; Enter in Z and in the layer commits instead).
struct EditorKeys {
  // Object name of the editor this row belongs to; the other three fields name focus targets.
  const char* Editor;
  const char* Enter;
  const char* CtrlRight;
  const char* CtrlLeft;
};
constexpr EditorKeys kEditorKeys[] = {
    {"fe_UjCsucsX", "fe_UjCsucsY", "fe_UjCsucsY", nullptr},
    {"fe_UjCsucsY", "fe_UjCsucsZ", "fe_UjCsucsZ", "fe_UjCsucsX"},
    {"fe_UjCsucsZ", nullptr, "se_CsucsFolia", "fe_UjCsucsY"},
    {"se_CsucsFolia", nullptr, nullptr, "fe_UjCsucsZ"},
};

void ConnectEditorKeys(Tf_Main& window, TflCustomFlatEdit& editor, const EditorKeys& keys) {
  ProjectState& state = window.State();
  Host& host = window.GetHost();
  // The row is copied into the handler; the window, state and host are held by reference, so they
  // must outlive the editor.
  editor.OnKeyDown = [&window, &state, &host, keys](QObject*, int& key, TShiftState shift) {
    const char* focus = nullptr;
    bool taken = true;
    // Taken keys are Enter, Ctrl+Left or Ctrl+Right with Ctrl alone, and Escape. A Ctrl+arrow with
    // a nullptr target, such as Ctrl+Right in se_CsucsFolia, is still taken and then does nothing
    // but the repaint.
    if (key == VK_RETURN)
      focus = keys.Enter;
    else if (key == VK_RIGHT && CtrlAlone(shift))
      focus = keys.CtrlRight;
    else if (key == VK_LEFT && CtrlAlone(shift))
      focus = keys.CtrlLeft;
    else if (key != VK_ESCAPE)
      taken = false;
    const std::string_view name = keys.Editor;
    // Escape, and any key at all in the Z or layer editor, repaints the view.
    const bool repaints = key == VK_ESCAPE || name == "fe_UjCsucsZ" || name == "se_CsucsFolia";
    if (!taken) {
      // An untaken key is left for the editor to handle as typing; only the Z and layer editors
      // add a repaint.
      if (repaints) RunAsCommand(window, [&host] { host.Repaint(); });
      return;
    }
    RunAsCommand(window, [&, focus] {
      if (key == VK_ESCAPE) {
        CsucsSzerkesztesMegszakitasa(state, host);
      } else if (key == VK_RETURN && !focus) {
        // Reached only from the Z and layer rows, whose Enter target is nullptr; the flag is true
        // only from Z.
        CommitVertex(state, host, name == "fe_UjCsucsZ");
      } else if (focus) {
        host.SetFocus(focus);
      }
      if (repaints) host.Repaint();
    });
    // Zeroing the key keeps the editor itself from handling a key this handler has already acted
    // on.
    key = 0;
  };
}

}  // namespace

void ConnectVerticesPage(Tf_Main& window) {
  ProjectState& state = window.State();
  Host& host = window.GetHost();
  ConnectElementPage(window, {ElementKind::Vertex, "ts_Csucsok", "sg_Csucsok", "tb_CsucsFel", "tb_CsucsLe",
                              "se_CsucsFolia", "cb_CsucsSzin", "cb_AlakCsucsSzin", StartVertexEdit, {}});

  for (const EditorKeys& keys : kEditorKeys) {
    auto* editor = window.findChild<TflCustomFlatEdit*>(keys.Editor);
    // A missing editor stops the wiring with an error naming it, rather than leaving that key
    // unhandled.
    if (!editor) throw std::invalid_argument(std::string("No editor named ") + keys.Editor);
    ConnectEditorKeys(window, *editor, keys);
    // The layer spin edit gets no OnChange here, so only the coordinate editors call
    // VertexCoordinateChanged.
    if (std::string_view(keys.Editor) != "se_CsucsFolia")
      editor->OnChange = window.Command([&state, &host] { VertexCoordinateChanged(state, host); });
  }
  ConnectHint(window, "fe_UjCsucsX", "Specify X Coordinate... (Cancel : <ESC>)");
  ConnectHint(window, "fe_UjCsucsY", "... Specify Y Coordinate ... (Cancel : <ESC>)");
  ConnectHint(window, "fe_UjCsucsZ", "... Specify Z Coordinate! Save: <ENTER>! (Cancel : <ESC>)");
  ConnectHint(window, "se_CsucsFolia", "Specify Layer ID of the Vertex! Save: <ENTER>! (Cancel : <ESC>)");
}
