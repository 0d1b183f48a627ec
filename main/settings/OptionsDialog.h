#pragma once
#include <QShowEvent>

#include <string>

#include "controls/extension/ExForm.h"
#include "main/settings/OptionsControls.h"
#include "main/settings/core/MainWindowSettings.h"
#include "model/Host.h"
#include "model/ProjectState.h"

class TVcDirectoryEdit;
class TVcPageControl;
class TVcXPButton;

// The Options dialog "Options" (form f_Beallitas): six pages of settings,
// "Show Hints" and OK, Cancel and Apply. Its controls are the live settings
// the rest of the program reads; it is made once at start-up and lives to
// the end, hidden between uses.
class Tf_Beallitas : public TVcForm {
 public:
  // Builds the controls with the values a first run stores. `settingsFile`
  // is where the loader and the writer keep the settings.
  Tf_Beallitas(ProjectState& state, Host& host, MainWindowSettings& window, std::string settingsFile,
               QWidget* parent = nullptr);

  // The creation handler, run by start-up once the Host can reach the
  // dialog by name: the loader with the start-up-only steps.
  void FormCreate();
  // The writer; also run by the main window's close before its question.
  void BeallitasokMentese();
  // Tools > Options: shown modally on its first page.
  void Execute();

  OptionsControls& Controls() { return controls_; }
  // How many families "Font Family:" lists (for MainWindowSettings).
  int FontFamilyCount() const;
  const std::string& SettingsFile() const { return settingsFile_; }

  // Handlers.
  void b_OKClick();
  void b_AlkalmazClick();
  void b_MegseClick();
  // Any change of a setting while the dialog shows enables Apply.
  void cb_HatterSzinColorChange();
  // A "Use ... Color" box: its label colour button is usable exactly while
  // the box is clear.
  void UseColorClick(const char* box, const char* colorButton);
  // Before a folder edit's browser opens: it starts in the edit's folder
  // when that exists; otherwise the edit is emptied and it starts in the
  // user's documents folder (else home).
  void DirectoryButtonClick(TVcDirectoryEdit& edit, QString& startFolder);

 protected:
  // Apply is disabled each time the dialog is shown, not at each
  // activation, which also follows the folder browser's closing.
  void showEvent(QShowEvent* event) override;

 private:
  void BuildDisplayPage(QWidget* page);
  void BuildLabellingPage(QWidget* page);
  void BuildNewProjectPage(QWidget* page);
  void BuildDirectoriesPage(QWidget* page);
  void BuildCameraPage(QWidget* page);
  void BuildLightsPage(QWidget* page);
  void ConnectChanges();
  void WriteAndApply();

  ProjectState& state_;
  Host& host_;
  MainWindowSettings& window_;
  std::string settingsFile_;
  OptionsControls controls_{*this};
  TVcPageControl* pc_Beallitasok;
  TVcXPButton* b_OK;
  TVcXPButton* b_Megse;
  TVcXPButton* b_Alkalmaz;
};
