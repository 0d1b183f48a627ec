#include "files/import/ImportJob.h"

#include <algorithm>

#include "model/CheckedAccess.h"
#include "model/ControlNames.h"
#include "model/Host.h"
#include "model/ProjectLifecycle.h"
#include "model/ProjectState.h"
#include "model/tables/TableFilling.h"

tAlakzat* ImportMunka::Target() {
  if (Eredmeny.Kitoltott.empty()) return nullptr;
  const auto index = static_cast<std::size_t>(Eredmeny.Kitoltott.back());
  return index < Allapot.Alakzatok.size() ? &Allapot.Alakzatok[index] : nullptr;
}

void ImportMunka::StartSolid(const std::string& name, bool showVertices) {
  ProjectState& s = Allapot;
  const auto& filled = Eredmeny.Kitoltott;
  const bool reuse = HasCurrentSolid(s) && s.Current().Csucsok.empty() &&
                     std::find(filled.rbegin(), filled.rend(), s.AktAlakzat) == filled.rend();
  if (reuse) {
    s.Current().Nev = name;
  } else {
    AppendNewSolid(s, host, name);
    SolidAppended = true;
  }
  Eredmeny.Kitoltott.push_back(s.AktAlakzat);

  tAlakzat& a = s.Current();
  a.CsucsMeretAlak = static_cast<float>(Beallitasok.se_CsucsMeret);
  a.ElVastagsagAlak = static_cast<float>(Beallitasok.se_ElVastagsag);
  a.CsucsCimkeMutat = 0;
  a.AlapCsucsSzin = s.CsucsSzin;
  a.AlapElSzin = s.ElSzin;
  a.AlapLapSzin = s.LapSzin;
  a.CsucsokMutat = showVertices ? 1 : 0;
  a.ElekMutat = 1;
  a.LapokMutat = 1;
  a.SimaArnyalas = 0;
}

void DropBadElementsOfSolid(tAlakzat& solid) {
  const auto count = static_cast<std::int64_t>(solid.Csucsok.size());
  const auto valid = [count](std::int32_t number) { return number >= 1 && number <= count; };
  std::erase_if(solid.Elek, [&](const tEl& e) { return !valid(e.Csucs1) || !valid(e.Csucs2); });
  std::erase_if(solid.Lapok, [&](const tLap& f) {
    return f.Csucsok.size() < 3 || !std::all_of(f.Csucsok.begin(), f.Csucsok.end(), valid);
  });
}

void ImportMunka::DropBadElements() {
  for (const std::int32_t index : Eredmeny.Kitoltott) {
    if (index >= 0 && index < static_cast<std::int32_t>(Allapot.Alakzatok.size()))
      DropBadElementsOfSolid(Allapot.Alakzatok[static_cast<std::size_t>(index)]);
  }
}

void ImportMunka::FinishImport() {
  host.SetVisible(f_Import::g_Szazalek, false);
  // What an appended solid's refresh shows beyond the fills below.
  if (SolidAppended) {
    FoliaAdatokBetoltese(Allapot, host);
    host.ClearTree(f_Main::tv_Info);
  }
  if (!ViewsRefilledAfter) {
    CsucsAdatokBetoltese(Allapot, host);
    ElAdatokBetoltese(Allapot, host);
    LapAdatokBetoltese(Allapot, host);
  }
  AlakzatListaBetoltese(Allapot, host);
  KonstansAdatokBetoltese(Allapot, host);
  if (!ViewsRefilledAfter) LeirasBetoltese(Allapot, host);
  AlakzatBeallitasokBetoltese(Allapot, host);
  host.MenukEngedelyezese();
  host.SzerkesztoMezokTorlese();
  Modositas(Allapot, host);
  const bool axes = Beallitasok.cb_KoordRendszer;
  host.SetChecked(f_Main::tb_Koord, axes);
  Allapot.KoordTengelyMutat = axes;
  host.SetChecked(f_Main::mi_Koord, axes);
  host.FenyKameraPozicio();
  host.Repaint();
}
