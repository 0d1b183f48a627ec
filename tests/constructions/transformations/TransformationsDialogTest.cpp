/*
 * Drives the transformations dialog by keys, clicks and combo picks: building each solid's step
 * list on the grid's entry row, modifying, moving and deleting steps, options allowed by the
 * source's elements, executing into a new solid, and column widths kept in a RegistryStore in a
 * temporary directory. Each test shapes the project and then calls Open, which also refreshes p.
 * Enter or a double-click opens a pending add or modify; Add, Cancel, Esc or close ends it, and
 * while it is open the grid and source combo are locked.
 */
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "constructions/transformations/TransformationsDialog.h"
#include "fixtures/FakeHost.h"
#include "platform/QtColors.h"
#include "platform/QtGeometry.h"
#include "platform/core/NumberText.h"
#include "tests/constructions/DialogDriving.h"
#include "tests/constructions/ShownWidth.h"
#include "tests/constructions/core/transformations/TransformFixtures.h"
#include "tests/gridview/GridMouseInput.h"
#include "tests/support/gui/GuiTestEnvironment.h"

namespace {

using transform_fixtures::UnitCube;

// This key holds the five column widths as the values Transzformaciok[0] to Transzformaciok[4].
constexpr const char* kSettingsKey = "SOFTWARE\\Vexor3D\\v2.1\\Options\\Racsok\\Transzformaciok";

// Builds an expected step for comparison. Elem defaults to 1, the value expected when no element
// is named.
tTranszformacio Step(int kind, int parameter, float measure, int element = 1) {
  tTranszformacio t;
  t.Tipus = kind, t.Parameter = parameter, t.Mertek = measure, t.Elem = element;
  return t;
}

// A solid with the given numbers of vertices, edges and faces.
tAlakzat Solid(int vertices, int edges, int faces) {
  tAlakzat a;
  a.Nev = "Solid";
  // Only the counts matter: vertices lie at (i, i*i, 1), each edge joins 1 and 2, and each face
  // joins 1, 2 and 3.
  for (int i = 0; i < vertices; ++i) a.Csucsok.push_back(transform_fixtures::Vertex(float(i), float(i * i), 1));
  for (int i = 0; i < edges; ++i) a.Elek.push_back(transform_fixtures::Edge(1, 2));
  for (int i = 0; i < faces; ++i) a.Lapok.push_back(transform_fixtures::Face({1, 2, 3}));
  return a;
}

// The user picks an item of a combo box.
void Pick(TflFlatComboBox* combo, int index) {
  combo->setCurrentIndex(index);
  // setCurrentIndex never emits activated, which Qt sends only on user interaction, so the signal
  // is raised by hand for the dialog's handlers to run.
  emit combo->activated(index);
}

// The dialog is not created in SetUp, so a test can shape the project before it calls Open.
class TransformationsDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDecimalSeparator('.');  // the texts below are written with it
    host.UseDefaultSettings();
    ASSERT_TRUE(dir.isValid());
    // Settings live in a file in the temporary directory, so each test starts without the width
    // key.
    settings = std::make_unique<RegistryStore>(SettingsFile());
    SetProject(state, {UnitCube()});
  }
  void TearDown() override {
    if (dialog) dialog->close();
    Released(dialog);
    SetDecimalSeparator(kTestDecimalSeparator);
  }
  std::string SettingsFile() const { return dir.filePath("registry.ini").toStdString(); }
  // Closes and releases any earlier dialog before making a new one, so a test can reopen on a
  // changed project or changed settings. p is read again because the pages belong to the new
  // dialog.
  void Open() {
    if (dialog) dialog->close();
    Released(dialog);
    dialog = new Tf_Transzformacio(state, host, *settings);
    ShowActive(dialog);
    p = dialog->Pages.get();
  }
  TGridView& Grid() { return *dialog->sg_Transzformaciok; }
  // at() makes a wrong solid index throw instead of reading past the end.
  std::vector<tTranszformacio>& List(int solid = 0) { return state.Alakzatok.at(std::size_t(solid)).Transzformaciok; }
  void Enter() {
    Grid().setFocus();
    QTest::keyClick(&Grid(), Qt::Key_Return);
  }
  void EnterOn(int row) {
    Grid().SetCurrentRow(row);
    Enter();
  }
  void DoubleClickOn(int row) {
    grid_input::DoubleClick(Grid(), grid_input::Inside(Grid(), 1, row));
  }
  void Page(int page) { dialog->pc_Transzformaciok->SetActivePageIndex(page); }
  // True while an add or a modify is open.
  bool Pending() const { return dialog->TranszfmFelvetel() || dialog->TranszfmModositas(); }
  std::vector<std::string> Row(int row) {
    std::vector<std::string> texts;
    // Reads columns 1 to 4; column 0 holds the row number.
    for (int col = 1; col < 5; ++col) texts.push_back(Grid().GetCellText(col, row));
    return texts;
  }
  // Adds a translation along X by the key strokes a user makes.
  void AddTranslateX(const char* extent) {
    // The last row is the entry row, so Enter there starts an add.
    EnterOn(Grid().RowCount() - 1);
    Page(TranslatePage);
    TypeInto(p->se_EltolasMerteke, extent);
    Click(dialog->b_Felvetel);
  }

  QTemporaryDir dir;
  ProjectState state;
  FakeHost host;
  std::unique_ptr<RegistryStore> settings;
  QPointer<Tf_Transzformacio> dialog;
  TransformPages* p = nullptr;
};

TEST_F(TransformationsDialog, OpensWithOnlyTheEntryRowEveryListEmptyAndEditingOff) {
  // Three solids each holding a step, with the second current, show that opening clears every list
  // and takes the current solid as source.
  SetProject(state, {UnitCube(), Solid(4, 1, 1), UnitCube()});
  state.AktAlakzat = 1;
  for (tAlakzat& a : state.Alakzatok) a.Transzformaciok = {Step(TransformTranslate, 1, 2)};
  Open();

  EXPECT_EQ(dialog->objectName(), "f_Transzformacio");
  EXPECT_EQ(dialog->windowTitle(), "Transformations");
  for (const tAlakzat& a : state.Alakzatok) EXPECT_TRUE(a.Transzformaciok.empty());
  EXPECT_EQ(state.ForrasAlakzat, 1);
  ASSERT_EQ(dialog->cb_Alakzatok->count(), 3);
  // Combo items carry a 1-based number before the name.
  EXPECT_EQ(dialog->cb_Alakzatok->itemText(1), "2. Solid");
  EXPECT_EQ(dialog->cb_Alakzatok->currentIndex(), 1);
  ASSERT_EQ(Grid().RowCount(), 1);
  EXPECT_EQ(Row(0), (std::vector<std::string>{"?", "?", "?", "?"}));
  EXPECT_EQ(Grid().CurrentRow(), 0);
  const int widths[] = {33, 85, 130, 90, 40};
  const char* headers[] = {"#", "Transformation", "Parameter", "Source", "Extent"};
  for (int i = 0; i < 5; ++i) {
    ExpectShownWidth(Grid().Columns().Items(i), widths[i]);
    EXPECT_EQ(Grid().Columns().Items(i).Header().Caption(), headers[i]);
  }
  EXPECT_EQ(Grid().HeaderSize(), 18);
  EXPECT_EQ(Grid().RowSize(), 16);

  for (QWidget* off : std::initializer_list<QWidget*>{dialog->b_OK, dialog->cb_TranszfmRogzites, dialog->b_Felvetel,
                                                     dialog->b_FelvetelMegse})
    EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
  EXPECT_TRUE(dialog->b_Bezaras->isEnabled());
  EXPECT_FALSE(dialog->tb_TranszfmFel->isEnabled());
  EXPECT_FALSE(dialog->tb_TranszfmLe->isEnabled());
  EXPECT_EQ(dialog->b_Felvetel->Caption(), "Add");
  EXPECT_EQ(dialog->cb_TranszfmRogzites->currentIndex(), 0);
  EXPECT_EQ(dialog->cb_TranszfmRogzites->itemText(2), "Overwrite Original With the Transformated Solid");
  EXPECT_TRUE(dialog->cb_Vesszozes->Checked());
  EXPECT_EQ(dialog->pc_Transzformaciok->ActivePage(), p->ts_Tukrozes);

  // Every editor of the pages starts disabled; ranges come from the source.
  for (const auto& [control, prompt] : p->Hints()) EXPECT_FALSE(control->isEnabled()) << prompt;
  // The source Solid(4, 1, 1) sets the maxima: one face, one edge, and vertex spins from 0 to 4.
  EXPECT_EQ(p->se_TLapSorszam->MaxValue(), 1);
  EXPECT_EQ(p->se_EElSorszam->MaxValue(), 1);
  EXPECT_EQ(p->ReflectPoints[2].Vertex->MaxValue(), 4);
  EXPECT_EQ(p->ReflectPoints[2].Vertex->MinValue(), 0);
  EXPECT_EQ(p->se_NyujtasMerteke->text(), "1.00");
  EXPECT_EQ(p->se_EltolasMerteke->MaxValue(), 10000000);
  EXPECT_EQ(p->se_EltolasMerteke->Decimals(), 2);
  EXPECT_EQ(p->TranslatePoints[1].Coordinates[2]->MinValue(), -65000);
  EXPECT_EQ(p->TranslatePoints[1].Coordinates[2]->text(), "0.000000");
}

// One cycle on a cube, the list checked after every step.
TEST_F(TransformationsDialog, AddModifyMoveAndDeleteSteps) {
  Open();
  AddTranslateX("2");
  ASSERT_EQ(List().size(), 1u);
  // Translation along X is item 0, stored as Parameter 1 with extent 2.
  EXPECT_EQ(List()[0], Step(TransformTranslate, 1, 2));
  EXPECT_FALSE(Pending());
  // With nothing pending the button reads Insert and stays disabled, while OK and the fixing combo
  // are on because a step exists.
  EXPECT_EQ(dialog->b_Felvetel->Caption(), "Insert");
  EXPECT_FALSE(dialog->b_Felvetel->isEnabled());
  EXPECT_TRUE(dialog->b_OK->isEnabled());
  EXPECT_TRUE(dialog->cb_TranszfmRogzites->isEnabled());
  EXPECT_EQ(Row(0), (std::vector<std::string>{"Translate", "along X Axes", "-", "2.00"}));
  // The current row moves on to the new entry row, 1.
  EXPECT_EQ(Grid().CurrentRow(), 1);
  {
    // A step row that is not selected shows on the grid's own colour.
    const TRect cell = Grid().CellRect(2, 0);
    const QImage shot = Grid().viewport()->grab().toImage();
    // The pixel is sampled a few pixels inside the cell's top right corner.
    EXPECT_EQ(shot.pixelColor(cell.Right - 4, cell.Top + 4), ToQColor(Grid().Color()));
  }

  EnterOn(1);
  EXPECT_TRUE(dialog->TranszfmFelvetel());
  EXPECT_EQ(dialog->b_Felvetel->Caption(), "Insert");
  // An add shows the option groups and the direction group in use.
  for (TVcgGroupBox* g : {p->gb_Tukrozes, p->gb_Eltolas, p->gb_Forgatas, p->gb_Nyujtas, p->gb_NyujtasIrany})
    EXPECT_EQ(g->Colors().CaptionActive(), clBackground) << g->objectName().toStdString();
  EXPECT_EQ(p->gb_ECsucsok->Colors().CaptionActive(), clBtnShadow);
  Page(RotatePage);
  // Item 2 of the rotation combo is stored as Parameter 3, the combo index plus one, as with
  // translate X above.
  Pick(p->cb_ForgatasParam, 2);
  TypeInto(p->se_ForgatasSzoge, "45");
  Click(dialog->b_Felvetel);
  ASSERT_EQ(List().size(), 2u);
  EXPECT_EQ(List()[1], Step(TransformRotate, 3, 45));
  EXPECT_EQ(Row(1), (std::vector<std::string>{"Rotate", "around Z Axes", "-", "45.00°"}));

  // Modify: the step shows on its page; another page stores another kind in place.
  EnterOn(0);
  // Enter on a step row opens a modify, which locks the grid, the source combo and OK.
  ASSERT_TRUE(dialog->TranszfmModositas());
  EXPECT_EQ(dialog->b_Felvetel->Caption(), "Modify");
  EXPECT_EQ(dialog->pc_Transzformaciok->ActivePage(), p->ts_Eltolas);
  EXPECT_EQ(p->se_EltolasMerteke->text(), "2.00");
  EXPECT_FALSE(Grid().isEnabled());
  EXPECT_FALSE(dialog->cb_Alakzatok->isEnabled());
  EXPECT_FALSE(dialog->b_OK->isEnabled());
  EXPECT_EQ(p->gb_Eltolas->Colors().CaptionActive(), clBackground);
  EXPECT_EQ(p->gb_NyujtasIrany->Colors().CaptionActive(), clBtnShadow) << "only an add shows it in use";
  Page(ReflectPage);
  // Storing from the reflection page replaces the step in row 0 with a reflection, Parameter 1 and
  // extent 0, in the same place.
  Click(dialog->b_Felvetel);
  ASSERT_EQ(List().size(), 2u);
  EXPECT_EQ(List()[0], Step(TransformReflect, 1, 0));
  EXPECT_EQ(List()[1], Step(TransformRotate, 3, 45));

  // Up on row 1: the step and its row move; the row stays current and selected.
  Grid().SetCurrentRow(1);
  // On the last step row, Up is on and Down is off.
  EXPECT_TRUE(dialog->tb_TranszfmFel->isEnabled());
  EXPECT_FALSE(dialog->tb_TranszfmLe->isEnabled());
  // A marker text in column 4 shows that the row moves whole.
  Grid().SetCellText(4, 1, "moved");  // a row moves whole; nothing refills it
  dialog->tb_TranszfmFel->trigger();
  EXPECT_EQ(Grid().GetCellText(4, 0), "moved");
  EXPECT_EQ(List()[0], Step(TransformRotate, 3, 45));
  EXPECT_EQ(List()[1], Step(TransformReflect, 1, 0));
  EXPECT_EQ(Row(0)[0], "Rotate");
  // Column 0 is renumbered to the row's new place.
  EXPECT_EQ(Grid().GetCellText(0, 0), "1");
  EXPECT_EQ(Grid().CurrentRow(), 0);
  EXPECT_TRUE(Grid().RowSelected(0));
  EXPECT_FALSE(Grid().RowSelected(1));
  EXPECT_FALSE(dialog->tb_TranszfmFel->isEnabled());
  EXPECT_TRUE(dialog->tb_TranszfmLe->isEnabled());
  dialog->tb_TranszfmLe->trigger();
  EXPECT_EQ(List()[1], Step(TransformRotate, 3, 45));
  EXPECT_EQ(Grid().CurrentRow(), 1);
  EXPECT_FALSE(dialog->tb_TranszfmLe->isEnabled());
  // Judged on the row being selected, not on the one left.
  EXPECT_TRUE(dialog->tb_TranszfmFel->isEnabled());
  // The rotation goes back to row 0, so the delete below removes it.
  dialog->tb_TranszfmFel->trigger();

  // Delete asks; "&No" keeps the step, "&Yes" removes it.
  Grid().setFocus();
  // The first answer refuses and the second confirms; &Yes and &No label mbOK and mbCancel.
  host.Answers = {mrCancel, mrOk};
  QTest::keyClick(&Grid(), Qt::Key_Delete);
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, "Are You Sure to Want to Delete?");
  EXPECT_EQ(host.Messages[0].Caption, "Delete Transformation");
  EXPECT_EQ(host.Messages[0].Type, MsgDlgType::Confirmation);
  EXPECT_EQ(host.Messages[0].Buttons, MsgDlgButtons(mbOK | mbCancel));
  EXPECT_EQ(host.Messages[0].Captions, (std::vector<std::string>{"&Yes", "&No"}));
  EXPECT_EQ(List().size(), 2u);
  QTest::keyClick(&Grid(), Qt::Key_Delete);
  ASSERT_EQ(List().size(), 1u);
  EXPECT_EQ(List()[0], Step(TransformReflect, 1, 0));
  // One step and the entry row remain.
  EXPECT_EQ(Grid().RowCount(), 2);

  // Delete on the entry row asks nothing.
  Grid().SetCurrentRow(1);
  QTest::keyClick(&Grid(), Qt::Key_Delete);
  // The second delete's confirmation brought the count to two; the entry row adds none.
  EXPECT_EQ(host.Messages.size(), 2u);
}

TEST_F(TransformationsDialog, DoubleClickStartsWithItsOwnTexts) {
  // The second solid is empty, so its list holds only the entry row.
  SetProject(state, {UnitCube(), Solid(0, 0, 0)});
  Open();
  AddTranslateX("1");
  DoubleClickOn(0);
  EXPECT_TRUE(dialog->TranszfmModositas());
  // A double-click opens the modify with a button caption different from the one Enter gives.
  EXPECT_EQ(dialog->b_Felvetel->Caption(), "Módosítás");
  Click(dialog->b_FelvetelMegse);
  EXPECT_FALSE(Pending());

  // Picking the empty solid makes it the source. Both a double-click and Enter on its entry row
  // are refused with a warning, each in its own wording, and nothing is left pending.
  Pick(dialog->cb_Alakzatok, 1);
  ASSERT_EQ(state.ForrasAlakzat, 1);
  DoubleClickOn(0);
  EnterOn(0);
  EXPECT_FALSE(Pending());
  ASSERT_EQ(host.Messages.size(), 2u);
  EXPECT_EQ(host.Messages[0].Text, "Az alakzat még nem tartalmaz csúcsokat!");
  EXPECT_EQ(host.Messages[0].Caption, "Kevés adat");
  EXPECT_EQ(host.Messages[1].Text, "There aren't any Vertices in the Solid!");
  EXPECT_EQ(host.Messages[1].Caption, "Not Enough Data");
  for (const auto& m : host.Messages) {
    EXPECT_EQ(m.Type, MsgDlgType::Warning);
    EXPECT_EQ(m.Captions, std::vector<std::string>{"OK"});
  }
}

// Options the source solid has too few elements for are refused once and
// put back to the first item; the others open their editors.
TEST_F(TransformationsDialog, OptionsNeedElementsOfTheSource) {
  // Each case gives the source's counts, a page, an item, and the expected warning. The rows show:
  // reflect item 3 needs a face; reflect item 4 refuses 3 vertices and takes 4; translate and
  // rotate item 3 need an edge; their item 4 refuses 2 vertices and takes 3.
  const struct {
    int vertices, edges, faces;
    int page, option;
    const char* missing;  // nullptr: allowed
  } cases[] = {
      {4, 0, 0, ReflectPage, 3, "There aren't Enough Faces to Add this Transformation!"},
      {4, 0, 1, ReflectPage, 3, nullptr},
      {3, 1, 1, ReflectPage, 4, "There aren't Enough Vertices to Add this Transformation!"},
      {4, 1, 1, ReflectPage, 4, nullptr},
      {4, 0, 1, TranslatePage, 3, "There aren't Enough Edges to Add this Transformation!"},
      {4, 1, 0, TranslatePage, 3, nullptr},
      {2, 1, 0, TranslatePage, 4, "There aren't Enough Vertices to Add this Transformation!"},
      {3, 0, 0, TranslatePage, 4, nullptr},
      {4, 0, 1, RotatePage, 3, "There aren't Enough Edges to Add this Transformation!"},
      {1, 1, 0, RotatePage, 3, nullptr},
      {2, 1, 1, RotatePage, 4, "There aren't Enough Vertices to Add this Transformation!"},
      {3, 1, 1, RotatePage, 4, nullptr},
      {1, 0, 0, ScalePage, 1, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.vertices) + " vertices, page " + std::to_string(c.page) + " item " +
                 std::to_string(c.option));
    // Each case reopens on a fresh project with an empty message list.
    SetProject(state, {Solid(c.vertices, c.edges, c.faces)});
    host.Messages.clear();
    Open();
    EnterOn(0);
    ASSERT_TRUE(dialog->TranszfmFelvetel());
    Page(c.page);
    // Indexed by page, so ReflectPage to ScalePage must run from 0 to 3 in this order.
    TflFlatComboBox* combos[] = {p->cb_TukrozesParam, p->cb_EltolasParam, p->cb_ForgatasParam, p->cb_NyujtasParam};
    TflFlatComboBox* combo = combos[c.page];
    Pick(combo, c.option);

    // The editors of the option: the element spin, or the point rows.
    std::vector<QWidget*> editors;
    if (c.page == ReflectPage && c.option == 3) editors = {p->se_TLapSorszam};
    if (c.page == ReflectPage && c.option == 4)
      editors = {p->ReflectPoints[0].Vertex, p->ReflectPoints[1].Vertex, p->ReflectPoints[2].Vertex,
                 p->ReflectPoints[2].Coordinates[1]};
    if (c.page == TranslatePage && c.option == 3) editors = {p->se_EElSorszam};
    if (c.page == TranslatePage && c.option == 4)
      editors = {p->TranslatePoints[0].Vertex, p->TranslatePoints[1].Coordinates[0]};
    if (c.page == RotatePage && c.option == 3) editors = {p->se_FElSorSzam};
    if (c.page == RotatePage && c.option == 4) editors = {p->RotatePoints[0].Vertex, p->RotatePoints[1].Coordinates[2]};
    if (c.page == ScalePage) editors = {p->ScaleCenter.Vertex, p->ScaleCenter.Coordinates[0]};
    if (c.missing) {
      // A refusal resets the combo to item 0; a second warning would mean the reset was handled as
      // another option change.
      ASSERT_EQ(host.Messages.size(), 1u) << "one warning, no second option change";
      EXPECT_EQ(host.Messages[0].Text, c.missing);
      EXPECT_EQ(host.Messages[0].Caption, "Not Enough Data");
      EXPECT_EQ(combo->currentIndex(), 0);
      for (QWidget* e : editors) EXPECT_FALSE(e->isEnabled()) << e->objectName().toStdString();
    } else {
      EXPECT_TRUE(host.Messages.empty());
      EXPECT_EQ(combo->currentIndex(), c.option);
      for (QWidget* e : editors) EXPECT_TRUE(e->isEnabled()) << e->objectName().toStdString();
    }
    // The extent is the edge's or the line's length: not typed then.
    if (c.page == TranslatePage) {
      // Translate items 3 and 4 take the extent from the edge or the line, so the extent edit is
      // off unless the option was refused.
      EXPECT_EQ(p->se_EltolasMerteke->isEnabled(), c.missing != nullptr);
    }
    // The rotation angle stays editable whatever is picked.
    EXPECT_TRUE(p->se_ForgatasSzoge->isEnabled());
  }
}

// A point row shows the vertex its spin names, locked, or its typed point.
TEST_F(TransformationsDialog, PointsByVertexNumberAndLoadedBackByCoordinates) {
  Open();
  EnterOn(0);
  Page(TranslatePage);
  Pick(p->cb_EltolasParam, 4);
  TransformPointEdits& first = p->TranslatePoints[0];
  TransformPointEdits& second = p->TranslatePoints[1];
  first.Vertex->SetValue(3);  // (1, 1, 0)
  EXPECT_EQ(first.Coordinates[0]->text(), "1.000000");
  EXPECT_EQ(first.Coordinates[1]->text(), "1.000000");
  // A named vertex locks its coordinate edits; 0 names no vertex and unlocks them, filled with
  // zeros.
  EXPECT_FALSE(first.Coordinates[0]->isEnabled());
  first.Vertex->SetValue(0);
  EXPECT_EQ(first.Coordinates[0]->text(), "0.000000");
  EXPECT_TRUE(first.Coordinates[0]->isEnabled());
  TypeInto(first.Coordinates[2], "1");  // vertex 5's place, typed
  second.Vertex->SetValue(7);         // (1, 1, 1)
  // Parameter 5 is item 4 plus one. The extent is the distance from (0, 0, 1) to (1, 1, 1), √2 ≈
  // 1.414, which the two-decimal edit rounds to 1.41.
  Click(dialog->b_Felvetel);
  ASSERT_EQ(List().size(), 1u);
  const tTranszformacio& t = List()[0];
  EXPECT_EQ(t.Parameter, 5);
  EXPECT_EQ(t.Mertek, float(1.41));  // the distance as the extent edit rounds it
  EXPECT_EQ(t.Pont1, (std::array<float, 3>{0, 0, 1}));
  EXPECT_EQ(t.Pont2, (std::array<float, 3>{1, 1, 1}));

  EnterOn(0);
  EXPECT_EQ(p->cb_EltolasParam->currentIndex(), 4);
  // On loading back, the typed point (0, 0, 1) shows as vertex 5 with its coordinates locked.
  EXPECT_EQ(first.Vertex->text(), "5");
  EXPECT_EQ(second.Vertex->text(), "7");
  EXPECT_TRUE(first.Vertex->isEnabled());
  EXPECT_FALSE(first.Coordinates[2]->isEnabled());
  EXPECT_EQ(first.Coordinates[2]->text(), "1.000000");
  Click(dialog->b_FelvetelMegse);

  // A scale about vertex 7 in Z: code 27, loaded back with its vertex.
  EnterOn(1);
  Page(ScalePage);
  // Centre by vertex is item 1; direction item 6 is picked next.
  Pick(p->cb_NyujtasParam, 1);
  Pick(p->cb_NyujtasIrany, 6);
  p->ScaleCenter.Vertex->SetValue(7);
  TypeInto(p->se_NyujtasMerteke, "-0.5");
  Click(dialog->b_Felvetel);
  ASSERT_EQ(List().size(), 2u);
  EXPECT_EQ(List()[1].Parameter, 27);
  // Stored with Elem 7 and Pont1 set to vertex 7's coordinates.
  EXPECT_EQ(List()[1].Elem, 7);
  EXPECT_EQ(List()[1].Mertek, -0.5f);
  EXPECT_EQ(List()[1].Pont1, (std::array<float, 3>{1, 1, 1}));
  EnterOn(1);
  EXPECT_EQ(dialog->pc_Transzformaciok->ActivePage(), p->ts_Nyujtas);
  EXPECT_EQ(p->cb_NyujtasParam->currentIndex(), 1);
  EXPECT_EQ(p->cb_NyujtasIrany->currentIndex(), 6);
  EXPECT_EQ(p->ScaleCenter.Vertex->text(), "7");
  EXPECT_TRUE(p->ScaleCenter.Vertex->isEnabled());
  // The factor reads back with two decimals.
  EXPECT_EQ(p->se_NyujtasMerteke->text(), "-0.50");
}

// A refused store shows its warning and stays pending; Cancel then ends it.
TEST_F(TransformationsDialog, RefusedStoreStaysPendingUntilCancel) {
  Open();
  EnterOn(0);
  Page(RotatePage);
  // The rotation angle starts at 0, which the store refuses.
  Click(dialog->b_Felvetel);
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, "The Angle of the Rotation must be Greater than 0!");
  EXPECT_EQ(host.Messages[0].Caption, "Error in the Parameters");
  EXPECT_TRUE(dialog->TranszfmFelvetel());
  EXPECT_TRUE(dialog->b_Felvetel->isEnabled());
  EXPECT_FALSE(dialog->cb_Alakzatok->isEnabled()) << "the step keeps its source";
  EXPECT_TRUE(List().empty());

  // An edge translation stores the edge's length as its extent.
  Page(TranslatePage);
  // The same pending add is moved to an edge translation: item 3 stores Parameter 4, and edge 2 of
  // the unit cube gives extent 1.
  Pick(p->cb_EltolasParam, 3);
  p->se_EElSorszam->SetValue(2);
  Click(dialog->b_Felvetel);
  ASSERT_EQ(List().size(), 1u);
  EXPECT_EQ(List()[0].Parameter, 4);
  EXPECT_EQ(List()[0].Elem, 2);
  EXPECT_EQ(List()[0].Mertek, 1);

  // Cancel on a fresh add keeps the stored step and unlocks the grid, the source combo and OK.
  EnterOn(1);
  Click(dialog->b_FelvetelMegse);
  EXPECT_FALSE(Pending());
  EXPECT_EQ(List().size(), 1u);
  EXPECT_TRUE(dialog->b_OK->isEnabled());
  EXPECT_TRUE(Grid().isEnabled());
  EXPECT_TRUE(dialog->cb_Alakzatok->isEnabled());
}

// Esc in any editor of the pages cancels the pending step without
// refilling the grid; the dialog stays open.
TEST_F(TransformationsDialog, EscInAPageEditorCancels) {
  Open();
  // Each entry switches to its page, makes its editor usable where needed and returns it; the
  // first uses the reflection page the dialog opens on.
  const std::function<QWidget*()> editors[] = {
      [&] { return static_cast<QWidget*>(p->cb_TukrozesParam); },
      [&] {
        Page(TranslatePage);
        return static_cast<QWidget*>(p->se_EltolasMerteke);
      },
      [&] {
        Page(ScalePage);
        Pick(p->cb_NyujtasParam, 1);
        return static_cast<QWidget*>(p->ScaleCenter.Coordinates[1]);
      },
  };
  for (const auto& editor : editors) {
    EnterOn(Grid().RowCount() - 1);
    ASSERT_TRUE(dialog->TranszfmFelvetel());
    // A marker in the grid shows that Esc did not refill it.
    Grid().SetCellText(1, 0, "kept");
    QWidget* e = editor();
    SCOPED_TRACE(e->objectName().toStdString());
    e->setFocus();
    QTest::keyClick(e, Qt::Key_Escape);
    EXPECT_FALSE(Pending());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Grid().GetCellText(1, 0), "kept");
    EXPECT_FALSE(dialog->b_Felvetel->isEnabled());
    EXPECT_FALSE(dialog->b_OK->isEnabled());
    for (const auto& [control, prompt] : p->Hints()) EXPECT_FALSE(control->isEnabled()) << prompt;
    // Each Esc leaves the scale option on item 0, including after the third editor picked item 1.
    EXPECT_EQ(p->cb_NyujtasParam->currentIndex(), 0);
    // Focus returns to the grid, ready for the next Enter.
    EXPECT_TRUE(Grid().hasFocus());
  }
}

TEST_F(TransformationsDialog, ExecuteIsOnWhileAnySolidHoldsAStepAndTheSourceKeepsItsList) {
  SetProject(state, {UnitCube(), UnitCube()});
  Open();
  AddTranslateX("1");
  // Switching source shows that solid's own empty list, yet OK stays on because solid 0 still
  // holds a step.
  Pick(dialog->cb_Alakzatok, 1);
  EXPECT_EQ(state.ForrasAlakzat, 1);
  EXPECT_EQ(Grid().RowCount(), 1);
  EXPECT_TRUE(dialog->b_OK->isEnabled());
  EXPECT_TRUE(dialog->cb_TranszfmRogzites->isEnabled());
  EXPECT_EQ(dialog->sb_TranszfmInfo->currentMessage(), "Press <ENTER> to Add New Transformation!");
  // Back on solid 0, its step row returns and its list is kept.
  Pick(dialog->cb_Alakzatok, 0);
  EXPECT_EQ(Grid().RowCount(), 2);
  Grid().SetCurrentRow(0);
  EXPECT_EQ(dialog->sb_TranszfmInfo->currentMessage(), "Press <ENTER> to Modify Transformation!");
  EXPECT_EQ(List(0).size(), 1u);
}

TEST_F(TransformationsDialog, ExecuteInsertsTheTransformedSolidAndEmptiesTheLists) {
  SetProject(state, {UnitCube(), UnitCube()});
  Open();
  AddTranslateX("2");
  // The step sits on solid 0, while solid 1 is the source shown.
  Pick(dialog->cb_Alakzatok, 1);
  host.Calls.clear();
  Click(dialog->b_OK);

  // The result is appended as solid 3, with X shifted by the step's 2.
  ASSERT_EQ(state.AlakzatSzam, 3);
  const tAlakzat& made = state.Alakzatok[2];
  EXPECT_EQ(made.Nev, "Transformated Cube");
  ASSERT_EQ(made.Csucsok.size(), 8u);
  for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(made.Csucsok[i].X, state.Alakzatok[0].Csucsok[i].X + 2) << i;
  for (const tAlakzat& a : state.Alakzatok) EXPECT_TRUE(a.Transzformaciok.empty());
  ASSERT_EQ(dialog->cb_Alakzatok->count(), 3);
  EXPECT_EQ(dialog->cb_Alakzatok->itemText(2), "3. Transformated Cube");
  // The combo lists the new solid and keeps the source picked before executing.
  EXPECT_EQ(dialog->cb_Alakzatok->currentIndex(), 1);
  EXPECT_EQ(state.ForrasAlakzat, 1);
  EXPECT_EQ(Grid().RowCount(), 1);
  EXPECT_FALSE(dialog->b_OK->isEnabled());
  EXPECT_TRUE(state.Modositott);
  EXPECT_TRUE(host.CaptionText.ends_with(" - (Modified)"));
  // Busy cursor first, repaint last.
  EXPECT_EQ(host.Calls.front(), "BusyCursor");
  EXPECT_GE(host.CountCalls("DefaultCursor"), 1);
  EXPECT_EQ(host.Calls.back(), "Repaint");
  EXPECT_TRUE(dialog->isVisible());
}

// A result beyond the coordinate bound is refused: lists, project and
// dialog stay as they were.
TEST_F(TransformationsDialog, RefusedExecutionLeavesEverythingAsItWas) {
  Open();
  // Three scales by 10000000 take a unit-cube coordinate of 1 to 1E21, past the 1E18 bound.
  for (int i = 0; i < 3; ++i) {
    EnterOn(Grid().RowCount() - 1);
    Page(ScalePage);
    TypeInto(p->se_NyujtasMerteke, "10000000");
    Click(dialog->b_Felvetel);
  }
  ASSERT_EQ(List().size(), 3u);
  // A whole-state copy shows that a refused run changes nothing.
  const ProjectState before = state;
  Click(dialog->b_OK);
  ASSERT_FALSE(host.Messages.empty());
  EXPECT_EQ(host.Messages.back().Text, "A Coordinate of the Result would Exceed 1E18 in Absolute Value!");
  EXPECT_EQ(state, before);
  EXPECT_EQ(Grid().RowCount(), 4);
  EXPECT_TRUE(dialog->b_OK->isEnabled());
  EXPECT_EQ(dialog->sb_TranszfmInfo->currentMessage(), "");
  // The cursor is put back even though the run is refused.
  EXPECT_EQ(host.Calls.back(), "DefaultCursor");
  EXPECT_TRUE(dialog->isVisible());
}

TEST_F(TransformationsDialog, ColumnWidthsComeFromTheSettingsAndGoBackOnClose) {
  // Without the key the form's widths stay, and closing creates it.
  Open();
  Grid().Columns().Items(2).SetWidth(150);
  const int form[] = {33, 85, 150, 90, 40};
  std::vector<int> expected;
  for (int i = 0; i < 5; ++i) {
    ExpectShownWidth(Grid().Columns().Items(i), form[i]);
    // Width() is what closing stores, kept apart from the shown width that the form check uses.
    expected.push_back(Grid().Columns().Items(i).Width());
  }
  dialog->close();
  ASSERT_TRUE(Released(dialog));
  {
    // Loaded afresh from the file, so the values are the ones closing wrote to disk.
    RegistryStore saved = RegistryStore::Load(SettingsFile());
    ASSERT_TRUE(saved.OpenKey(kSettingsKey, false));
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(saved.ReadInteger("Transzformaciok[" + std::to_string(i) + "]"), expected[static_cast<std::size_t>(i)]);
  }

  // A key whose values run out early sets the widths read so far; the
  // others keep the form's.
  settings->OpenKey(kSettingsKey, true);
  // These writes go into the store the next Open reads. The text at [1] stops the reading there,
  // so only column 0 takes 50.
  settings->WriteInteger("Transzformaciok[0]", 50);
  settings->WriteString("Transzformaciok[1]", "wide");
  settings->CloseKey();
  Open();
  // Columns 1 and 2 keep the form's 85 and 130.
  const int read[] = {50, 85, 130};
  for (int i = 0; i < 3; ++i) ExpectShownWidth(Grid().Columns().Items(i), read[i]);
  dialog->close();
  ASSERT_TRUE(Released(dialog));

  // A width no screen shows keeps the form's; the reading goes on.
  settings->OpenKey(kSettingsKey, true);
  // The largest and smallest 32-bit values and 0 are skipped, while columns 3 and 4 still take 91
  // and 41.
  settings->WriteInteger("Transzformaciok[0]", 0x7fffffff);
  settings->WriteInteger("Transzformaciok[1]", static_cast<std::int32_t>(0x80000000u));
  settings->WriteInteger("Transzformaciok[2]", 0);
  settings->WriteInteger("Transzformaciok[3]", 91);
  settings->WriteInteger("Transzformaciok[4]", 41);
  settings->CloseKey();
  Open();
  const int widths[] = {33, 85, 130, 91, 41};
  for (int i = 0; i < 5; ++i) ExpectShownWidth(Grid().Columns().Items(i), widths[i]);
}

// Closing while a step is pending ends it and lets the window judge its lock again.
TEST_F(TransformationsDialog, ClosingWhilePendingClearsTheStep) {
  Open();
  EnterOn(0);
  ASSERT_TRUE(dialog->TranszfmFelvetel());
  // Counts the lock calls made so far, so the close's own call can be seen.
  const int locks = host.CountCalls("SzerkesztesZarolas");
  dialog->close();  // released only once pending events run
  EXPECT_FALSE(Pending());
  EXPECT_EQ(host.CountCalls("SzerkesztesZarolas"), locks + 1);
  EXPECT_TRUE(Released(dialog));
}

}  // namespace

namespace {

// As a new user meets it: a click on the entry row, keys and clicks only.
TEST_F(TransformationsDialog, AUserTranslatesTheCubeByTwoAndExecutes) {
  Open();
  // A real click on the entry row's cell, then Enter, opens the add with focus on the reflection
  // combo.
  grid_input::Click(Grid(), grid_input::Inside(Grid(), 1, 0));
  QTest::keyClick(&Grid(), Qt::Key_Return);
  ASSERT_TRUE(dialog->TranszfmFelvetel());
  EXPECT_TRUE(p->cb_TukrozesParam->hasFocus());
  EXPECT_EQ(dialog->sb_TranszfmInfo->currentMessage(), "Select Symmetry Plane! (Cancel : <ESC>)");

  TVcPageControl& pages = *dialog->pc_Transzformaciok;
  // The translation tab is clicked at the centre of its placed rectangle on the tab bar.
  for (const PlacedTab& tab : pages.Rows().Tabs)
    if (tab.Page == TranslatePage)
      QTest::mouseClick(pages.TabBarWidget(), Qt::LeftButton, {}, ToQRect(tab.Rect).center());
  ASSERT_EQ(pages.ActivePage(), p->ts_Eltolas);
  p->cb_EltolasParam->setFocus();
  // Down then Up returns to the first item by keys, which the check below confirms is along X.
  QTest::keyClick(p->cb_EltolasParam, Qt::Key_Down);
  QTest::keyClick(p->cb_EltolasParam, Qt::Key_Up);
  EXPECT_EQ(p->cb_EltolasParam->currentText(), "... along X Axis");
  QTest::keyClick(p->cb_EltolasParam, Qt::Key_Tab);
  ASSERT_TRUE(p->se_EltolasMerteke->hasFocus());
  EXPECT_EQ(dialog->sb_TranszfmInfo->currentMessage(), "Specify the Extent of the Translation!(Cancel : <ESC>)");
  QTest::keyClicks(p->se_EltolasMerteke, "2");
  Click(dialog->b_Felvetel);
  Click(dialog->b_OK);

  ASSERT_EQ(dialog->cb_Alakzatok->count(), 2);
  EXPECT_EQ(dialog->cb_Alakzatok->itemText(1), "2. Transformated Cube");
  ASSERT_EQ(state.AlakzatSzam, 2);
  for (std::size_t i = 0; i < 8; ++i)
    EXPECT_EQ(state.Alakzatok[1].Csucsok[i].X, state.Alakzatok[0].Csucsok[i].X + 2) << i;
  EXPECT_TRUE(host.CaptionText.ends_with(" - (Modified)"));

  Click(dialog->b_Bezaras);
  EXPECT_TRUE(Released(dialog));
  RegistryStore saved = RegistryStore::Load(SettingsFile());
  ASSERT_TRUE(saved.OpenKey(kSettingsKey, false));
  // Closing wrote all five widths.
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(saved.ValueExists("Transzformaciok[" + std::to_string(i) + "]")) << i;
}

}  // namespace

namespace {

// Each editor names what it expects in the status bar while it has the
// focus, word for word.
TEST_F(TransformationsDialog, EveryEditorPromptsInTheStatusBar) {
  const struct {
    const char* control;
    const char* prompt;
  } prompts[] = {
      {"cb_Alakzatok", "Select Source Solid!"},
      {"cb_TranszfmRogzites", "Select Fixing Mode!"},
      {"cb_TukrozesParam", "Select Symmetry Plane! (Cancel : <ESC>)"},
      {"se_TLapSorszam", "Specify Face Index! (Cancel : <ESC>)"},
      {"se_T1Csucs", "Specify the 1st Vertex of the Symmetry Plane! (Cancel : <ESC>)"},
      {"se_T3Csucs", "Specify the 3rd Vertex of the Symmetry Plane! (Cancel : <ESC>)"},
      {"fe_T2CsucsZ", "Specify the Z Coordinate of the 2nd Vertex! (Cancel : <ESC>)"},
      {"fe_T3CsucsX", "Specify the X Coordinate of the 3rd Vertex! (Cancel : <ESC>)"},
      {"fe_T3CsucsY", "Specify the Y Coordinate of the 3rdd Vertex! (Cancel : <ESC>)"},
      {"cb_EltolasParam", "Select the Direction of the Translation! (Cancel : <ESC>)"},
      {"se_EltolasMerteke", "Specify the Extent of the Translation!(Cancel : <ESC>)"},
      {"se_EElSorszam", "Specify the Index of the Translation Vector! (Cancel : <ESC>)"},
      {"se_E1Csucs", "Specify the Index of the Starting Point! (Cancel : <ESC>)"},
      {"se_F2Csucs", "Specify the Index of the End Point! (Cancel : <ESC>)"},
      {"fe_E1CsucsY", "Specify the Y Coordinate of the Starting Point! (Cancel : <ESC>)"},
      {"fe_F1CsucsY", "Specify the Y Coordinate of the Starting Point! (Cancel : <ESC>))"},
      {"fe_F2CsucsX", "Specify the X Coordinate of the End Point! (Cancel : <ESC>)"},
      {"cb_ForgatasParam", "Select the Axis of Rotation (Cancel : <ESC>)"},
      {"se_ForgatasSzoge", "Specify the Angle of Rotation! (Cancel : <ESC>)"},
      {"se_FElSorSzam", "Specify the Axis-Edge Index (Cancel : <ESC>)"},
      {"cb_NyujtasParam", "Specify the Centre of the Scale!"},
      {"se_NyujtasMerteke", "Specify the Scale Factor!"},
      {"cb_NyujtasIrany", "Specify the Scale Direction!"},
      {"se_CsucsSorszam", "Specify the Index of the Scale Centre!"},
      {"fe_NyujtasZ", "Specify the Z Coordinate of the Scale Centre! (Cancel : <ESC>)"},
  };
  Open();
  for (const auto& [name, prompt] : prompts) {
    // Controls are found by object name.
    auto* control = dialog->findChild<QWidget*>(name);
    ASSERT_NE(control, nullptr) << name;
    for (QWidget* page : {p->ts_Tukrozes, p->ts_Eltolas, p->ts_Forgatas, p->ts_Nyujtas})
      if (page->isAncestorOf(control)) dialog->pc_Transzformaciok->SetActivePage(page);
    // Enabled by hand, because the page editors start disabled.
    control->setEnabled(true);
    control->setFocus();
    EXPECT_EQ(dialog->sb_TranszfmInfo->currentMessage().toStdString(), prompt) << name;
  }
  // Grid focus with nothing pending gives the add prompt.
  Grid().setFocus();
  EXPECT_EQ(dialog->sb_TranszfmInfo->currentMessage(), "Press <ENTER> to Add New Transformation!");
}

}  // namespace

namespace {

// A spin whose range is one number has no limits in the control library:
// with one face or edge any number typed stands for that one, so a step
// never names an element the solid lacks.
TEST_F(TransformationsDialog, ASingleFaceOrEdgeIsTheNumberStored) {
  SetProject(state, {Solid(4, 1, 1)});
  Open();
  // Member pointers pick each page's option combo and element spin, so the same steps run on all
  // three pages.
  const struct {
    int page;
    TflFlatComboBox* TransformPages::*option;
    TflFlatSpinEdit* TransformPages::*element;
  } cases[] = {{ReflectPage, &TransformPages::cb_TukrozesParam, &TransformPages::se_TLapSorszam},
               {TranslatePage, &TransformPages::cb_EltolasParam, &TransformPages::se_EElSorszam},
               {RotatePage, &TransformPages::cb_ForgatasParam, &TransformPages::se_FElSorSzam}};
  for (const auto& c : cases) {
    EnterOn(Grid().RowCount() - 1);
    Page(c.page);
    Pick(p->*c.option, 3);
    // 5 lies outside the single-element range, yet Elem is stored as 1.
    TypeInto(p->*c.element, "5");
    // A rotation needs an angle above 0, or the store is refused.
    if (c.page == RotatePage) TypeInto(p->se_ForgatasSzoge, "30");
    Click(dialog->b_Felvetel);
    ASSERT_FALSE(Pending()) << c.page;
    EXPECT_EQ(List().back().Elem, 1) << c.page;
  }
  // Executing the three steps must leave every coordinate finite.
  Click(dialog->b_OK);
  for (const tCsucs& v : state.Alakzatok.back().Csucsok)
    EXPECT_TRUE(std::isfinite(v.X) && std::isfinite(v.Y) && std::isfinite(v.Z));
}

}  // namespace
