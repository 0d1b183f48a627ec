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

void Fix(ProjectState& state, Host& host, int solid, const tAlakzat& work, const TransformExecutionSettings& settings) {
  switch (settings.FixingMode) {
    case FixingNewSolid: FixAsNewSolid(state, solid, work); break;
    case FixingJoin: JoinIntoSource(state, host, solid, work, settings.Priming); break;
    case FixingOverwrite: OverwriteSource(state, solid, work); break;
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

void TranszformaciokVegrehajtasa(ProjectState& state, Host& host, const TransformExecutionSettings& settings) {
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
    if (!work.Transzformaciok.empty()) Fix(state, host, i, work, settings);
    RemoveDuplicateEdgesAndFaces(state, i, settings.Priming);
  }
  // Fixed in place: drawn afresh from here on, the question below included.
  state.SolidsChanged();
  RefreshConstantBindings(state, host);
  RefillViews(state, host);
}

void TranszformaciokVegrehajtasa(ProjectState& state, Host& host) {
  TransformExecutionSettings settings;
  settings.FixingMode = host.ItemIndex(FixingModeCombo);
  settings.Priming = host.Checked(PrimingCheckBox);
  TranszformaciokVegrehajtasa(state, host, settings);
}
