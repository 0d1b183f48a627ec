/*
 * Wires the Faces page. It fills in the shared element-page pattern with the face table's controls
 * and StartFaceEdit, and adds face-only table keys for reversing and rotating. It also connects
 * the check-list editor that picks a face's vertices, and the hints for that list, the colour
 * button and the layer edit.
 */
#include "main/pages/CheckListEditing.h"
#include "main/pages/ElementPagePattern.h"
#include "main/pages/PageConnections.h"
#include "main/window/MainWindow.h"
#include "model/editing/ElementReversal.h"
#include "model/editing/FaceDeletion.h"
#include "model/editing/VertexChoice.h"
#include "platform/core/VirtualKeys.h"

namespace {

// Space reverses the selected faces, Left and Right rotate the current one.
bool FaceKeys(ProjectState& state, Host& host, int key) {
  switch (key) {
    // Returning true tells the page pattern the key was taken, so it is not handled again.
    case VK_SPACE: ReverseSelectedFaces(state, host); return true;
    case VK_LEFT: RotateCurrentFace(state, host, RotateDirection::Front); return true;
    case VK_RIGHT: RotateCurrentFace(state, host, RotateDirection::Back); return true;
    default: return false;
  }
}

}  // namespace

void ConnectFacesPage(Tf_Main& window) {
  ProjectState& state = window.State();
  Host& host = window.GetHost();
  // The fields in order are: page, table, up and down buttons, layer spin edit, colour button, the
  // solid's default face colour button, the start function and the extra keys.
  ConnectElementPage(window, {ElementKind::Face, "ts_Lapok", "sg_Lapok", "tb_LapFel", "tb_LapLe", "se_LapFolia",
                              "cb_LapSzin", "cb_AlakLapSzin", StartFaceEdit,
                              [&state, &host](int key) { return FaceKeys(state, host, key); }});
  ConnectCheckListEditors(window, {"clb_LapCsucsok", "se_LapFolia", FaceVertexToggled, CommitFace,
                                   LapSzerkesztesMegszakitasa});
  ConnectHint(window, "clb_LapCsucsok", "Specify Vertices of the Face! Save: <ENTER>! (Cancel : <ESC>)");
  ConnectHint(window, "cb_LapSzin", "Specify Face Color!");
  ConnectHint(window, "se_LapFolia", "Specify Face Layer ID! Save: <ENTER>! (Cancel : <ESC>)");
}
