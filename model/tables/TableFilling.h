#pragma once
#include "model/Host.h"
#include "model/ProjectState.h"

// The views of the main window rebuilt from the model: the five tables, the
// vertex check lists, the solid list, the descriptions and the solid's
// settings controls. All but the settings loader catch any failure, report
// it in their own message box and return; the view then keeps what was
// written before the failure. Only the constant filler changes the model
// (it rebuilds KonstansBetuHalmaz).

// sg_Csucsok, then clb_ElCsucsok and clb_LapCsucsok.
void CsucsAdatokBetoltese(ProjectState& state, Host& host);
// sg_Elek.
void ElAdatokBetoltese(ProjectState& state, Host& host);
// sg_Lapok.
void LapAdatokBetoltese(ProjectState& state, Host& host);
// sg_Foliak, then the ranges of the four layer spin edits.
void FoliaAdatokBetoltese(ProjectState& state, Host& host);
// sg_Konstansok and KonstansBetuHalmaz.
void KonstansAdatokBetoltese(ProjectState& state, Host& host);
// re_Leiras and re_LeirasRO.
void LeirasBetoltese(ProjectState& state, Host& host);
// clb_AlakzatLista and the enabling of the solid controls. The fillers
// only show the solids: a change to what is drawn renews the stamps itself
// (Modositas), so that a solid switch or a list refill draws nothing afresh.
void AlakzatListaBetoltese(ProjectState& state, Host& host);
// The current solid's settings into the solid controls, menus, tool buttons
// and light controls. Failures reach the caller.
void AlakzatBeallitasokBetoltese(ProjectState& state, Host& host);
// The views of the current solid: the five tables, the description, then the
// solid's settings.
void LoadCurrentSolidViews(ProjectState& state, Host& host);
// Every view of the current project, in the order the file readers and the
// constructions share: the current solid's views, then the solid list.
void LoadProjectViews(ProjectState& state, Host& host);
// Play and Stop are enabled while any solid has an animation step.
void AnimacioGombokFrissitese(ProjectState& state, Host& host);
