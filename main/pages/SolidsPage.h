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
void AlakzatListaClick(ProjectState& state, Host& host, int item);
// The user toggled the check mark of item `item`.
void AlakzatListaClickCheck(ProjectState& state, Host& host, int item);
// The pointer is over item `item` (-1 for none): the list's hint names it.
void AlakzatListaMouseMove(const ProjectState& state, Host& host, int item);
// The list's keys Del (delete) and Enter (rename); Insert, the New Solid
// command, is the window's.
void AlakzatListaKeyDown(ProjectState& state, Host& host, int key);
void CsakAktivLathatoClick(ProjectState& state, Host& host);
void AlakzatAtnevezesClick(ProjectState& state, Host& host);
void AlakzatTorlesClick(ProjectState& state, Host& host);
// A colour chosen on a default colour button: the solid's default.
void AlakzatSzinValtozas(ProjectState& state, Host& host, SolidColor which);
// A click on a default colour button's face: the settings' default colour;
// a different one fires the button's colour change.
void AlakzatSzinKattintas(const ProjectState& state, Host& host, SolidColor which);
// A click on the vertex editor's colour button: the solid's default.
void CsucsSzinKattintas(const ProjectState& state, Host& host);
// se_AlakCsucsMeret (or se_AlakElVastagsag when `edgeWidth`) changed.
void AlakzatMeretValtozas(ProjectState& state, Host& host, bool edgeWidth);
void AlakFoliaValtozas(const ProjectState& state, Host& host);
// The popup's Show All, Hide All and Inverse Highlight.
void MindLathatoClick(ProjectState& state, Host& host);
void EgyikSemLathatoClick(ProjectState& state, Host& host);
void InverzKijelolesClick(ProjectState& state, Host& host);
