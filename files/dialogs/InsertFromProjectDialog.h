#pragma once
#include <QDialog>
#include <QString>
#include <QWidget>

#include <string>

#include "controls/lists/CheckListBox.h"
#include "controls/edits/FilenameEdit.h"
#include "controls/groupbox/GroupBox.h"
#include "controls/label/Label.h"
#include "controls/xp/XPButton.h"
#include "files/project/ProjectInsert.h"
#include "model/Host.h"
#include "model/ProjectState.h"

// "Insert Solid from External Project File": the solids of a chosen project
// file are listed, all ticked; Insert copies the ticked ones into the open
// project. Insert is enabled only by the user's ticks.
class Tf_AlakzatProjectbol : public QDialog {
 public:
  Tf_AlakzatProjectbol(ProjectState& state, Host& host, QWidget* parent = nullptr);

  TVcgGroupBox* gb_ProjectBeszuras;
  TVcLabel* l_ProjectFajl;
  TVcFilenameEdit* fe_ProjectFajl;
  TVcLabel* l_Alakzatok;
  TVcCheckListBox* clb_Alakzatok;
  TVcXPButton* b_Beszuras;
  TVcXPButton* b_Bezaras;

 private:
  void fe_ProjectFajlBeforeDialog();
  void fe_ProjectFajlChange();
  void clb_AlakzatokClickCheck();
  void b_BeszurasClick();

  ProjectState& state_;
  Host& host_;
  ExternalProject external_;
  // The file whose solids the list holds, without its folder: the edit's
  // text may name another file by now (typed, or one that could not be read).
  std::string sourceName_;
};

// The main window's Insert Solid from External Project command: the dialog
// made anew and shown modally; it frees itself when closed.
void RunInsertFromProjectDialog(ProjectState& state, Host& host, QWidget* parent);
