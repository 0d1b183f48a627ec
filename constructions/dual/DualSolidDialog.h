#pragma once
#include <QLabel>
#include <QMenu>
#include <QPaintEvent>
#include <QStatusBar>
#include <QWidget>

#include <array>

#include "controls/forms/FormControls.h"
#include "constructions/ConstructionDialog.h"
#include "constructions/core/dual/DualSolid.h"
#include "controls/flat/FlatComboBox.h"
#include "controls/groupbox/GroupBox.h"
#include "model/Host.h"
#include "model/ProjectState.h"

// Insert > Insert Dual of Solid: a source solid and a polarity sphere, the
// dual shown as a preview solid (appended after the solid count the dialog
// opened with, inside the count while shown), its look, and Fix, which keeps
// it as a new solid. The main window draws the sphere from the sphere edits
// ("f_Dualis.se_GombSugar", ...) and the preview from the project while
// `DualisNyitva` is set, reading `State()` for the source and the count.
//
// The launcher makes it (DualisNyitva is set from then on), re-evaluates the
// edit lock and runs it modally; it releases itself after closing, and every
// way of closing drops an unfixed preview, clears DualisNyitva and
// re-evaluates the lock.
class Tf_Dualis : public ConstructionDialog {
 public:
  // `stepMenu` is the main window's step-size menu for the number edits
  // (none in tests).
  Tf_Dualis(ProjectState& state, Host& host, QMenu* stepMenu = nullptr, QWidget* parent = nullptr);

  const DualState& State() const { return dual_; }

  TVcgGroupBox* gb_Gomb;
  TflFlatComboBox* cb_Alakzatok;
  TflFlatFloatSpinEdit* se_GombSugar;
  TflFlatFloatSpinEdit* se_GombX;
  TflFlatFloatSpinEdit* se_GombY;
  TflFlatFloatSpinEdit* se_GombZ;
  TflFlatFloatSpinEdit* se_RacsVastagsag;
  TVcOfficeColorButton* cb_GombSzin;
  TVcXPCheckbox* cb_ParameterKovetes;
  TVcXPButton* b_Elonezet;
  QLabel* l_Hiba;

  TVcgGroupBox* gb_Dualis;
  TVcOfficeColorButton* cb_CsucsSzin;
  TVcOfficeColorButton* cb_ElSzin;
  TVcOfficeColorButton* cb_LapSzin;
  TflFlatFloatSpinEdit* se_CsucsMeret;
  TflFlatFloatSpinEdit* se_ElVastagsag;
  TVcXPCheckbox* cb_ShowDualCsucs;
  TVcXPCheckbox* cb_ShowDualEl;
  TVcXPCheckbox* cb_ShowDualLap;

  TVcXPButton* b_Rogzites;
  TVcXPButton* b_Bezaras;
  QStatusBar* sb_Dualis;

 protected:
  void FormClose() override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void BuildSphereGroup(QMenu* stepMenu);
  void BuildDualGroup(QMenu* stepMenu);
  void BindHandlers();
  void FormCreate();

  void SphereEditChange();
  void cb_ParameterKovetesClick();
  void cb_AlakzatokChange();
  void b_ElonezetClick();
  void cb_CsucsSzinColorChange();
  void cb_ElSzinColorChange();
  void cb_LapSzinColorChange();
  void se_CsucsMeretChange();
  void se_ElVastagsagChange();
  void cb_ShowDualClick();
  void b_RogzitesClick();

  // A preview is shown: the count is one past the one the dialog opened with.
  bool HasPreview() const { return state_.AlakzatSzam != dual_.DualisEredetiSzam; }
  tAlakzat& Preview() { return state_.Alakzatok.at(static_cast<std::size_t>(dual_.DualisEredetiSzam)); }
  // The four sphere edits hold numbers within their limits.
  bool SphereReadable() const;
  DualParameters Parameters() const;
  // Builds the preview anew from the controls; nothing while the sphere
  // edits do not hold numbers.
  void Compute();
  // Tracking: the sphere edits are disabled meanwhile (unless a key is held
  // in one), so that no change starts a second run inside this one.
  void ComputeWhileTracking();
  void DiscardPreview();
  void SetSphereEditsEnabled(bool enabled);
  std::array<TflFlatFloatSpinEdit*, 4> SphereEdits() const { return {se_GombSugar, se_GombX, se_GombY, se_GombZ}; }

  ProjectState& state_;
  Host& host_;
  DualState dual_;
  DualParameters previewParameters_;  // what the shown preview was built with
  bool keyHeld_ = false;              // a key is held in a sphere edit
  bool computing_ = false;            // a recomputation is under way
  bool closed_ = false;
};
