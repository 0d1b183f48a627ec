#pragma once
#include <string>

#include "model/Host.h"
#include "model/ProjectState.h"

// Routines of the model that the constructions call but that are not on the
// main line yet. Each has the signature of the model's routine of the same
// name; when that routine lands, its call sites drop the `pending::` prefix
// and this file goes. The stand-ins do only the part the constructions'
// tests rely on.
namespace pending {

// Stand-in: leaves the normals as they are.
void NormalisokSzamitasa(ProjectState& state, int solid);
// Stand-in: always 1 (a '+' face).
int SikIranyitas(const ProjectState& state, const Host& host, long long i0, long long i1, long long i2, int mode,
                 int face, int solid);
// Stand-in: appends a solid with the new-solid defaults and makes it current.
void UjAlakzatFelvetel(ProjectState& state, Host& host, const std::string& nev);
// Stand-in: sets `Modositott`.
void Modositas(ProjectState& state, Host& host);
// Stand-ins: the table fillers; they do nothing.
void CsucsAdatokBetoltese(ProjectState& state, Host& host);
void ElAdatokBetoltese(ProjectState& state, Host& host);
void LapAdatokBetoltese(ProjectState& state, Host& host);
void FoliaAdatokBetoltese(ProjectState& state, Host& host);
void KonstansAdatokBetoltese(ProjectState& state, Host& host);
void LeirasBetoltese(ProjectState& state, Host& host);
void AlakzatListaBetoltese(ProjectState& state, Host& host);
void AlakzatBeallitasokBetoltese(ProjectState& state, Host& host);

}  // namespace pending
