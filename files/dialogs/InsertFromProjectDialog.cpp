/*
 * Inserts solids from another project file into the current project. Choosing an existing project
 * file loads its solid list into the check list. The loaded project is kept in external_ and its
 * file name in sourceName_ until Insert uses them. Ticking items enables Insert. Insert copies the
 * ticked solids into the current project, clears the ticks, marks the project modified and
 * repaints.
 */
#include "files/dialogs/InsertFromProjectDialog.h"

#include <vector>

#include "controls/forms/FormControls.h"
#include "controls/groupbox/FormGroupBox.h"
#include "controls/lists/CheckListItems.h"
#include "model/BusyCursor.h"
#include "model/ProjectLifecycle.h"
#include "platform/CommandWrapper.h"
#include "platform/core/Paths.h"
#include "platform/core/UserFolders.h"

Tf_AlakzatProjectbol::Tf_AlakzatProjectbol(ProjectState& state, Host& host, QWidget* parent)
    : QDialog(parent), state_(state), host_(host) {
  // The client size is 304 by 261, and the help context is 74.
  SetUpDialog(*this, "f_AlakzatProjectbol", "Insert Solid from External Project File", {304, 261}, 74);

  gb_ProjectBeszuras = MakeFormGroupBox(this, "gb_ProjectBeszuras", {8, 4, 288, 216}, "Project File ");
  l_ProjectFajl = PlaceLabel(gb_ProjectBeszuras, "l_ProjectFajl", {12, 22}, "Project File:");
  fe_ProjectFajl = Place<TVcFilenameEdit>(gb_ProjectBeszuras, "fe_ProjectFajl", {12, 38, 264, 21});
  fe_ProjectFajl->SetDefaultExt("*.vxr");
  fe_ProjectFajl->SetDialogTitle("Open Source Project");
  fe_ProjectFajl->SetFilter("Vexor Project File (*.vxr)|*.vxr");
  fe_ProjectFajl->SetHint("Loaded Project File");
  fe_ProjectFajl->SetButtonHint("Open Project File");
  l_Alakzatok = PlaceLabel(gb_ProjectBeszuras, "l_Alakzatok", {12, 66}, "Solids:");
  clb_Alakzatok = Place<TVcCheckListBox>(gb_ProjectBeszuras, "clb_Alakzatok", {12, 82, 264, 122});
  clb_Alakzatok->SetHint("Solids of the Loaded Project File");
  b_Beszuras = PlaceButton(this, "b_Beszuras", {140, 228, 75, 25}, "Insert", "Insert Selected Solid(s)");
  // Insert stays disabled until clb_AlakzatokClickCheck finds at least one ticked item.
  b_Beszuras->setEnabled(false);
  b_Bezaras = PlaceButton(this, "b_Bezaras", {221, 228, 75, 25}, "Close", "Close Window");
  b_Beszuras->SetDefault(true);
  b_Bezaras->SetCancel(true);

  fe_ProjectFajl->OnBeforeDialog = [this](QObject*, QString&, bool&) { fe_ProjectFajlBeforeDialog(); };
  fe_ProjectFajl->OnChange = [this](QObject*) { fe_ProjectFajlChange(); };
  clb_Alakzatok->OnClickCheck = [this](QObject*) { clb_AlakzatokClickCheck(); };
  b_Beszuras->OnClick = [this](QObject*) { b_BeszurasClick(); };
  b_Bezaras->OnClick = [this](QObject*) { close(); };
}

void Tf_AlakzatProjectbol::fe_ProjectFajlBeforeDialog() {
  // The folder stored by the last chosen project file is where the file dialog starts.
  const std::string& dir = state_.ProjectMegnyitasDir;
  fe_ProjectFajl->SetInitialDir(QString::fromStdString(StartFolder(dir)));
}

void Tf_AlakzatProjectbol::fe_ProjectFajlChange() {
  RunCommand([this] {
    const std::string fileName = fe_ProjectFajl->FileName().toStdString();
    // The text changes with every key typed: only a whole name of a file reads.
    if (!FileExists(fileName)) return;
    {
      // The busy cursor is scoped to this block, so it is restored before the list gets the focus.
      BusyCursor busy(host_);
      CheckListItems items(*clb_Alakzatok);
      // sourceName_ changes only on a successful load; after a failed load it still holds the
      // previous file's name.
      if (ProjectAlakzatListaBetoltes(state_, host_, external_, items, fileName))
        sourceName_ = ExtractFileName(fileName);
      // The folder is stored even when the load fails.
      state_.ProjectMegnyitasDir = ExtractFilePath(fileName);
    }
    clb_Alakzatok->setFocus();
  });
}

void Tf_AlakzatProjectbol::clb_AlakzatokClickCheck() {
  int ticked = 0;
  // Three items with one ticked give ticked = 1, which enables Insert.
  for (int i = 0; i < clb_Alakzatok->Count(); ++i) ticked += clb_Alakzatok->Checked(i) ? 1 : 0;
  b_Beszuras->setEnabled(ticked > 0);
}

void Tf_AlakzatProjectbol::b_BeszurasClick() {
  RunCommand([this] {
    std::vector<int> ticked;
    for (int i = 0; i < clb_Alakzatok->Count(); ++i)
      if (clb_Alakzatok->Checked(i)) ticked.push_back(i);
    // A press with nothing ticked changes nothing.
    if (ticked.empty()) return;
    // A prepared run would step the new solids without their set-up.
    host_.AnimacioStop();
    {
      BusyCursor busy(host_);
      AlakzatBeszurasProjectbol(state_, host_, external_, ticked, sourceName_);
      // Insert is not disabled after the ticks are cleared; a further press with nothing ticked
      // returns at the empty check above.
      for (const int i : ticked) clb_Alakzatok->SetChecked(i, false);
    }
    b_Bezaras->SetCaption("Close");
    // The project is marked modified and repainted after the busy cursor has been restored.
    Modositas(state_, host_);
    host_.Repaint();
  });
}

// The dialog frees itself when closed, so the caller keeps no pointer to it.
void RunInsertFromProjectDialog(ProjectState& state, Host& host, QWidget* parent) {
  (new Tf_AlakzatProjectbol(state, host, parent))->exec();
}
