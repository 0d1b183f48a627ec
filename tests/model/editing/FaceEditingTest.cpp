/*
 * Checks the face add and modify editors, UjLapFelvetele and LapModositasa, against a fixture
 * square in the plane z = 0. Each test appends free vertices with AddVertex and loads the tables.
 * It opens an add or modify edit through OpenAdd or OpenModify, runs the editor, then checks the
 * solid, the faces table, the host's messages and its recorded calls. An existing face gets a
 * warning and the edit stays open. A geometric error shows one ERROR message and throws
 * SilentAbort. Either refusal leaves ProjectState equal to the copy taken before the call.
 */
#include "model/editing/FaceEditing.h"

#include <cmath>

#include "model/tables/TableFilling.h"
#include "platform/core/SilentAbort.h"
#include "tests/model/EditingFixture.h"
#include "tests/model/editing/CheckParagraphs.h"

namespace {

using namespace editing_test;

using namespace check_paragraphs;

// In the plane z = 0: the square 1-2-3-4 is face 1; vertices 5..10 are free:
// the L-shaped hexagon, a bow-tie and more are built from them.
class FaceEditingTest : public EditingTest {
 protected:
  // Both geometry checks start switched on. The colour and layer controls hold the values that a
  // new or modified face takes, which is why the tests expect Szin 0x00AA00 and, unless the layer
  // text is changed, Folia 0.
  void SetUp() override {
    EditingTest::SetUp();
    Solid().Csucsok = {Vertex(0, 0, 0), Vertex(2, 0, 0), Vertex(2, 2, 0), Vertex(0, 2, 0)};
    Solid().Lapok = {Face({1, 2, 3, 4})};
    Solid().Lapok[0].Elojel = '+';
    state.KontrollAzonosSik = state.KontrollOnatmetszes = true;
    host.ControlNamed("cb_LapSzin").Color = 0x00AA00;
    host.ControlNamed("se_LapFolia").Text = "0";
  }

  // Returns the new vertex's 1-based number, which is the list size after the push. The first call
  // in a test gives 5, since the square holds 1..4.
  std::int32_t AddVertex(float x, float y, float z = 0) {
    Solid().Csucsok.push_back(Vertex(x, y, z));
    return static_cast<std::int32_t>(Solid().Csucsok.size());
  }

  // Loads the vertex and face tables, then clears host.Calls so that call checks see only what the
  // editor itself does.
  void Fill() {
    CsucsAdatokBetoltese(state, host);
    LapAdatokBetoltese(state, host);
    host.Calls.clear();
  }

  // Makes the last row current, which is the '?' row of a new face, as an add needs.
  void OpenAdd(std::vector<std::int32_t> list) {
    Fill();
    state.LapFelvetel = true;
    state.UjLapCsucsok = std::move(list);
    Table(FacesTable).SetCurrentRow(Table(FacesTable).RowCount() - 1);
  }

  // face is 1-based, so its table row is face - 1.
  void OpenModify(std::int32_t face, std::vector<std::int32_t> list) {
    Fill();
    state.LapSzerkesztes = true;
    state.SegedLapMutat = true;
    state.SzerkLap = face;
    state.UjLapCsucsok = std::move(list);
    Table(FacesTable).SetCurrentRow(face - 1);
  }

  const tLap& Last() { return Solid().Lapok.back(); }

  // The L-shaped hexagon, counter-clockwise from its corner at the origin.
  std::vector<std::int32_t> LHexagon() {
    // Vertex 1 is the corner at the origin, and the five added vertices become 5..9.
    return {1, AddVertex(4, 0), AddVertex(4, 1), AddVertex(1, 1), AddVertex(1, 4), AddVertex(0, 4)};
  }
};

TEST_F(FaceEditingTest, AnExistingFaceIsReportedOnItsOwn) {
  // The same boundary as given, reversed and rotated: each one counts as the existing square.
  for (const std::vector<std::int32_t>& list : {std::vector<std::int32_t>{1, 2, 3, 4}, {4, 3, 2, 1}, {3, 4, 1, 2}}) {
    OpenAdd(list);
    host.Messages.clear();
    const ProjectState before = state;
    UjLapFelvetele(state, host);  // no silent abort: the edit stays pending
    EXPECT_TRUE(state == before);
    ASSERT_EQ(host.Messages.size(), 1u);
    EXPECT_EQ(host.Messages[0].Text, "This is an existing face!");
    EXPECT_EQ(host.Messages[0].Caption, "Existing Data");
    EXPECT_EQ(host.Messages[0].Type, MsgDlgType::Warning);
    EXPECT_EQ(host.Messages[0].Captions, std::vector<std::string>{"OK"});
  }
}

TEST_F(FaceEditingTest, FewerThanThreeVerticesDoNothing) {
  OpenAdd({1, 2});
  ProjectState before = state;
  UjLapFelvetele(state, host);
  EXPECT_TRUE(state == before);
  OpenModify(1, {3, 4});
  before = state;
  LapModositasa(state, host);
  EXPECT_TRUE(state == before);
  EXPECT_TRUE(host.Messages.empty());
}

TEST_F(FaceEditingTest, AFaceMayBeModifiedToItsOwnBoundaryEitherWay) {
  // The face being modified is not matched against itself, so neither order is refused. The second
  // list runs clockwise.
  for (const std::vector<std::int32_t>& list : {std::vector<std::int32_t>{1, 2, 3, 4}, {2, 1, 4, 3}}) {
    OpenModify(1, list);
    LapModositasa(state, host);
    EXPECT_TRUE(host.Messages.empty());
    EXPECT_EQ(Solid().Lapok[0].Csucsok, list);
    EXPECT_FALSE(state.LapSzerkesztes);
  }
  EXPECT_EQ(Solid().Lapok[0].Elojel, '-');  // the other way round
}

TEST_F(FaceEditingTest, AddingWritesTheFaceWithItsDerivedData) {
  // a = 5 at (5,0), b = 6 at (5,2), c = 7 at (6,0).
  const std::int32_t a = AddVertex(5, 0), b = AddVertex(5, 2), c = AddVertex(6, 0);
  OpenAdd({a, b, c});  // turning clockwise seen from +Z
  host.ControlNamed("se_LapFolia").Text = "1";
  Solid().Foliak = {{1, "one"}};
  UjLapFelvetele(state, host);
  EXPECT_TRUE(host.Messages.empty());
  ASSERT_EQ(Solid().Lapok.size(), 2u);
  const tLap& f = Last();
  EXPECT_EQ(f.Csucsok, (std::vector<std::int32_t>{5, 6, 7}));
  EXPECT_EQ(f.Konvex, 1);
  EXPECT_EQ(f.Onmetszo, 0);
  EXPECT_EQ(f.NemSik, 0);
  EXPECT_EQ(f.Elojel, '-');
  EXPECT_TRUE(f.Haromszogek.empty());
  EXPECT_EQ(f.Szin, 0x00AA00u);
  EXPECT_EQ(f.Folia, 1);
  EXPECT_EQ(f.Cimke, 0);
  // The cross product as it comes, and unit vertex normals on its boundary.
  EXPECT_EQ(f.NZ, -2);
  // (b - a) × (c - a) = (0,2,0) × (1,0,0) = (0,0,-2). Vertex 5 lies on the face and gets the unit
  // normal (0,0,-1), while vertex 1 lies off it and keeps 0.
  EXPECT_EQ(f.NX, 0);
  EXPECT_FLOAT_EQ(Solid().Csucsok[4].NZ, -1);
  EXPECT_EQ(Solid().Csucsok[0].NZ, 0);

  // The new face is written before the '?' row, which stays last. The square shows #000000 because
  // SetUp never set its Szin.
  EXPECT_EQ(Dump(FacesTable), "Label | Vertices | Q | C | Layer\n"
                            "*1 | 1;2;3;4 | + | #000000 | 0\n"
                            "*2 | 5;6;7 | - | #00AA00 | 1\n"
                            "*3 | ? | ? | ? | ?\n");
  // Row 2 is the new face, not the '?' row.
  EXPECT_EQ(Table(FacesTable).CurrentRow(), 2);
  EXPECT_FALSE(state.LapFelvetel);
  EXPECT_TRUE(state.Modositott);
  EXPECT_EQ(host.Calls,
            (std::vector<std::string>{"SetCaption", "SzerkesztoMezokTorlese", "SzerkesztesZarolas",
                                      "SetFocus sg_Lapok"}));
}

TEST_F(FaceEditingTest, AConcaveFaceIsCutIntoTrianglesThatTurnLikeIt) {
  const std::vector<std::int32_t> hexagon = LHexagon();
  struct Case {
    bool reversed;
    char sign;
  } cases[] = {{false, '+'}, {true, '-'}};
  for (const Case& c : cases) {
    std::vector<std::int32_t> list = hexagon;
    if (c.reversed) std::reverse(list.begin(), list.end());
    // Clearing the faces keeps the reversed hexagon from matching the face stored on the first
    // pass, which would be reported as existing.
    Solid().Lapok.clear();
    OpenAdd(list);
    UjLapFelvetele(state, host);
    const tLap& f = Last();
    EXPECT_EQ(f.Konvex, 0);
    EXPECT_EQ(f.Elojel, c.sign);
    // Six vertices give 6 - 2 = 4 triangles.
    ASSERT_EQ(f.Haromszogek.size(), 4u);
    for (const tHaromszog& t : f.Haromszogek) EXPECT_EQ(t.NZ > 0, c.sign == '+');
  }
}

TEST_F(FaceEditingTest, ASelfIntersectingFaceIsRefusedOrStoredWithItsFlag) {
  // Taken in the order a-b-c-d, edges a-b and c-d cross and form a bow-tie.
  const std::int32_t a = AddVertex(0, 5), b = AddVertex(1, 6), c = AddVertex(1, 5), d = AddVertex(0, 6);
  OpenAdd({a, b, c, d});
  const ProjectState before = state;
  EXPECT_THROW(UjLapFelvetele(state, host), SilentAbort);
  EXPECT_TRUE(state == before);
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, "ERROR!\r\r" + face_add::kSelf);
  EXPECT_EQ(host.Messages[0].Caption, "ERROR");

  // The abort left the edit pending, so with the check off the same list is stored.
  state.KontrollOnatmetszes = false;
  host.Messages.clear();
  UjLapFelvetele(state, host);
  EXPECT_TRUE(host.Messages.empty());
  EXPECT_EQ(Last().Onmetszo, 1);
  EXPECT_TRUE(Last().Haromszogek.empty());
}

// Every paragraph of the face editors in one message: the pentagon's edge
// 7-8 crosses the square, its edges 6-7 and 9-5 cross and 7-8-9 lie on a line.
TEST_F(FaceEditingTest, GoldenMessages) {
  // These become vertices 5..9, and 7, 8 and 9 all have y = 1.
  const std::vector<std::int32_t> pentagon = {AddVertex(1, -1), AddVertex(3, -1), AddVertex(1, 1), AddVertex(3, 1),
                                              AddVertex(5, 1)};
  const std::string paragraphs[][2] = {
      {"ERROR!\r\r" + face_add::kCoplanar + face_add::kSelf + face_add::kCollinear, "ERROR"},
      {"ERROR!\r\r" + face_modify::kCoplanar + face_modify::kSelf + face_modify::kCollinear, "Error"}};
  // Face 2 exists so that OpenModify has a second face to modify. Add and modify use different
  // captions, "ERROR" and "Error".
  Solid().Lapok.push_back(Face({5, 6, 9}));

  OpenAdd(pentagon);
  ProjectState before = state;
  EXPECT_THROW(UjLapFelvetele(state, host), SilentAbort);
  EXPECT_TRUE(state == before);

  OpenModify(2, pentagon);
  before = state;
  EXPECT_THROW(LapModositasa(state, host), SilentAbort);
  EXPECT_TRUE(state == before);

  ASSERT_EQ(host.Messages.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(host.Messages[static_cast<std::size_t>(i)].Text, paragraphs[i][0]);
    EXPECT_EQ(host.Messages[static_cast<std::size_t>(i)].Caption, paragraphs[i][1]);
  }

  // Without the options only the collinear vertices are reported.
  state.KontrollAzonosSik = state.KontrollOnatmetszes = false;
  host.Messages.clear();
  // The modify edit is still open, since the previous abort left the state as it was.
  EXPECT_THROW(LapModositasa(state, host), SilentAbort);
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, "ERROR!\r\r" + face_modify::kCollinear);
}

TEST_F(FaceEditingTest, ModifyingKeepsTheLabelAndTheNormalsOfVerticesThatLeft) {
  Solid().LapCimkek = {"top"};
  Solid().Lapok[0].Cimke = 1;
  Solid().Lapok[0].Kiemelt = 1;
  Solid().Csucsok[3].NZ = 7;  // vertex 4 leaves the face
  // v is vertex 5, at (1,3).
  const std::int32_t v = AddVertex(1, 3);
  OpenModify(1, {1, 2, 3, v});
  LapModositasa(state, host);
  const tLap& f = Solid().Lapok[0];
  EXPECT_EQ(f.Cimke, 1);
  // The label stays, Kiemelt is cleared, and the colour comes from the colour control.
  EXPECT_EQ(f.Kiemelt, 0);
  EXPECT_EQ(f.Szin, 0x00AA00u);
  // 4 matches (v2 - v1) × (v3 - v1) = (2,0,0) × (2,2,0) over the first three vertices.
  EXPECT_EQ(f.NZ, 4);
  EXPECT_EQ(Solid().Csucsok[3].NZ, 7);
  EXPECT_FLOAT_EQ(Solid().Csucsok[4].NZ, 1);
  EXPECT_EQ(Dump(FacesTable), "Label | Vertices | Q | C | Layer\n"
                            "*top | 1;2;3;5 | + | #00AA00 | 0\n"
                            "*2 | ? | ? | ? | ?\n");
  // The modify clears its own flags and sets SzerkLap back to -1.
  EXPECT_FALSE(state.SegedLapMutat);
  EXPECT_EQ(state.SzerkLap, -1);
  EXPECT_FALSE(state.LapSzerkesztes);
  // These are the same four calls as an add, except that the editor fields are cleared before the
  // caption is set.
  EXPECT_EQ(host.Calls,
            (std::vector<std::string>{"SzerkesztoMezokTorlese", "SetCaption", "SzerkesztesZarolas",
                                      "SetFocus sg_Lapok"}));
}

}  // namespace
