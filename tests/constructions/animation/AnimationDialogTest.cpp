/*
 * Drives the animation dialog by keyboard and mouse as a user would, and checks the project state,
 * the grid rows, the registry store and the host calls it leaves behind. The fixture sets up three
 * solids: a cube with no steps, an empty solid, and a cube with four X translation steps ending at
 * 1 to 4. It forces the decimal separator to '.' and opens the dialog on a chosen current solid.
 * DialogHost records each evaluation of the main window's edit lock as whether an add or a modify
 * was pending, so tests can check that the lock goes on when a step is started and off when it
 * ends.
 */
#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "constructions/animation/AnimationDialog.h"
#include "fixtures/FakeHost.h"
#include "platform/QtColors.h"
#include "platform/core/NumberText.h"
#include "tests/constructions/DialogDriving.h"
#include "tests/constructions/ShownWidth.h"
#include "tests/constructions/core/SolidInvariants.h"
#include "tests/gridview/GridMouseInput.h"

namespace {

// The recording Host, finding a control it is asked to focus on the open
// dialog by its unprefixed name, as the main window's does, and noting
// whether each evaluation of the edit lock found a step pending.
class DialogHost : public FakeHost {
 public:
  // Looks the control up among the active window's children by object name, so the test fails if
  // the open dialog has no control of that name.
  void SetFocus(std::string_view control) override {
    FakeHost::SetFocus(control);
    QWidget* window = QApplication::activeWindow();
    ASSERT_NE(window, nullptr);
    auto* found = window->findChild<QWidget*>(QString::fromUtf8(control.data(), static_cast<int>(control.size())));
    ASSERT_NE(found, nullptr) << control;
    found->setFocus(Qt::OtherFocusReason);
  }
  void SzerkesztesZarolas() override {
    FakeHost::SzerkesztesZarolas();
    // State must point at the project before the dialog opens, or this dereferences null.
    Locks.push_back(State->AnimFelvetel || State->AnimModositas);
  }
  ProjectState* State = nullptr;
  std::vector<bool> Locks;  // pending at each evaluation of the lock
};

// A translation along X ending at `end`, with increment 1 and direction 1; other fields keep their
// defaults.
tAnimLepes Step(float end) {
  tAnimLepes l;
  l.Tipus = AnimTranslateX;
  l.Veg = end;
  l.Novekmeny = 1;
  l.Irany = 1;
  return l;
}

tAlakzat Named(tAlakzat solid, const char* name, int steps = 0) {
  solid.Nev = name;
  for (int i = 1; i <= steps; ++i) solid.AnimLepesek.push_back(Step(static_cast<float>(i)));
  // One run state per step, so the two vectors stay equal in length as the dialog expects.
  solid.AnimAllapotok.resize(solid.AnimLepesek.size());
  return solid;
}

// A combo box's item chosen with the arrow keys, as a user does.
void Choose(TflFlatComboBox* combo, int index) {
  // Focused first so the arrow keys reach the combo; each key moves the index by one until it
  // matches.
  combo->setFocus();
  while (combo->currentIndex() < index) QTest::keyClick(combo, Qt::Key_Down);
  while (combo->currentIndex() > index) QTest::keyClick(combo, Qt::Key_Up);
}

std::vector<float> Ends(const tAlakzat& a) {
  std::vector<float> v;
  for (const tAnimLepes& l : a.AnimLepesek) v.push_back(l.Veg);
  return v;
}

class AnimationDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    // Saved so TearDown can restore it; the expected texts such as "0.00" assume '.'.
    separator = DecimalSeparator();
    SetDecimalSeparator('.');
    host.State = &state;
    // Solid 0 has no steps, solid 1 no vertices, solid 2 four steps ending at 1, 2, 3 and 4.
    SetProject(state, {Named(Cube(), "Cube"), Named(tAlakzat{}, "Empty"), Named(Cube(), "Stepped", 4)});
  }
  void TearDown() override {
    // dialog is a QPointer that Qt nulls on deletion, so a dialog a test already closed is skipped
    // here.
    if (dialog) dialog->close();
    Released(dialog);
    SetDecimalSeparator(separator);
  }
  void Open(int current = 0) {
    state.AktAlakzat = current;
    // The current solid is set before construction because the dialog takes its solid from
    // AktAlakzat; the test StartsAsTheFormIsLaidOut checks this with 2.
    dialog = new Tf_Animacio(state, host, registry);
    ShowActive(dialog);
  }
  TGridView& Grid() { return *dialog->sg_Animaciok; }
  void Key(QWidget* w, Qt::Key key) { QTest::keyClick(w, key); }
  // Enter on a row of the grid, as the user reaches it.
  void EnterOn(int row) {
    Grid().setFocus();
    Grid().SetCurrentRow(row);
    Key(&Grid(), Qt::Key_Return);
  }
  void TypeStep(const char* start, const char* end, const char* increment) {
    TypeInto(dialog->se_KezdoErtek, start);
    TypeInto(dialog->se_VegErtek, end);
    TypeInto(dialog->se_LepesKoz, increment);
  }
  std::vector<std::string> RowTexts(int row) {
    std::vector<std::string> t;
    // Columns 1 to 7; column 0 holds the running number.
    for (int c = 1; c < 8; ++c) t.push_back(Grid().GetCellText(c, row));
    return t;
  }
  std::string Status() { return dialog->sb_AnimInfo->currentMessage().toStdString(); }

  ProjectState state;
  DialogHost host;
  QTemporaryDir folder;
  RegistryStore registry{folder.filePath("registry.ini").toStdString()};
  QPointer<Tf_Animacio> dialog;
  char separator = '.';
};

TEST_F(AnimationDialog, StartsAsTheFormIsLaidOut) {
  // Set before opening so the step interval edit starts at 25.
  state.AnimLepesIntervallum = 25;
  Open(2);
  EXPECT_EQ(dialog->objectName(), "f_Animacio");
  EXPECT_EQ(dialog->windowTitle(), "Animations");
  // Opening stops any running animation, exactly once.
  EXPECT_EQ(host.CountCalls("AnimacioStop"), 1);

  std::vector<std::string> solids;
  for (int i = 0; i < dialog->cb_AlakzatLista->count(); ++i)
    solids.push_back(dialog->cb_AlakzatLista->itemText(i).toStdString());
  EXPECT_EQ(solids, (std::vector<std::string>{"Cube", "Empty", "Stepped"})) << "names only";
  EXPECT_EQ(dialog->cb_AlakzatLista->currentIndex(), 2);
  EXPECT_EQ(dialog->AnimAlakzat(), 2);

  const std::vector<std::string> headers{"#", "Transformation", "Motion", "S. Value",
                                         "E. Value", "Increment", "Break >", "> Break"};
  const std::vector<int> widths{30, 80, 45, 55, 55, 55, 55, 55};
  ASSERT_EQ(Grid().Columns().Count(), 8);
  for (int c = 0; c < 8; ++c) {
    EXPECT_EQ(Grid().Columns().Items(c).Header().Caption().toStdString(), headers[static_cast<std::size_t>(c)]);
    ExpectShownWidth(Grid().Columns().Items(c), widths[static_cast<std::size_t>(c)]);
  }
  EXPECT_EQ(Grid().RowCount(), 5) << "four steps and the new row";
  // Row 3 is the fourth step, ending at 4, with start 0, increment 1 and both pauses 0.
  EXPECT_EQ(RowTexts(3), (std::vector<std::string>{"Translation (X)", "<==>", "0.00", "4.00", "1.00", "0", "0"}));
  EXPECT_EQ(RowTexts(4), std::vector<std::string>(7, ""));

  EXPECT_EQ(dialog->cb_Transzformacio->count(), 6);
  EXPECT_EQ(dialog->cb_Transzformacio->itemText(4).toStdString(), "Rotate around Y Axis");
  EXPECT_EQ(dialog->cb_Mozgas->itemText(1).toStdString(), "Continuous");
  const struct {
    TflCustomFlatFloatSpinEdit* Edit;
    double Min, Max, Increment;
    int Decimals;
  } ranges[] = {{dialog->se_KezdoErtek, -100000, 100000, 1, 2}, {dialog->se_VegErtek, -100000, 100000, 1, 2},
                {dialog->se_LepesKoz, 0, 1000, 0.1, 2},         {dialog->se_SzunetElotte, 0, 10000, 1, 0},
                {dialog->se_SzunetUtana, 0, 10000, 1, 0},       {dialog->se_LepesIntervall, 1, 10000, 1, 0}};
  for (const auto& r : ranges) {
    SCOPED_TRACE(r.Edit->objectName().toStdString());
    EXPECT_EQ(r.Edit->MinValue(), r.Min);
    EXPECT_EQ(r.Edit->MaxValue(), r.Max);
    EXPECT_EQ(r.Edit->Increment(), r.Increment);
    EXPECT_EQ(r.Edit->Decimals(), r.Decimals);
  }
  // The step's editors start at 0, the increment too, all disabled.
  for (TflCustomFlatFloatSpinEdit* e : std::initializer_list<TflCustomFlatFloatSpinEdit*>{dialog->se_KezdoErtek, dialog->se_VegErtek, dialog->se_LepesKoz,
                                        dialog->se_SzunetElotte, dialog->se_SzunetUtana}) {
    EXPECT_EQ(e->Value(), 0) << e->objectName().toStdString();
    EXPECT_FALSE(e->isEnabled()) << e->objectName().toStdString();
  }
  EXPECT_EQ(dialog->se_LepesIntervall->Value(), 25);
  EXPECT_FALSE(dialog->b_MozgasRogzites->isEnabled());
  EXPECT_EQ(dialog->b_MozgasRogzites->Caption(), "Add");
  EXPECT_EQ(dialog->b_Bezaras->Caption(), "OK");
  EXPECT_EQ(dialog->b_Bezaras->Hint(), "Apply and Close Window");
  EXPECT_EQ(dialog->tb_AnimFel->Hint(), "Move Animation Up");
  EXPECT_EQ(dialog->tb_AnimLe->Hint(), "Move Animation Down");
}

TEST_F(AnimationDialog, RowsArePaintedInTheWindowColour) {
  Open(2);
  Grid().setFocus();
  Grid().SetCurrentRow(0);
  // The grab is taken with row 0 current, so rows 2 and 4 are unselected.
  const QImage picture = Grid().viewport()->grab().toImage();
  // Right of the short texts of an unselected step row and of the new row.
  for (int row : {2, 4}) {
    // A point in column 3 to the right of the short text, so the background is sampled rather than
    // the glyphs.
    const TPoint p = grid_input::Inside(Grid(), 3, row);
    EXPECT_EQ(QColor(picture.pixel(p.X, p.Y)), ToQColor(clWindow)) << row;
  }
}

TEST_F(AnimationDialog, RowValuesWithTheLocaleSeparator) {
  // Set before Open, so the grid formats 2.5 as "2,50"; TearDown puts the saved separator back.
  SetDecimalSeparator(',');
  state.Alakzatok[0].AnimLepesek = {Step(2.5f)};
  state.Alakzatok[0].AnimAllapotok.resize(1);
  Open();
  EXPECT_EQ(RowTexts(0)[3], "2,50");
}

TEST_F(AnimationDialog, ColumnWidthsComeFromTheStoreAndGoBackWhenClosed) {
  // One stored width per column, Animaciok[0] to Animaciok[7].
  registry.OpenKey("SOFTWARE\\Vexor3D\\v2.1\\Options\\Racsok\\Animaciok", true);
  for (int i = 0; i < 8; ++i) registry.WriteInteger("Animaciok[" + std::to_string(i) + "]", 40 + i);
  registry.WriteString("Animaciok[7]", "wide");  // of another type: the column keeps its width
  // Widths no screen shows keep the column's width too.
  registry.WriteInteger("Animaciok[2]", 0x7fffffff);
  registry.WriteInteger("Animaciok[3]", -5);
  registry.WriteInteger("Animaciok[4]", 7);
  registry.CloseKey();
  Open();
  // Columns 0 and 6 take 40 and 46 from the store; columns 2, 3, 4 and 7 keep the form's 45, 55,
  // 55 and 55.
  const std::pair<int, int> shown[] = {{0, 40}, {2, 45}, {3, 55}, {4, 55}, {6, 46}, {7, 55}};
  for (const auto& [column, width] : shown) ExpectShownWidth(Grid().Columns().Items(column), width);
  // Column 1 is resized to check that a changed width is written back on close.
  Grid().Columns().Items(1).SetWidth(120);
  // Captured because columns 2 and 7 kept their shown widths, which closing must write in place of
  // the rejected stored values.
  const int kept2 = Grid().Columns().Items(2).Width(), kept7 = Grid().Columns().Items(7).Width();
  dialog->close();
  EXPECT_TRUE(Released(dialog));

  // Reloads the file from disk to see what closing saved.
  RegistryStore saved = RegistryStore::Load(registry.FileName());
  ASSERT_TRUE(saved.OpenKey("SOFTWARE\\Vexor3D\\v2.1\\Options\\Racsok\\Animaciok", false));
  EXPECT_EQ(saved.ReadInteger("Animaciok[1]"), 120);
  EXPECT_EQ(saved.ReadInteger("Animaciok[2]"), kept2);
  EXPECT_EQ(saved.ReadInteger("Animaciok[7]"), kept7);
  EXPECT_TRUE(state.Modositott) << "closing always marks the project modified";
}

TEST_F(AnimationDialog, WithoutTheKeyTheFormsWidthsAreKeptAndClosingCreatesIt) {
  Open();
  ExpectShownWidth(Grid().Columns().Items(1), 80);
  dialog->close();
  RegistryStore saved = RegistryStore::Load(registry.FileName());
  ASSERT_TRUE(saved.OpenKey("SOFTWARE\\Vexor3D\\v2.1\\Options\\Racsok\\Animaciok", false));
  // Every column's width is written, although the key did not exist before.
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(saved.ValueExists("Animaciok[" + std::to_string(i) + "]")) << i;
}

TEST_F(AnimationDialog, EnterOnTheNewRowStartsAnAddThatLocksTheMainWindow) {
  Open();
  TypeInto(dialog->se_LepesKoz, "5");  // not possible while idle: the edit is disabled
  EnterOn(0);
  EXPECT_TRUE(state.AnimFelvetel);
  // Starting the add evaluates the lock once, with the add pending.
  EXPECT_EQ(host.Locks, std::vector<bool>{true});
  EXPECT_FALSE(Grid().isEnabled());
  EXPECT_FALSE(dialog->cb_AlakzatLista->isEnabled());
  EXPECT_FALSE(dialog->b_Bezaras->isEnabled());
  EXPECT_FALSE(dialog->tb_AnimFel->isEnabled());
  for (QWidget* w : std::initializer_list<QWidget*>{dialog->cb_Transzformacio, dialog->cb_Mozgas, dialog->se_KezdoErtek,
                                                    dialog->se_VegErtek, dialog->se_LepesKoz, dialog->se_SzunetElotte,
                                                    dialog->se_SzunetUtana, dialog->b_Megsem, dialog->b_MozgasRogzites})
    EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
  EXPECT_TRUE(dialog->cb_Transzformacio->hasFocus());
  EXPECT_EQ(dialog->se_LepesKoz->Value(), 0) << "the increment keeps its value";
}

TEST_F(AnimationDialog, ZeroToNinetyByFifteenIsStored) {
  Open();
  EnterOn(0);
  // Index 4 is "Rotate around Y Axis", as the opening test checks.
  Choose(dialog->cb_Transzformacio, 4);
  TypeStep("0", "90", "15");
  TypeInto(dialog->se_SzunetUtana, "3");
  Click(dialog->b_MozgasRogzites);

  const tAlakzat& cube = state.Alakzatok[0];
  ASSERT_EQ(cube.AnimLepesek.size(), 1u);
  const tAnimLepes& l = cube.AnimLepesek[0];
  EXPECT_EQ(l.Tipus, AnimRotateY);
  // The motion was never chosen, so it stays back and forth.
  EXPECT_EQ(l.Mozgas, AnimBackAndForth);
  EXPECT_EQ(l.Kezdet, 0);
  EXPECT_EQ(l.Veg, 90);
  EXPECT_EQ(l.Novekmeny, 15);
  EXPECT_EQ(l.SzunetElotte, 0);
  EXPECT_EQ(l.SzunetUtana, 3);
  EXPECT_EQ(l.Irany, 1);
  CheckSolidInvariants(cube);
  // The new step's run state equals a default-constructed one.
  EXPECT_EQ(cube.AnimAllapotok[0], tAnimAllapot{});

  EXPECT_FALSE(state.AnimFelvetel);
  // Storing ends the add and evaluates the lock a second time, with nothing pending.
  EXPECT_EQ(host.Locks, (std::vector<bool>{true, false}));
  EXPECT_TRUE(state.Modositott);
  EXPECT_GE(host.CountCalls("Repaint"), 1);
  EXPECT_EQ(RowTexts(0), (std::vector<std::string>{"Rotation (Y)", "<==>", "0.00", "90.00", "15.00", "0", "3"}));
  // One step plus the new row.
  EXPECT_EQ(Grid().RowCount(), 2);
  EXPECT_EQ(Grid().CurrentRow(), 1) << "on the new row, ready for the next";
  EXPECT_TRUE(Grid().hasFocus());
  EXPECT_EQ(Status(), "Press <ENTER> to Add New Animation!");
  // The editors are reset: the increment to 1.00.
  EXPECT_EQ(dialog->se_LepesKoz->text().toStdString(), "1.00");
  EXPECT_FALSE(dialog->se_LepesKoz->isEnabled());
  EXPECT_TRUE(dialog->b_Bezaras->isEnabled());
}

TEST_F(AnimationDialog, TenToNinetyByFifteenIsRefusedAndTheAddStaysPending) {
  Open();
  EnterOn(0);
  TypeStep("10", "90", "15");
  // 10 is not a multiple of 15, so the step is refused and focus goes back to the start value.
  Click(dialog->b_MozgasRogzites);
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, "The Starting and End Value must be the Multiple of the Increment!");
  EXPECT_EQ(host.Messages[0].Caption, "Invalid Value");
  EXPECT_EQ(host.Messages[0].Captions, std::vector<std::string>{"OK"});
  EXPECT_TRUE(dialog->se_KezdoErtek->hasFocus());
  EXPECT_TRUE(state.AnimFelvetel);
  EXPECT_TRUE(state.Alakzatok[0].AnimLepesek.empty());
  EXPECT_TRUE(dialog->b_MozgasRogzites->isEnabled());
  EXPECT_FALSE(Grid().isEnabled());
  EXPECT_EQ(host.Locks, std::vector<bool>{true});

  // Mended, the same add goes through.
  TypeInto(dialog->se_KezdoErtek, "15");
  // 15 and 90 are both multiples of 15, so the same pending add is stored.
  Click(dialog->b_MozgasRogzites);
  EXPECT_EQ(state.Alakzatok[0].AnimLepesek.size(), 1u);
  EXPECT_FALSE(state.AnimFelvetel);
}

TEST_F(AnimationDialog, TheCloseBoxWhileAddingUnlocksTheMainWindow) {
  Open();
  EnterOn(0);
  ASSERT_TRUE(state.AnimFelvetel);
  dialog->close();  // what the close box sends
  EXPECT_TRUE(Released(dialog));
  // Closing cancels the pending add and releases the lock without storing a step.
  EXPECT_FALSE(state.AnimFelvetel);
  EXPECT_FALSE(state.AnimModositas);
  EXPECT_EQ(host.Locks, (std::vector<bool>{true, false}));
  EXPECT_TRUE(state.Alakzatok[0].AnimLepesek.empty());
  EXPECT_TRUE(state.Modositott);
}

TEST_F(AnimationDialog, TheCloseBoxWhileModifyingUnlocksTheMainWindow) {
  Open(2);
  // Row 1 holds a stored step, so Enter starts a modify rather than an add.
  EnterOn(1);
  ASSERT_TRUE(state.AnimModositas);
  dialog->close();
  EXPECT_FALSE(state.AnimModositas);
  EXPECT_EQ(host.Locks, (std::vector<bool>{true, false}));
}

TEST_F(AnimationDialog, DoubleClickOnAStepLoadsItForModifyAndStoresOverIt) {
  tAnimLepes l;
  l.Tipus = AnimRotateZ;
  l.Mozgas = AnimContinuous;
  l.Kezdet = -30;
  l.Veg = 30;
  l.Novekmeny = 7.5f;
  l.SzunetElotte = 2;
  l.SzunetUtana = 4;
  l.Irany = 0;
  state.Alakzatok[2].AnimLepesek[1] = l;
  Open(2);
  // A double click on column 2 of row 1 loads the second step into the editors.
  grid_input::DoubleClick(Grid(), grid_input::Inside(Grid(), 2, 1));
  ASSERT_TRUE(state.AnimModositas);
  EXPECT_EQ(dialog->b_MozgasRogzites->Caption().toStdString(), "Módosítás");
  // AnimRotateZ shows as index 5 of the transformation combo, AnimContinuous as index 1 of the
  // motion combo.
  EXPECT_EQ(dialog->cb_Transzformacio->currentIndex(), 5);
  EXPECT_EQ(dialog->cb_Mozgas->currentIndex(), 1);
  EXPECT_EQ(dialog->se_KezdoErtek->Value(), -30);
  EXPECT_EQ(dialog->se_VegErtek->Value(), 30);
  EXPECT_EQ(dialog->se_LepesKoz->Value(), 7.5);
  EXPECT_EQ(dialog->se_SzunetElotte->Value(), 2);
  EXPECT_EQ(dialog->se_SzunetUtana->Value(), 4);

  TypeInto(dialog->se_VegErtek, "45");
  Click(dialog->b_MozgasRogzites);
  EXPECT_FALSE(state.AnimModositas);
  const tAlakzat& s = state.Alakzatok[2];
  // Only the second step's end changes, from 2 to 45; steps 1, 3 and 4 keep theirs.
  EXPECT_EQ(Ends(s), (std::vector<float>{1, 45, 3, 4}));
  // The stored step has direction 1, although the loaded one had 0.
  EXPECT_EQ(s.AnimLepesek[1].Irany, 1);
  EXPECT_EQ(s.AnimLepesek[1].SzunetUtana, 4);
  EXPECT_EQ(s.AnimAllapotok.size(), 4u);
  EXPECT_EQ(dialog->b_MozgasRogzites->Caption(), "Add");
  EXPECT_EQ(Grid().CurrentRow(), 1);
  EXPECT_EQ(RowTexts(1)[3], "45.00");
}

TEST_F(AnimationDialog, EqualEndsWithAnIncrementAreRefusedOnModifyWithTheAddsMessage) {
  Open(2);
  EnterOn(0);
  EXPECT_EQ(dialog->b_MozgasRogzites->Caption(), "Modify");
  // Equal start and end with a non-zero increment are refused, and focus goes to the increment.
  TypeStep("20", "20", "5");
  Click(dialog->b_MozgasRogzites);
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, "If the Starting and End Value are 0, the Increment wouldn't be Greater than 0!");
  EXPECT_TRUE(dialog->se_LepesKoz->hasFocus());
  EXPECT_TRUE(state.AnimModositas);
  // The refused modify leaves every step's end as it was.
  EXPECT_EQ(Ends(state.Alakzatok[2]), (std::vector<float>{1, 2, 3, 4}));
}

TEST_F(AnimationDialog, EscapeInAStepEditorCancelsTheStepAndKeepsTheDialog) {
  Open(2);
  for (QWidget* editor : std::initializer_list<QWidget*>{dialog->cb_Transzformacio, dialog->se_VegErtek,
                                                         dialog->se_SzunetUtana, dialog->cb_Mozgas}) {
    SCOPED_TRACE(editor->objectName().toStdString());
    // Each round starts a new modify on row 2, since Escape ended the previous one.
    EnterOn(2);
    ASSERT_TRUE(state.AnimModositas);
    editor->setFocus();
    Key(editor, Qt::Key_Escape);
    EXPECT_FALSE(state.AnimModositas);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(editor->isEnabled());
    EXPECT_EQ(dialog->b_MozgasRogzites->Caption(), "Add");
    EXPECT_TRUE(Grid().hasFocus());
    EXPECT_TRUE(dialog->b_Bezaras->isEnabled());
  }
  // No Escape stored anything.
  EXPECT_EQ(Ends(state.Alakzatok[2]), (std::vector<float>{1, 2, 3, 4}));
}

TEST_F(AnimationDialog, AddOnASolidWithoutVerticesOnlyWarns) {
  Open(1);
  EnterOn(0);
  // Enter and the double click each try to start an add on a solid without vertices; two warnings
  // result and no add starts.
  grid_input::DoubleClick(Grid(), grid_input::Inside(Grid(), 2, 0));
  ASSERT_EQ(host.Messages.size(), 2u);
  EXPECT_EQ(host.Messages[0].Text, "There aren't any Vertices in the Solid!");
  EXPECT_EQ(host.Messages[0].Caption, "Not Enough Data");
  EXPECT_EQ(host.Messages[1].Text, "Az alakzat még nem tartalmaz csúcsokat!");
  EXPECT_EQ(host.Messages[1].Caption, "Kevés adat");
  for (const auto& m : host.Messages) EXPECT_EQ(m.Captions, std::vector<std::string>{"OK"});
  EXPECT_FALSE(state.AnimFelvetel);
  EXPECT_TRUE(Grid().isEnabled());
  // No add started, so the lock was never evaluated.
  EXPECT_TRUE(host.Locks.empty());
}

TEST_F(AnimationDialog, DeleteAsksAndOnYesRemovesTheStepAndItsRunState) {
  state.Alakzatok[0].AnimLepesek = {Step(7)};
  state.Alakzatok[0].AnimAllapotok.resize(1);
  Open();
  // The first answer is Cancel, so the step survives the confirmation.
  host.Answers = {mrCancel};
  Grid().setFocus();
  Grid().SetCurrentRow(0);
  Key(&Grid(), Qt::Key_Delete);
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, "Are You Sure You Want to Delete?");
  EXPECT_EQ(host.Messages[0].Caption, "Delete Animation");
  EXPECT_EQ(host.Messages[0].Captions, (std::vector<std::string>{"&Yes", "&No"}));
  EXPECT_EQ(state.Alakzatok[0].AnimLepesek.size(), 1u);

  // Answered with mrOk, the step and its run state are removed.
  host.Answers = {mrOk};
  Key(&Grid(), Qt::Key_Delete);
  EXPECT_TRUE(state.Alakzatok[0].AnimLepesek.empty());
  EXPECT_TRUE(state.Alakzatok[0].AnimAllapotok.empty());
  EXPECT_EQ(Grid().RowCount(), 1) << "only the new row";
  EXPECT_EQ(Status(), "Press <ENTER> to Add New Animation!");

  Key(&Grid(), Qt::Key_Delete);
  EXPECT_EQ(host.Messages.size(), 2u) << "the new row is no step to delete";
}

TEST_F(AnimationDialog, UpWithRowsOneAndThreeSelectedMovesTheStepsAndKeepsTheSelection) {
  Open(2);
  Grid().setFocus();
  grid_input::Click(Grid(), grid_input::Inside(Grid(), 2, 1));
  // Ctrl+click adds row 3 to the selection, keeping row 1.
  grid_input::Click(Grid(), grid_input::Inside(Grid(), 2, 3), Qt::LeftButton, Qt::ControlModifier);
  ASSERT_TRUE(Grid().RowSelected(1));
  ASSERT_TRUE(Grid().RowSelected(3));
  ASSERT_TRUE(dialog->tb_AnimFel->isEnabled());
  Click(dialog->tb_AnimFel);
  // Each selected step swaps with the one above, so the steps ending at 2 and 4 move to rows 0 and
  // 2.
  EXPECT_EQ(Ends(state.Alakzatok[2]), (std::vector<float>{2, 1, 4, 3}));
  EXPECT_EQ(state.Alakzatok[2].AnimAllapotok.size(), 4u);
  std::vector<std::string> shown;
  for (int r = 0; r < 4; ++r) shown.push_back(RowTexts(r)[3]);
  EXPECT_EQ(shown, (std::vector<std::string>{"2.00", "1.00", "4.00", "3.00"}));
  // The selection follows the moved steps to rows 0 and 2, and the new row stays unselected.
  for (int r = 0; r < 5; ++r) EXPECT_EQ(Grid().RowSelected(r), r == 0 || r == 2) << r;
  // Column 0 is renumbered by row, not moved with its step.
  EXPECT_EQ(Grid().GetCellText(0, 0), "1") << "the running numbers stay in order";

  // With the first row selected Up is refused.
  EXPECT_FALSE(dialog->tb_AnimFel->isEnabled());
  Click(dialog->tb_AnimFel);
  EXPECT_EQ(Ends(state.Alakzatok[2]), (std::vector<float>{2, 1, 4, 3}));

  // Down, from the bottom up, brings them back.
  grid_input::Click(Grid(), grid_input::Inside(Grid(), 2, 0));
  grid_input::Click(Grid(), grid_input::Inside(Grid(), 2, 2), Qt::LeftButton, Qt::ControlModifier);
  ASSERT_TRUE(dialog->tb_AnimLe->isEnabled());
  Click(dialog->tb_AnimLe);
  // Down on rows 0 and 2 swaps each with the step below, restoring 1, 2, 3, 4.
  EXPECT_EQ(Ends(state.Alakzatok[2]), (std::vector<float>{1, 2, 3, 4}));
  for (int r = 0; r < 5; ++r) EXPECT_EQ(Grid().RowSelected(r), r == 1 || r == 3) << r;
}

TEST_F(AnimationDialog, MoveButtonsFollowTheCurrentRow) {
  Open(2);
  Grid().setFocus();
  const struct {
    int Row;
    bool Up, Down;
  } cases[] = {{0, false, true}, {1, true, true}, {3, true, false}, {4, false, false}};
  for (const auto& c : cases) {
    grid_input::Click(Grid(), grid_input::Inside(Grid(), 2, c.Row));
    EXPECT_EQ(dialog->tb_AnimFel->isEnabled(), c.Up) << c.Row;
    EXPECT_EQ(dialog->tb_AnimLe->isEnabled(), c.Down) << c.Row;
    EXPECT_EQ(Status(), c.Row == 4 ? "Press <ENTER> to Add New Animation!" : "Press <ENTER> to Modify Animation!");
  }
  // A solid with one step has nothing to reorder.
  state.Alakzatok[0].AnimLepesek = {Step(1)};
  state.Alakzatok[0].AnimAllapotok.resize(1);
  // Choosing solid 0 reloads the grid from the step just put into the state.
  Choose(dialog->cb_AlakzatLista, 0);
  grid_input::Click(Grid(), grid_input::Inside(Grid(), 2, 0));
  EXPECT_FALSE(dialog->tb_AnimFel->isEnabled());
  EXPECT_FALSE(dialog->tb_AnimLe->isEnabled());
}

TEST_F(AnimationDialog, ChoosingASolidListsItsSteps) {
  Open();
  EXPECT_EQ(Grid().RowCount(), 1);
  dialog->cb_AlakzatLista->setFocus();
  EXPECT_EQ(Status(), "Select Source Solid!");
  Choose(dialog->cb_AlakzatLista, 2);
  EXPECT_EQ(dialog->AnimAlakzat(), 2);
  EXPECT_EQ(Grid().RowCount(), 5);
  EXPECT_TRUE(Grid().hasFocus());
  // Row 4 is the new row of solid 2, which has four steps.
  EnterOn(4);
  Choose(dialog->cb_Transzformacio, 1);
  // 0 and 2 are both multiples of 0.5, so the step is accepted.
  TypeStep("0", "2", "0.5");
  Click(dialog->b_MozgasRogzites);
  EXPECT_EQ(state.Alakzatok[2].AnimLepesek.size(), 5u) << "added to the chosen solid";
  EXPECT_TRUE(state.Alakzatok[0].AnimLepesek.empty());
}

TEST_F(AnimationDialog, OkAppliesTheIntervalAndThePlayButtons) {
  Open();
  // 10000 is the interval edit's maximum.
  TypeInto(dialog->se_LepesIntervall, "10000");
  Click(dialog->b_Bezaras);
  EXPECT_TRUE(Released(dialog));
  EXPECT_EQ(state.AnimLepesIntervallum, 10000);
  EXPECT_EQ(host.TimerInterval, 10000);
  EXPECT_TRUE(host.Enabled("tb_Play")) << "a solid has steps";
  EXPECT_TRUE(host.Enabled("mi_AnimacioStart"));
  EXPECT_FALSE(host.Enabled("tb_Stop"));
  EXPECT_TRUE(state.Modositott);
}

TEST_F(AnimationDialog, StatusPromptsOnEnteringAControl) {
  Open(2);
  EnterOn(0);
  const std::pair<QWidget*, const char*> texts[] = {
      {dialog->cb_Transzformacio, "Specify the Transformation of the Animation! (Cancel : <ESC>)"},
      {dialog->se_KezdoErtek, "Specify the Starting Value of the Motion Interval! (Cancel : <ESC>)"},
      {dialog->se_VegErtek, "Specify the End Value of the Motion Interval! (Cancel : <ESC>)"},
      {dialog->cb_Mozgas, "Specify the Direction of the Animation! (Cancel : <ESC>)"},
      {dialog->se_LepesKoz, "Specify the Increment of the Animation! (Cancel : <ESC>)"},
      {dialog->se_SzunetElotte, "Specify Pause before the Motion! (Cancel : <ESC>)"},
      {dialog->se_SzunetUtana, "Specify Pause after the Motion! (Cancel : <ESC>)"},
      {dialog->se_LepesIntervall, "Specify the Pause between the Steps! (Cancel : <ESC>)"},
  };
  for (const auto& [control, text] : texts) {
    // TabFocusReason, since each prompt appears when a control is entered.
    control->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Status(), text) << control->objectName().toStdString();
  }
  // Cancel ends the modify and returns focus to the grid.
  Click(dialog->b_Megsem);
  EXPECT_TRUE(Grid().hasFocus());
  EXPECT_EQ(Status(), "Press <ENTER> to Modify Animation!");
}

}  // namespace
