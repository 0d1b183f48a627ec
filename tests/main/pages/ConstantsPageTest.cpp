/*
 * Drives the constants page handlers against a fake host. A new constant is added by Enter on the
 * row past the last, an existing one is changed by a double-click or by Enter, and one is deleted
 * with Del. The fixture binds the first vertex of each solid to the second constant, so a value
 * change must reach that vertex and highlight the face that uses it. The handlers are called in
 * the order a user fires them: the table key or double-click, then the letter list, then the value
 * editor.
 */
#include "main/pages/ConstantsPage.h"

#include "platform/core/VirtualKeys.h"
#include "tests/main/pages/PagesFixture.h"

namespace {

class ConstantsPageTest : public PagesTest {
 protected:
  // Constants A = 1 and C = 2; in each of two solids a triangle whose first
  // vertex has its X bound to C, and a triangle of plain vertices.
  void SetUp() override {
    PagesTest::SetUp();
    // The letters and their values are parallel vectors: table row r shows KonstansBetuk[r] with
    // KonstansErtekek[r]. Row 2, one past the last, is the new-constant row.
    MakeSolids({"One", "Two"});
    state.KonstansBetuk = {'A', 'C'};
    state.KonstansErtekek = {1, 2};
    for (int s = 0; s < 2; ++s) {
      tAlakzat& solid = Solid(s);
      for (int i = 0; i < 4; ++i) {
        tCsucs v;
        // Vertex i sits at X = i, Y = i*i, for example (3, 9), so no two vertices share X and Y.
        v.X = static_cast<float>(i);
        v.Y = static_cast<float>(i * i);
        v.KonstansX = v.KonstansY = v.KonstansZ = KonstansNincs;
        v.ElojelX = v.ElojelY = v.ElojelZ = '+';
        solid.Csucsok.push_back(v);
      }
      // X = 2 matches C's value 2. KonstansX = 1 is C's index in the letter vector, so the tests
      // can watch this X follow C: 3 after a commit, still 2 after Esc.
      solid.Csucsok[0].X = 2;
      solid.Csucsok[0].KonstansX = 1;
      solid.Lapok.resize(2);
      // Face vertex numbers are 1-based. Face 0 {1, 2, 3} holds vertex 0 and so uses C; face 1 {2,
      // 3, 4} does not. The highlight test checks exactly this split.
      solid.Lapok[0].Csucsok = {1, 2, 3};
      solid.Lapok[1].Csucsok = {2, 3, 4};
    }
    LoadProjectViews(state, host);
    // The value editor as the editor reset leaves it.
    host.SetEnabled("fe_KonstansErtek", false);
  }
  // Table rows map straight to constant indices, so the row equal to the constant count is the add
  // row.
  void OnRow(int row) { Table("sg_Konstansok").SetCurrentRow(row); }
};

TEST_F(ConstantsPageTest, EnterOnTheNewRowOffersTheFreeLettersInOrder) {
  // Row 2 is past both constants, so Enter starts an add. The letter list offers the 24 unused
  // letters in order (B, then D to Z) with no item chosen, and the layer table and the solid list
  // are locked.
  OnRow(2);
  ConstantTableKeyDown(state, host, VK_RETURN);
  EXPECT_TRUE(state.KonstansFelvetel);
  std::vector<std::string> letters{"B"};
  for (char c = 'D'; c <= 'Z'; ++c) letters.emplace_back(1, c);
  EXPECT_EQ(host.ControlNamed("cb_Konstans").Items, letters);
  EXPECT_EQ(host.Text("cb_Konstans"), "?");
  EXPECT_EQ(host.ItemIndex("cb_Konstans"), -1);
  EXPECT_TRUE(host.Enabled("cb_Konstans"));
  EXPECT_FALSE(host.Enabled("fe_KonstansErtek"));
  EXPECT_FALSE(host.Enabled("sg_Foliak"));
  EXPECT_FALSE(host.Enabled("clb_AlakzatLista"));
  EXPECT_EQ(host.Text("sb_Info.0"), "ADD NEW CONSTANT");
  EXPECT_EQ(host.CountCalls("SzerkesztesZarolas"), 1);
  EXPECT_EQ(host.CountCalls("AnimacioStop"), 1);

  // Enter in the letter list waits for a letter; one chosen enables the value.
  ConstantLetterKeyDown(state, host, VK_RETURN);
  // No letter is chosen yet (item index -1), so Enter keeps the focus in the list.
  EXPECT_EQ(host.CountCalls("SetFocus fe_KonstansErtek"), 0);
  host.SetItemIndex("cb_Konstans", 0);
  // Only the change handler enables the value editor; setting the item index alone does not.
  ConstantLetterChange(host);
  EXPECT_TRUE(host.Enabled("fe_KonstansErtek"));
  ConstantLetterKeyDown(state, host, VK_RETURN);
  EXPECT_EQ(host.CountCalls("SetFocus fe_KonstansErtek"), 1);

  // Enter with an empty value does nothing; with a value the constant is added.
  host.ControlNamed("cb_Konstans").Text = "B";
  // The value text is still empty, so the commit is refused and the letter count stays at 2.
  ConstantValueKeyDown(state, host, VK_RETURN);
  EXPECT_EQ(state.KonstansBetuk.size(), 2u);
  host.ControlNamed("fe_KonstansErtek").Text = "5";
  ConstantValueKeyDown(state, host, VK_RETURN);
  // The new letter is appended after the existing ones, not sorted into place.
  EXPECT_EQ(state.KonstansBetuk, (std::vector<char>{'A', 'C', 'B'}));
  EXPECT_FALSE(state.KonstansFelvetel);
}

// Double-clicking row 1 edits C. The letter is shown and locked, the value 2 is loaded, and face 0
// of both solids gets Kiemelt = 1 because it holds the vertex bound to C. The layer table stays
// enabled while the constants table is locked.
TEST_F(ConstantsPageTest, ADoubleClickOnAConstantChangesItWithEveryUsingFaceHighlighted) {
  OnRow(1);
  ConstantTableDblClick(state, host);
  EXPECT_TRUE(state.KonstansSzerkesztes);
  EXPECT_EQ(state.SzerkKonstans, 1);
  // The double-click path shows a caption in a different language from the Enter path in the next
  // test, which shows MODIFY CONSTANT.
  EXPECT_EQ(host.Text("sb_Info.0"), "KONSTANS MÓDOSÍTÁSA");
  EXPECT_EQ(host.Text("cb_Konstans"), "C");
  EXPECT_FALSE(host.Enabled("cb_Konstans"));
  EXPECT_TRUE(host.Enabled("fe_KonstansErtek"));
  EXPECT_EQ(host.Value("fe_KonstansErtek"), 2.0);
  EXPECT_TRUE(host.Enabled("sg_Foliak"));
  EXPECT_FALSE(host.Enabled("sg_Konstansok"));
  for (int s = 0; s < 2; ++s) {
    EXPECT_EQ(Solid(s).Lapok[0].Kiemelt, 1) << s;
    EXPECT_EQ(Solid(s).Lapok[1].Kiemelt, 0) << s;
  }
  // Every key let go in the value redraws the view before the commit.
  const int repaints = host.CountCalls("Repaint");
  host.ControlNamed("fe_KonstansErtek").Text = "2.5";
  ConstantValueKeyUp(host);
  EXPECT_EQ(host.CountCalls("Repaint"), repaints + 1);

  // Esc arrives through the key-press handler as a char; Enter goes through key-down.
  ConstantValueKeyPress(state, host, static_cast<char>(VK_ESCAPE));
  EXPECT_FALSE(state.KonstansSzerkesztes);
  EXPECT_EQ(Solid(0).Lapok[0].Kiemelt, 0);
  EXPECT_EQ(Solid(1).Lapok[0].Kiemelt, 0);
  // The key-up only redrew the view: after Esc the bound X is still 2, not 2.5.
  EXPECT_EQ(Solid(1).Csucsok[0].X, 2.0f);
}

TEST_F(ConstantsPageTest, EnterCommitsAChangeDelDeletesAndNothingRunsWithoutASolid) {
  OnRow(1);
  // Enter on row 1 starts the same edit as a double-click. Committing 3 rewrites both the stored
  // value and every coordinate bound to C.
  ConstantTableKeyDown(state, host, VK_RETURN);
  EXPECT_EQ(host.Text("sb_Info.0"), "MODIFY CONSTANT");
  host.ControlNamed("fe_KonstansErtek").Text = "3";
  ConstantValueKeyDown(state, host, VK_RETURN);
  EXPECT_EQ(state.KonstansErtekek[1], 3.0f);
  EXPECT_EQ(Solid(1).Csucsok[0].X, 3.0f);

  OnRow(0);
  // Deleting row 0 removes A after the Delete Constant message, and C becomes the only letter, at
  // index 0.
  ConstantTableKeyDown(state, host, VK_DELETE);
  EXPECT_EQ(host.Messages.back().Caption, "Delete Constant");
  EXPECT_EQ(state.KonstansBetuk, std::vector<char>{'C'});

  // A project with no solids: both entry handlers return before touching the state, and the fresh
  // host logs no call.
  ProjectState empty;
  FakeHost fresh;
  ConstantTableKeyDown(empty, fresh, VK_RETURN);
  ConstantTableDblClick(empty, fresh);
  EXPECT_FALSE(empty.KonstansFelvetel);
  EXPECT_TRUE(fresh.Calls.empty());
}

}  // namespace
