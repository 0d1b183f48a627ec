#include "constructions/core/transformations/TransformListing.h"

#include <string_view>

#include "constructions/core/transformations/TransformRowTexts.h"

namespace {

constexpr int kSzamOszlop = 0;
constexpr int kElsoSzovegOszlop = 1;

}  // namespace

void FillTransformRows(const std::vector<tTranszformacio>& lista, ITable& racs) {
  racs.Clear();
  racs.BeginUpdate();
  for (const tTranszformacio& lepes : lista) {
    racs.AddRows(1);
    const int sor = racs.RowCount() - 1;
    racs.SetCellBold(kSzamOszlop, sor);
    const TranszformacioSor szovegek = TransformRowTexts(lepes);
    const std::string_view cellak[] = {szovegek.Transzformacio, szovegek.Parameter, szovegek.Forras,
                                       szovegek.Mertek};
    racs.SetRowTexts(sor, kElsoSzovegOszlop, cellak);
  }
  racs.EndUpdate();
  racs.AddRows(1);
  const int utolso = racs.RowCount() - 1;
  racs.SetCellBold(kSzamOszlop, utolso);
  const std::string_view jelek[] = {UjTranszformacioSorJel, UjTranszformacioSorJel, UjTranszformacioSorJel,
                                    UjTranszformacioSorJel};
  racs.SetRowTexts(utolso, kElsoSzovegOszlop, jelek);
  racs.SetCurrentRow(utolso);
}

bool HasTransformations(const ProjectState& state) {
  for (int i = 0; i < state.AlakzatSzam; ++i)
    if (!state.Alakzatok.at(static_cast<std::size_t>(i)).Transzformaciok.empty()) return true;
  return false;
}

void ClearTransformations(ProjectState& state) {
  for (tAlakzat& alakzat : state.Alakzatok) alakzat.Transzformaciok.clear();
}

TranszfmMozgatoGombok TransformMoveButtons(int alakzatSzam, int lepesSzam, int sor) {
  if (alakzatSzam < 1 || lepesSzam < 2 || sor < 0 || sor >= lepesSzam) return {};
  return {sor > 0, sor < lepesSzam - 1};
}
