/*
 * Runs the animation-step editor for one solid at a time. FormCreate fills the solid list and the
 * grid from ProjectState. StartEditing switches from browsing, where the grid, the solid list, the
 * move buttons and OK are active, to editing one step, where only the step editors, Add/Modify and
 * Cancel are. b_MozgasRogzitesClick writes the edited step into the solid through the step-list
 * functions and then AnimSzerkesztoAlaphelyzet returns to browsing; b_MegsemClick returns without
 * writing. Adding, modifying, deleting and changing the solid rebuild the grid through
 * AnimaciokListazasa, while moving shifts the model's steps and the grid's rows alike.
 */
#include "constructions/animation/AnimationDialog.h"

#include <QStyle>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "constructions/core/animation/AnimationRowTexts.h"
#include "constructions/core/animation/AnimationStepList.h"
#include "constructions/core/animation/AnimationValidation.h"
#include "gridview/columns/IncrementColumn.h"
#include "gridview/columns/TextualColumn.h"
#include "gridview/grid/ColumnFit.h"
#include "model/Messages.h"
#include "model/ProjectLifecycle.h"
#include "model/tables/TableFilling.h"
#include "platform/CommandWrapper.h"
#include "platform/core/NumberText.h"
#include "platform/core/SettingBounds.h"
#include "platform/core/VirtualKeys.h"

namespace {

constexpr int kHelpContext = 83;
constexpr const char* kColumnWidthKey = "SOFTWARE\\Vexor3D\\v2.1\\Options\\Racsok\\Animaciok";
// Column 0 numbers the rows; columns 1 to 7 take the texts AnimationStepTexts gives for a step.
constexpr std::array<const char*, 8> kColumnTitles{"#",        "Transformation", "Motion", "S. Value",
                                               "E. Value", "Increment",      "Break >", "> Break"};
constexpr std::array<int, 8> kDefaultWidths{30, 80, 45, 55, 55, 55, 55, 55};
// A long cell text of the usual kind in each column.
constexpr std::array<const char*, 8> kSampleTexts{"99",      "Translation (X)", "<==>", "-100.00",
                                                       "-100.00", "10.00",           "1000", "1000"};
constexpr double kMaxValue = 100000;

constexpr const char* kNewRowHint = "Press <ENTER> to Add New Animation!";
constexpr const char* kStepRowHint = "Press <ENTER> to Modify Animation!";

// One value per column under the settings key, e.g. column 3 is stored as "Animaciok[3]".
std::string ColumnWidthKey(std::size_t gridColumn) { return "Animaciok[" + std::to_string(gridColumn) + "]"; }

// The style's arrow icon, rendered at 16 by 16 as the glyph of a move button.
QImage ArrowIcon(const QWidget& w, QStyle::StandardPixmap arrow) { return w.style()->standardIcon(arrow).pixmap(16, 16).toImage(); }

}  // namespace

Tf_Animacio::Tf_Animacio(ProjectState& state, Host& host, RegistryStore& registry, QMenu* stepMenu,
                         QWidget* parent)
    : ConstructionDialog(parent, "f_Animacio", "Animations", QSize(504, 448), kHelpContext, false),
      state_(state),
      host_(host),
      registry_(registry) {
  PlaceCaption(this, QRect(8, 12, 44, 16), "Solid:");
  cb_AlakzatLista = PlaceDropDownList(this, "cb_AlakzatLista", QRect(56, 8, 410, 22));
  BuildGrid();
  BuildStepEditors(stepMenu);

  PlaceCaption(this, QRect(8, 398, 170, 16), "Time Interval of Steps (ms):");
  se_LepesIntervall =
      PlaceNumber<TflFlatSpinEdit>(this, "se_LepesIntervall", QRect(180, 394, 80, 22), {1, 10000, 1, 0, 1});
  // The foot has no command button, hence std::ignore. Its Close becomes OK and, as it is not the
  // cancel button, Esc is left to b_Megsem. BindHandlers replaces AddFoot's close handler with
  // b_BezarasClick, which applies the interval first.
  std::tie(std::ignore, b_Bezaras, sb_AnimInfo) = AddFoot({.Top = 392,
                                                           .Close = {"b_Bezaras", "OK", "Apply and Close Window"},
                                                           .CloseIsCancel = false,
                                                           .StatusBar = "sb_AnimInfo"});

  // These need the controls built above; the base's focus watch shows them.
  SetStatusText(cb_AlakzatLista, "Select Source Solid!");
  SetStatusText(cb_Transzformacio, "Specify the Transformation of the Animation! (Cancel : <ESC>)");
  SetStatusText(se_KezdoErtek, "Specify the Starting Value of the Motion Interval! (Cancel : <ESC>)");
  SetStatusText(se_VegErtek, "Specify the End Value of the Motion Interval! (Cancel : <ESC>)");
  SetStatusText(cb_Mozgas, "Specify the Direction of the Animation! (Cancel : <ESC>)");
  SetStatusText(se_LepesKoz, "Specify the Increment of the Animation! (Cancel : <ESC>)");
  SetStatusText(se_SzunetElotte, "Specify Pause before the Motion! (Cancel : <ESC>)");
  SetStatusText(se_SzunetUtana, "Specify Pause after the Motion! (Cancel : <ESC>)");
  SetStatusText(se_LepesIntervall, "Specify the Pause between the Steps! (Cancel : <ESC>)");

  // The handlers are bound only after FormCreate has set the starting values, so those settings
  // reach none of them.
  FormCreate();
  BindHandlers();
}

void Tf_Animacio::BuildGrid() {
  sg_Animaciok = new TGridView(this);
  sg_Animaciok->setObjectName("sg_Animaciok");
  sg_Animaciok->setGeometry(8, 38, 458, 176);
  // Whole rows, several at a time (they move together); a sorted grid
  // would make Modify and Delete act on other steps.
  sg_Animaciok->SetOptions(goHeader | goGrid | goDissableColumnMoving | goSelectFullRow | goMultiSelect);
  // Column 0 is a TIncrementColumn and gets no cell texts from AnimaciokListazasa; sorting is
  // turned off on every column for the reason above.
  for (std::size_t i = 0; i < kColumnTitles.size(); ++i) {
    std::unique_ptr<TCustomColumn> gridColumn;
    if (i == 0)
      gridColumn = std::make_unique<TIncrementColumn>();
    else
      gridColumn = std::make_unique<TTextualColumn>();
    gridColumn->SetOptions(gridColumn->Options() & ~coCanSort);
    gridColumn->SetColor(clWindow);
    gridColumn->Header().SetCaption(kColumnTitles[i]);
    gridColumn->SetWidth(kDefaultWidths[i]);
    sg_Animaciok->Columns().Add(std::move(gridColumn));
  }
  QStringList sample;
  for (const char* text : kSampleTexts) sample << text;
  // The columns are fitted to the sample texts after the default widths are set; ReadColumnWidths
  // then applies any stored widths over them.
  FitColumns(*sg_Animaciok, sample);
  tb_AnimFel = PlaceButton(this, "tb_AnimFel", QRect(472, 38, 24, 24), "", "Move Animation Up");
  tb_AnimFel->SetGlyph(ArrowIcon(*this, QStyle::SP_ArrowUp));
  tb_AnimLe = PlaceButton(this, "tb_AnimLe", QRect(472, 66, 24, 24), "", "Move Animation Down");
  tb_AnimLe->SetGlyph(ArrowIcon(*this, QStyle::SP_ArrowDown));
}

void Tf_Animacio::BuildStepEditors(QMenu* stepMenu) {
  PlaceCaption(this, QRect(8, 226, 116, 16), "Transformation:");
  cb_Transzformacio = PlaceDropDownList(this, "cb_Transzformacio", QRect(130, 222, 170, 22),
                                        {"Translate along X Axis", "Translate along Y Axis", "Translate along Z Axis",
                                         "Rotate around X Axis", "Rotate around Y Axis", "Rotate around Z Axis"});

  PlaceCaption(this, QRect(314, 226, 50, 16), "Motion:");
  cb_Mozgas = PlaceDropDownList(this, "cb_Mozgas", QRect(366, 222, 130, 22), {"Back and Forth", "Continuous"});

  PlaceCaption(this, QRect(8, 256, 116, 16), "Movement Intervals:");
  PlaceCaption(this, QRect(128, 256, 8, 16), "[");
  se_KezdoErtek = PlaceNumber<TflFlatFloatSpinEdit>(this, "se_KezdoErtek", QRect(138, 252, 104, 22),
                                                    {-kMaxValue, kMaxValue, 1, 2, 0}, stepMenu);
  PlaceCaption(this, QRect(246, 256, 8, 16), ";");
  se_VegErtek = PlaceNumber<TflFlatFloatSpinEdit>(this, "se_VegErtek", QRect(256, 252, 104, 22),
                                                  {-kMaxValue, kMaxValue, 1, 2, 0}, stepMenu);
  PlaceCaption(this, QRect(364, 256, 8, 16), "]");

  PlaceCaption(this, QRect(8, 286, 116, 16), "Increment:");
  se_LepesKoz =
      PlaceNumber<TflFlatFloatSpinEdit>(this, "se_LepesKoz", QRect(138, 282, 104, 22), {0, 1000, 0.1, 2, 0}, stepMenu);

  PlaceCaption(this, QRect(8, 316, 116, 16), "Pause Before:");
  se_SzunetElotte =
      PlaceNumber<TflFlatSpinEdit>(this, "se_SzunetElotte", QRect(138, 312, 104, 22), {0, 10000, 1, 0, 0});
  PlaceCaption(this, QRect(274, 316, 80, 16), "Pause After:");
  se_SzunetUtana = PlaceNumber<TflFlatSpinEdit>(this, "se_SzunetUtana", QRect(356, 312, 104, 22), {0, 10000, 1, 0, 0});

  // Captioned Add for a new step; StartEditing changes it to Modify for a step row, and
  // AnimSzerkesztoAlaphelyzet sets it back.
  b_MozgasRogzites = PlaceButton(this, "b_MozgasRogzites", QRect(340, 346, 75, 25), "Add", "");
  b_Megsem = PlaceButton(this, "b_Megsem", QRect(421, 346, 75, 25), "Cancel", "");
  // Enabled only while a step is edited: Esc drops it. Idle, Esc closes the
  // dialog as its close box does. Enter stays the grid's and the editors'.
  b_Megsem->SetCancel(true);
}

void Tf_Animacio::BindHandlers() {
  cb_AlakzatLista->OnChange = Handler([this] { cb_AlakzatListaChange(); });
  sg_Animaciok->OnKeyDown = [this](TCustomGridViewControl&, int& key, TShiftState) {
    RunCommand([&] { sg_AnimaciokKeyDown(key); });
  };
  // A double click starts an edit with Hungarian messages, and Enter (in sg_AnimaciokKeyDown) with
  // English ones; without solids a double click does nothing.
  sg_Animaciok->OnDblClick = [this](TCustomGridViewControl&) {
    RunCommand([this] {
      if (state_.AlakzatSzam > 0) StartEditing(Language::Hungarian);
    });
  };
  // Entering the grid and moving its cell both refresh the prompt and the move buttons.
  sg_Animaciok->OnEnter = [this](TCustomGridViewControl&) { RunCommand([this] { StepGridSelectCell(); }); };
  sg_Animaciok->OnSelectCell = [this](TCustomGridViewControl&, int, int) {
    RunCommand([this] { StepGridSelectCell(); });
  };
  tb_AnimFel->OnClick = Handler([this] { tb_AnimFelClick(); });
  tb_AnimLe->OnClick = Handler([this] { tb_AnimLeClick(); });

  // Escape in an editor of the step cancels the step, and goes no further
  // (it would close the dialog).
  const auto cancel = [this](QObject*, QChar& key) {
    if (key != QChar(VK_ESCAPE)) return;
    key = QChar();
    RunCommand([this] { b_MegsemClick(); });
  };
  cb_Transzformacio->OnKeyPress = cancel;
  cb_Mozgas->OnKeyPress = cancel;
  // se_LepesIntervall belongs to no step; with no step pending, Esc there only resets the step
  // editors and returns the focus to the grid.
  for (TflCustomFlatEdit* e : std::initializer_list<TflCustomFlatEdit*>{
           se_KezdoErtek, se_VegErtek, se_LepesKoz, se_SzunetElotte, se_SzunetUtana, se_LepesIntervall})
    e->OnKeyPress = cancel;

  b_MozgasRogzites->OnClick = Handler([this] { b_MozgasRogzitesClick(); });
  b_Megsem->OnClick = Handler([this] { b_MegsemClick(); });
  // Replaces the plain close that AddFoot bound.
  b_Bezaras->OnClick = Handler([this] { b_BezarasClick(); });
}

void Tf_Animacio::FormCreate() {
  ReadColumnWidths();
  // The animation is stopped before anything is listed.
  host_.AnimacioStop();
  for (int i = 0; i < state_.AlakzatSzam; ++i)
    cb_AlakzatLista->addItem(QString::fromStdString(state_.Alakzatok[static_cast<std::size_t>(i)].Nev));
  // The launcher opens the dialog only on a project with solids; without a
  // current one the first is listed.
  listedSolid_ = std::clamp(state_.AktAlakzat, 0, std::max(state_.AlakzatSzam - 1, 0));
  // For example, an AktAlakzat of -1 with three solids gives 0, and 5 gives 2.
  cb_AlakzatLista->setCurrentIndex(listedSolid_);

  // The editors start at 0, the increment too, until the first reset.
  cb_Transzformacio->setCurrentIndex(0);
  cb_Mozgas->setCurrentIndex(0);
  for (TflCustomFlatFloatEdit* e : std::initializer_list<TflCustomFlatFloatEdit*>{
           se_KezdoErtek, se_VegErtek, se_LepesKoz, se_SzunetElotte, se_SzunetUtana}) {
    e->SetValue(0);
    e->setEnabled(false);
  }
  // All step editors start disabled; only StartEditing enables them.
  for (QWidget* w : std::initializer_list<QWidget*>{cb_Transzformacio, cb_Mozgas, b_MozgasRogzites, b_Megsem})
    w->setEnabled(false);
  se_LepesIntervall->SetValue(state_.AnimLepesIntervallum);
  AnimaciokListazasa();
  // Row 0 is the first step, or the new-step row when the solid has no steps.
  sg_Animaciok->SetCurrentRow(0);
  UpdateMoveButtons();
  sg_Animaciok->setFocus();
}

void Tf_Animacio::ReadColumnWidths() {
  // Opened without creating it: with no stored widths the fitted ones stay.
  if (!registry_.OpenKey(kColumnWidthKey, false)) return;
  // A value that is missing, of another type or a width no screen shows
  // keeps its column's width.
  for (std::size_t i = 0; i < kColumnTitles.size(); ++i) {
    if (registry_.DataType(ColumnWidthKey(i)) != RegistryDataType::DWord) continue;
    TCustomColumn& column = sg_Animaciok->Columns().Items(static_cast<int>(i));
    column.SetWidth(BoundedColumnWidth(registry_.ReadInteger(ColumnWidthKey(i)), column.Width()));
  }
  registry_.CloseKey();
}

void Tf_Animacio::WriteColumnWidths() {
  // Creates the key if it is absent, writes all eight widths and saves the store.
  registry_.OpenKey(kColumnWidthKey, true);
  for (std::size_t i = 0; i < kColumnTitles.size(); ++i)
    registry_.WriteInteger(ColumnWidthKey(i), sg_Animaciok->Columns().Items(static_cast<int>(i)).Width());
  registry_.CloseKey();
  registry_.Save();
}

void Tf_Animacio::FormClose() {
  // Runs from CloseOnce, so once for any ending; the widths are stored before a pending step is
  // ended.
  RunCommand([this] { WriteColumnWidths(); });
  RunCommand([this] {
    // A step left pending by the close box would keep the main window
    // locked for good.
    if (StepEditPending()) {
      state_.AnimFelvetel = false;
      state_.AnimModositas = false;
      // Called after the flags are cleared, so the lock is re-evaluated with no step pending.
      host_.SzerkesztesZarolas();
    }
    Modositas(state_, host_);
  });
}

tAlakzat& Tf_Animacio::AnimatedSolid() { return state_.Alakzatok.at(static_cast<std::size_t>(listedSolid_)); }

// Gives the same count as AnimatedSolid().AnimLepesek.size(), written out because AnimatedSolid is
// not const.
int Tf_Animacio::StepCount() const {
  return static_cast<int>(state_.Alakzatok.at(static_cast<std::size_t>(listedSolid_)).AnimLepesek.size());
}

void Tf_Animacio::AnimaciokListazasa() {
  const std::vector<tAnimLepes>& steps = AnimatedSolid().AnimLepesek;
  sg_Animaciok->BeginUpdate();
  sg_Animaciok->Clear();
  // e.g. three steps give four rows: the steps in rows 0 to 2 and the empty new-step row 3.
  sg_Animaciok->AddRows(static_cast<int>(steps.size()) + 1);
  for (std::size_t row = 0; row < steps.size(); ++row) {
    const AnimationStepRow texts = AnimationStepTexts(steps[row], DecimalSeparator());
    for (std::size_t i = 0; i < texts.size(); ++i)
      sg_Animaciok->SetCellText(static_cast<int>(i) + 1, static_cast<int>(row), texts[i]);
  }
  sg_Animaciok->EndUpdate();
  // A current row past the rows left (after a delete, or another solid's
  // shorter list) becomes the new-step row.
  if (sg_Animaciok->CurrentRow() >= sg_Animaciok->RowCount()) sg_Animaciok->SetCurrentRow(sg_Animaciok->RowCount() - 1);
}

void Tf_Animacio::StepGridSelectCell() {
  // Rows at or past StepCount are the new-step row.
  sb_AnimInfo->showMessage(sg_Animaciok->CurrentRow() >= StepCount() ? kNewRowHint : kStepRowHint);
  UpdateMoveButtons();
}

void Tf_Animacio::UpdateMoveButtons() {
  const int n = StepCount();
  const int row = sg_Animaciok->CurrentRow();
  // Moving needs at least two steps, a current row that is a step, and no step being edited.
  const bool stepRow = n >= 2 && row >= 0 && row < n && !StepEditPending();
  // A selected first step keeps the block from moving up, and a selected last step keeps it from
  // moving down; e.g. with three steps and row 0 selected, Up stays off.
  tb_AnimFel->setEnabled(stepRow && row > 0 && !sg_Animaciok->RowSelected(0));
  tb_AnimLe->setEnabled(stepRow && row < n - 1 && !sg_Animaciok->RowSelected(n - 1));
}

void Tf_Animacio::sg_AnimaciokKeyDown(int& key) {
  // With no solids, no step can be edited or deleted.
  if (state_.AlakzatSzam == 0) return;
  if (key == VK_RETURN)
    StartEditing(Language::English);
  else if (key == VK_DELETE)
    DeleteAnimation();
}

void Tf_Animacio::StartEditing(Language language) {
  // A second start while a step is pending is ignored.
  if (StepEditPending()) return;
  const int row = sg_Animaciok->CurrentRow();
  const int n = StepCount();
  // Rows 0 to n-1 are steps to modify; row n is the new-step row for adding.
  if (row < 0 || row > n) return;
  const bool hungarian = language == Language::Hungarian;
  if (row == n) {
    // Adding needs vertices; a step row can still be modified on a solid without them.
    if (AnimatedSolid().Csucsok.empty()) {
      if (hungarian)
        ShowOkMessage(host_, "Az alakzat még nem tartalmaz csúcsokat!", "Kevés adat", MsgDlgType::Warning);
      else
        ShowOkMessage(host_, "There aren't any Vertices in the Solid!", "Not Enough Data", MsgDlgType::Warning);
      return;
    }
    state_.AnimFelvetel = true;
  } else {
    state_.AnimModositas = true;
    // Remembered for ReplaceAnimationStep when the step is written.
    editedRow_ = row;
    b_MozgasRogzites->SetCaption(hungarian ? "Módosítás" : "Modify");
  }
  // The flag is set first, so the lock sees a pending step.
  host_.SzerkesztesZarolas();
  EnableEditors();
  // EnableEditors has just reset the editors. A modify then loads the step's values over them,
  // while an add keeps the reset values and the last increment.
  if (state_.AnimModositas) {
    const tAnimLepes& l = AnimatedSolid().AnimLepesek[static_cast<std::size_t>(row)];
    // Tipus and Mozgas are indexes into the transformation and motion lists built in
    // BuildStepEditors.
    cb_Transzformacio->setCurrentIndex(l.Tipus);
    se_KezdoErtek->SetValue(l.Kezdet);
    se_VegErtek->SetValue(l.Veg);
    cb_Mozgas->setCurrentIndex(l.Mozgas);
    se_LepesKoz->SetValue(l.Novekmeny);
    se_SzunetElotte->SetValue(l.SzunetElotte);
    se_SzunetUtana->SetValue(l.SzunetUtana);
  }
  cb_Transzformacio->setFocus();
}

void Tf_Animacio::EnableEditors() {
  // While a step is edited, everything that could change the listed steps or close the dialog is
  // disabled.
  sg_Animaciok->setEnabled(false);
  cb_AlakzatLista->setEnabled(false);
  tb_AnimFel->setEnabled(false);
  tb_AnimLe->setEnabled(false);
  cb_Transzformacio->setCurrentIndex(0);
  cb_Mozgas->setCurrentIndex(0);
  // The increment keeps its value: successive steps mostly share it.
  for (TflCustomFlatFloatEdit* e :
       std::initializer_list<TflCustomFlatFloatEdit*>{se_KezdoErtek, se_VegErtek, se_SzunetElotte, se_SzunetUtana})
    e->SetValue(0);
  for (QWidget* w : std::initializer_list<QWidget*>{cb_Transzformacio, cb_Mozgas, se_KezdoErtek, se_VegErtek,
                                                    se_LepesKoz, se_SzunetElotte, se_SzunetUtana, b_Megsem,
                                                    b_MozgasRogzites})
    w->setEnabled(true);
  b_Bezaras->setEnabled(false);
}

void Tf_Animacio::DeleteAnimation() {
  const int row = sg_Animaciok->CurrentRow();
  // The new-step row and a missing current row have nothing to delete.
  if (row < 0 || row >= StepCount()) return;
  if (!ConfirmYesNo(host_, "Are You Sure You Want to Delete?", "Delete Animation")) return;
  RemoveAnimationStep(AnimatedSolid(), row);
  AnimaciokListazasa();
  StepGridSelectCell();
}

void Tf_Animacio::b_MozgasRogzitesClick() {
  // Only an edit started by StartEditing can be written.
  if (!StepEditPending()) return;
  const double start = se_KezdoErtek->CheckedValue();
  const double end = se_VegErtek->CheckedValue();
  const double increment = se_LepesKoz->CheckedValue();
  // When the step is rejected the message shows, and the editors stay open for correction.
  if (const auto error = CheckAnimationStep(start, end, increment)) {
    ShowAnimationError(host_, *error);
    return;
  }
  tAnimLepes l;
  // A combo box with no current item gives -1, which is taken as 0.
  l.Tipus = static_cast<std::uint8_t>(std::max(cb_Transzformacio->currentIndex(), 0));
  l.Mozgas = static_cast<std::uint8_t>(std::max(cb_Mozgas->currentIndex(), 0));
  // The step holds these values as float.
  l.Kezdet = static_cast<float>(start);
  l.Veg = static_cast<float>(end);
  l.Novekmeny = static_cast<float>(increment);
  l.SzunetElotte = se_SzunetElotte->CheckedAsInteger();
  l.SzunetUtana = se_SzunetUtana->CheckedAsInteger();

  // Read here, before the flags are cleared below.
  const bool adding = state_.AnimFelvetel;
  if (adding)
    AppendAnimationStep(AnimatedSolid(), l);
  else
    ReplaceAnimationStep(AnimatedSolid(), editedRow_, l);
  AnimaciokListazasa();
  // Cleared before SzerkesztesZarolas, so the lock is re-evaluated with no step pending.
  state_.AnimFelvetel = false;
  state_.AnimModositas = false;
  host_.SzerkesztesZarolas();
  Modositas(state_, host_);
  host_.Repaint();
  AnimSzerkesztoAlaphelyzet();
  // After an add, RowCount() - 1 is the new-step row, e.g. 4 when there were three steps before
  // the add.
  FocusGridRow(adding ? sg_Animaciok->RowCount() - 1 : editedRow_);
}

void Tf_Animacio::b_MegsemClick() {
  // Cancel also runs with no step pending, from Esc in se_LepesIntervall; then it only resets the
  // editors.
  if (StepEditPending()) {
    state_.AnimFelvetel = false;
    state_.AnimModositas = false;
    host_.SzerkesztesZarolas();
  }
  AnimSzerkesztoAlaphelyzet();
  FocusGridRow(sg_Animaciok->CurrentRow());
}

void Tf_Animacio::AnimSzerkesztoAlaphelyzet() {
  cb_AlakzatLista->setEnabled(true);
  sg_Animaciok->setEnabled(true);
  cb_Transzformacio->setCurrentIndex(0);
  cb_Mozgas->setCurrentIndex(0);
  se_KezdoErtek->SetValue(0);
  se_VegErtek->SetValue(0);
  // Unlike FormCreate's 0, a reset sets the increment to 1.
  se_LepesKoz->SetValue(1);
  se_SzunetElotte->SetValue(0);
  se_SzunetUtana->SetValue(0);
  for (QWidget* w : std::initializer_list<QWidget*>{cb_Transzformacio, cb_Mozgas, se_KezdoErtek, se_VegErtek,
                                                    se_LepesKoz, se_SzunetElotte, se_SzunetUtana, b_Megsem,
                                                    b_MozgasRogzites})
    w->setEnabled(false);
  // A cancelled modify must not leave the next add captioned "Modify".
  b_MozgasRogzites->SetCaption("Add");
  editedRow_ = -1;
  // OK is available again now that no step is pending.
  b_Bezaras->setEnabled(true);
  UpdateMoveButtons();
}

void Tf_Animacio::FocusGridRow(int row) {
  sg_Animaciok->setFocus();
  // Focus first, then the row, then the prompt for that row.
  sg_Animaciok->SetCurrentRow(row);
  StepGridSelectCell();
}

void Tf_Animacio::b_BezarasClick() {
  // OK applies the interval to the state and to the host's timer before closing; closing any other
  // way leaves the interval as it was.
  state_.AnimLepesIntervallum = se_LepesIntervall->CheckedAsInteger();
  host_.SetAnimTimerInterval(state_.AnimLepesIntervallum);
  AnimacioGombokFrissitese(state_, host_);
  close();
}

std::vector<int> Tf_Animacio::SelectedSteps() const {
  std::vector<int> rows;
  // Only step rows, in ascending order; the new-step row is never included.
  for (int row = 0; row < StepCount(); ++row)
    if (sg_Animaciok->RowSelected(row)) rows.push_back(row);
  return rows;
}

void Tf_Animacio::tb_AnimFelClick() {
  // A block that contains the first step cannot move up.
  if (StepEditPending() || sg_Animaciok->RowSelected(0)) return;
  const std::vector<int> rows = SelectedSteps();
  // The grid rows move only if the step list accepted the move.
  if (!MoveAnimationStepsUp(AnimatedSolid(), rows)) return;
  // Ascending order keeps a block together: rows {1, 2} move 1 to 0, then 2 to 1.
  for (int row : rows) sg_Animaciok->MoveRow(row, row - 1);
  UpdateMoveButtons();
}

void Tf_Animacio::tb_AnimLeClick() {
  std::vector<int> rows = SelectedSteps();
  if (StepEditPending() || rows.empty()) return;
  if (!MoveAnimationStepsDown(AnimatedSolid(), rows)) return;
  // Descending order for the same reason: rows {1, 2} move 2 to 3, then 1 to 2.
  std::reverse(rows.begin(), rows.end());
  for (int row : rows) sg_Animaciok->MoveRow(row, row + 1);
  UpdateMoveButtons();
}

void Tf_Animacio::cb_AlakzatListaChange() {
  const int index = cb_AlakzatLista->currentIndex();
  // An index outside the solids, such as -1 for no item, is ignored.
  if (index < 0 || index >= state_.AlakzatSzam) return;
  listedSolid_ = index;
  // AnimaciokListazasa clamps the current row to the new list's length.
  AnimaciokListazasa();
  sg_Animaciok->setFocus();
  StepGridSelectCell();
}
