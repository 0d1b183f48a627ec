#include "model/editing/ConstantEditing.h"

#include <cmath>
#include <map>

#include "model/editing/EditHighlights.h"
#include "model/tables/TableFilling.h"
#include "tests/model/EditingFixture.h"
#include "tests/model/editing/CheckParagraphs.h"

namespace {

using namespace editing_test;

using namespace check_paragraphs::constant_modify;

enum Axis { X, Y, Z };

class ConstantEditingTest : public EditingTest {
 protected:
  void SetUp() override {
    EditingTest::SetUp();
    state.KonstansBetuk = {'K', 'L'};
    state.KonstansErtekek = {1, 5};
    state.KontrollSikTores = state.KontrollAzonosSik = state.KontrollOnatmetszes = true;
  }

  // Binds one coordinate of vertex `number` of a solid to constant `k`.
  void Bind(int solid, std::int32_t number, Axis axis, int k, char sign = '+') {
    tCsucs& v = state.Alakzatok[static_cast<std::size_t>(solid)].Csucsok[static_cast<std::size_t>(number - 1)];
    const float value = sign == '+' ? state.KonstansErtekek[static_cast<std::size_t>(k)]
                                    : -state.KonstansErtekek[static_cast<std::size_t>(k)];
    const auto k8 = static_cast<std::uint8_t>(k);
    switch (axis) {
      case X: v.X = value, v.KonstansX = k8, v.ElojelX = sign; break;
      case Y: v.Y = value, v.KonstansY = k8, v.ElojelY = sign; break;
      case Z: v.Z = value, v.KonstansZ = k8, v.ElojelZ = sign; break;
    }
  }

  tAlakzat& AddSolid() {
    tAlakzat& s = state.Alakzatok.emplace_back();
    state.AlakzatSzam = static_cast<std::int32_t>(state.Alakzatok.size());
    return s;
  }

  // Opens the change of constant k as the main window does: every face
  // holding a vertex bound to it is highlighted.
  void Open(int k, const std::string& value) {
    CsucsAdatokBetoltese(state, host);
    LapAdatokBetoltese(state, host);
    KonstansAdatokBetoltese(state, host);
    state.KonstansSzerkesztes = true;
    state.SzerkKonstans = k;
    HighlightFacesOfConstant(state, k);
    Table(ConstantsTable).SetCurrentRow(k);
    host.ControlNamed("fe_KonstansErtek").Text = value;
    host.Calls.clear();
  }

  // The change is refused with this text, leaving everything as it was; the
  // box is then forgotten.
  void ExpectRefused(const std::string& text) {
    ExpectEditRefused(KonstansModositasa, text);
    host.Messages.clear();
  }

  // A square in z = 0 whose corners 2, 3 and 4 follow constant K, and a
  // second solid with a triangle whose first vertex has X = -K.
  void TwoSolids() {
    Solid().Csucsok = {Vertex(0, 0, 0), Vertex(0, 0, 0), Vertex(0, 0, 0), Vertex(0, 0, 0)};
    Bind(0, 2, X, 0);
    Bind(0, 3, X, 0);
    Bind(0, 3, Y, 0);
    Bind(0, 4, Y, 0);
    Solid().Lapok = {Face({1, 2, 3, 4})};
    tAlakzat& other = AddSolid();
    other.Csucsok = {Vertex(0, 0, 0), Vertex(0, 1, 0), Vertex(0, 0, 1)};
    Bind(1, 1, X, 0, '-');
    other.Lapok = {Face({1, 2, 3})};
  }
};

TEST_F(ConstantEditingTest, AddingNeedsACapitalLetterAndANewValue) {
  state.KonstansFelvetel = true;
  struct Case {
    const char* letter;
    const char* value;
    const char* text;
    const char* caption;
  } cases[] = {
      {"?", "3", "The Letter of the Constant is not Selected!", "Missing Data"},
      {"a", "3", "The Letter of the Constant is not Selected!", "Missing Data"},
      {"", "3", "The Letter of the Constant is not Selected!", "Missing Data"},
      {"A", "5", "This is an Existing Constant Value!", "Existing Data"},
      {"A", "5.0000001", "This is an Existing Constant Value!", "Existing Data"},  // stored as the same Single
  };
  const ProjectState before = state;
  for (const Case& c : cases) {
    host.ControlNamed("cb_Konstans").Text = c.letter;
    host.ControlNamed("fe_KonstansErtek").Text = c.value;
    host.Messages.clear();
    UjKonstansFelvetele(state, host);
    ASSERT_EQ(host.Messages.size(), 1u) << c.letter << " " << c.value;
    EXPECT_EQ(host.Messages[0].Text, c.text);
    EXPECT_EQ(host.Messages[0].Caption, c.caption);
    EXPECT_EQ(host.Messages[0].Type, MsgDlgType::Warning);
    EXPECT_TRUE(state == before);
  }
}

TEST_F(ConstantEditingTest, AddingAppendsTheConstant) {
  KonstansAdatokBetoltese(state, host);
  state.KonstansFelvetel = true;
  host.ControlNamed("cb_Konstans").Text = "A";
  host.ControlNamed("fe_KonstansErtek").Text = "0.1";
  host.Calls.clear();
  UjKonstansFelvetele(state, host);
  EXPECT_TRUE(host.Messages.empty());
  EXPECT_EQ(state.KonstansBetuk, (std::vector<char>{'K', 'L', 'A'}));
  EXPECT_EQ(state.KonstansErtekek.back(), 0.1f);
  EXPECT_TRUE(state.KonstansBetuHalmaz.test('A'));
  EXPECT_FALSE(state.KonstansFelvetel);
  EXPECT_EQ(Dump(ConstantsTable), "# | Constant Letter | Constant Value\n"
                                 "*# | K | 1.000000\n*# | L | 5.000000\n*# | A | 0.100000\n*# | ? | ?\n");
  EXPECT_EQ(Table(ConstantsTable).CurrentRow(), 3);
  EXPECT_EQ(host.Calls, (std::vector<std::string>{"SzerkesztoMezokTorlese", "SetCaption", "SzerkesztesZarolas",
                                                  "SetFocus sg_Konstansok"}));
}

TEST_F(ConstantEditingTest, AValueBeyondTheSingleRangeIsRefusedUnchanged) {
  state.KonstansFelvetel = true;
  host.ControlNamed("cb_Konstans").Text = "A";
  host.ControlNamed("fe_KonstansErtek").Text = "1e39";
  const ProjectState before = state;
  EXPECT_THROW(UjKonstansFelvetele(state, host), ConvertError);
  EXPECT_TRUE(state == before);
}

TEST_F(ConstantEditingTest, CancellingAnAddOrAChange) {
  TwoSolids();
  KonstansAdatokBetoltese(state, host);
  state.KonstansFelvetel = true;
  Table(ConstantsTable).SetCurrentRow(2);
  Table(ConstantsTable).SetCellText(1, 2, "A");
  host.Calls.clear();
  KonstansSzerkesztesMegszakitasa(state, host);
  EXPECT_FALSE(state.KonstansFelvetel);
  EXPECT_EQ(Table(ConstantsTable).CellText(1, 2), "?");
  EXPECT_EQ(Table(ConstantsTable).CellText(2, 2), "?");
  EXPECT_EQ(host.Calls, (std::vector<std::string>{"SzerkesztoMezokTorlese", "SzerkesztesZarolas", "MenukEngedelyezese",
                                                  "SetFocus sg_Konstansok"}));

  Open(0, "7");
  Table(ConstantsTable).SetCellText(2, 0, "7.000000");
  KonstansSzerkesztesMegszakitasa(state, host);
  EXPECT_EQ(Table(ConstantsTable).CellText(1, 0), "K");
  EXPECT_EQ(Table(ConstantsTable).CellText(2, 0), "1.000000");
  EXPECT_EQ(Solid().Lapok[0].Kiemelt, 0);
  EXPECT_EQ(state.Alakzatok[1].Lapok[0].Kiemelt, 0);
  EXPECT_EQ(state.SzerkKonstans, -1);
  EXPECT_FALSE(state.KonstansSzerkesztes);
  EXPECT_EQ(state.KonstansErtekek[0], 1);
}

TEST_F(ConstantEditingTest, AChangeMovesTheBoundCoordinatesOfEverySolid) {
  TwoSolids();
  state.Alakzatok[1].Csucsok.push_back(Vertex(0, 1, 1));
  state.Alakzatok[1].Lapok.push_back(Face({2, 3, 4}));  // no vertex bound to K
  Open(0, "3");
  EXPECT_EQ(state.Alakzatok[1].Lapok[0].Kiemelt, 1);
  EXPECT_EQ(state.Alakzatok[1].Lapok[1].Kiemelt, 0);
  KonstansModositasa(state, host);
  EXPECT_TRUE(host.Messages.empty());
  EXPECT_EQ(state.KonstansErtekek, (std::vector<float>{3, 5}));
  EXPECT_EQ(Solid().Csucsok[2].X, 3);
  EXPECT_EQ(Solid().Csucsok[2].Y, 3);
  EXPECT_EQ(Solid().Csucsok[3].Y, 3);
  EXPECT_EQ(state.Alakzatok[1].Csucsok[0].X, -3);  // bound with '-'
  EXPECT_EQ(state.Alakzatok[1].Csucsok[0].ElojelX, '-');

  const tLap& square = Solid().Lapok[0];
  EXPECT_EQ(square.NZ, 9);  // the cross product as it comes
  EXPECT_EQ(square.Elojel, '+');
  EXPECT_EQ(Table(FacesTable).CellText(FaceSignColumn, 0), "+");
  EXPECT_EQ(state.Alakzatok[1].Lapok[0].Elojel, '-');  // analysed again: its corner turns negatively on Y
  const tCsucs& c = state.Alakzatok[1].Csucsok[0];
  EXPECT_FLOAT_EQ(std::hypot(c.NX, c.NY, c.NZ), 1);
  for (const tAlakzat& s : state.Alakzatok) EXPECT_EQ(s.Lapok[0].Kiemelt, 0);
  EXPECT_FALSE(state.KonstansSzerkesztes);
  EXPECT_EQ(state.SzerkKonstans, -1);
  EXPECT_TRUE(state.Modositott);
  EXPECT_EQ(Table(ConstantsTable).CellText(2, 0), "3.000000");
  EXPECT_EQ(Table(ConstantsTable).CurrentRow(), 0);
  EXPECT_TRUE(Table(ConstantsTable).RowSelected(0));
  EXPECT_EQ(host.Calls, (std::vector<std::string>{"SetCaption", "SzerkesztoMezokTorlese", "SzerkesztesZarolas",
                                                  "Repaint", "SetFocus sg_Konstansok"}));
}

// The editor's value is read once per change, however many faces the
// constant moves and the checks look at.
TEST_F(ConstantEditingTest, TheEditorIsReadOncePerChangeNotPerFace) {
  constexpr float kCorners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  std::map<std::string, int, std::less<>> reads[2];
  for (const int quads : {1, 20}) {
    // Quadrilaterals side by side in the plane z = K.
    Solid().Csucsok.clear();
    Solid().Lapok.clear();
    for (int q = 0; q < quads; ++q) {
      const auto x = static_cast<float>(2 * q);
      for (const auto& [dx, dy] : kCorners) {
        Solid().Csucsok.push_back(Vertex(x + dx, dy, 1));
        Bind(0, static_cast<std::int32_t>(Solid().Csucsok.size()), Z, 0);
      }
      Solid().Lapok.push_back(Face({4 * q + 1, 4 * q + 2, 4 * q + 3, 4 * q + 4}));
    }
    Open(0, "3");
    host.Reads.clear();
    KonstansModositasa(state, host);
    ASSERT_TRUE(host.Messages.empty());
    ASSERT_EQ(Solid().Csucsok.back().Z, 3);
    reads[quads == 1 ? 0 : 1] = host.Reads;
  }
  EXPECT_EQ(reads[0], reads[1]);
}

TEST_F(ConstantEditingTest, OnlyTheConstantItselfMayKeepItsValue) {
  TwoSolids();
  Open(0, "1");
  KonstansModositasa(state, host);
  EXPECT_TRUE(host.Messages.empty());

  Open(0, "5");
  ExpectRefused("Error!\r\r" + kDuplicate);
}

TEST_F(ConstantEditingTest, APlaneBreakRefusesOnlyWithItsOption) {
  // A pentagon in z = 1 whose fifth vertex has Z = K.
  Solid().Csucsok = {Vertex(0, 0, 1), Vertex(2, 0, 1), Vertex(2, 2, 1), Vertex(1, 3, 1), Vertex(0, 2, 1)};
  Bind(0, 5, Z, 0);
  Solid().Lapok = {Face({1, 2, 3, 4, 5})};
  tLap& pentagon = Solid().Lapok[0];
  pentagon.Konvex = 1;
  Open(0, "2");
  ExpectRefused("Error!\r\r" + kPlaneBreak);

  state.KontrollSikTores = false;
  KonstansModositasa(state, host);
  EXPECT_TRUE(host.Messages.empty());
  EXPECT_EQ(Solid().Csucsok[4].Z, 2);
  EXPECT_EQ(pentagon.NemSik, 1);
  EXPECT_EQ(pentagon.Onmetszo, 0);
  EXPECT_EQ(pentagon.Konvex, 1);  // analysed again all the same
}

TEST_F(ConstantEditingTest, ASelfIntersectionIsStoredWithTheOptionClear) {
  // The quadrilateral 1-2-3-4 becomes a bow-tie when K moves vertex 4 to x = 5.
  Solid().Csucsok = {Vertex(2, 10, 0), Vertex(4, 10, 0), Vertex(4, 12, 0), Vertex(0, 12, 0)};
  Bind(0, 4, X, 0);
  Solid().Lapok = {Face({1, 2, 3, 4})};
  Solid().Lapok[0].Haromszogek = {{1, 2, 3, 0, 0, 0}};
  Open(0, "6");
  ExpectRefused("Error!\r\r" + kSelf);

  state.KontrollOnatmetszes = false;
  KonstansModositasa(state, host);
  EXPECT_EQ(Solid().Lapok[0].Onmetszo, 1);
  EXPECT_EQ(Solid().Lapok[0].Konvex, 0);
  EXPECT_EQ(Solid().Lapok[0].Haromszogek.size(), 1u);  // kept
}

TEST_F(ConstantEditingTest, ATriangleNeverBreaksItsPlaneButCollinearVerticesAlwaysRefuse) {
  // The triangle's third vertex sits at (1, K, K).
  Solid().Csucsok = {Vertex(0, 0, 0), Vertex(2, 0, 0), Vertex(1, 0, 0)};
  Bind(0, 3, Y, 0);
  Bind(0, 3, Z, 0);
  Solid().Lapok = {Face({1, 2, 3})};
  Open(0, "3");
  KonstansModositasa(state, host);
  EXPECT_TRUE(host.Messages.empty());
  EXPECT_EQ(Solid().Lapok[0].NemSik, 0);
  EXPECT_EQ(Solid().Csucsok[2].Z, 3);

  // K = 0 puts it onto the line of the other two: refused with every option clear.
  state.KontrollSikTores = state.KontrollAzonosSik = state.KontrollOnatmetszes = false;
  Open(0, "0");
  ExpectRefused("Error!\r\r" + kCollinear);
}

// Every paragraph the constant editor can show, changing K from 1 to 5 (the
// value of L). All faces lie in z = 0 but the quadrilateral R.
TEST_F(ConstantEditingTest, GoldenMessages) {
  Solid().Csucsok = {
      Vertex(0, 0, 0),   Vertex(2, 0, 0),   Vertex(2, 2, 0),  Vertex(0, 2, 0),   // 1-4 the square S
      Vertex(2, 10, 0),  Vertex(4, 10, 0),  Vertex(4, 12, 0), Vertex(0, 12, 0),  // 5-8 P, crossing itself
      Vertex(30, 5, 0),  Vertex(40, 5, 0),  Vertex(35, 0, 0),                    // 9-11 T, onto one line
      Vertex(1, -1, 0),  Vertex(0, -1, 0),  Vertex(1, 1, 0),                     // 12-14 Q, across S
      Vertex(50, 0, 1),  Vertex(52, 0, 1),  Vertex(52, 2, 1), Vertex(50, 2, 0),  // 15-18 R, out of its plane
  };
  Bind(0, 8, X, 0);
  Bind(0, 11, Y, 0);
  Bind(0, 13, X, 0);
  Bind(0, 18, Z, 0);
  Solid().Lapok = {Face({1, 2, 3, 4}), Face({5, 6, 7, 8}), Face({9, 10, 11}), Face({12, 13, 14})};
  Open(0, "5");
  ExpectRefused("Error!\r\r" + kDuplicate + kCoplanar + kSelf + kCollinear);

  Solid().Lapok.push_back(Face({15, 16, 17, 18}));
  Open(0, "5");
  ExpectRefused("Error!\r\r" + kDuplicate + kPlaneBreak + kCoplanar + kCollinear);

  // A plane break with its option clear hides the self-intersection, which
  // still refuses: the heading alone.
  Solid().Lapok = {Face({5, 6, 7, 8}), Face({15, 16, 17, 18})};
  state.KontrollSikTores = state.KontrollAzonosSik = false;
  Open(0, "6");
  ExpectRefused("Error!\r\r");
}

}  // namespace
