#pragma once
#include <QMenu>
#include <QWidget>

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "controls/forms/FormControls.h"
#include "constructions/core/transformations/TransformStepBuilder.h"
#include "controls/flat/FlatComboBox.h"
#include "controls/groupbox/GroupBox.h"
#include "controls/tabs/PageControl.h"
#include "model/Host.h"
#include "model/ProjectState.h"

// The four parameter pages of the Transformations dialog ("Reflect",
// "Translate", "Rotate", "Scale"): their controls, how an option enables
// them, the active page read into a step's parameters, and a stored step
// loaded back. The source solid is the project's `ForrasAlakzat`.

// A point row: its vertex-number spin edit and three coordinate edits.
struct TranszfmPontMezok {
  TflFlatSpinEdit* Csucs = nullptr;
  std::array<TflFlatFloatEdit*, 3> Koordinatak{};
};

class TransformPages {
 public:
  // `increment`: the main window's step-size menu for the value edits.
  TransformPages(TVcPageControl& faces, QMenu* increment, ProjectState& state, Host& host);
  TransformPages(const TransformPages&) = delete;
  TransformPages& operator=(const TransformPages&) = delete;

  // Esc typed in any editor of the pages.
  std::function<void()> OnMegse;

  // The status text each editor shows while it has the focus.
  const std::vector<std::pair<QWidget*, const char*>>& Hints() const { return hints_; }

  // Index ranges from the source solid; coordinate and value edits zeroed,
  // the scale factor 1.
  void Reset();
  // Every editor disabled and reset, every option on its first item, every
  // group shown inactive.
  void Lock();
  // An add or modify starts: option combos, the direction combo and the
  // value edits usable, the option groups (with the direction group for an
  // add) shown active.
  void BeginEditing(bool withDirectionGroup);
  // The active page's parameters as its editors read back; raises
  // ConvertError for an editor whose text is not a number.
  TranszfmOldal Read() const;
  // The length an edge or two-point translation computed, into the extent edit.
  void WriteExtent(double extent);
  // The step onto the page of its kind, which becomes the active page.
  void Load(const tTranszformacio& step);
  // The active page's option combo.
  TflFlatComboBox* ActiveOption() const;

  QWidget* ts_Tukrozes;
  TVcgGroupBox* gb_Tukrozes;
  TflFlatComboBox* cb_TukrozesParam;
  TVcgGroupBox* gb_TLap;
  TflFlatSpinEdit* se_TLapSorszam;
  TVcgGroupBox* gb_TCsucsok;
  std::array<TranszfmPontMezok, 3> TPontok;

  QWidget* ts_Eltolas;
  TVcgGroupBox* gb_Eltolas;
  TflFlatComboBox* cb_EltolasParam;
  TflFlatFloatSpinEdit* se_EltolasMerteke;
  TVcgGroupBox* gb_EEl;
  TflFlatSpinEdit* se_EElSorszam;
  TVcgGroupBox* gb_ECsucsok;
  std::array<TranszfmPontMezok, 2> EPontok;

  QWidget* ts_Forgatas;
  TVcgGroupBox* gb_Forgatas;
  TflFlatComboBox* cb_ForgatasParam;
  TflFlatFloatSpinEdit* se_ForgatasSzoge;
  TVcgGroupBox* gb_FEl;
  TflFlatSpinEdit* se_FElSorSzam;
  TVcgGroupBox* gb_FCsucsok;
  std::array<TranszfmPontMezok, 2> FPontok;

  QWidget* ts_Nyujtas;
  TVcgGroupBox* gb_Nyujtas;
  TflFlatComboBox* cb_NyujtasParam;
  TflFlatFloatSpinEdit* se_NyujtasMerteke;
  TVcgGroupBox* gb_NyujtasIrany;
  TflFlatComboBox* cb_NyujtasIrany;
  TVcgGroupBox* gb_NyCsucs;
  TranszfmPontMezok NyPont;

 private:
  struct PageSpec;
  struct PointRowSpec;

  // What each page has: its option combo, value edit, element spin and
  // groups, and its point rows.
  struct Oldal {
    TflFlatComboBox* Opcio = nullptr;
    TflFlatFloatSpinEdit* Ertek = nullptr;  // none on the reflect page
    TflFlatSpinEdit* Elem = nullptr;        // none on the scale page
    TVcgGroupBox* OpcioCsoport = nullptr;
    TVcgGroupBox* ElemCsoport = nullptr;    // none on the scale page
    TVcgGroupBox* PontCsoport = nullptr;
    std::vector<TranszfmPontMezok*> Pontok;
  };

  // A page as its description has it; its controls' status texts join Hints.
  Oldal BuildPage(const PageSpec& spec, QMenu* increment);
  // Row `n` (from 1) of a group of point rows.
  void BuildPointRow(QWidget* group, const PointRowSpec& spec, int n);
  void BindHandlers();
  void Prompt(QWidget* control, const char* text) { hints_.emplace_back(control, text); }

  const tAlakzat& Source() const;
  // Option change of page `oldal` (the user picked an item).
  void OptionChanged(int oldal);
  // The row shows the vertex its spin names, locked, or its typed point, open.
  void VertexChanged(TranszfmPontMezok& row);
  // The row's coordinate edits usable exactly when it stands for a typed point.
  void EnablePointRow(TranszfmPontMezok& row);
  // The point onto its row: its vertex when one stands there, else typed.
  void LoadPointRow(TranszfmPontMezok& row, const std::array<float, 3>& point);

  ProjectState& state_;
  Host& host_;
  TVcPageControl& lapok_;
  std::array<Oldal, 4> oldalak_;  // in page order
  std::vector<std::pair<QWidget*, const char*>> hints_;
};
