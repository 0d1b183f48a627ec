/*
 * Inserts solids from another project file into the open one. ProjectAlakzatListaBetoltes reads
 * only the solid sections of that file into ExternalProject and lists their names, all checked;
 * AlakzatBeszurasProjectbol then copies the chosen indexes, so the list must be loaded first. Each
 * copy fills an empty current solid or a newly appended one, has its constants checked against the
 * open project, its faces analysed and its normals recomputed, and the views are refreshed once at
 * the end.
 */
#include "files/project/ProjectInsert.h"

#include "files/project/FileAccess.h"
#include "files/project/FileErrors.h"
#include "files/project/FileMessages.h"
#include "files/project/ProjectFile.h"
#include "files/project/SolidSection.h"
#include "files/project/ViewRefresh.h"
#include "model/CheckedAccess.h"
#include "model/ControlNames.h"
#include "model/ProjectLifecycle.h"
#include "model/geometry/FaceAnalysis.h"
#include "model/geometry/Normals.h"
#include "platform/core/SilentAbort.h"

namespace {

// Everything a solid carries but its name and transformation list.
void CopyInto(tAlakzat& target, const tAlakzat& source) {
  target.Csucsok = source.Csucsok;
  target.Elek = source.Elek;
  target.Lapok = source.Lapok;
  target.Foliak = source.Foliak;
  target.CsucsCimkek = source.CsucsCimkek;
  target.ElCimkek = source.ElCimkek;
  target.LapCimkek = source.LapCimkek;
  target.AnimLepesek = source.AnimLepesek;
  // Animation states are not copied: one default state is made per copied step.
  target.AnimAllapotok.assign(source.AnimLepesek.size(), tAnimAllapot{});
  target.AlapCsucsSzin = source.AlapCsucsSzin;
  target.AlapElSzin = source.AlapElSzin;
  target.AlapLapSzin = source.AlapLapSzin;
  target.AlapFolia = source.AlapFolia;
  target.CsucsCimkeMutat = source.CsucsCimkeMutat;
  target.ElCimkeMutat = source.ElCimkeMutat;
  target.LapCimkeMutat = source.LapCimkeMutat;
  target.CsucsMeretAlak = source.CsucsMeretAlak;
  target.ElVastagsagAlak = source.ElVastagsagAlak;
  target.SzinesCsucsok = source.SzinesCsucsok;
  target.SzinesElek = source.SzinesElek;
  target.SzinesLapok = source.SzinesLapok;
  target.Lathato = source.Lathato;
  target.CsucsokMutat = source.CsucsokMutat;
  target.ElekMutat = source.ElekMutat;
  target.LapokMutat = source.LapokMutat;
  target.Leiras = source.Leiras;
  target.Eredet = source.Eredet;
  target.SimaArnyalas = source.SimaArnyalas;
}

// Solid `index` of the list into the current solid when it has no vertex,
// else into a new solid made current; true when a solid was appended.
bool CopyIntoProject(ProjectState& state, Host& host, const ExternalProject& external, int index,
                     const std::string& sourceName) {
  // at() raises for an index outside the loaded list; the insert loop then refreshes the views and
  // passes the exception on.
  const tAlakzat& source = external.KulsoAlakzatok.at(static_cast<std::size_t>(index));
  // A current solid with no vertex is reused and keeps its slot; any other case appends.
  const bool append = !HasCurrentSolid(state) || !state.Current().Csucsok.empty();
  if (append)
    AppendNewSolid(state, host, source.Nev);
  else
    state.Current().Nev = source.Nev;

  tAlakzat& target = state.Current();
  CopyInto(target, source);
  // Checked against the open project's constants, since the source file's scene and constants are
  // never read.
  UnbindUnknownConstants(target, state.KonstansBetuk.size());
  // Appended to the copied origin text, so the solid's earlier history stays in front.
  target.Eredet += "Inserted from External Project File\rSource: " + sourceName;
  LapokElemzese(state, host, state.AktAlakzat, state.AktAlakzat);
  NormalisokSzamitasa(state, state.AktAlakzat);
  // An empty current solid was filled in place.
  target.Stamp.Renew();
  return append;
}

}  // namespace

bool ProjectAlakzatListaBetoltes(const ProjectState& state, Host& host, ExternalProject& external, IItemList& list,
                                 const std::string& fileName) {
  ProjectFileData data;
  try {
    // Opening and decoding share the try block, so any failure there deriving from std::exception
    // shows the format box.
    InputFile file(fileName);
    BinaryReader in(file);
    data = DecodeProjectSolids(in, state.FajlVerzio);
  } catch (const SilentAbort&) {
    throw;
  } catch (const NewerVersionError& e) {
    ShowVersionError(host, FileKind::Project, e.Version, state.FajlVerzio);
    return false;
  } catch (const std::exception&) {
    ShowFormatError(host);
    return false;
  }
  // Reached only after a full decode, so a failed read leaves the previous list and
  // ExternalProject untouched.
  external.KulsoAlakzatok = std::move(data.Alakzatok);
  external.KulsoAlakzatSzam = static_cast<std::int32_t>(external.KulsoAlakzatok.size());
  // Updates are batched; every name is added and checked, so all solids start selected.
  list.BeginUpdate();
  list.Clear();
  for (const tAlakzat& solid : external.KulsoAlakzatok) list.SetChecked(list.Add(solid.Nev), true);
  list.EndUpdate();
  return true;
}

void AlakzatBeszurasProjectbol(ProjectState& state, Host& host, const ExternalProject& external,
                               const std::vector<int>& indexes, const std::string& sourceName) {
  bool appended = false;
  // The views are filled once, after the last solid (or after one that
  // failed): filled after each, they made an insertion of thousands of
  // solids quadratic, the solid list growing with every one.
  const auto refill = [&] {
    // The tree is cleared and the menus enabled only when a solid was appended, not when one was
    // filled in place.
    if (appended) {
      host.ClearTree(f_Main::tv_Info);
      host.MenukEngedelyezese();
    }
    RefreshViewsAfterRead(state, host);
    host.Repaint();
  };
  try {
    // The call comes before `|| appended` so the short-circuit never skips a copy once one solid
    // was appended.
    for (const int index : indexes) appended = CopyIntoProject(state, host, external, index, sourceName) || appended;
  } catch (...) {
    refill();
    throw;
  }
  refill();
}
