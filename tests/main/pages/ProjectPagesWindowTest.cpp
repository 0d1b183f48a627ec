// The project pages in the window the program builds, driven by mouse and
// keys as a user drives them.
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTextEdit>
#include <QTreeWidget>

#include <functional>

#include "controls/flat/FlatComboBox.h"
#include "controls/lists/CheckListBox.h"
#include "controls/tabs/PageControl.h"
#include "gridview/view/GridView.h"
#include "main/window/InputDialogs.h"
#include "model/ProjectLifecycle.h"
#include "model/tables/TableFilling.h"
#include "platform/core/NumberText.h"
#include "gridview/columns/CheckBoxColumn.h"
#include "tests/gridview/GridMouseInput.h"
#include "tests/main/MainWindowFixture.h"

namespace {

// Drives the real main window that MainWindowTest builds, so handlers are reached through Qt mouse
// and key events rather than called directly.
class ProjectPagesWindowTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // Each name goes through the same call that adds a solid in the program; the later one,
    // "Prism", ends up current, as the first test asserts.
    for (const char* name : {"Cube", "Prism"}) UjAlakzatFelvetel(State(), Host(), name);
    // Clearing the flag after the solids are added lets each test see whether its own action sets
    // it.
    State().Modositott = false;
  }
  void TearDown() override {
    // Removes any input-dialog stub a test installed, before the base fixture tears the window
    // down.
    SetInputDialogService(nullptr);
    MainWindowTest::TearDown();
  }
  ProjectState& State() { return window->State(); }
  ::Host& Host() { return window->GetHost(); }
  TVcCheckListBox& List() { return *Named<TVcCheckListBox>("clb_AlakzatLista"); }
  // Where the list draws the item's check box.
  QRect CheckBoxOf(int item) {
    // The option carries the item's rectangle, its text and the check-indicator feature, so the
    // style places the indicator inside that item; a click at its centre lands on the box, not on
    // the name.
    QStyleOptionViewItem option;
    option.initFrom(List().viewport());
    option.rect = List().ItemRect(item);
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = List().Text(item);
    return List().style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &List());
  }
  void ShowPage(const char* pages, int index) {
    Named<TVcPageControl>(pages)->setCurrentIndex(index);
    QCoreApplication::processEvents();
  }
};

TEST_F(ProjectPagesWindowTest, ANameClickMakesItsSolidCurrentAndACheckBoxClickHidesIt) {
  // Prism, item 1, is current after SetUp; a click on the centre of item 0 hits Cube's name, which
  // makes Cube current, marks the project changed and refills the vertex table.
  ASSERT_EQ(State().AktAlakzat, 1);
  const QRect first = List().ItemRect(0);
  QTest::mouseClick(List().viewport(), Qt::LeftButton, Qt::NoModifier, first.center());
  EXPECT_EQ(State().AktAlakzat, 0);
  EXPECT_TRUE(State().Modositott);
  EXPECT_EQ(Host().Table("sg_Csucsok").RowCount(), 1);

  // A click on item 1's box makes Prism current again and clears only its Lathato flag; Cube stays
  // visible.
  QTest::mouseClick(List().viewport(), Qt::LeftButton, Qt::NoModifier, CheckBoxOf(1).center());
  EXPECT_EQ(State().AktAlakzat, 1);
  EXPECT_EQ(State().Alakzatok[1].Lathato, 0);
  EXPECT_EQ(State().Alakzatok[0].Lathato, 1);
}

TEST_F(ProjectPagesWindowTest, EnterInTheSolidListRenamesThroughTheInputBox) {
  std::vector<InputRequest> asked;
  // The stub records every request and answers "Tetrahedron" as if the user had typed it; the list
  // then shows the new name after its ordinal.
  SetInputDialogService([&asked](const InputRequest& request) -> std::optional<std::string> {
    asked.push_back(request);
    return std::string("Tetrahedron");
  });
  List().setFocus();
  QTest::keyClick(&List(), Qt::Key_Return);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Caption, "Rename Solid");
  EXPECT_EQ(asked[0].Prompt, "New Name of Solid:");
  EXPECT_EQ(asked[0].Default, "Prism");
  EXPECT_EQ(State().Alakzatok[1].Nev, "Tetrahedron");
  EXPECT_EQ(List().Text(1), "2. Tetrahedron");
}

TEST_F(ProjectPagesWindowTest, TheDataPageLoadsOnRequestAndFillsANodeWhenItOpens) {
  // Cube gets a vertex at (3, 4) so the tree has data; the expected 5 matches its distance from
  // the origin, sqrt(9 + 16), written through FormatFixedLocal so it follows the current
  // separator.
  tCsucs vertex;
  vertex.X = 3;
  vertex.Y = 4;
  State().Alakzatok[0].Csucsok.push_back(vertex);
  ShowPage("pc_ProjectAdatai", 3);
  auto* tree = Named<QTreeWidget>("tv_Info");
  // Opening the page leaves the tree empty; only b_Betolt fills it, here with one top-level item
  // per solid.
  EXPECT_EQ(tree->topLevelItemCount(), 0);
  QTest::mouseClick(Named<QWidget>("b_Betolt"), Qt::LeftButton);
  ASSERT_EQ(tree->topLevelItemCount(), 2);
  QTreeWidgetItem* cube = tree->topLevelItem(0);
  // Each level is opened before its child is read, since a node's children are filled only when it
  // opens.
  tree->expandItem(cube);
  tree->expandItem(cube->child(0));
  tree->expandItem(cube->child(0)->child(0));
  EXPECT_EQ(cube->child(0)->child(0)->text(0), "1. Vertex");
  EXPECT_EQ(cube->child(0)->child(0)->child(0)->text(0).toStdString(), "OP = " + FormatFixedLocal(5, 6));
}

TEST_F(ProjectPagesWindowTest, SpaceOnALayersVisibleBoxHidesItAndEnterStartsItsRename) {
  State().Alakzatok[1].Foliak = {{1, "floor"}, {1, "roof"}};
  // Both layers of Prism start visible; loading them puts them in sg_Foliak, which page 3 of the
  // solid pages shows.
  FoliaAdatokBetoltese(State(), Host());
  ShowPage("pc_AlakzatAdatai", 3);
  auto* grid = Named<TGridView>("sg_Foliak");
  // The box is placed the way the check-box column places it, in cell (1, 1) grown by one pixel on
  // each side; a click 5 pixels in from its top-left corner hides the second layer, "roof".
  const TRect box = PlaceCheckBox(InflateRect(grid->CellRect(1, 1), 1, 1), grid->Columns().Items(1));
  grid_input::Click(*grid, {box.Left + 5, box.Top + 5});
  EXPECT_EQ(State().Alakzatok[1].Foliak[1].Lathato, 0);
  EXPECT_TRUE(State().Modositott);
  // The name is not edited in place.
  grid_input::Click(*grid, grid_input::Inside(*grid, 2, 1));
  QTest::keyClicks(grid, "x");
  EXPECT_EQ(State().Alakzatok[1].Foliak[1].Nev, "roof");

  // Return starts the rename instead: FoliaSzerkesztes turns on, the name is copied into
  // fe_FoliaNev, which takes focus, and sb_Info.0 reads "MODIFY LAYER"; Return in that edit stores
  // the new name and ends the mode.
  QTest::keyClick(grid, Qt::Key_Return);
  EXPECT_TRUE(State().FoliaSzerkesztes);
  EXPECT_EQ(Host().Text("fe_FoliaNev"), "roof");
  EXPECT_EQ(Host().Text("sb_Info.0"), "MODIFY LAYER");
  EXPECT_TRUE(Named<QWidget>("fe_FoliaNev")->hasFocus());
  QTest::keyClicks(Named<QWidget>("fe_FoliaNev"), "attic");
  QTest::keyClick(Named<QWidget>("fe_FoliaNev"), Qt::Key_Return);
  EXPECT_EQ(State().Alakzatok[1].Foliak[1].Nev, "attic");
  EXPECT_FALSE(State().FoliaSzerkesztes);
}

TEST_F(ProjectPagesWindowTest, TypingInTheSolidsDescriptionStoresItAtEveryKey) {
  // The description is stored on each key rather than when the edit loses focus, and even a cursor
  // key that changes no text marks the project changed.
  ShowPage("pc_AlakzatAdatai", 4);
  QWidget* description = Named<QWidget>("re_Leiras");
  ASSERT_TRUE(description->isEnabled());
  description->setFocus();
  QTest::keyClicks(description, "Tall");
  EXPECT_EQ(State().Alakzatok[1].Leiras, "Tall");
  State().Modositott = false;
  QTest::keyClick(description, Qt::Key_Left);
  EXPECT_TRUE(State().Modositott) << "a cursor key too";
}

// What the clipboard and the X11 selection hold, and how the user pastes.
TEST_F(ProjectPagesWindowTest, TheDescriptionsPasteOnlyTextAndSurviveAnEmptyOrPictureClipboard) {
  // Three clipboard contents, three paste gestures and two description edits are crossed, 18
  // cases; only text is pasted, and as plain text, so "<b>wide</b>" keeps its tags.
  const struct {
    const char* kind;
    std::function<void(QClipboard::Mode)> fill;
    const char* pasted;
  } clipboards[] = {
      {"empty", [](QClipboard::Mode mode) { QGuiApplication::clipboard()->clear(mode); }, ""},
      {"picture",
       [](QClipboard::Mode mode) {
         QImage picture(8, 8, QImage::Format_RGB32);
         picture.fill(Qt::red);
         QGuiApplication::clipboard()->setImage(picture, mode);
       },
       ""},
      {"text", [](QClipboard::Mode mode) { QGuiApplication::clipboard()->setText("<b>wide</b>\nbase", mode); },
       "<b>wide</b>\nbase"},
  };
  // Ctrl+V and Shift+Insert read the clipboard while a middle click reads the X11 selection, so
  // each gesture names the mode its clipboard content is put in.
  const struct {
    const char* gesture;
    QClipboard::Mode mode;
    std::function<void(QTextEdit&)> paste;
  } gestures[] = {
      {"Ctrl+V", QClipboard::Clipboard,
       [](QTextEdit& edit) { QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier); }},
      {"Shift+Insert", QClipboard::Clipboard,
       [](QTextEdit& edit) { QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier); }},
      {"middle click", QClipboard::Selection,
       [](QTextEdit& edit) {
         // Clicking 40 pixels right of the cursor, on its line past the end of "Tall", puts the
         // pasted text after it.
         const QPoint end = edit.cursorRect(edit.textCursor()).center() + QPoint(40, 0);
         QTest::mouseClick(edit.viewport(), Qt::MiddleButton, Qt::NoModifier, end);
       }},
  };
  // Each edit is paired with a getter for where the program stores its text, so the model is
  // checked as well as the widget.
  const struct {
    const char* pages;
    int page;
    const char* edit;
    std::function<std::string()> stored;
  } descriptions[] = {
      {"pc_AlakzatAdatai", 4, "re_Leiras", [this] { return State().Alakzatok[1].Leiras; }},
      {"pc_ProjectAdatai", 4, "re_ProjectIsmerteto", [this] { return State().ProjectLeiras; }},
  };
  ASSERT_TRUE(QGuiApplication::clipboard()->supportsSelection());
  for (const auto& description : descriptions) {
    ShowPage(description.pages, description.page);
    auto& edit = *Named<QTextEdit>(description.edit);
    for (const auto& clipboard : clipboards) {
      for (const auto& gesture : gestures) {
        SCOPED_TRACE(std::string(description.edit) + ", " + clipboard.kind + " clipboard, " + gesture.gesture);
        edit.setFocus();
        // Clearing and retyping "Tall" gives every case the same start, so an empty or picture
        // clipboard must leave exactly "Tall" in the edit and in the model.
        edit.clear();
        QTest::keyClicks(&edit, "Tall");
        clipboard.fill(gesture.mode);
        gesture.paste(edit);
        const std::string expected = std::string("Tall") + clipboard.pasted;
        EXPECT_EQ(edit.toPlainText().toStdString(), expected);
        EXPECT_EQ(description.stored(), expected);
      }
    }
  }
}

// The letter box of a new constant takes a typed letter as its choice.
TEST_F(ProjectPagesWindowTest, ATypedLetterChoosesTheNewConstantsLetterAsTheListDoes) {
  ShowPage("pc_ProjectAdatai", 1);
  auto* table = Named<TGridView>("sg_Konstansok");
  auto* letters = Named<TflFlatComboBox>("cb_Konstans");
  auto* value = Named<QWidget>("fe_KonstansErtek");
  const struct {
    char typed;
    const char* letter;  // chosen; none for a letter in use
    float value;
  } cases[] = {{'H', "H", 2.5f}, {'q', "Q", -1}, {'H', nullptr, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(1, c.typed));
    const std::size_t before = State().KonstansBetuk.size();
    table->setFocus();
    // Return on the last row starts a new constant and hands focus to the letter box, which reads
    // "?" until a letter is chosen.
    table->SetCurrentRow(table->RowCount() - 1);
    QTest::keyClick(table, Qt::Key_Return);
    ASSERT_TRUE(letters->hasFocus());
    ASSERT_EQ(letters->currentText(), "?");
    int chosen = 0;
    // Counting OnClick shows that a typed letter fires the same handler as a pick from the list,
    // exactly once.
    letters->OnClick = [&chosen](QObject*) { ++chosen; };
    QTest::keyClick(letters, c.typed);
    QTest::keyClick(letters, Qt::Key_Return);
    if (!c.letter) {
      // A letter in use selects nothing and leaves the value disabled, so Return keeps focus on
      // the box; Escape then abandons the new constant.
      EXPECT_EQ(chosen, 0);
      EXPECT_EQ(letters->currentIndex(), -1);
      EXPECT_FALSE(value->isEnabled());
      EXPECT_TRUE(letters->hasFocus()) << "Enter waits for a letter";
      QTest::keyClick(letters, Qt::Key_Escape);
      EXPECT_FALSE(State().KonstansFelvetel);
      continue;
    }
    EXPECT_EQ(letters->currentText(), c.letter);
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(Host().ItemIndex("cb_Konstans"), letters->findText(c.letter));
    EXPECT_TRUE(value->isEnabled());
    ASSERT_TRUE(value->hasFocus()) << "Enter moves to the value";
    // Ctrl+A selects the value's text so the typed number replaces it; the number is typed as
    // FormatFixedLocal makes it, so it matches the current separator.
    QTest::keyClick(value, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(value, QString::fromStdString(FormatFixedLocal(c.value, 1)));
    QTest::keyClick(value, Qt::Key_Return);
    ASSERT_EQ(State().KonstansBetuk.size(), before + 1);
    EXPECT_EQ(State().KonstansBetuk.back(), c.letter[0]);
    EXPECT_EQ(State().KonstansErtekek.back(), c.value);
  }
  EXPECT_EQ(State().KonstansBetuk, (std::vector<char>{'H', 'Q'}));
}

}  // namespace
