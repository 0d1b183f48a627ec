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
struct TransformPointEdits {
  TflFlatSpinEdit* Vertex = nullptr;
  std::array<TflFlatFloatEdit*, 3> Coordinates{};
};

class TransformPages {
 public:
  // `increment`: the main window's step-size menu for the value edits.
  TransformPages(TVcPageControl& pageControl, QMenu* increment, ProjectState& state, Host& host);
  TransformPages(const TransformPages&) = delete;
  TransformPages& operator=(const TransformPages&) = delete;

  // Esc typed in any editor of the pages.
  std::function<void()> OnCancel;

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
  TransformPage Read() const;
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
  std::array<TransformPointEdits, 3> ReflectPoints;

  QWidget* ts_Eltolas;
  TVcgGroupBox* gb_Eltolas;
  TflFlatComboBox* cb_EltolasParam;
  TflFlatFloatSpinEdit* se_EltolasMerteke;
  TVcgGroupBox* gb_EEl;
  TflFlatSpinEdit* se_EElSorszam;
  TVcgGroupBox* gb_ECsucsok;
  std::array<TransformPointEdits, 2> TranslatePoints;

  QWidget* ts_Forgatas;
  TVcgGroupBox* gb_Forgatas;
  TflFlatComboBox* cb_ForgatasParam;
  TflFlatFloatSpinEdit* se_ForgatasSzoge;
  TVcgGroupBox* gb_FEl;
  TflFlatSpinEdit* se_FElSorSzam;
  TVcgGroupBox* gb_FCsucsok;
  std::array<TransformPointEdits, 2> RotatePoints;

  QWidget* ts_Nyujtas;
  TVcgGroupBox* gb_Nyujtas;
  TflFlatComboBox* cb_NyujtasParam;
  TflFlatFloatSpinEdit* se_NyujtasMerteke;
  TVcgGroupBox* gb_NyujtasIrany;
  TflFlatComboBox* cb_NyujtasIrany;
  TVcgGroupBox* gb_NyCsucs;
  TransformPointEdits ScaleCenter;

 private:
  struct PageSpec;
  struct PointRowSpec;

  // What each page has: its option combo, value edit, element spin and
  // groups, and its point rows.
  struct PageControls {
    TflFlatComboBox* Option = nullptr;
    TflFlatFloatSpinEdit* Value = nullptr;  // none on the reflect page
    TflFlatSpinEdit* Element = nullptr;     // none on the scale page
    TVcgGroupBox* OptionGroup = nullptr;
    TVcgGroupBox* ElementGroup = nullptr;  // none on the scale page
    TVcgGroupBox* PointGroup = nullptr;
    std::vector<TransformPointEdits*> Points;
  };

  // A page as its description has it; its controls' status texts join Hints.
  PageControls BuildPage(const PageSpec& spec, QMenu* increment);
  // Row `n` (from 1) of a group of point rows.
  void BuildPointRow(QWidget* group, const PointRowSpec& spec, int n);
  void BindHandlers();
  void Prompt(QWidget* control, const char* text) { hints_.emplace_back(control, text); }

  const tAlakzat& Source() const;
  // Option change of page `page` (the user picked an item).
  void OptionChanged(int page);
  // The row shows the vertex its spin names, locked, or its typed point, open.
  void VertexChanged(TransformPointEdits& row);
  // The row's coordinate edits usable exactly when it stands for a typed point.
  void EnablePointRow(TransformPointEdits& row);
  // The point onto its row: its vertex when one stands there, else typed.
  void LoadPointRow(TransformPointEdits& row, const std::array<float, 3>& point);

  ProjectState& state_;
  Host& host_;
  TVcPageControl& pageControl_;
  std::array<PageControls, 4> pages_;  // in page order
  std::vector<std::pair<QWidget*, const char*>> hints_;
};
