/*
 * Adds, changes and cancels project constants. A change first runs Check, which tests every
 * highlighted face against the vertex positions the new value would give and collects per-solid
 * lists of plane-breaking and self-intersecting faces. Then either RefuseShapeEdit ends the
 * command, or Commit writes the value, moves every bound coordinate, stores the face flags from
 * those lists, re-derives convexity, triangles and normals, and refills the constants table.
 * Commit indexes Check's lists by solid and face, so both must see the same solids and faces.
 */
#include "model/editing/ConstantEditing.h"

#include <string>
#include <vector>

#include "model/CheckedAccess.h"
#include "model/ControlNames.h"
#include "model/Messages.h"
#include "model/ProjectLifecycle.h"
#include "model/editing/CheckMessage.h"
#include "model/editing/EditHighlights.h"
#include "model/editing/FaceChecks.h"
#include "model/editing/ShapeEditSupport.h"
#include "model/geometry/Normals.h"
#include "model/geometry/Predicates.h"
#include "model/geometry/Triangulation.h"
#include "model/tables/TableFilling.h"
#include "model/tables/TableLayouts.h"
#include "model/tables/UpdateBracket.h"
#include "platform/core/NumberText.h"

namespace {

const char* const kValueEditor = f_Main::fe_KonstansErtek;

// The editor's value as the constant would store it. Compared in single
// precision, so that a value typed again is found although the typed
// number and the stored one differ in their last bits.
float EditorValue(const Host& host) { return CheckedSingle(host.Value(kValueEditor)); }

// A constant other than `skip` has the value.
bool ValueExists(const ProjectState& state, float value, int skip) {
  // Exact comparison of single-precision values. `skip` is -1 when adding, so every constant
  // counts; when changing, it is the edited constant, so keeping its own value is no duplicate.
  bool found = false;
  for (std::size_t c = 0; c < state.KonstansErtekek.size(); ++c)
    if (static_cast<int>(c) != skip && state.KonstansErtekek[c] == value) found = true;
  return found;
}

// What the checks found, with one list of plane-breaking and one of
// self-intersecting faces per solid.
struct Findings {
  CheckFailures Failures;
  std::vector<std::vector<int>> PlaneBreaking;
  std::vector<std::vector<int>> SelfIntersecting;
};

Findings Check(ProjectState& state, float value) {
  // Built with the candidate value, so the checks see the positions the change would give.
  const EditedVertexReader reader(state, value);
  const int solids = SolidCount(state);
  const auto facesOf = [&](int s) -> const std::vector<tLap>& {
    return state.Alakzatok[static_cast<std::size_t>(s)].Lapok;
  };
  Findings found;
  CheckFailures& failed = found.Failures;

  failed.Duplicate = ValueExists(state, value, state.SzerkKonstans);

  for (int s = 0; s < solids; ++s) {
    // A list is added for every solid, even one without such a face, so Commit can index the lists
    // by solid.
    std::vector<int>& list = found.PlaneBreaking.emplace_back();
    for (std::size_t f = 0; f < facesOf(s).size(); ++f) {
      const tLap& face = facesOf(s)[f];
      // Only faces with more than three vertices are tested, as three points always lie in one
      // plane.
      if (face.Kiemelt && face.Csucsok.size() > 3 && BreaksPlane(state, reader, s, static_cast<int>(f), 0))
        list.push_back(static_cast<int>(f));
    }
    if (!list.empty()) failed.PlaneBreak = true;
  }

  // CrossesItself and HasCollinearVertices get no face index; the face taken into `subject` just
  // before each call is the one they test.
  SubjectFaces subject(state);
  // Coplanar overlap is tested only while this check option is set.
  if (state.KontrollAzonosSik) {
    for (int s = 0; s < solids; ++s) {
      for (std::size_t f = 0; f < facesOf(s).size(); ++f) {
        if (!facesOf(s)[f].Kiemelt) continue;
        subject.Take(facesOf(s)[f]);
        if (OverlapsCoplanarFace(state, reader, s, static_cast<int>(f))) failed.CoplanarOverlap = true;
      }
    }
  }
  for (int s = 0; s < solids; ++s) {
    std::vector<int>& list = found.SelfIntersecting.emplace_back();
    for (std::size_t f = 0; f < facesOf(s).size(); ++f) {
      if (!facesOf(s)[f].Kiemelt || facesOf(s)[f].Csucsok.size() <= 3) continue;
      subject.Take(facesOf(s)[f]);
      if (CrossesItself(state, reader, s)) list.push_back(static_cast<int>(f));
    }
    if (!list.empty()) failed.SelfIntersection = true;
  }
  // Triangles are tested here too, unlike in the self-intersection pass.
  for (int s = 0; s < solids; ++s) {
    for (std::size_t f = 0; f < facesOf(s).size(); ++f) {
      if (!facesOf(s)[f].Kiemelt) continue;
      subject.Take(facesOf(s)[f]);
      if (HasCollinearVertices(state, reader, s)) failed.Collinear = true;
    }
  }
  return found;
}

// Convexity, sign and triangles of a face holding a vertex bound to the
// changed constant. The corner at position 0 is not tested, and only a
// corner turning to the other side (-1 against 0, +1 or 2) makes the face
// concave.
void Reanalyse(ProjectState& state, ITable& faceTable, int s, int f) {
  tLap& face = state.Alakzatok[static_cast<std::size_t>(s)].Lapok[static_cast<std::size_t>(f)];
  const int n = static_cast<int>(face.Csucsok.size());
  const int e = ExtremePosition(state, s, f);
  // r is the turn at the extreme corner e, between its neighbours e-1 and e+1; it gives the face's
  // sign, '+' for 1 or more.
  const int r = FaceOrientation(state, s, f, e - 1, e, e + 1);
  face.Elojel = r >= 1 ? '+' : '-';
  face.Konvex = 1;
  for (int k = 1; k < n; ++k)
    if ((FaceOrientation(state, s, f, k, k + 1, k + 2) == -1) != (r == -1)) face.Konvex = 0;
  // Only the current solid's faces are in the face table, so the faces of other solids update only
  // the model.
  if (s == state.AktAlakzat) faceTable.SetCellText(FaceSignColumn, f, std::string(1, face.Elojel));
  // A convex face keeps no triangles; a concave face flagged self-intersecting keeps its triangle
  // list as it stands.
  if (face.Konvex)
    face.Haromszogek.clear();
  else if (!face.Onmetszo)
    ClipEars(state, s, f, e);
}

void Commit(ProjectState& state, Host& host, const Findings& found, float value) {
  const int k = state.SzerkKonstans;
  const int solids = SolidCount(state);
  // The stored value changes first; at() throws on a bad index before anything is written.
  state.KonstansErtekek.at(static_cast<std::size_t>(k)) = value;

  for (int s = 0; s < solids; ++s) {
    for (tCsucs& v : state.Alakzatok[static_cast<std::size_t>(s)].Csucsok) {
      // A '-' binding holds the negated value, e.g. value 2 gives -2.
      if (v.KonstansX == k) v.X = v.ElojelX == '+' ? value : value * -1.0f;
      if (v.KonstansY == k) v.Y = v.ElojelY == '+' ? value : value * -1.0f;
      if (v.KonstansZ == k) v.Z = v.ElojelZ == '+' ? value : value * -1.0f;
    }
  }
  for (int s = 0; s < solids; ++s) {
    std::vector<tLap>& faces = state.Alakzatok[static_cast<std::size_t>(s)].Lapok;
    for (std::size_t f = 0; f < faces.size(); ++f) {
      if (!faces[f].Kiemelt) continue;
      // Only highlighted faces were checked, so only their flags are rewritten from the findings.
      faces[f].Onmetszo = Holds(found.SelfIntersecting[static_cast<std::size_t>(s)], static_cast<int>(f)) ? 1 : 0;
      faces[f].NemSik = Holds(found.PlaneBreaking[static_cast<std::size_t>(s)], static_cast<int>(f)) ? 1 : 0;
    }
  }
  {
    ITable& faceTable = host.Table(FacesTable.Control);
    // Reanalyse writes sign cells through this table while the bracket lasts; its scope ends at
    // the closing brace.
    UpdateBracket faceRows(faceTable);
    for (int s = 0; s < solids; ++s) {
      const tAlakzat& solid = state.Alakzatok[static_cast<std::size_t>(s)];
      for (std::size_t f = 0; f < solid.Lapok.size(); ++f)
        if (HoldsVertexBoundTo(solid, solid.Lapok[f], k)) Reanalyse(state, faceTable, s, static_cast<int>(f));
    }
  }
  for (int s = 0; s < solids; ++s) {
    tAlakzat& solid = state.Alakzatok[static_cast<std::size_t>(s)];
    for (std::size_t f = 0; f < solid.Lapok.size(); ++f)
      if (solid.Lapok[f].Kiemelt) SetEditedFaceNormals(state, s, static_cast<int>(f));
    std::vector<std::int32_t> bound;
    for (std::size_t v = 0; v < solid.Csucsok.size(); ++v)
      if (BoundToConstant(solid.Csucsok[v], k)) bound.push_back(static_cast<std::int32_t>(v) + 1);
    VertexNormalsOf(state, s, bound);
  }
  for (int s = 0; s < solids; ++s)
    ClearFaceHighlights(state.Alakzatok[static_cast<std::size_t>(s)]);

  ITable& table = host.Table(ConstantsTable.Control);
  // The row is read before the refill below and set back and selected after it.
  const int row = table.CurrentRow();
  state.KonstansSzerkesztes = false;
  state.SzerkKonstans = -1;
  Modositas(state, host);
  host.SzerkesztoMezokTorlese();
  host.SzerkesztesZarolas();
  KonstansAdatokBetoltese(state, host);
  host.Repaint();
  host.SetFocus(ConstantsTable.Control);
  table.SetCurrentRow(row);
  table.SetRowSelected(row, true);
}

}  // namespace

void UjKonstansFelvetele(ProjectState& state, Host& host) {
  const std::string letter = host.Text(f_Main::cb_Konstans);
  // Only a capital first letter counts; an empty text or any other first character ends the
  // command with the add still pending.
  if (letter.empty() || letter[0] < 'A' || letter[0] > 'Z') {
    ShowOkMessage(host, "The Letter of the Constant is not Selected!", "Missing Data", MsgDlgType::Warning);
    return;
  }
  const float value = EditorValue(host);
  if (ValueExists(state, value, -1)) {
    ShowOkMessage(host, "This is an Existing Constant Value!", "Existing Data", MsgDlgType::Warning);
    return;
  }
  // The letters, the values and the letter set grow together; RemoveConstant refuses lists of
  // different sizes.
  state.KonstansBetuk.push_back(letter[0]);
  state.KonstansErtekek.push_back(value);
  state.KonstansBetuHalmaz.set(static_cast<unsigned char>(letter[0]));

  KonstansAdatokBetoltese(state, host);
  host.SzerkesztoMezokTorlese();
  state.KonstansFelvetel = false;
  Modositas(state, host);
  host.SzerkesztesZarolas();
  host.SetFocus(ConstantsTable.Control);
  ITable& table = host.Table(ConstantsTable.Control);
  table.SetCurrentRow(table.RowCount() - 1);
}

void KonstansModositasa(ProjectState& state, Host& host) {
  // Only the bounds check of at() matters here: a bad SzerkKonstans throws before any check or
  // change.
  state.KonstansErtekek.at(static_cast<std::size_t>(state.SzerkKonstans));
  const float value = EditorValue(host);
  const Findings found = Check(state, value);
  // RefuseShapeEdit does not return, so Commit runs only for an accepted value.
  if (RefusesEdit(state, found.Failures)) RefuseShapeEdit(host, ShapeEditor::ConstantModify, state, found.Failures);
  Commit(state, host, found, value);
}

void KonstansSzerkesztesMegszakitasa(ProjectState& state, Host& host) {
  ITable& table = host.Table(ConstantsTable.Control);
  const int row = table.CurrentRow();
  // A pending add resets the new-entry row's letter and value cells to '?'.
  if (state.KonstansFelvetel) {
    state.KonstansFelvetel = false;
    table.SetCellText(1, row, "?");
    table.SetCellText(2, row, "?");
  } else if (state.KonstansSzerkesztes) {
    const std::size_t k = static_cast<std::size_t>(state.SzerkKonstans);
    table.SetCellText(1, row, std::string(1, state.KonstansBetuk.at(k)));
    // The stored letter and value go back into the row, the value with six decimals.
    table.SetCellText(2, row, FormatFixedLocal(state.KonstansErtekek.at(k), 6));
    // The face highlights are cleared as the change is dropped.
    for (int s = 0; s < SolidCount(state); ++s)
      ClearFaceHighlights(state.Alakzatok[static_cast<std::size_t>(s)]);
    state.SzerkKonstans = -1;
    state.KonstansSzerkesztes = false;
  }
  host.SzerkesztoMezokTorlese();
  host.SzerkesztesZarolas();
  host.MenukEngedelyezese();
  host.SetFocus(ConstantsTable.Control);
}
