#include "model/editing/FaceEditing.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "model/CheckedAccess.h"
#include "model/ControlNames.h"
#include "model/Messages.h"
#include "model/ProjectLifecycle.h"
#include "model/editing/CheckMessage.h"
#include "model/editing/ElementLayer.h"
#include "model/editing/FaceChecks.h"
#include "model/editing/ShapeEditSupport.h"
#include "model/geometry/Normals.h"
#include "model/geometry/Predicates.h"
#include "model/geometry/Triangulation.h"
#include "model/tables/CellTexts.h"
#include "model/tables/TableLayouts.h"

namespace {

enum class Mode { Add, Modify };

// The colour and layer of the face editor, read before anything changes.
struct EditorValues {
  TColor Color = 0;
  std::uint8_t Layer = 0;
};

EditorValues ReadEditors(const ProjectState& state, const Host& host) {
  return {host.Color(f_Main::cb_LapSzin), EditorLayer(host, f_Main::se_LapFolia, CurrentSolid(state))};
}

// Runs the checks on `UjLapCsucsok`. Returns what they found when the
// boundary may be written; nullopt after the identical-face box; the silent
// abort after the combined message.
std::optional<CheckFailures> Accepted(const ProjectState& state, Host& host, const EditedVertexReader& reader,
                                      Mode mode) {
  const int s = state.AktAlakzat;
  const int skip = mode == Mode::Modify ? state.SzerkLap - 1 : NoSkippedFace;
  const bool identical = IsIdenticalFace(state, s, skip);
  CheckFailures failed;
  // An identical new face is refused on its own anyway.
  if (mode == Mode::Modify || !identical) {
    if (state.KontrollAzonosSik) failed.CoplanarOverlap = OverlapsCoplanarFace(state, reader, s, skip);
    failed.SelfIntersection = CrossesItself(state, reader, s);
  }
  failed.Collinear = HasCollinearVertices(state, reader, s);
  if (identical) {
    ShowOkMessage(host, "This is an existing face!", "Existing Data", MsgDlgType::Warning);
    return std::nullopt;
  }
  if (RefusesEdit(state, failed))
    RefuseShapeEdit(host, mode == Mode::Add ? ShapeEditor::FaceAdd : ShapeEditor::FaceModify, state, failed);
  return failed;
}

// Writes the boundary and everything derived from it, but the normals, into
// face `f`, which keeps only its label.
void Derive(ProjectState& state, const EditedVertexReader& reader, int f, const EditorValues& editors,
            bool selfIntersecting) {
  const int s = state.AktAlakzat;
  tLap& face = CurrentSolid(state).Lapok[static_cast<std::size_t>(f)];
  face.Csucsok = state.UjLapCsucsok;
  const int n = static_cast<int>(face.Csucsok.size());

  const int e = ExtremePosition(state, s, f);
  const auto orientation = [&](long long i0, long long i1, long long i2) {
    return SikIranyitas(state, reader, i0, i1, i2, 3, -1, s);
  };
  const int ref = orientation(e - 1, e, e + 1);
  // Only a corner turning to the other side (-1 against 0, +1 or 2) makes
  // the face concave.
  face.Konvex = 1;
  for (int j = 0; j < n; ++j)
    if ((orientation(j, j + 1, j + 2) == -1) != (ref == -1)) face.Konvex = 0;
  face.Onmetszo = selfIntersecting ? 1 : 0;
  face.Kiemelt = 0;
  face.NemSik = 0;
  face.Szin = editors.Color;
  face.Folia = editors.Layer;
  face.Elojel = ref > 0 ? '+' : '-';
  face.Haromszogek.clear();
  if (!face.Konvex && !face.Onmetszo) ClipEars(state, s, f, e);
}

// The unscaled normals of the face and its triangles, then the unit normals
// of the vertices on its boundary.
void SetNormals(ProjectState& state, int f) {
  const int s = state.AktAlakzat;
  SetEditedFaceNormals(state, s, f);
  VertexNormalsOf(state, s, CurrentSolid(state).Lapok[static_cast<std::size_t>(f)].Csucsok);
}

// A boundary of at least three vertices of the solid (the face row names
// them); Enter does nothing on fewer.
bool BoundaryReady(const ProjectState& state) {
  const tAlakzat& solid = CurrentSolid(state);
  for (std::int32_t v : state.UjLapCsucsok) VertexAt(solid, v);
  return state.UjLapCsucsok.size() >= 3;
}

}  // namespace

void UjLapFelvetele(ProjectState& state, Host& host) {
  if (!BoundaryReady(state)) return;
  const EditorValues editors = ReadEditors(state, host);
  const EditedVertexReader reader(state, host);
  const std::optional<CheckFailures> found = Accepted(state, host, reader, Mode::Add);
  if (!found) return;
  tAlakzat& solid = CurrentSolid(state);
  const int index = static_cast<int>(solid.Lapok.size());
  solid.Lapok.emplace_back();
  Derive(state, reader, index, editors, found->SelfIntersection);

  ITable& table = host.Table(FacesTable.Control);
  WriteFaceCells(table, index, solid, solid.Lapok[static_cast<std::size_t>(index)]);
  AppendNewEntryRow(table, FacesTable, index + 2);
  table.SetCurrentRow(table.RowCount() - 1);
  SetNormals(state, index);

  Modositas(state, host, state.AktAlakzat);
  host.SzerkesztoMezokTorlese();
  state.LapFelvetel = false;
  host.SzerkesztesZarolas();
  host.SetFocus(FacesTable.Control);
}

void LapModositasa(ProjectState& state, Host& host) {
  tAlakzat& solid = CurrentSolid(state);
  if (state.SzerkLap < 1 || state.SzerkLap > static_cast<int>(solid.Lapok.size()))
    throw std::out_of_range("Face number out of bounds (" + std::to_string(state.SzerkLap) + ")");
  if (!BoundaryReady(state)) return;
  const EditorValues editors = ReadEditors(state, host);
  const EditedVertexReader reader(state, host);
  const std::optional<CheckFailures> found = Accepted(state, host, reader, Mode::Modify);
  if (!found) return;
  const int f = state.SzerkLap - 1;
  Derive(state, reader, f, editors, found->SelfIntersection);

  state.SegedLapMutat = false;
  WriteFaceCells(host.Table(FacesTable.Control), f, solid, solid.Lapok[static_cast<std::size_t>(f)]);
  SetNormals(state, f);

  state.SzerkLap = -1;
  state.LapSzerkesztes = false;
  host.SzerkesztoMezokTorlese();
  Modositas(state, host, state.AktAlakzat);
  state.LapSzerkesztes = false;
  host.SzerkesztesZarolas();
  host.SetFocus(FacesTable.Control);
}
