/*
 * Tests TVcOfficeColorButton, a split control with a colour half (MainButton) and an arrow half
 * that opens a drop-down (ColorsForm). The drop-down holds a ColorPanel of colour cells, automatic
 * and other buttons, and an optional drag bar. The fixture puts one button in a shown dialog and
 * logs each event by name, checking that the button sent it. Tests cover events on selection,
 * opening and closing, sizes, settings passed on to the drop-down, tearing it off, deleting the
 * button while open, and a full pick from the screen. They also check that a drop-down made late
 * matches one made early, and placement at a screen edge and on a tool bar.
 */
#include <QDialog>
#include <QScreen>
#include <QTest>
#include <QToolBar>

#include <functional>
#include <sstream>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/buttons/OfficeColorButton.h"
#include "tests/controls/buttons/ButtonTestSupport.h"

namespace {

// A dialog with one colour button, as the program's windows hold them
// (without the drag bar), its events written down.
class ColorButton : public testing::Test {
 protected:
  // The dialog is the button's parent, so it deletes the button with itself.
  void SetUp() override {
    button_ = new TVcOfficeColorButton(&dialog_);
    button_->setObjectName("cb_AlakCsucsSzin");
    button_->move(20, 20);
    button_->Properties().SetShowDragBar(false);
    button_->OnClick = [this](QObject* sender) { Log("click", sender); };
    button_->OnDropDown = [this](QObject* sender) { Log("drop-down", sender); };
    button_->OnArrowClick = [this](QObject* sender) { Log("arrow", sender); };
    button_->OnColorChange = [this](QObject* sender) { Log("change", sender); };
    dialog_.resize(240, 120);
    dialog_.show();
    // Clicks and screenshots need the window on screen; a failed wait ends the test before its
    // body runs.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog_));
  }

  void Log(const char* event, QObject* sender) {
    EXPECT_EQ(sender, button_) << event;
    events_.emplace_back(event);
  }
  // Counts log entries equal to the given name.
  int Count(const char* event) const { return static_cast<int>(std::count(events_.begin(), events_.end(), event)); }

  // (5, 10) falls inside the arrow half at the button's height.
  void ClickArrow() { QTest::mouseClick(&button_->ArrowButton(), Qt::LeftButton, {}, QPoint(5, 10)); }
  // A press while the drop-down is open goes to the drop-down first.
  void ClickWhileOpen(QWidget& target, QPoint at) {
    // The press goes to the form's window at the point, even when that point is outside the form.
    // The release goes to whichever window is under the point after the press, and is skipped if
    // there is none.
    const QPoint global = target.mapToGlobal(at);
    TVcOfficeColorForm& form = button_->ColorsForm();
    QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, form.mapFromGlobal(global));
    if (QWidget* under = QApplication::widgetAt(global)) {
      QTest::mouseRelease(under->window()->windowHandle(), Qt::LeftButton, {}, under->window()->mapFromGlobal(global));
    }
  }

  // Declared before the test body uses button_, and destroyed last, taking the button with it.
  QDialog dialog_;
  TVcOfficeColorButton* button_ = nullptr;
  std::vector<std::string> events_;
};

TEST_F(ColorButton, SelectingThroughThePanelReportsOnlyChanges) {
  // Black is already selected, so selecting it again must not report a change.
  button_->SetSelectedColor(0);
  EXPECT_TRUE(events_.empty()) << "black is selected already";
  button_->SetSelectedColor(clRed);
  EXPECT_EQ(events_, std::vector<std::string>{"change"});
  EXPECT_EQ(button_->SelectedColor(), clRed);
  EXPECT_EQ(button_->MainButton().ButtonColor(), clRed);
  // Cell 16 shows red, so it is the one drawn down.
  EXPECT_TRUE(button_->ColorPanel().ColorButton(16)->Down());
  button_->SetSelectedColor(clRed);
  EXPECT_EQ(Count("change"), 1);
  // clDefault selects the automatic button and counts as a change.
  button_->SetSelectedColor(clDefault);
  EXPECT_EQ(Count("change"), 2);
  EXPECT_TRUE(button_->ColorPanel().AutoButton()->Down());
}

TEST_F(ColorButton, TheColourHalfOnlyClicks) {
  button_->SetSelectedColor(clBlue);
  events_.clear();
  // (5, 5) lies in the colour half; the click opens nothing and leaves the selection.
  QTest::mouseClick(&button_->MainButton(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(events_, std::vector<std::string>{"click"});
  EXPECT_FALSE(button_->ColorsForm().isVisible());
  EXPECT_EQ(button_->SelectedColor(), clBlue);
}

TEST_F(ColorButton, TheArrowOpensAndClosesTheDropDown) {
  ClickArrow();
  EXPECT_TRUE(button_->ColorsForm().isVisible());
  EXPECT_TRUE(button_->DropDown());
  // The drop-down event comes before the arrow event.
  EXPECT_EQ(events_, (std::vector<std::string>{"drop-down", "arrow"}));
  // The form lies under the button, the colour half's left edge above it.
  const QPoint below = button_->MainButton().mapToGlobal(QPoint(0, button_->height()));
  EXPECT_EQ(button_->ColorsForm().pos(), below);

  // The press on the arrow that closes the drop-down is the arrow's click.
  ClickWhileOpen(button_->ArrowButton(), QPoint(5, 10));
  EXPECT_FALSE(button_->ColorsForm().isVisible());
  EXPECT_FALSE(button_->DropDown());
  EXPECT_EQ(events_, (std::vector<std::string>{"drop-down", "arrow", "arrow"}));
  ClickArrow();
  EXPECT_TRUE(button_->ColorsForm().isVisible()) << "one click opens again";
  EXPECT_EQ(Count("drop-down"), 2);
}

TEST_F(ColorButton, AClickElsewhereOrEscapeClosesTheDropDown) {
  ClickArrow();
  ASSERT_TRUE(button_->ColorsForm().isVisible());
  // (200, 100) is on the dialog, away from the button; closing this way reports no arrow click.
  ClickWhileOpen(dialog_, QPoint(200, 100));
  EXPECT_FALSE(button_->ColorsForm().isVisible());
  EXPECT_FALSE(button_->DropDown());
  EXPECT_EQ(Count("arrow"), 1);

  ClickArrow();
  ASSERT_TRUE(button_->ColorsForm().isVisible());
  QTest::keyClick(&button_->ColorsForm(), Qt::Key_Escape);
  EXPECT_FALSE(button_->ColorsForm().isVisible());
  EXPECT_FALSE(button_->DropDown());
  EXPECT_TRUE(dialog_.isVisible()) << "Escape closes only the drop-down";
  EXPECT_TRUE(events_.end() == std::find(events_.begin(), events_.end(), "change"));
}

TEST_F(ColorButton, ATooSmallButtonGrowsToItsMinimum) {
  button_->resize(20, 10);
  // 20 x 10 grows to 36 x 22: the colour half is 23 wide and the arrow 13.
  EXPECT_EQ(button_->size(), QSize(36, 22));
  EXPECT_EQ(button_->MainButton().geometry(), QRect(0, 0, 23, 22));
  EXPECT_EQ(button_->ArrowButton().geometry(), QRect(23, 0, 13, 22));
  button_->Properties().SetArrowWidth(20);
  // An arrow of 20 makes the button 23 + 20 = 43 wide.
  EXPECT_EQ(button_->size(), QSize(43, 22));
  button_->Properties().SetArrowWidth(4);
  // 4 is below the arrow's minimum, so it stays at 13.
  EXPECT_EQ(button_->Properties().ArrowWidth(), 13);
  button_->resize(80, 30);
  // At width 80 the 13-pixel arrow starts at 80 − 13 = 67 and takes the full height of 30.
  EXPECT_EQ(button_->ArrowButton().geometry(), QRect(67, 0, 13, 30)) << "the halves follow the size";
}

TEST_F(ColorButton, SettingsReachTheDropDown) {
  TVcOfficeColorForm& form = button_->ColorsForm();
  const int withoutBar = form.height();
  button_->Properties().SetShowDragBar(true);
  // The drag bar adds 2 * 3 + 7 = 13 pixels: 7 for the bar and 3 on each side of it.
  EXPECT_EQ(form.height(), withoutBar + 2 * 3 + 7);
  button_->Properties().SetDragBarHeight(2);
  // A height of 2 is raised to 7.
  EXPECT_EQ(form.DragBarHeight(), 7);
  button_->Properties().SetDragBarHint("Tear off");
  EXPECT_EQ(form.DragBar().Hint(), "Tear off");
  button_->Properties().SetAutoCaption("");
  EXPECT_FALSE(button_->ColorPanel().AutoButton()->isVisible());
  button_->Properties().SetColorSize(20);
  // Changing the cell size rebuilds the panel, yet the empty caption keeps the automatic button
  // hidden.
  EXPECT_FALSE(button_->ColorPanel().AutoButton()->isVisible()) << "a later change keeps it hidden";
  EXPECT_EQ(button_->ColorPanel().ColorButton(0)->width(), 20);
  button_->Properties().SetEdgeWidth(6);
  EXPECT_EQ(button_->MainButton().EdgeWidth(), 6);
  button_->SetFlat(false);
  EXPECT_FALSE(button_->ArrowButton().Flat());
  EXPECT_FALSE(form.Flat());
  button_->SetColor(clDefault);
  EXPECT_EQ(button_->Color(), clBtnFace) << "the default colour is ignored";
  button_->SetColor(clYellow);
  // The qualified call reads Control's colour rather than the button colour it shows.
  EXPECT_EQ(button_->MainButton().Control::Color(), clYellow);
}

TEST_F(ColorButton, DraggingTheBarTearsTheDropDownOff) {
  button_->Properties().SetShowDragBar(true);
  ClickArrow();
  TVcOfficeColorForm& form = button_->ColorsForm();
  ASSERT_TRUE(form.isVisible());
  TVcSubDragBar& bar = form.DragBar();
  QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(20, 3));
  // Built by hand so the move carries the held left button that starts the drag.
  QMouseEvent move(QEvent::MouseMove, QPointF(30, 3), QPointF(30, 3), bar.mapToGlobal(QPointF(30, 3)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&bar, &move);
  QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(30, 3));
  ASSERT_TRUE(form.Floating());
  EXPECT_TRUE(form.isVisible());
  EXPECT_FALSE(bar.isVisible()) << "a floating form has a title instead";
  EXPECT_TRUE(form.windowFlags().testFlag(Qt::Tool));

  // A floating form stays while colours are picked, until it is closed.
  QTest::mouseClick(button_->ColorPanel().ColorButton(16), Qt::LeftButton, {}, QPoint(9, 9));
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(button_->SelectedColor(), clRed);
  form.close();
  EXPECT_FALSE(form.isVisible());
  EXPECT_FALSE(button_->DropDown());
  // The arrow brings it back, torn off as it was, under the button.
  ClickArrow();
  EXPECT_TRUE(form.isVisible());
  EXPECT_TRUE(form.Floating());
  EXPECT_EQ(form.pos(), button_->MainButton().mapToGlobal(QPoint(0, button_->height())));
}

TEST_F(ColorButton, AButtonGoingWithItsDropDownOpenTellsNobody) {
  ClickArrow();
  ASSERT_TRUE(button_->ColorsForm().isVisible());
  events_.clear();
  // The form is still open when the button goes; its deletion must report nothing and leave no
  // popup active.
  delete button_;
  button_ = nullptr;
  EXPECT_TRUE(events_.empty());
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// A new user opens the drop-down and picks a colour.
TEST_F(ColorButton, PickingAColourFromTheDropDown) {
  // The classic look keeps the cell and button pixels at their plain colours.
  ClassicLook classic;
  ClickArrow();
  TVcOfficeColorForm& form = button_->ColorsForm();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  TVcSubColorButton& green = *button_->ColorPanel().ColorButton(11);
  // Cell 11 is green, read from the screen itself, not a render.
  EXPECT_EQ(Pixel(Screenshot(green), 9, 9), clGreen) << "the cell is on the screen";
  // Moves are sent to the window: the pointer of the display stays where
  // tests running beside this one put it.
  QTest::mouseMove(form.windowHandle(), green.mapTo(&form, QPoint(9, 9)));
  QTest::mouseClick(&green, Qt::LeftButton, {}, QPoint(9, 9));

  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(Count("change"), 1);
  EXPECT_EQ(button_->SelectedColor(), clGreen);
  // The pointer leaves the colour half so hover does not change its look before the screenshot.
  QTest::mouseMove(dialog_.windowHandle(), QPoint(200, 100));
  const QImage shown = Screenshot(button_->MainButton());
  EXPECT_EQ(Pixel(shown, 11, 11), clGreen) << "the colour half shows the choice";
  // (4, 4) falls inside the colour half's border, not on the colour swatch.
  EXPECT_EQ(Pixel(shown, 4, 4), RGB(128, 128, 128));
}

// The drop-down is made when first asked for; what was set before must
// leave it as if it had been there from the start.
std::string DropDownState(TVcOfficeColorButton& button) {
  // Writes the form's and panel's settings as text, then one line per cell: the automatic button,
  // the other button and colour cells 0 to 39. Each line holds down and visible, geometry, colour,
  // hint, caption and both hint flags. Equal text means the two drop-downs look and behave alike.
  std::ostringstream out;
  TVcOfficeColorForm& form = button.ColorsForm();
  TVcOfficeColorPanel& panel = button.ColorPanel();
  out << "selected " << panel.Color() << " flat " << form.Flat() << " size " << form.width() << 'x' << form.height()
      << " title " << form.windowTitle().toStdString() << " bar " << !form.DragBar().isHidden() << ' '
      << form.DragBar().height() << ' ' << form.DragBar().Hint().toStdString() << " enabled " << panel.isEnabled()
      << " custom " << panel.CustomColors().join(',').toStdString() << " options " << int(panel.Options()) << '\n';
  std::vector<TVcSubColorButton*> buttons{panel.AutoButton(), panel.OtherButton()};
  for (int i = 0; i < 40; ++i) buttons.push_back(panel.ColorButton(i));
  for (TVcSubColorButton* cell : buttons) {
    const QRect at = cell->geometry();
    out << cell->Down() << !cell->isHidden() << ' ' << at.x() << ',' << at.y() << ',' << at.width() << ','
        << at.height() << ' ' << cell->ButtonColor() << ' ' << cell->Hint().toStdString() << '|'
        << cell->Caption().toStdString() << ' ' << cell->ShowHint() << cell->ParentShowHint() << '\n';
  }
  return out.str();
}

// Each row's steps run on early, whose form already exists, and on later, whose form does not.
// Later must end up like early in selection, custom colours, options, change events and the whole
// drop-down.
TEST(ColorButtonDropDown, SettingsMadeBeforeTheDropDownExistsReachIt) {
  using Steps = std::function<void(TVcOfficeColorButton&)>;
  const struct {
    const char* What;
    Steps Run;
  } cases[] = {
      {"nothing", [](TVcOfficeColorButton&) {}},
      {"a cell's colour, then the same automatic colour",
       [](TVcOfficeColorButton& b) {
         b.SetSelectedColor(clRed);
         b.Properties().SetAutoColor(clRed);
       }},
      {"an automatic colour, then it selected",
       [](TVcOfficeColorButton& b) {
         b.Properties().SetAutoColor(clRed);
         b.SetSelectedColor(clRed);
       }},
      {"black again after red",
       [](TVcOfficeColorButton& b) {
         b.SetSelectedColor(clRed);
         b.SetSelectedColor(0);
       }},
      {"a colour no button shows", [](TVcOfficeColorButton& b) { b.SetSelectedColor(0x123456); }},
      {"captions, hints and sizes",
       [](TVcOfficeColorButton& b) {
         b.Properties().SetAutoCaption("");
         b.Properties().SetOtherCaption("More...");
         b.Properties().SetColorSize(20);
         b.Properties().SetAutoHint("Default");
         b.Properties().SetShowColorHint(false);
         b.Properties().SetShowColorHint(true);
         b.Properties().SetRightClickSelect(true);
       }},
      {"the drag bar",
       [](TVcOfficeColorButton& b) {
         b.Properties().SetShowDragBar(false);
         b.Properties().SetDragBarHeight(12);
         b.Properties().SetDragCaption("Colours");
         b.Properties().SetDragBarHint("Tear off");
         b.Properties().SetShowDragBar(true);
       }},
      {"disabled, raised, custom colours and options",
       [](TVcOfficeColorButton& b) {
         b.setEnabled(false);
         b.SetFlat(false);
         b.SetCustomColors({"ColorA=FFFFFF"});
         b.SetOptions(cdFullOpen);
       }},
  };
  for (const auto& c : cases) {
    QWidget window;
    auto* early = new TVcOfficeColorButton(&window);
    // Asking for the form creates it now, before the steps run.
    early->ColorsForm();
    auto* later = new TVcOfficeColorButton(&window);
    int earlyChanges = 0;
    int laterChanges = 0;
    early->OnColorChange = [&](QObject*) { ++earlyChanges; };
    later->OnColorChange = [&](QObject*) { ++laterChanges; };
    c.Run(*early);
    c.Run(*later);
    // The form declares no meta-object of its own: it is told by its C++ type.
    for (QObject* child : later->children()) EXPECT_EQ(dynamic_cast<TVcOfficeColorForm*>(child), nullptr) << c.What;
    EXPECT_EQ(later->SelectedColor(), early->SelectedColor()) << c.What;
    EXPECT_EQ(later->MainButton().ButtonColor(), early->MainButton().ButtonColor()) << c.What;
    EXPECT_EQ(later->CustomColors(), early->CustomColors()) << c.What;
    EXPECT_EQ(later->Options(), early->Options()) << c.What;
    EXPECT_EQ(laterChanges, earlyChanges) << c.What;
    EXPECT_EQ(DropDownState(*later), DropDownState(*early)) << c.What;
  }
}

TEST(ColorButtonPlacement, AtTheBottomOfTheScreenTheDropDownOpensAbove) {
  QWidget window;
  auto* button = new TVcOfficeColorButton(&window);
  window.resize(60, 30);
  const QRect screen = window.screen()->geometry();
  // The window sits 40 pixels from the screen's right and bottom edges, leaving no room under the
  // button.
  window.move(screen.right() - 40, screen.bottom() - 40);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QTest::mouseClick(&button->ArrowButton(), Qt::LeftButton, {}, QPoint(5, 10));
  const QRect form = button->ColorsForm().frameGeometry();
  // The form's frame ends just above the button's top, and its right edge is pulled back to the
  // screen's.
  EXPECT_EQ(form.bottom() + 1, button->mapToGlobal(QPoint(0, 0)).y());
  EXPECT_EQ(form.right(), screen.right());
  button->ColorsForm().hide();
}

// On a tool bar (the background colour's) the button keeps its own room:
// the buttons beside it neither cover it nor take its place.
TEST(ColorButtonPlacement, OnAToolBarItKeepsItsRoomBetweenTheButtons) {
  QToolBar bar;
  bar.addAction("Before");
  auto* button = new TVcOfficeColorButton(&bar);
  // The size the button gives itself, before the tool bar lays it out.
  const QSize made = button->size();
  bar.addWidget(button);
  QAction* after = bar.addAction("After");
  bar.adjustSize();
  bar.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
  EXPECT_EQ(button->width(), made.width());
  const QRect next = bar.widgetForAction(after)->geometry();
  // The action's widget must start right of the button, not over it.
  EXPECT_FALSE(next.intersects(button->geometry())) << "after at " << next.x() << ", button at " << button->x();
}

}  // namespace
