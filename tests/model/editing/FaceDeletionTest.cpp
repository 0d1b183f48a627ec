/*
 * Tests cancelling a face add or modify, deleting a face by index with LapTorlese, and the delete
 * command over the selected rows or the current row. The fixture colours each cube face with its
 * 1-based position, so FaceColors shows which faces remain and in what order. It also answers
 * dialogs with mrOk and clears the recorded host calls, so the call checks count only the command
 * under test.
 */
#include "model/editing/FaceDeletion.h"

#include <cmath>

#include "model/editing/DeleteCommands.h"
#include "model/geometry/Normals.h"
#include "model/tables/TableFilling.h"
#include "tests/model/EditingFixture.h"

namespace {

using namespace editing_test;

class FaceDeletionTest : public EditingTest {
 protected:
  void SetUp() override {
    EditingTest::SetUp();
    MakeCube();
    // Colours 1..6 act as face identities that survive the shift caused by deletion.
    for (std::size_t f = 0; f < Solid().Lapok.size(); ++f) Solid().Lapok[f].Szin = static_cast<TColor>(f + 1);
    CsucsAdatokBetoltese(state, host);
    LapAdatokBetoltese(state, host);
    host.DefaultAnswer = mrOk;
    host.Calls.clear();
  }
  std::vector<TColor> FaceColors() {
    std::vector<TColor> colors;
    for (const tLap& f : Solid().Lapok) colors.push_back(f.Szin);
    return colors;
  }
};

TEST_F(FaceDeletionTest, CancellingAnAddPutsBackTheQuestionMarks) {
  state.LapFelvetel = true;
  state.SegedLapMutat = true;
  Table(FacesTable).SetCurrentRow(6);
  // Typed text in the new-entry row that cancelling must replace.
  Table(FacesTable).SetCellText(FaceVerticesColumn, 6, "1;2;3");
  Table(FacesTable).SetCellText(FaceSignColumn, 6, "+");
  LapSzerkesztesMegszakitasa(state, host);
  EXPECT_FALSE(state.LapFelvetel);
  EXPECT_FALSE(state.SegedLapMutat);
  EXPECT_EQ(Table(FacesTable).CellText(FaceVerticesColumn, 6), "?");
  EXPECT_EQ(Table(FacesTable).CellText(FaceSignColumn, 6), "?");
  // The exact list fixes both which host calls happen and their order.
  EXPECT_EQ(host.Calls, (std::vector<std::string>{"MenukEngedelyezese", "SzerkesztoMezokTorlese",
                                                  "SzerkesztesZarolas", "SetFocus sg_Lapok"}));
}

TEST_F(FaceDeletionTest, CancellingAModificationShowsTheStoredListAsNumbers) {
  Solid().CsucsCimkek = {"top"};
  Solid().Csucsok[0].Cimke = 1;  // labels are not used here
  state.LapSzerkesztes = true;
  // SzerkLap is 1-based, so face 2 is the one shown in table row 1.
  state.SzerkLap = 2;
  state.UjLapCsucsok = {5, 6, 7};
  Table(FacesTable).SetCurrentRow(1);
  Table(FacesTable).SetCellText(FaceVerticesColumn, 1, "5;6;7");
  const std::vector<tLap> faces = Solid().Lapok;
  LapSzerkesztesMegszakitasa(state, host);
  // The cell is rebuilt from the stored face, 5;6;8;7 with a trailing separator, not from the
  // pending UjLapCsucsok 5;6;7.
  EXPECT_EQ(Table(FacesTable).CellText(FaceVerticesColumn, 1), "5;6;8;7;");
  EXPECT_EQ(state.SzerkLap, -1);
  EXPECT_FALSE(state.LapSzerkesztes);
  // Cancelling leaves every stored face unchanged.
  EXPECT_EQ(Solid().Lapok, faces);
  EXPECT_EQ(host.Calls,
            (std::vector<std::string>{"SzerkesztoMezokTorlese", "SzerkesztesZarolas", "SetFocus sg_Lapok"}));
}

TEST_F(FaceDeletionTest, DeletingMovesTheLaterFacesDownAndRecomputesTheNormals) {
  NormalisokSzamitasa(state, 0);
  state.MaradoElemSzam = 6;
  // The index is 0-based; the colours afterwards show that faces 1..5 keep their order.
  LapTorlese(state, 5);  // 2-4-8-6, the last face
  EXPECT_EQ(state.MaradoElemSzam, 5);
  EXPECT_EQ(FaceColors(), (std::vector<TColor>{1, 2, 3, 4, 5}));
  // Vertex 2 lies in faces 1 and 3 still: its normal is their mean.
  const tCsucs& v2 = Solid().Csucsok[1];
  // The length of 1 shows the vertex normal is normalized; NX is 0 because both remaining faces
  // through vertex 2, in z = 0 and y = 0, have normals with no x part.
  EXPECT_FLOAT_EQ(std::hypot(v2.NX, v2.NY, v2.NZ), 1);
  EXPECT_EQ(v2.NX, 0);

  // A vertex in no face left gets the zero vector.
  Solid().Lapok = {Face({1, 2, 3})};
  Solid().Lapok[0].NZ = 1;
  Solid().Csucsok[0].NZ = 5;
  state.MaradoElemSzam = 1;
  LapTorlese(state, 0);
  EXPECT_TRUE(Solid().Lapok.empty());
  EXPECT_EQ(Solid().Csucsok[0].NZ, 0);
  // Deleting from an empty face list throws rather than doing nothing.
  EXPECT_THROW(LapTorlese(state, 0), std::out_of_range);
}

TEST_F(FaceDeletionTest, DeletingSelectedFacesKeepsEdgesLabelsAndOrder) {
  Solid().LapCimkek = {"second"};
  Solid().Lapok[1].Cimke = 1;
  Solid().Lapok[4].Cimke = 1;
  LapAdatokBetoltese(state, host);
  // Rows 1 and 3 are faces 2 and 4; with no colours 2 and 4 left, the six faces become 1, 3, 5, 6.
  for (int row : {1, 3, 6}) Table(FacesTable).SetRowSelected(row, true);  // the new-entry row is ignored
  Table(FacesTable).SetCurrentRow(5);
  EXPECT_TRUE(DeleteFacesCommand(state, host, DeleteScope::SelectedRows));
  EXPECT_EQ(FaceColors(), (std::vector<TColor>{1, 3, 5, 6}));
  EXPECT_EQ(state.MaradoElemSzam, 4);
  EXPECT_EQ(Solid().Elek.size(), 12u);
  // Deletion keeps the label list, and the face that used label 1 still shows it after moving up.
  EXPECT_EQ(Solid().LapCimkek, std::vector<std::string>{"second"});
  EXPECT_EQ(Dump(FacesTable), "Label | Vertices | Q | C | Layer\n"
                            "*1 | 1;3;4;2 | + | #000001 | 0\n"
                            "*2 | 1;2;6;5 | + | #000003 | 0\n"
                            "*second | 1;5;7;3 | + | #000005 | 0\n"
                            "*4 | 2;4;8;6 | + | #000006 | 0\n"
                            "*5 | ? | ? | ? | ?\n");
  // With four faces, row 4 is now the new-entry row, and the current row is moved there.
  EXPECT_EQ(Table(FacesTable).CurrentRow(), 4);  // row 5 shows no face any more
  EXPECT_TRUE(state.Modositott);
  EXPECT_EQ(host.CountCalls("BusyCursor"), 1);
  EXPECT_EQ(host.CountCalls("DefaultCursor"), 1);
  EXPECT_EQ(host.CountCalls("Repaint"), 1);
}

TEST_F(FaceDeletionTest, DeletingTheCurrentFaceRenumbersTheRowsBelow) {
  Table(FacesTable).SetCurrentRow(2);
  // With CurrentRow scope only face 3 goes, although no row is selected.
  EXPECT_TRUE(DeleteFacesCommand(state, host, DeleteScope::CurrentRow));
  EXPECT_EQ(FaceColors(), (std::vector<TColor>{1, 2, 4, 5, 6}));
  EXPECT_EQ(Table(FacesTable).RowCount(), 6);
  // Row 2 now shows the face that was 4th.
  EXPECT_EQ(Table(FacesTable).CellText(FaceVerticesColumn, 2), "3;7;8;4");
  // The rows below name the faces they now show, not the ones before.
  for (int row = 0; row < 5; ++row) EXPECT_EQ(Table(FacesTable).CellText(LabelColumn, row), std::to_string(row + 1));
  EXPECT_EQ(Table(FacesTable).CurrentRow(), 2);
  EXPECT_TRUE(state.Modositott);
  EXPECT_EQ(host.CountCalls("Repaint"), 1);
}

}  // namespace
