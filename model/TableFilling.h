#pragma once
#include "model/Host.h"
#include "model/ProjectState.h"

// Rebuild the main window's views of the current solid from the model. The
// grid and list fillers catch any failure, report it in one error box and
// leave what they wrote so far; they never change the model (the constant
// filler rebuilds `KonstansBetuHalmaz`).

void CsucsAdatokBetoltese(ProjectState& state, Host& host);   // sg_Csucsok and the two vertex check-lists
void ElAdatokBetoltese(ProjectState& state, Host& host);      // sg_Elek
void LapAdatokBetoltese(ProjectState& state, Host& host);     // sg_Lapok
void FoliaAdatokBetoltese(ProjectState& state, Host& host);   // sg_Foliak and the layer spin edits' ranges
void KonstansAdatokBetoltese(ProjectState& state, Host& host);  // sg_Konstansok and the letter set
void LeirasBetoltese(ProjectState& state, Host& host);        // re_Leiras, re_LeirasRO
void AlakzatListaBetoltese(ProjectState& state, Host& host);  // clb_AlakzatLista and the solid controls
// The solid's display settings; a failure reaches the caller.
void AlakzatBeallitasokBetoltese(ProjectState& state, Host& host);
// Enables Play while any solid has animation steps.
void AnimacioGombokFrissitese(ProjectState& state, Host& host);
