#pragma once
#include <vector>

#include "model/Host.h"
#include "model/ProjectState.h"

// The layer editor of the current solid: the name editor fe_FoliaNev and the
// layer table sg_Foliak.

// Appends a visible layer named by the editor. A solid holds at most 255
// layers (the layer number is one byte); at the limit the add is refused
// with the limit message.
void UjFoliaFelvetele(ProjectState& state, Host& host);
// Renames layer `SzerkFolia` from the editor.
void FoliaModositasa(ProjectState& state, Host& host);
void FoliaSzerkesztesMegszakitasa(ProjectState& state, Host& host);

// Whether `FoliaTorlese` also removes the layer table's current row. A
// delete of several layers refills the table instead.
enum class LayerRow { Delete, Keep };

// Deletes layer `index` + 1: its elements go to the base layer, elements on
// higher layers move down by one, and their table cells show it at once.
// The solid's default layer (se_AlakFolia) follows the same rule.
void FoliaTorlese(ProjectState& state, Host& host, int index, LayerRow row = LayerRow::Delete);
// The same for the layers at `indexes` (strictly ascending, 0-based) in one
// pass over the elements, as `FoliaTorlese` with `LayerRow::Keep` called for
// each in turn with the index minus the number already deleted.
void DeleteLayers(ProjectState& state, Host& host, const std::vector<int>& indexes);

// Shows the limit message and returns false when the current solid has no
// room for another layer.
bool CheckRoomForLayer(const ProjectState& state, Host& host);
