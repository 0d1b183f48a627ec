/*
 * Wires the Edges page through the shared element-page pattern: the edge grid, move buttons, layer
 * and colour controls, and StartEdgeEdit for Enter and double click. Space is added as the page's
 * own key. Then come the check-list editors with the edge toggle, commit and cancel routines, and
 * the status hints shown on focus.
 */
#include "main/pages/CheckListEditing.h"
#include "main/pages/ElementPagePattern.h"
#include "main/pages/PageConnections.h"
#include "main/window/MainWindow.h"
#include "model/editing/EdgeEditing.h"
#include "model/editing/ElementReversal.h"
#include "model/editing/VertexChoice.h"
#include "platform/core/VirtualKeys.h"

void ConnectEdgesPage(Tf_Main& window) {
  ProjectState& state = window.State();
  Host& host = window.GetHost();
  ConnectElementPage(window, {ElementKind::Edge, "ts_Elek", "sg_Elek", "tb_ElFel", "tb_ElLe", "se_ElFolia",
                              "cb_ElSzin", "cb_AlakElSzin", StartEdgeEdit, [&state, &host](int key) {
                                // Space reverses the selected edges.
                                if (key != VK_SPACE) return false;
                                // Returning true makes the grid handler zero the key and repaint.
                                ReverseSelectedEdges(state, host);
                                return true;
                              }});
  ConnectCheckListEditors(window, {"clb_ElCsucsok", "se_ElFolia", EdgeVertexToggled, CommitEdge,
                                   ElSzerkesztesMegszakitasa});
  ConnectHint(window, "clb_ElCsucsok", "Specify Terminal Nodes of the Edge ! Save: <ENTER>! (Cancel : <ESC>)");
  ConnectHint(window, "cb_ElSzin", "Specify Edge Color!");
  ConnectHint(window, "se_ElFolia", "Specify Layer ID of the Edge! Save: <ENTER>! (Cancel : <ESC>)");
}
