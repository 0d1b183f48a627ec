#pragma once
#include "model/Host.h"
#include "model/ProjectState.h"

// The handlers of the "Solids" page: the solid list clb_AlakzatLista, its
// buttons and popup, and the current solid's defaults. Each works through
// the Host, so it acts alike on the window and on a test's fake. Without a
// solid they do nothing.

// The default colours of a solid, by their buttons.
enum class SolidColor { Vertex, Edge, Face };

// A click on item `item`: makes that solid current and shows it.
void SolidListClick(ProjectState& state, Host& host, int item);
// The user toggled the check mark of item `item`.
void SolidListClickCheck(ProjectState& state, Host& host, int item);
// The pointer is over item `item` (-1 for none): the list's hint names it.
void SolidListMouseMove(const ProjectState& state, Host& host, int item);
// The list's keys Del (delete) and Enter (rename); Insert, the New Solid
// command, is the window's.
void SolidListKeyDown(ProjectState& state, Host& host, int key);
void OnlyCurrentVisibleClick(ProjectState& state, Host& host);
void RenameSolidClick(ProjectState& state, Host& host);
void DeleteSolidClick(ProjectState& state, Host& host);
// A colour chosen on a default colour button: the solid's default.
void SolidColorChange(ProjectState& state, Host& host, SolidColor which);
// A click on a default colour button's face: the settings' default colour;
// a different one fires the button's colour change.
void SolidColorClick(const ProjectState& state, Host& host, SolidColor which);
// A click on the vertex editor's colour button: the solid's default.
void VertexColorClick(const ProjectState& state, Host& host);
// se_AlakCsucsMeret (or se_AlakElVastagsag when `edgeWidth`) changed.
void SolidSizeChange(ProjectState& state, Host& host, bool edgeWidth);
void SolidLayerChange(const ProjectState& state, Host& host);
// The popup's Show All, Hide All and Inverse Highlight.
void ShowAllClick(ProjectState& state, Host& host);
void HideAllClick(ProjectState& state, Host& host);
void InverseHighlightClick(ProjectState& state, Host& host);
