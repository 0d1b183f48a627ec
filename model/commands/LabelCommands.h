#pragma once
#include "model/Host.h"
#include "model/ProjectState.h"
#include "model/commands/ElementTables.h"

// "Edit Label" and "Delete Label" of the vertex, edge and face tables.

// Asks for the current row's label ("Specify Label", "Vertex Label:" ...),
// the label or else the element number as the default. An empty answer, the
// element number or the label it already has changes nothing (a cancelled
// box gives the default back); any other text is appended to the solid's
// labels of that kind and named by the element, its row shows it, and a
// vertex's new name also reaches both vertex check lists and the edge and
// face rows that name the vertex. Then the project is modified and the view
// repainted.
void EditLabel(ProjectState& state, Host& host, ElementKind kind);

// Takes the label from every selected element row: the row shows the
// element number again (for vertices also the check lists and the edge and
// face rows naming it); the label text stays in the list. Needs only a
// current solid; always marks the project modified and repaints.
void DeleteLabels(ProjectState& state, Host& host, ElementKind kind);
