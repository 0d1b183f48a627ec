/*
 * Drives one import. RunImport refuses re-entry and runs the mode's reader through an ImportJob.
 * It then completes whatever solids the result lists, even after a reader error, and restores the
 * cursor, flag and status before rethrowing. CompleteImport analyses faces, computes normals and
 * sets the origin note of each filled solid, then fills the element tables and the description.
 * That is why RunImport sets ViewsRefilledAfter, so FinishImport skips those fills.
 */
#include "files/import/ImportRun.h"

#include <exception>
#include <utility>

#include "files/import/ImportJob.h"
#include "files/import/VexorTextImport.h"
#include "files/import/VrmlImport.h"
#include "model/ControlNames.h"
#include "model/Host.h"
#include "model/ProjectState.h"
#include "model/geometry/FaceAnalysis.h"
#include "model/geometry/Normals.h"
#include "model/tables/TableFilling.h"
#include "platform/core/Paths.h"

void CompleteImport(ProjectState& state, Host& host, ImportMode mode, const ImportOptions& options,
                    const ImportResult& result) {
  // Each call covers one solid, its index passed as both ends of the range; every filled solid is
  // analysed before any normals are computed.
  for (const std::int32_t index : result.FilledSolids) LapokElemzese(state, host, index, index, options.cb_Siktores);
  // Built once for all solids, e.g. "Imported from VRML 1.0 File\rSource: cube.wrl", with only the
  // file name, not its folder.
  const std::string note = std::string(ModeData(mode).OriginPrefix) + "\rSource: " +
                           ExtractFileName(options.fe_File);
  for (const std::int32_t index : result.FilledSolids) {
    NormalisokSzamitasa(state, index);
    state.Alakzatok[static_cast<std::size_t>(index)].Eredet = note;
  }
  CsucsAdatokBetoltese(state, host);
  ElAdatokBetoltese(state, host);
  LapAdatokBetoltese(state, host);
  LeirasBetoltese(state, host);
}

namespace {

void Finish(ProjectState& state, Host& host) {
  host.SetBusyCursor(false);
  state.ImportFolyamatban = false;
  host.SetText(f_Import::sb_Info, "Ready");
}

}  // namespace

ImportResult RunImport(ProjectState& state, Host& host, ImportMode mode, const ImportOptions& options,
                       ImportProgress::Clock clock) {
  ImportResult result;
  // A click that the events let through while an import runs starts none.
  if (state.ImportFolyamatban || !FileExists(options.fe_File)) return result;
  // Set before the reader can let any event through, so a click handled during the parse meets the
  // guard above.
  state.ImportFolyamatban = true;
  host.SetBusyCursor(true);
  ImportProgress progress(host, std::move(clock));
  ImportJob job{state, host, options, progress, result};
  job.ViewsRefilledAfter = true;
  // A reader's error is shown only after its solids are completed; the
  // first error wins.
  std::exception_ptr error;
  try {
    if (mode == ImportMode::Vrml1) VRMLImport(job);
    else SzovegesImport(job);
  } catch (...) {
    error = std::current_exception();
  }
  try {
    CompleteImport(state, host, mode, options, result);
  } catch (...) {
    if (!error) error = std::current_exception();
  }
  // Runs before the rethrow, so every path that reaches here restores the cursor, the flag and the
  // status text.
  Finish(state, host);
  if (error) std::rethrow_exception(error);
  return result;
}
