/*
 * Builds and drives the modeless dialog that appends a vertex on the line through two ends, A and
 * B, at a given ratio. Each end is either a vertex number of the current solid, which fills and
 * locks its three coordinate edits, or 0 with typed coordinates. Any change to an end's number or
 * coordinates reruns UpdateInsertEnabled, which reads both ends through Coordinates and enables
 * Insert only when both resolve and differ. Insert checks that rule again, passes both ends as
 * LineEnd values with the ratio and colour to InsertVertexOnLine, and then resets both numbers and
 * the ratio to 0. The constructor sets KulsoCsucsNyitva and FormClose clears it.
 */
#include "constructions/vertexonline/VertexOnLineDialog.h"

#include "controls/groupbox/FormGroupBox.h"
#include "model/CheckedAccess.h"
#include "model/ControlNames.h"
#include "model/editing/DeleteCommands.h"
#include "platform/CommandWrapper.h"
#include "platform/core/NumberText.h"

namespace {

constexpr int kHelpContext = 74;
constexpr double kMaxCoordinateEdit = 10000;
constexpr double kMaxRatio = 1000;

// The vertex a number names in the current solid; none for 0, for a text
// that is no whole number and for a number past the current solid's vertices
// (the solid may have changed since the dialog opened).
const tCsucs* NumberedVertex(const ProjectState& state, const TflFlatSpinEdit& number) {
  // A text that is not a whole number gives an empty optional here, so it takes the same null path
  // as 0.
  const auto n = TryParseInteger(number.text().toStdString());
  if (!n || *n < 1 || !HasCurrentSolid(state)) return nullptr;
  const auto& vertices = state.Current().Csucsok;
  // Numbers count from 1: with 5 vertices, 3 gives vertices[2] and 6 gives nullptr.
  return static_cast<std::size_t>(*n) <= vertices.size() ? &vertices[static_cast<std::size_t>(*n - 1)] : nullptr;
}

}  // namespace

Tf_KulsoCsucs::Tf_KulsoCsucs(ProjectState& state, Host& host, QWidget* parent)
    : ConstructionDialog(parent, "f_KulsoCsucs", "Insert Vertex", QSize(380, 272), kHelpContext, true),
      state_(state),
      host_(host) {
  gb_KulsoCsucs = MakeFormGroupBox(this, "gb_KulsoCsucs", QRect(8, 8, 364, 204), " Insert Outside Vertex ");
  QWidget* g = gb_KulsoCsucs;
  const char* const aNames[] = {"fe_AX", "fe_AY", "fe_AZ"};
  const char* const bNames[] = {"fe_BX", "fe_BY", "fe_BZ"};
  // Both ends share one layout, A starting at y 20 and B at y 80, 60 pixels apart.
  BuildEnd(g, 20, "Vertex \"A\":", "se_A", aNames, se_A, a_);
  BuildEnd(g, 80, "Vertex \"B\":", "se_B", bNames, se_B, b_);
  // The named fields point at the same edits as a_ and b_, so either name reaches a given edit.
  fe_AX = a_[0], fe_AY = a_[1], fe_AZ = a_[2];
  fe_BX = b_[0], fe_BY = b_[1], fe_BZ = b_[2];
  auto* ratioCaption =
      PlaceCaption(g, QRect(12, 140, 250, 30), "Distance of the 3rd Vertex from 'A' in the Ratio of 'AB':");
  ratioCaption->setWordWrap(true);
  fe_Arany = PlaceNumber<TflFlatFloatEdit>(g, "fe_Arany", QRect(270, 142, 82, 22), {-kMaxRatio, kMaxRatio, 0, 2, 0});
  PlaceCaption(g, QRect(12, 178, 90, 16), "Point Color:");
  // The colour starts as the current solid's base vertex colour, or the project's default vertex
  // colour when there is no solid.
  const TColor color = HasCurrentSolid(state) ? state.Current().AlapCsucsSzin : state.CsucsSzin;
  cb_CsucsSzin = PlaceColorButton(g, "cb_CsucsSzin", QRect(104, 174, 60, 22), color, DragBar::Hidden);

  // Enter inserts (in the ratio edit too) while Insert is enabled; Esc closes.
  std::tie(b_Beszuras, b_Bezaras, sb_KulsoCsucs) =
      AddFoot({.Top = 220, .Command = {"b_Beszuras", "Insert", "Insert Vertex"}, .StatusBar = "sb_KulsoCsucs"});

  SetStatusText(se_A, "Specify the Index of the 1st Vertex!");
  SetStatusText(se_B, "Specify the Index of the 2nd Vertex!");
  SetStatusText(fe_AX, "Specify the X Coordinate of the 1st Vertex!");
  SetStatusText(fe_AY, "Specify the Y Coordinate of the 1st Vertex!");
  SetStatusText(fe_AZ, "Specify the Z Coordinate of the 1st Vertex!");
  SetStatusText(fe_BX, "Specify the X Coordinate of the 2nd Vertex!");
  SetStatusText(fe_BY, "Specify the Y Coordinate of the 2nd Vertex!");
  SetStatusText(fe_BZ, "Specify the Z Coordinate of the 2nd Vertex!");
  SetStatusText(fe_Arany, "Specify the Ratio of the Distance to the Vertex!");

  state.KulsoCsucsNyitva = true;
  BindHandlers();
  // Runs last, once every control exists, so Insert starts in whatever state the rule gives for
  // the initial contents.
  UpdateInsertEnabled();
}

void Tf_KulsoCsucs::BuildEnd(QWidget* group, int y, const char* caption, const char* spinName,
                             const char* const names[3], TflFlatSpinEdit*& number, CoordinateEdits& coordinates) {
  // The bound is the current solid's vertex count when the dialog opens.
  const int vertexCount = HasCurrentSolid(state_) ? static_cast<int>(state_.Current().Csucsok.size()) : 0;
  PlaceCaption(group, QRect(12, y + 4, 84, 16), caption);
  number = PlaceNumber<TflFlatSpinEdit>(group, spinName, QRect(100, y, 70, 22),
                                        {0, static_cast<double>(vertexCount), 1, 0, 0});
  const char* axes[] = {"X=", "Y=", "Z="};
  for (int i = 0; i < 3; ++i) {
    // The columns sit at x 12, 128 and 244 for X, Y and Z, and each edit lies 20 pixels right of
    // its caption.
    const int x = 12 + 116 * i;
    PlaceCaption(group, QRect(x, y + 34, 20, 16), axes[i]);
    coordinates[static_cast<std::size_t>(i)] =
        PlaceNumber<TflFlatFloatEdit>(group, names[i], QRect(x + 20, y + 30, 86, 22), {-kMaxCoordinateEdit, kMaxCoordinateEdit, 0, 6, 0});
  }
}

void Tf_KulsoCsucs::BindHandlers() {
  se_A->OnChange = Handler([this] { EndpointChange(*se_A, a_); });
  se_B->OnChange = Handler([this] { EndpointChange(*se_B, b_); });
  for (const CoordinateEdits* edits : {&a_, &b_})
    for (TflFlatFloatEdit* e : *edits) e->OnChange = Handler([this] { UpdateInsertEnabled(); });
  ClickTakesOptionsColor(*cb_CsucsSzin, host_, f_Beallitas::cb_CsucsSzin);
  b_Beszuras->OnClick = Handler([this] { b_BeszurasClick(); });
}

void Tf_KulsoCsucs::EndpointChange(TflFlatSpinEdit& number, const CoordinateEdits& coordinates) {
  const auto n = TryParseInteger(number.text().toStdString());
  // Any nonzero integer locks the edits, even one naming no vertex. With 12 typed in a solid of 8
  // vertices, the edits show 0, 0, 0, stay locked, and Coordinates then returns nullopt, so Insert
  // stays off.
  const bool numbered = n && *n != 0;
  const tCsucs* vertex = NumberedVertex(state_, number);
  const float values[] = {vertex ? vertex->X : 0, vertex ? vertex->Y : 0, vertex ? vertex->Z : 0};
  for (std::size_t i = 0; i < 3; ++i) {
    coordinates[i]->SetValue(values[i]);
    coordinates[i]->setEnabled(!numbered);
  }
  UpdateInsertEnabled();
}

std::optional<std::array<float, 3>> Tf_KulsoCsucs::Coordinates(const TflFlatSpinEdit& number,
                                                               const CoordinateEdits& coordinates) const {
  const auto n = TryParseInteger(number.text().toStdString());
  // This is the same numbered test EndpointChange uses, so the lock and the enable rule agree on
  // which source an end comes from.
  if (n && *n != 0) {
    const tCsucs* vertex = NumberedVertex(state_, number);
    if (!vertex) return std::nullopt;
    return std::array<float, 3>{vertex->X, vertex->Y, vertex->Z};
  }
  std::array<float, 3> k{};
  for (std::size_t i = 0; i < 3; ++i) {
    // An empty or non-numeric coordinate text yields nullopt here, which keeps Insert disabled.
    const auto v = TryParseNumber(coordinates[i]->text().toStdString());
    if (!v) return std::nullopt;
    k[i] = static_cast<float>(*v);
  }
  return k;
}

LineEnd Tf_KulsoCsucs::Endpoint(const TflFlatSpinEdit& number, const CoordinateEdits& coordinates) const {
  LineEnd p;
  const auto n = TryParseInteger(number.text().toStdString());
  // An unparsable number counts as 0, meaning typed coordinates. A numbered end carries only its
  // number, and its coordinates are left unset.
  p.VertexNumber = n.value_or(0);
  if (p.VertexNumber == 0) {
    for (std::size_t i = 0; i < 3; ++i) p.Coordinates[i] = static_cast<float>(coordinates[i]->CheckedValue());
  }
  return p;
}

void Tf_KulsoCsucs::UpdateInsertEnabled() {
  const auto a = Coordinates(*se_A, a_);
  const auto b = Coordinates(*se_B, b_);
  // The three floats are compared exactly, so identical ends, which define no line, leave Insert
  // disabled.
  b_Beszuras->setEnabled(a && b && *a != *b);
}

void Tf_KulsoCsucs::b_BeszurasClick() {
  // A new vertex would refill the tables and reset the editors of the
  // element edit under way.
  if (EditPending(state_)) return;
  // The main window may have moved a numbered end since the rule last ran.
  UpdateInsertEnabled();
  // This returns when the recheck finds either end unresolved or both ends equal.
  if (!b_Beszuras->isEnabled()) return;
  const double ratio = fe_Arany->CheckedValue();
  InsertVertexOnLine(state_, host_, Endpoint(*se_A, a_), Endpoint(*se_B, b_), static_cast<float>(ratio),
                     cb_CsucsSzin->SelectedColor());
  // After each insertion, both ends go back to 0 and the ratio to 0.
  se_A->SetValue(0);
  se_B->SetValue(0);
  fe_Arany->SetValue(0);
}

// Clears the open flag that the constructor set.
void Tf_KulsoCsucs::FormClose() { state_.KulsoCsucsNyitva = false; }
