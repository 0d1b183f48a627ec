#pragma once
#include <QMenu>
#include <QStatusBar>
#include <QWidget>

#include "controls/forms/FormControls.h"
#include "constructions/ConstructionDialog.h"
#include "controls/flat/FlatComboBox.h"
#include "gridview/view/GridView.h"
#include "model/Host.h"
#include "model/ProjectState.h"
#include "platform/core/RegistryStore.h"

// Animation > Edit Animations: the animation steps of one chosen solid in a
// grid whose last row stands for a new step; steps are added (Enter or a
// double click on that row), modified (on a step row), deleted, moved up
// and down, and the timer interval of the whole animation is set (OK).
//
// Opening it stops the animation. While a step is added or modified
// (`AnimFelvetel`, `AnimModositas`) the main window's edit lock holds; every
// way of closing the dialog ends a pending step and re-evaluates the lock.
// The column widths live in the settings store under "Racsok\Animaciok";
// closing writes them and saves the store. Run modally; it releases itself
// after closing. The Host finds its controls by their unprefixed names.
class Tf_Animacio : public ConstructionDialog {
 public:
  // `stepMenu` is the main window's step-size menu pm_Lepeskoz for the
  // number edits of a step (none in tests).
  Tf_Animacio(ProjectState& state, Host& host, RegistryStore& registry, QMenu* stepMenu = nullptr,
              QWidget* parent = nullptr);

  // The solid whose steps are listed.
  int AnimAlakzat() const { return listedSolid_; }

  TflFlatComboBox* cb_AlakzatLista;
  TGridView* sg_Animaciok;
  TVcXPButton* tb_AnimFel;
  TVcXPButton* tb_AnimLe;
  TflFlatComboBox* cb_Transzformacio;
  TflFlatComboBox* cb_Mozgas;
  TflFlatFloatSpinEdit* se_KezdoErtek;
  TflFlatFloatSpinEdit* se_VegErtek;
  TflFlatFloatSpinEdit* se_LepesKoz;
  TflFlatSpinEdit* se_SzunetElotte;
  TflFlatSpinEdit* se_SzunetUtana;
  TVcXPButton* b_MozgasRogzites;
  TVcXPButton* b_Megsem;
  TflFlatSpinEdit* se_LepesIntervall;
  TVcXPButton* b_Bezaras;
  QStatusBar* sb_AnimInfo;

 protected:
  void FormClose() override;

 private:
  void BuildGrid();
  void BuildStepEditors(QMenu* stepMenu);
  void BindHandlers();
  void FormCreate();
  void ReadColumnWidths();
  void WriteColumnWidths();

  // The grid's texts keep the language of the gesture that started an edit.
  enum class Language { English, Hungarian };

  void AnimaciokListazasa();
  void sg_AnimaciokKeyDown(int& key);
  void StartEditing(Language language);
  void EnableEditors();
  void DeleteAnimation();
  void b_MozgasRogzitesClick();
  void b_MegsemClick();
  void b_BezarasClick();
  void tb_AnimFelClick();
  void tb_AnimLeClick();
  void cb_AlakzatListaChange();
  void AnimSzerkesztoAlaphelyzet();
  // The prompt of the grid's current row, and the move buttons for it.
  void StepGridSelectCell();
  void UpdateMoveButtons();
  void FocusGridRow(int row);

  tAlakzat& AnimatedSolid();
  int StepCount() const;
  bool StepEditPending() const { return state_.AnimFelvetel || state_.AnimModositas; }
  std::vector<int> SelectedSteps() const;

  ProjectState& state_;
  Host& host_;
  RegistryStore& registry_;
  int listedSolid_ = 0;
  int editedRow_ = -1;  // the step being modified
};
