/*
 * Saves the current solid as a solid file and reads one back into the project. Saving encodes the
 * solid at the project's file version and writes the bytes whole. Reading stops the animation and
 * decodes the whole file before touching the project. Only then does it pick the target solid,
 * unbind unknown constants and move the solid in, analysing faces and computing normals only for
 * versions that lack them, then refresh the views.
 */
#include "files/project/SolidFiles.h"

#include "platform/core/AtomicFile.h"
#include "files/project/FileAccess.h"
#include "files/project/FileErrors.h"
#include "files/project/FileMessages.h"
#include "files/project/FileVersion.h"
#include "files/project/ProjectFile.h"
#include "files/project/SolidSection.h"
#include "files/project/ViewRefresh.h"
#include "model/CheckedAccess.h"
#include "model/ProjectLifecycle.h"
#include "model/geometry/FaceAnalysis.h"
#include "model/geometry/Normals.h"
#include "model/tables/TableFilling.h"
#include "platform/core/SilentAbort.h"

namespace {

// The current solid when it has no vertex yet, else a new one.
void ChooseTarget(ProjectState& state, Host& host) {
  // An empty current solid is reused; otherwise, or with none current, a new one is added.
  if (!HasCurrentSolid(state) || !state.Current().Csucsok.empty())
    UjAlakzatFelvetel(state, host, "");
}

}  // namespace

void AlakzatFajlMentes(const ProjectState& state, const std::string& fileName) {
  WriteWholeFile(fileName, EncodeSolidFile(CurrentSolid(state), state.FajlVerzio));
}

void AlakzatFajlBetoltes(ProjectState& state, Host& host, const std::string& fileName) {
  host.AnimacioStop();
  AnimacioGombokFrissitese(state, host);
  SolidFileData data;
  try {
    InputFile file(fileName);
    BinaryReader in(file);
    data = DecodeSolidFile(in, state.FajlVerzio);
  } catch (const SilentAbort&) {
    throw;
  } catch (const NewerVersionError& e) {
    ChooseTarget(state, host);
    ShowVersionError(host, FileKind::Solid, e.Version, state.FajlVerzio);
    RefreshViewsAfterRead(state, host);
    state.AlakzatKameraVissza = true;
    return;
  } catch (const std::exception&) {
    ShowFormatError(host);
    return;
  }

  ChooseTarget(state, host);
  UnbindUnknownConstants(data.Alakzat, state.KonstansBetuk.size());
  state.Current() = std::move(data.Alakzat);
  if (filever::NeedsFaceAnalysis(data.Verzio)) LapokElemzese(state, host, state.AktAlakzat, state.AktAlakzat);
  if (!filever::HasTriangleNormals(data.Verzio)) NormalisokSzamitasa(state, state.AktAlakzat);
  RefreshViewsAfterRead(state, host);
  state.AlakzatKameraVissza = true;
}
