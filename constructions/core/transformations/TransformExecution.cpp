#include "constructions/core/transformations/TransformExecution.h"

#include <algorithm>
#include <vector>

#include "constructions/core/ResultBound.h"
#include "constructions/core/transformations/DuplicateRemoval.h"
#include "constructions/core/transformations/TransformSteps.h"
#include "constructions/core/transformations/WorkingCopy.h"
#include "model/editing/ConstantBinding.h"
#include "model/tables/TableFilling.h"

namespace {

void Fix(ProjectState& state, Host& host, int solid, const tAlakzat& work, const TranszformacioVegrehajtas& b) {
  switch (b.Rogzites) {
    case RogzitesUjAlakzat: FixAsNewSolid(state, solid, work); break;
    case RogzitesKotes: JoinIntoSource(state, host, solid, work, b.Vesszozes); break;
    case RogzitesFeluliras: OverwriteSource(state, solid, work); break;
  }
}

void RefreshConstantBindings(ProjectState& state, Host& host) {
  if (state.KonstansErtekek.empty()) return;
  const bool search = host.UzenetAblak(ConstantRefreshQuestion, ConstantRefreshCaption, MsgDlgType::Confirmation,
                                        mbYes | mbNo, {"&Igen", "&Nem"}) == mrYes;
  for (int i = 0; i < state.AlakzatSzam; ++i) KonstansErtekKereses(state, search, i);
}

void RefillViews(ProjectState& state, Host& host) {
  LoadProjectViews(state, host);
  host.Repaint();
}

}  // namespace

void TranszformaciokVegrehajtasa(ProjectState& state, Host& host, const TranszformacioVegrehajtas& b) {
  const int count = state.AlakzatSzam;
  // Every working copy is transformed before any is fixed, so that a result
  // beyond the coordinate bound is refused while the project is unchanged.
  // A copy reads only its own solid, which fixing the others leaves as it was.
  std::vector<tAlakzat> copies;
  copies.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    tAlakzat& work = copies.emplace_back(WorkingCopy(state.Alakzatok.at(static_cast<std::size_t>(i))));
    host.ProcessMessages();
    for (const tTranszformacio& step : work.Transzformaciok) ApplyTransformStep(state, i, work, step);
    host.ProcessMessages();
    if (!work.Transzformaciok.empty()) CheckResultBound(host, work.Csucsok);
  }
  for (int i = 0; i < count; ++i) {
    const tAlakzat& work = copies[static_cast<std::size_t>(i)];
    if (!work.Transzformaciok.empty()) Fix(state, host, i, work, b);
    RemoveDuplicateEdgesAndFaces(state, i, b.Vesszozes);
  }
  // Fixed in place: drawn afresh from here on, the question below included.
  state.SolidsChanged();
  RefreshConstantBindings(state, host);
  RefillViews(state, host);
}

void TranszformaciokVegrehajtasa(ProjectState& state, Host& host) {
  TranszformacioVegrehajtas b;
  b.Rogzites = host.ItemIndex(FixingModeCombo);
  b.Vesszozes = host.Checked(PrimingCheckBox);
  TranszformaciokVegrehajtasa(state, host, b);
}
