#pragma once
#include <QMenu>
#include <QStatusBar>
#include <QWidget>

#include <memory>
#include <vector>

#include "constructions/ConstructionDialog.h"
#include "controls/forms/FormControls.h"
#include "constructions/transformations/TransformPages.h"
#include "controls/flat/FlatComboBox.h"
#include "controls/menus/PaintedToolBar.h"
#include "controls/tabs/PageControl.h"
#include "gridview/view/GridView.h"
#include "gridview/view/GridViewTable.h"
#include "model/Host.h"
#include "model/ProjectState.h"
#include "platform/Action.h"
#include "platform/ImageList.h"
#include "platform/core/RegistryStore.h"

// Tools > Transformations: for each solid an ordered list of reflect,
// translate, rotate and scale steps, built on the four parameter pages,
// shown one per row, modified, deleted and reordered; Execute runs the
// lists of all solids and fixes the results in the chosen mode. The lists
// live only while the dialog is open: opening and every execution empty them.
//
// The launcher (after stopping the animation, on a project with vertices)
// makes it with the window's settings store, tool-bar image list and
// step-size menu and runs it modally; it releases itself after closing and
// keeps its column widths in the settings store.
class Tf_Transzformacio : public ConstructionDialog {
 public:
  Tf_Transzformacio(ProjectState& state, Host& host, RegistryStore& settings, ImageList* toolBarImages = nullptr,
                    QMenu* increment = nullptr, QWidget* parent = nullptr);

  // A new step is being entered; the step of the current row is being modified.
  bool TranszfmFelvetel() const { return adding_; }
  bool TranszfmModositas() const { return modifying_; }

  TflFlatComboBox* cb_Alakzatok;
  TVcToolBar* tb_Mozgatas;
  TAction* tb_TranszfmFel;
  TAction* tb_TranszfmLe;
  TGridView* sg_Transzformaciok;
  TVcPageControl* pc_Transzformaciok;
  std::unique_ptr<TransformPages> Pages;
  TVcXPButton* b_Felvetel;
  TVcXPButton* b_FelvetelMegse;
  TflFlatComboBox* cb_TranszfmRogzites;
  TVcXPCheckbox* cb_Vesszozes;
  TVcXPButton* b_OK;
  TVcXPButton* b_Bezaras;
  QStatusBar* sb_TranszfmInfo;

 protected:
  void FormClose() override;

 private:
  void BuildGrid();
  void BuildMoveButtons(ImageList* toolBarImages);
  void BindHandlers();
  void FormCreate();
  void ReadColumnWidths();

  // What started an add or a modify: its messages and the button's caption
  // differ between the Enter key and a double click.
  enum class EditStart { Enter, DoubleClick };

  void sg_TranszformaciokKeyDown(int& key);
  void sg_TranszformaciokSelectCell(int row);
  void StatusPrompt();
  void StartEditing(EditStart start);
  void StartAdding(EditStart start);
  void StartModifying(EditStart start);
  void StartEditingCommon();
  void b_FelvetelClick();
  void b_FelvetelMegseClick();
  void DeleteStep();
  void tb_TranszfmFelClick();
  void tb_TranszfmLeClick();
  void cb_AlakzatokChange();
  void b_OKClick();

  void TranszfmSzerkesztoLezarasa();
  void TranszformaciokListazasa();
  void FillSolidList();
  const tAlakzat& Source() const;
  // The source solid's list.
  std::vector<tTranszformacio>& Steps();
  int StepCount() const;
  // The entry row, below the steps.
  int LastRow() const { return sg_Transzformaciok->RowCount() - 1; }

  ProjectState& state_;
  Host& host_;
  RegistryStore& settings_;
  std::unique_ptr<TGridViewTable> gridTable_;
  bool adding_ = false;
  bool modifying_ = false;
};
