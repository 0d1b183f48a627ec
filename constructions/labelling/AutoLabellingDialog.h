#pragma once
#include <QWidget>

#include "controls/forms/FormControls.h"
#include "constructions/ConstructionDialog.h"
#include "controls/groupbox/GroupBox.h"
#include "model/Host.h"
#include "model/ProjectState.h"

// Tools > Automatic Labelling: letter labels for the vertices, edges and
// faces of the current solid or of every solid. OK labels and closes. Run
// modally; it releases itself after closing.
class Tf_AutoCimkezes : public ConstructionDialog {
 public:
  Tf_AutoCimkezes(ProjectState& state, Host& host, QWidget* parent = nullptr);

  TVcgGroupBox* gb_AutoCimkezes;
  TVcXPCheckbox* cb_CsucsCimkezes;
  TVcXPCheckbox* cb_ElCimkezes;
  TVcXPCheckbox* cb_LapCimkezes;
  TVcXPCheckbox* cb_OsszesCimkezes;
  TVcXPButton* b_Cimkezes;
  TVcXPButton* b_Bezaras;

 private:
  void b_CimkezesClick();

  ProjectState& state_;
  Host& host_;
};
