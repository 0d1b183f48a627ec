/*
 * Lays out the rotational-solid dialog as two columns, captions at kCaptionX and edits at kEditX,
 * then binds its handlers. The colour buttons and size edits start from the project's current
 * look, and the edge and face check boxes switch the controls that only matter for them. On Insert
 * the controls are read into a RevolutionOptions plus the two counts and the radius,
 * ForgastestGeneralas builds the solid, and the dialog closes.
 */
#include "constructions/revolution/RevolutionDialog.h"

#include "constructions/core/revolution/SolidOfRevolution.h"
#include "controls/groupbox/FormGroupBox.h"
#include "model/ControlNames.h"
#include "platform/CommandWrapper.h"

namespace {

// Help context handed to the base dialog for this form.
constexpr int kHelpContext = 75;
// Every caption starts at x 12 and every edit at x 184, 88 pixels wide, so the rows line up
// whatever their caption length.
constexpr int kCaptionX = 12, kEditX = 184, kEditWidth = 88;

}  // namespace

Tf_Forgastest::Tf_Forgastest(ProjectState& state, Host& host, QMenu* stepMenu, QWidget* parent)
    : ConstructionDialog(parent, "f_Forgastest", "Insert Rotational Solid", QSize(300, 352), kHelpContext, false),
      state_(state),
      host_(host) {
  gb_Parameterek = MakeFormGroupBox(this, "gb_Parameterek", QRect(8, 8, 284, 284), " Parameters ");
  QWidget* g = gb_Parameterek;
  PlaceCaption(g, QRect(kCaptionX, 24, 170, 16), "Vertex Count of the Polygon");
  // Limits 3 to 150, step 1, no decimals, starting at 50; the segment count below takes the same
  // form but allows 2.
  se_CsucsSzam = PlaceNumber<TflFlatSpinEdit>(g, "se_CsucsSzam", QRect(kEditX, 20, kEditWidth, 22), {3, 150, 1, 0, 50});
  PlaceCaption(g, QRect(kCaptionX, 52, 170, 16), "Count of Segments:");
  se_ForgSzam = PlaceNumber<TflFlatSpinEdit>(g, "se_ForgSzam", QRect(kEditX, 48, kEditWidth, 22), {2, 150, 1, 0, 50});
  PlaceCaption(g, QRect(kCaptionX, 80, 170, 16), "Radius:");
  // A plain float edit with no step: 0 to 100, two decimals, starting at 3.
  fe_Sugar = PlaceNumber<TflFlatFloatEdit>(g, "fe_Sugar", QRect(kEditX, 76, kEditWidth, 22), {0, 100, 0, 2, 3.0});

  // Both boxes start checked, which matches the edge and face controls starting enabled.
  cb_ElFelvesz = PlaceCheckBox(g, "cb_ElFelvesz", QRect(kCaptionX, 108, 120, 17), "Insert Edges", true);
  cb_LapFelvesz = PlaceCheckBox(g, "cb_LapFelvesz", QRect(144, 108, 120, 17), "Insert Faces", true);
  PlaceCaption(g, QRect(kCaptionX, 138, 170, 16), "Vertex Color:");
  // Each colour button starts on the project's current vertex, edge or face colour.
  cb_CsucsSzin = PlaceColorButton(g, "cb_CsucsSzin", QRect(kEditX, 134, 60, 22), state.CsucsSzin, DragBar::Hidden);
  PlaceCaption(g, QRect(kCaptionX, 166, 170, 16), "Edge Color:");
  cb_ElSzin = PlaceColorButton(g, "cb_ElSzin", QRect(kEditX, 162, 60, 22), state.ElSzin, DragBar::Hidden);
  PlaceCaption(g, QRect(kCaptionX, 194, 170, 16), "Face Color:");
  cb_LapSzin = PlaceColorButton(g, "cb_LapSzin", QRect(kEditX, 190, 60, 22), state.LapSzin, DragBar::Hidden);
  PlaceCaption(g, QRect(kCaptionX, 222, 170, 16), "Point Size:");
  // The size edits step by 0.1 with one decimal and take their step choices from `stepMenu`.
  se_CsucsMeret = PlaceNumber<TflFlatFloatSpinEdit>(g, "se_CsucsMeret", QRect(kEditX, 218, kEditWidth, 22),
                                                    {0, 100, 0.1, 1, state.CsucsMeret}, stepMenu);
  PlaceCaption(g, QRect(kCaptionX, 250, 170, 16), "Edge Width:");
  se_ElVastagsag = PlaceNumber<TflFlatFloatSpinEdit>(g, "se_ElVastagsag", QRect(kEditX, 246, kEditWidth, 22),
                                                     {0, 100, 0.1, 1, state.ElVastagsag}, stepMenu);

  // The footer's status bar is created under the name sb_ForgInfo and kept for the progress
  // messages in b_BeszurasClick.
  std::tie(b_Beszuras, b_Bezaras, sb_ForgInfo) =
      AddFoot({.Top = 300, .Command = {"b_Beszuras", "Insert", "Insert Solid"}, .StatusBar = "sb_ForgInfo"});

  SetStatusText(se_CsucsSzam, "Specify Number of Vertices of the Polygon!");
  SetStatusText(se_ForgSzam, "Specify Number of Segments!");
  SetStatusText(fe_Sugar, "Specify Radius");
  SetStatusText(se_CsucsMeret, "Specify Point Size!");
  SetStatusText(se_ElVastagsag, "Specify Edge Width!");
  BindHandlers();
}

void Tf_Forgastest::BindHandlers() {
  // Edge colour and edge width only matter when edges are inserted, so they follow the edge box;
  // the face box governs only the face colour.
  cb_ElFelvesz->OnClick = Handler([this] {
    cb_ElSzin->setEnabled(cb_ElFelvesz->Checked());
    se_ElVastagsag->setEnabled(cb_ElFelvesz->Checked());
  });
  cb_LapFelvesz->OnClick = Handler([this] { cb_LapSzin->setEnabled(cb_LapFelvesz->Checked()); });
  // A click on a colour button's face takes the colour the Options dialog has for it.
  ClickTakesOptionsColor(*cb_CsucsSzin, host_, f_Beallitas::cb_CsucsSzin);
  ClickTakesOptionsColor(*cb_ElSzin, host_, f_Beallitas::cb_ElSzin);
  ClickTakesOptionsColor(*cb_LapSzin, host_, f_Beallitas::cb_LapSzin);
  b_Beszuras->OnClick = Handler([this] { b_BeszurasClick(); });
}

void Tf_Forgastest::b_BeszurasClick() {
  sb_ForgInfo->showMessage("Calculating...");
  // A text that is not a number ends here with the conversion error.
  const double radius = fe_Sugar->CheckedValue();
  // The options copy the controls as they stand; the two sizes narrow from the spin edits' double
  // to float.
  RevolutionOptions options;
  options.VertexColor = cb_CsucsSzin->SelectedColor();
  options.EdgeColor = cb_ElSzin->SelectedColor();
  options.FaceColor = cb_LapSzin->SelectedColor();
  options.VertexSize = static_cast<float>(se_CsucsMeret->Value());
  options.EdgeWidth = static_cast<float>(se_ElVastagsag->Value());
  options.AddEdges = cb_ElFelvesz->Checked();
  options.AddFaces = cb_LapFelvesz->Checked();
  // The counts pass through CheckedAsInteger; the radius was read before any option was gathered.
  ForgastestGeneralas(state_, host_, se_CsucsSzam->CheckedAsInteger(), se_ForgSzam->CheckedAsInteger(), radius,
                      options);
  // Reached only when the build returns, so "Ready" and the close follow a finished insertion.
  sb_ForgInfo->showMessage("Ready");
  close();
}
