#include "files/project/ProjectInsert.h"

#include "files/project/FileAccess.h"
#include "files/project/FileErrors.h"
#include "files/project/FileMessages.h"
#include "files/project/ProjectFile.h"
#include "files/project/SolidSection.h"
#include "files/project/ViewRefresh.h"
#include "model/CheckedAccess.h"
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

}  // namespace

bool ProjectAlakzatListaBetoltes(const ProjectState& state, Host& host, KulsoProject& kulso, IItemList& lista,
                                 const std::string& fileName) {
  ProjectFileData data;
  try {
    InputFile file(fileName);
    BinaryReader in(file);
    data = DecodeProjectSolids(in, state.FajlVerzio);
  } catch (const SilentAbort&) {
    throw;
  } catch (const NewerVersionError& e) {
    VerzioHibaUzenet(host, FileKind::Project, e.Verzio, state.FajlVerzio);
    return false;
  } catch (const std::exception&) {
    FormatumHibaUzenet(host);
    return false;
  }
  kulso.KulsoAlakzatok = std::move(data.Alakzatok);
  kulso.KulsoAlakzatSzam = static_cast<std::int32_t>(kulso.KulsoAlakzatok.size());
  lista.BeginUpdate();
  lista.Clear();
  for (const tAlakzat& solid : kulso.KulsoAlakzatok) lista.SetChecked(lista.Add(solid.Nev), true);
  lista.EndUpdate();
  return true;
}

void AlakzatBeszurasProjectbol(ProjectState& state, Host& host, const KulsoProject& kulso,
                               int index, const std::string& sourceName) {
  const tAlakzat& source = kulso.KulsoAlakzatok.at(static_cast<std::size_t>(index));
  if (VanAktAlakzat(state) && state.Akt().Csucsok.empty())
    state.Akt().Nev = source.Nev;
  else
    UjAlakzatFelvetel(state, host, source.Nev);

  tAlakzat& target = state.Akt();
  CopyInto(target, source);
  UnbindUnknownConstants(target, state.KonstansBetuk.size());
  target.Eredet += "Inserted from External Project File\rSource: " + sourceName;
  LapokElemzese(state, host, state.AktAlakzat, state.AktAlakzat);
  NormalisokSzamitasa(state, state.AktAlakzat);
  AdatokUjratoltese(state, host);
  host.Repaint();
}
