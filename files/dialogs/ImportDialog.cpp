/*
 * Builds the import dialog for a mode. The mode's data supplies the caption, the help context, the
 * file filter, the labels and whether the colour controls are shown. Choosing an existing file
 * loads its preview, stores that mode's last folder and enables Processing. Processing collects
 * the options and passes them to RunImport. The mode is not stored; each handler works it out
 * again from the file edit's filter with ModeOfFilter.
 */
#include "files/dialogs/ImportDialog.h"

#include <QFont>

#include <initializer_list>
#include <string>

#include "controls/forms/FormControls.h"
#include "controls/groupbox/FormGroupBox.h"
#include "files/import/ImportRun.h"
#include "platform/CommandWrapper.h"
#include "platform/core/Paths.h"
#include "platform/core/UserFolders.h"

namespace {

// Monospace families are tried in the order listed, and the TypeWriter hint chooses a fixed-pitch
// fallback when none of them is installed.
QFont PreviewFont() {
  QFont font;
  font.setFamilies({"Courier New", "Liberation Mono", "DejaVu Sans Mono"});
  font.setStyleHint(QFont::TypeWriter);
  return font;
}

}  // namespace

Tf_Import::Tf_Import(ProjectState& state, Host& host, ImportMode mode, const ImportDefaults& defaults,
                     QWidget* parent)
    : QDialog(parent), state_(state), host_(host), defaults_(defaults) {
  const ImportModeData& m = ModeData(mode);
  SetUpDialog(*this, "f_Import", QString::fromUtf8(m.Caption), {568, 464}, m.HelpContext);

  gb_ImportFajl = MakeFormGroupBox(this, "gb_ImportFajl", {8, 4, 552, 252}, " File Import ");
  l_Fajl = PlaceLabel(gb_ImportFajl, "l_Fajl", {12, 22}, QString::fromUtf8(m.l_Fajl));
  fe_File = Place<TVcFilenameEdit>(gb_ImportFajl, "fe_File", {12, 38, 528, 21});
  fe_File->SetFilter(QString::fromUtf8(m.Filter));
  fe_File->SetDialogTitle(QString::fromUtf8(m.DialogTitle));
  fe_File->SetButtonHint("Open Source File");
  re_Forras = Place<TPreviewEdit>(gb_ImportFajl, "re_Forras", {12, 64, 528, 176});
  re_Forras->SetTextFont(PreviewFont());

  gb_Feldolgozas = MakeFormGroupBox(this, "gb_Feldolgozas", {8, 260, 552, 118}, " Processing ");
  l_CsucsMeret = PlaceLabel(gb_Feldolgozas, "l_CsucsMeret", {12, 28}, "Point Size:");
  se_CsucsMeret = PlaceNumber<TflFlatFloatSpinEdit>(gb_Feldolgozas, "se_CsucsMeret", {84, 24, 64, 21},
                                                    {0, 100, 0.1, 2, defaults.CsucsMeret});
  l_ElVastagsag = PlaceLabel(gb_Feldolgozas, "l_ElVastagsag", {172, 28}, "Edge Width:");
  se_ElVastagsag = PlaceNumber<TflFlatFloatSpinEdit>(gb_Feldolgozas, "se_ElVastagsag", {248, 24, 64, 21},
                                                     {0, 100, 0.1, 2, defaults.ElVastagsag});
  l_Nyujtas = PlaceLabel(gb_Feldolgozas, "l_Nyujtas", {336, 28}, "Scale:");
  se_Nyujtas =
      PlaceNumber<TflFlatFloatSpinEdit>(gb_Feldolgozas, "se_Nyujtas", {384, 24, 64, 21}, {0.01, 100, 1.0, 2, 1.0});
  l_X = PlaceLabel(gb_Feldolgozas, "l_X", {454, 28}, "X");
  l_CsucsSzin = PlaceLabel(gb_Feldolgozas, "l_CsucsSzin", {12, 60}, "Vertex Color:");
  cb_CsucsSzin = PlaceColorButton(gb_Feldolgozas, "cb_CsucsSzin", {98, 56, 50, 22}, defaults.CsucsSzin);
  l_ElSzin = PlaceLabel(gb_Feldolgozas, "l_ElSzin", {172, 60}, "Edge Color:");
  cb_ElSzin = PlaceColorButton(gb_Feldolgozas, "cb_ElSzin", {262, 56, 50, 22}, defaults.ElSzin);
  l_LapSzin = PlaceLabel(gb_Feldolgozas, "l_LapSzin", {336, 60}, "Face Color:");
  cb_LapSzin = PlaceColorButton(gb_Feldolgozas, "cb_LapSzin", {412, 56, 50, 22}, defaults.LapSzin);
  cb_KoordRendszer = PlaceCheckBox(gb_Feldolgozas, "cb_KoordRendszer", {12, 90, 110, 17}, "Show Axes", false);
  cb_Siktores = PlaceCheckBox(gb_Feldolgozas, "cb_Siktores", {132, 90, 190, 17}, "Check for \"Plane-Breaking\"", true);
  cb_HatterSzin =
      PlaceCheckBox(gb_Feldolgozas, "cb_HatterSzin", {332, 90, 210, 17}, "Use Loaded Background Color", true);
  // The three colour labels and their buttons are shown or hidden together, as the mode's
  // ColorsShown says.
  for (QWidget* colours : std::initializer_list<QWidget*>{l_CsucsSzin, cb_CsucsSzin, l_ElSzin, cb_ElSzin,
                                                          l_LapSzin, cb_LapSzin})
    colours->setVisible(m.ColorsShown);
  cb_HatterSzin->setVisible(m.BackgroundColorShown);

  g_Szazalek = Place<QProgressBar>(this, "g_Szazalek", {8, 386, 552, 16});
  g_Szazalek->setRange(0, 100);
  g_Szazalek->setValue(0);
  g_Szazalek->setTextVisible(false);
  // fe_FileChange is what enables Processing and gives it the focus once an existing file has been
  // chosen.
  b_Feldolgoz = PlaceButton(this, "b_Feldolgoz", {404, 410, 75, 25}, "Processing");
  b_Bezar = PlaceButton(this, "b_Bezar", {485, 410, 75, 25}, "Close");
  b_Feldolgoz->SetDefault(true);
  b_Bezar->SetCancel(true);
  sb_Info = Place<QStatusBar>(this, "sb_Info", {0, 444, 568, 20});
  sb_Info->setSizeGripEnabled(false);

  // The arguments of the before-dialog event are ignored; only the starting folder is set.
  fe_File->OnBeforeDialog = [this](QObject*, QString&, bool&) { fe_FileBeforeDialog(); };
  fe_File->OnChange = [this](QObject*) { fe_FileChange(); };
  // A click on a colour button's face brings back the settings' colour.
  cb_CsucsSzin->OnClick = [this](QObject*) { cb_CsucsSzin->SetSelectedColor(defaults_.CsucsSzin); };
  cb_ElSzin->OnClick = [this](QObject*) { cb_ElSzin->SetSelectedColor(defaults_.ElSzin); };
  cb_LapSzin->OnClick = [this](QObject*) { cb_LapSzin->SetSelectedColor(defaults_.LapSzin); };
  b_Feldolgoz->OnClick = [this](QObject*) { b_FeldolgozClick(); };
  // Closing frees the dialog, because SetUpDialog set WA_DeleteOnClose.
  b_Bezar->OnClick = [this](QObject*) { close(); };
}

ImportOptions Tf_Import::Options() const {
  ImportOptions options;
  options.fe_File = fe_File->FileName().toStdString();
  // Only in the VRML 1.0 mode does the preview's text go into the options, so edits made in the
  // preview are read; in other modes the field is left unset.
  if (ModeOfFilter(fe_File->Filter().toStdString()) == ImportMode::Vrml1)
    options.re_Forras = re_Forras->Text();
  options.se_Nyujtas = se_Nyujtas->Value();
  options.se_CsucsMeret = se_CsucsMeret->Value();
  options.se_ElVastagsag = se_ElVastagsag->Value();
  options.cb_CsucsSzin = cb_CsucsSzin->SelectedColor();
  options.cb_ElSzin = cb_ElSzin->SelectedColor();
  options.cb_LapSzin = cb_LapSzin->SelectedColor();
  options.cb_KoordRendszer = cb_KoordRendszer->Checked();
  options.cb_HatterSzin = cb_HatterSzin->Checked();
  options.cb_Siktores = cb_Siktores->Checked();
  return options;
}

void Tf_Import::fe_FileBeforeDialog() {
  // LastFolder is a pointer to a string member of ProjectState, so each mode remembers its own
  // folder.
  const std::string& dir = state_.*ModeData(ModeOfFilter(fe_File->Filter().toStdString())).LastFolder;
  fe_File->SetInitialDir(QString::fromStdString(StartFolder(dir)));
}

void Tf_Import::fe_FileChange() {
  RunCommand([this] {
    const std::string fileName = fe_File->FileName().toStdString();
    // The text changes with every key typed: only a whole name of a file reads.
    if (!FileExists(fileName)) return;
    re_Forras->LoadFile(fileName);
    // The folder is stored only for a name that exists, so a partly typed name never changes it.
    state_.*ModeData(ModeOfFilter(fe_File->Filter().toStdString())).LastFolder =
        ExtractFilePath(fileName);
    b_Feldolgoz->setEnabled(true);
    b_Feldolgoz->setFocus();
    // The gauge starts again from zero for the new file.
    g_Szazalek->setValue(0);
  });
}

void Tf_Import::b_FeldolgozClick() {
  RunCommand([this] {
    // The mode comes from the filter, and the options are read at the moment of the click.
    RunImport(state_, host_, ModeOfFilter(fe_File->Filter().toStdString()), Options());
  });
}

// A new dialog is made for each command and run modally; WA_DeleteOnClose frees it after it
// closes, so no pointer to it is kept.
void RunImportDialog(ProjectState& state, Host& host, ImportMode mode, const ImportDefaults& defaults,
                     QWidget* parent) {
  (new Tf_Import(state, host, mode, defaults, parent))->exec();
}
