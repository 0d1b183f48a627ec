/*
 * Commits a pending vertex move after checking the faces that hold the vertex as they would be
 * after the move. Check reads positions through EditedVertexReader and gathers a duplicate
 * position, plane breaks, coplanar overlaps, self-intersections and collinear vertices into
 * Findings. CsucsModositasa hands the failures to RefusesEdit and RefuseShapeEdit and then calls
 * Commit. Commit writes the vertex, sets the faces' NemSik and Onmetszo flags from Findings,
 * re-derives convexity, sign and triangles, updates normals and stamps, and closes the editor.
 */
#include "model/editing/VertexModification.h"

#include <string>

#include "model/CheckedAccess.h"
#include "model/ControlNames.h"
#include "model/ProjectLifecycle.h"
#include "model/editing/CheckMessage.h"
#include "model/editing/EditHighlights.h"
#include "model/editing/ElementLayer.h"
#include "model/editing/FaceChecks.h"
#include "model/editing/ShapeEditSupport.h"
#include "model/geometry/Predicates.h"
#include "model/geometry/Triangulation.h"
#include "model/tables/CellTexts.h"
#include "model/tables/TableLayouts.h"

namespace {

// What the checks found, with the faces that must carry the flags after a
// commit.
struct Findings {
  CheckFailures Failures;
  // Indexes into Lapok of the faces that Commit flags NemSik and Onmetszo.
  std::vector<int> PlaneBreaking;
  std::vector<int> SelfIntersecting;
};

// Another vertex at exactly the new position with the same constant
// indexes; the signs are not compared.
bool SameVertexExists(const tAlakzat& solid, const tCsucs& moved, std::int32_t number) {
  bool found = false;
  for (std::size_t i = 0; i < solid.Csucsok.size(); ++i) {
    const tCsucs& v = solid.Csucsok[i];
    // i + 1 != number skips the edited vertex itself, whose number is 1-based.
    if (static_cast<std::int32_t>(i) + 1 != number && v.X == moved.X && v.Y == moved.Y && v.Z == moved.Z &&
        v.KonstansX == moved.KonstansX && v.KonstansY == moved.KonstansY && v.KonstansZ == moved.KonstansZ)
      found = true;
  }
  return found;
}

Findings Check(ProjectState& state, const Host& host, const std::vector<int>& touched) {
  const EditedVertexReader reader(state, host);
  const int s = state.AktAlakzat;
  const tAlakzat& solid = CurrentSolid(state);
  const auto size = [&](int f) { return solid.Lapok[static_cast<std::size_t>(f)].Csucsok.size(); };
  Findings found;
  CheckFailures& failed = found.Failures;

  // Uses the moved position in UjCsucs, not the stored one.
  failed.Duplicate = SameVertexExists(solid, state.UjCsucs, state.SzerkCsucs);

  for (int f : touched)
    if (size(f) > 3 && BreaksPlane(state, reader, s, f, 3)) found.PlaneBreaking.push_back(f);
  failed.PlaneBreak = !found.PlaneBreaking.empty();

  // Each test below is preceded by subject.Take of the face being tested.
  SubjectFaces subject(state);
  // One overlap refuses the move: the other faces need not be scanned.
  if (state.KontrollAzonosSik) {
    for (std::size_t i = 0; i < touched.size() && !failed.CoplanarOverlap; ++i) {
      subject.Take(solid.Lapok[static_cast<std::size_t>(touched[i])]);
      failed.CoplanarOverlap = OverlapsCoplanarFace(state, reader, s, touched[i]);
    }
  }
  for (int f : touched) {
    // Triangles cannot cross themselves and are skipped.
    if (size(f) <= 3) continue;
    subject.Take(solid.Lapok[static_cast<std::size_t>(f)]);
    if (CrossesItself(state, reader, s)) {
      failed.SelfIntersection = true;
      found.SelfIntersecting.push_back(f);
    }
  }
  // Collinear vertices are looked for in triangles too; one hit is enough, and the face is not
  // recorded.
  for (int f : touched) {
    subject.Take(solid.Lapok[static_cast<std::size_t>(f)]);
    if (HasCollinearVertices(state, reader, s)) failed.Collinear = true;
  }
  return found;
}

// Convexity, sign and triangles of a face holding the moved vertex. Only a
// corner turning to the other side (-1 against 0, +1 or 2) makes the face
// concave here.
void Reanalyse(ProjectState& state, ITable& faceTable, int s, int f) {
  tLap& face = CurrentSolid(state).Lapok[static_cast<std::size_t>(f)];
  const int n = static_cast<int>(face.Csucsok.size());
  // The corner at the extreme position gives the reference turn r that every corner is compared
  // with.
  const int e = ExtremePosition(state, s, f);
  const int r = FaceOrientation(state, s, f, e - 1, e, e + 1);
  face.Konvex = 1;
  for (int i = 0; i < n; ++i) {
    const int o = FaceOrientation(state, s, f, i, i + 1, i + 2);
    // E.g. with r = +1, a corner of 0 keeps the face convex, while a corner of -1 makes it
    // concave.
    if ((o == -1) != (r == -1)) face.Konvex = 0;
  }
  // r of 0 or -1 both give '-'.
  face.Elojel = r > 0 ? '+' : '-';
  faceTable.SetCellText(FaceSignColumn, f, std::string(1, face.Elojel));
  // A convex face needs no triangles; a concave self-intersecting face keeps the triangles it had.
  if (face.Konvex)
    face.Haromszogek.clear();
  else if (!face.Onmetszo)
    ClipEars(state, s, f, e);
}

void Commit(ProjectState& state, Host& host, const Findings& found, const FacesOfVertex& faces) {
  const int s = state.AktAlakzat;
  tAlakzat& solid = CurrentSolid(state);
  const std::int32_t number = state.SzerkCsucs;
  const std::uint8_t layer = EditorLayer(host, f_Main::se_CsucsFolia, solid);
  // at() throws std::out_of_range for a number outside the vertex list.
  tCsucs& vertex = solid.Csucsok.at(static_cast<std::size_t>(number - 1));
  const tCsucs& moved = state.UjCsucs;
  vertex.X = moved.X, vertex.Y = moved.Y, vertex.Z = moved.Z;
  vertex.KonstansX = moved.KonstansX, vertex.KonstansY = moved.KonstansY, vertex.KonstansZ = moved.KonstansZ;
  vertex.ElojelX = moved.ElojelX, vertex.ElojelY = moved.ElojelY, vertex.ElojelZ = moved.ElojelZ;
  vertex.Szin = host.Color(f_Main::cb_CsucsSzin);
  vertex.Folia = layer;

  for (int f : faces.Marked) {
    tLap& face = solid.Lapok[static_cast<std::size_t>(f)];
    // Flags are set on every marked face, which clears them on faces whose check passed.
    face.Onmetszo = Holds(found.SelfIntersecting, f) ? 1 : 0;
    face.NemSik = Holds(found.PlaneBreaking, f) ? 1 : 0;
  }
  // Once per occurrence of the vertex: a face holding it twice is analysed twice.
  ITable& faceTable = host.Table(FacesTable.Control);
  for (int f : faces.Holding) {
    // Faces left non-planar are not re-derived.
    if (solid.Lapok[static_cast<std::size_t>(f)].NemSik) continue;
    const std::vector<std::int32_t> list = solid.Lapok[static_cast<std::size_t>(f)].Csucsok;
    for (std::int32_t v : list)
      if (v == number) Reanalyse(state, faceTable, s, f);
  }

  WriteVertexCells(host.Table(VerticesTable.Control), number - 1, state, vertex);
  state.SegedCsucsMutat = false;

  // Normals are set after the shapes are re-derived: on the marked faces, and on the vertex over
  // all faces holding it.
  for (int f : faces.Marked) SetEditedFaceNormals(state, s, f);
  SetVertexNormal(state, s, number, faces.Holding);

  ClearFacesOfVertex(state, faces);
  state.SzerkCsucs = -1;
  state.CsucsSzerkesztes = false;
  host.SzerkesztoMezokTorlese();
  // The vertex and the faces holding it alone changed.
  std::vector<int> touched = faces.Holding;
  // Holding and Marked may share faces, so a face can appear twice in touched.
  touched.insert(touched.end(), faces.Marked.begin(), faces.Marked.end());
  solid.Stamp.RenewFor(touched, number - 1);
  ModifiedKeepingDrawings(state, host);
  host.SzerkesztesZarolas();
  host.Repaint();
  host.SetFocus(VerticesTable.Control);
}

}  // namespace

void CsucsModositasa(ProjectState& state, Host& host) {
  VertexAt(CurrentSolid(state), state.SzerkCsucs);
  const FacesOfVertex faces = FacesOfEditedVertex(state);
  const Findings found = Check(state, host, faces.Marked);
  if (RefusesEdit(state, found.Failures)) RefuseShapeEdit(host, ShapeEditor::VertexModify, state, found.Failures);
  Commit(state, host, found, faces);
}
