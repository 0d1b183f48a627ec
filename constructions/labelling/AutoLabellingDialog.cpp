/*
 * Builds the automatic labelling dialog: a group with four check boxes (vertices, edges and faces
 * checked, all solids not) and a footer whose command button starts labelling. The click gathers
 * the boxes into an AutoLabellingChoice, passes it with the project and host to AutoLabel, then
 * closes the dialog.
 */
#include "constructions/labelling/AutoLabellingDialog.h"

#include "constructions/core/labelling/AutoLabelling.h"
#include "controls/groupbox/FormGroupBox.h"
#include "platform/CommandWrapper.h"

Tf_AutoCimkezes::Tf_AutoCimkezes(ProjectState& state, Host& host, QWidget* parent)
    : ConstructionDialog(parent, "f_AutoCimkezes", "Automatic Labelling", QSize(260, 170), 0, false),
      state_(state),
      host_(host) {
  gb_AutoCimkezes = MakeFormGroupBox(this, "gb_AutoCimkezes", QRect(8, 8, 244, 120), " Automatic Labelling ");
  QWidget* g = gb_AutoCimkezes;
  cb_CsucsCimkezes = PlaceCheckBox(g, "cb_CsucsCimkezes", QRect(16, 24, 212, 17), "Label Vertices", true);
  cb_ElCimkezes = PlaceCheckBox(g, "cb_ElCimkezes", QRect(16, 48, 212, 17), "Label Edges", true);
  cb_LapCimkezes = PlaceCheckBox(g, "cb_LapCimkezes", QRect(16, 72, 212, 17), "Label Faces", true);
  cb_OsszesCimkezes = PlaceCheckBox(g, "cb_OsszesCimkezes", QRect(16, 96, 212, 17), "Label All Solids", false);
  // AddFoot hands back the command button, the close button and a status bar; no status bar is
  // named here, so the third slot is dropped.
  std::tie(b_Cimkezes, b_Bezaras, std::ignore) =
      AddFoot({.Top = 137, .Command = {"b_Cimkezes", "OK", "Start Labelling"}});
  b_Cimkezes->OnClick = Handler([this] { b_CimkezesClick(); });
}

void Tf_AutoCimkezes::b_CimkezesClick() {
  AutoLabellingChoice choice;
  choice.Vertices = cb_CsucsCimkezes->Checked();
  choice.Edges = cb_ElCimkezes->Checked();
  choice.Faces = cb_LapCimkezes->Checked();
  choice.AllSolids = cb_OsszesCimkezes->Checked();
  AutoLabel(state_, host_, choice);
  close();
}
