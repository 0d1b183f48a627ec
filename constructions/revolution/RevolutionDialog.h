#pragma once
#include <QMenu>
#include <QStatusBar>
#include <QWidget>

#include "controls/forms/FormControls.h"
#include "constructions/ConstructionDialog.h"
#include "controls/groupbox/GroupBox.h"
#include "model/Host.h"
#include "model/ProjectState.h"

// Insert > Insert Solid of a Rotated Regular Polygon: the polygon's vertex
// count, the count of segments, the radius and the look of the new solid.
// Insert builds it (into the current solid when that has no vertices) and
// closes the dialog; a refused radius keeps it open. Run modally; it
// releases itself after closing.
class Tf_Forgastest : public ConstructionDialog {
 public:
  // `stepMenu` is the main window's step-size menu for the size edits
  // (none in tests).
  Tf_Forgastest(ProjectState& state, Host& host, QMenu* stepMenu = nullptr, QWidget* parent = nullptr);

  TVcgGroupBox* gb_Parameterek;
  TflFlatSpinEdit* se_CsucsSzam;
  TflFlatSpinEdit* se_ForgSzam;
  TflFlatFloatEdit* fe_Sugar;
  TVcXPCheckbox* cb_ElFelvesz;
  TVcXPCheckbox* cb_LapFelvesz;
  TVcOfficeColorButton* cb_CsucsSzin;
  TVcOfficeColorButton* cb_ElSzin;
  TVcOfficeColorButton* cb_LapSzin;
  TflFlatFloatSpinEdit* se_CsucsMeret;
  TflFlatFloatSpinEdit* se_ElVastagsag;
  TVcXPButton* b_Beszuras;
  TVcXPButton* b_Bezaras;
  QStatusBar* sb_ForgInfo;

 private:
  void BindHandlers();
  void b_BeszurasClick();

  ProjectState& state_;
  Host& host_;
};
