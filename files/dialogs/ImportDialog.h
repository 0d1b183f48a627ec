#pragma once
#include <QDialog>
#include <QProgressBar>
#include <QStatusBar>
#include <QWidget>

#include "controls/edits/FilenameEdit.h"
#include "controls/groupbox/GroupBox.h"
#include "controls/label/Label.h"
#include "controls/buttons/OfficeColorButton.h"
#include "controls/xp/XPButton.h"
#include "controls/xp/XPCheckbox.h"
#include "files/dialogs/PreviewEdit.h"
#include "files/import/ImportModes.h"
#include "files/import/ImportSetup.h"
#include "controls/flat/SpinEdit.h"
#include "model/Host.h"
#include "model/ProjectState.h"

// What the import dialog takes from the settings dialog: the sizes it starts
// with and the colours its colour buttons start with and go back to.
struct ImportDefaults {
  double CsucsMeret = 0;   // point size
  double ElVastagsag = 0;  // edge width
  TColor CsucsSzin = 0;
  TColor ElSzin = 0;
  TColor LapSzin = 0;
};

// The import dialog, in the VRML 1.0 or the Vexor Text mode: the chosen file
// is previewed (the VRML reader reads the preview, edits included), the
// options are collected and Processing reads the file into the project as
// new solids. The import reaches the gauge, the status bar, the Processing
// button and the plane check through the Host as "f_Import.<name>".
class Tf_Import : public QDialog {
 public:
  Tf_Import(ProjectState& state, Host& host, ImportMode mode, const ImportDefaults& defaults,
            QWidget* parent = nullptr);

  // The options as the import reads them: each control read once, the
  // preview's text seen in place (it stays unchanged while the import runs,
  // which lets no keys or clicks through).
  ImportOptions Options() const;

  TVcgGroupBox* gb_ImportFajl;
  TVcLabel* l_Fajl;
  TVcFilenameEdit* fe_File;
  TPreviewEdit* re_Forras;
  TVcgGroupBox* gb_Feldolgozas;
  TVcLabel* l_CsucsMeret;
  TflFlatFloatSpinEdit* se_CsucsMeret;
  TVcLabel* l_ElVastagsag;
  TflFlatFloatSpinEdit* se_ElVastagsag;
  TVcLabel* l_Nyujtas;
  TflFlatFloatSpinEdit* se_Nyujtas;
  TVcLabel* l_X;
  TVcLabel* l_CsucsSzin;
  TVcOfficeColorButton* cb_CsucsSzin;
  TVcLabel* l_ElSzin;
  TVcOfficeColorButton* cb_ElSzin;
  TVcLabel* l_LapSzin;
  TVcOfficeColorButton* cb_LapSzin;
  TVcXPCheckbox* cb_KoordRendszer;
  TVcXPCheckbox* cb_Siktores;
  TVcXPCheckbox* cb_HatterSzin;
  QProgressBar* g_Szazalek;
  TVcXPButton* b_Feldolgoz;
  TVcXPButton* b_Bezar;
  QStatusBar* sb_Info;

 private:
  void fe_FileBeforeDialog();
  void fe_FileChange();
  void b_FeldolgozClick();

  ProjectState& state_;
  Host& host_;
  ImportDefaults defaults_;
};

// The main window's two Import commands: the dialog made anew in its mode
// and shown modally; it frees itself when closed.
void RunImportDialog(ProjectState& state, Host& host, ImportMode mode, const ImportDefaults& defaults,
                     QWidget* parent);
