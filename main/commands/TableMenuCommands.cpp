/*
 * Binds every item of the vertex, edge, face and layer table menus to a model command. The three
 * element kinds share one item layout, so kKinds holds each kind's item names, and the loop makes
 * that kind's label, invert, colour and layer commands. The four colour items and four layer items
 * are paired with kScopes by index. Items outside this pattern sit in kSingleItems. bind wraps
 * each command into a handler that holds the project state and Host by reference.
 */
#include "main/commands/TableMenuCommands.h"

#include <functional>
#include <utility>

#include "model/commands/FaceOrientationCommands.h"
#include "model/commands/LabelCommands.h"
#include "model/commands/LayerIdCommands.h"
#include "model/commands/WholeTableDeletes.h"
#include "model/editing/DeleteCommands.h"

namespace {

using Command = std::function<void(ProjectState&, Host&)>;

// The items of one of the vertex, edge and face menus whose names differ
// only in the kind; nullptr where the menu has no such item.
struct KindItems {
  ElementKind Kind;
  const char* EditLabel;
  const char* DeleteLabels;
  const char* ColorItems[4];  // current row, same colour, selected, all
  const char* LayerItems[4];  // current row, same layer, selected, all
  const char* InvertItem;
};

// Index i of ColorItems and LayerItems is paired with kScopes[i], so each kKinds entry must list
// its items as current row, same value, selected, all.
constexpr MenuScope kScopes[4] = {MenuScope::CurrentRow, MenuScope::SameValue, MenuScope::SelectedRows,
                                  MenuScope::All};

// Only three kinds: the layer menu's deletes and its invert item are bound through kSingleItems.
constexpr KindItems kKinds[] = {
    {ElementKind::Vertex, "mi_CsucsCimkeModositas", "mi_CsucsCimkeTorles",
     {"mi_CsucsSzinModositas", "mi_HasCsucsSzinModositas", "mi_KijeloltcsucsSzinModositas",
      "mi_OsszCsucsSzinModositas"},
     {"mi_CsucsFoliaModositas", "mi_HasCsucsFoliaModositas", "mi_KijeloltCsucsFoliaModositas",
      "mi_OsszCsucsFoliaModositas"},
     "mi_CsucsInverzKijeloles"},
    {ElementKind::Edge, "mi_ElCimkeModositas", "mi_ElCimkeTorles",
     {"mi_ElSzinModositas", "mi_HasElSzinModositas", "mi_KijeloltElSzinModositas", "mi_OsszElSzinModositas"},
     {"mi_ElFoliaModositas", "mi_HasElFoliaModositas", "mi_KijElFoliaModositas", "mi_OsszElFoliaModositas"},
     "mi_ElInverzKijeloles"},
    {ElementKind::Face, "mi_LapCimkeModositas", "mi_LapCimkeTorles",
     {"mi_LapSzinModositas", "mi_HasLapSzinModositas", "mi_KijeloltLapSzinModositas", "mi_OsszLapSzinModositas"},
     {"mi_LapFoliaModositas", "mi_HasLapFoliaModositas", "mi_KijLapFoliaModositas", "mi_OsszLapFoliaModositas"},
     "mi_LapInverzKijeloles"},
};

// The deletes and the face orientation: one command per item.
const std::pair<const char*, Command> kSingleItems[] = {
    {"mi_CsucsTorlese", [](ProjectState& s, Host& h) { DeleteVerticesCommand(s, h, DeleteScope::CurrentRow); }},
    {"mi_KijeloltCsucsTorlese",
     [](ProjectState& s, Host& h) { DeleteVerticesCommand(s, h, DeleteScope::SelectedRows); }},
    {"mi_NemHasznaltCsucsKijeloles", [](ProjectState& s, Host& h) { RemoveUnusedVertices(s, h); }},
    {"mi_ElTorlese", [](ProjectState& s, Host& h) { DeleteEdgesCommand(s, h, DeleteScope::CurrentRow); }},
    {"mi_KijeloltElTorlese", [](ProjectState& s, Host& h) { DeleteEdgesCommand(s, h, DeleteScope::SelectedRows); }},
    {"mi_OsszesElTorlese", [](ProjectState& s, Host& h) { DeleteAllEdges(s, h); }},
    {"mi_LapTorlese", [](ProjectState& s, Host& h) { DeleteFacesCommand(s, h, DeleteScope::CurrentRow); }},
    {"mi_KijeloltLapTorlese", [](ProjectState& s, Host& h) { DeleteFacesCommand(s, h, DeleteScope::SelectedRows); }},
    {"mi_OsszesLapTorlese", [](ProjectState& s, Host& h) { DeleteAllFaces(s, h); }},
    {"mi_LapKoruljarasa", [](ProjectState& s, Host& h) { ReverseFaceOrientation(s, h, MenuScope::CurrentRow); }},
    {"mi_KijeloltLapKoruljarasa",
     [](ProjectState& s, Host& h) { ReverseFaceOrientation(s, h, MenuScope::SelectedRows); }},
    {"mi_OsszesLapKoruljarasa", [](ProjectState& s, Host& h) { ReverseFaceOrientation(s, h, MenuScope::All); }},
    {"mi_FoliaTorlese", [](ProjectState& s, Host& h) { DeleteLayersCommand(s, h, DeleteScope::CurrentRow); }},
    {"mi_KijeloltFoliaTorlese", [](ProjectState& s, Host& h) { DeleteLayersCommand(s, h, DeleteScope::SelectedRows); }},
    {"mi_OsszFoliaTorlese", [](ProjectState& s, Host& h) { DeleteAllLayers(s, h); }},
    {"mi_FoliaInverz", [](ProjectState& s, Host& h) { InvertSelection(s, h, ElementKind::Layer); }},
};

}  // namespace

void ConnectTableMenuCommands(const CommandBinding& binding, ColorChooser chooseColor) {
  ProjectState& state = binding.State;
  Host& host = binding.WindowHost;
  // bind moves the command into a handler that captures state and Host by reference; both come
  // from the binding and must outlive the window's handlers.
  const auto bind = [&](const char* item, Command command) {
    binding.SetHandler(item, [&state, &host, command = std::move(command)] { command(state, host); });
  };
  for (const KindItems& items : kKinds) {
    const ElementKind kind = items.Kind;
    // kind is captured by value, so each handler made in one pass keeps its own kind after the
    // loop moves on.
    bind(items.EditLabel, [kind](ProjectState& s, Host& h) { EditLabel(s, h, kind); });
    bind(items.DeleteLabels, [kind](ProjectState& s, Host& h) { DeleteLabels(s, h, kind); });
    bind(items.InvertItem, [kind](ProjectState& s, Host& h) { InvertSelection(s, h, kind); });
    // Four items per list; for example, i = 1 for the edge kind binds mi_HasElSzinModositas to
    // ChangeColors with MenuScope::SameValue.
    for (int i = 0; i < 4; ++i) {
      const MenuScope scope = kScopes[i];
      // chooseColor is copied into each colour handler, so the twelve colour items each hold a
      // copy of the chooser given here.
      bind(items.ColorItems[i],
           [kind, scope, chooseColor](ProjectState& s, Host& h) { ChangeColors(s, h, kind, scope, chooseColor); });
      bind(items.LayerItems[i], [kind, scope](ProjectState& s, Host& h) { ChangeLayerIds(s, h, kind, scope); });
    }
  }
  // Bound after the kind items; bind takes each command by value, so the const array entry is
  // copied into its handler.
  for (const auto& [item, command] : kSingleItems) bind(item, command);
}
