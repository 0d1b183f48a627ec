#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <vector>

#include "controls/menus/MenuItemProperties.h"
#include "controls/menus/PaintedMenus.h"
#include "main/help/HelpWindow.h"
#include "platform/HelpContext.h"
#include "platform/HelpService.h"
#include "platform/KeyRouter.h"

namespace {

const QString kHelp = VEXOR_HELP_DIR;

struct Shown {
  QString page;
  QString key;
};

class HelpServiceTest : public ::testing::Test {
 protected:
  ~HelpServiceTest() override { SetHelpContextHandler(nullptr); }

  HelpService Service(const QString& folder) {
    return HelpService(
        folder, [this](const HelpSet&, const QString& page, const QString& key) { shown.push_back({page, key}); },
        [this](const QString& text) { notices.push_back(text); });
  }

  std::vector<Shown> shown;
  QStringList notices;
};

TEST_F(HelpServiceTest, ContextsSearchAndContents) {
  HelpService help = Service(kHelp);
  help.Context(17);
  help.Context(2);  // no page: the contents
  help.Contents();
  help.Search("");
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[0].page, kHelp + "/vertices-page.html");
  EXPECT_EQ(shown[1].page, kHelp + "/index.html");
  EXPECT_EQ(shown[2].page, kHelp + "/index.html");
  EXPECT_EQ(shown[3].page, QString());
  EXPECT_EQ(shown[3].key, QString());
  EXPECT_TRUE(notices.isEmpty());
}

TEST_F(HelpServiceTest, WithoutAHelpSetEachRequestGivesOneNotice) {
  HelpService help = Service("/nonexistent/help");
  help.InstallAsF1Handler();
  QWidget window;
  window.resize(300, 200);
  KeyRouter::Install(&window);
  auto* edit = new QLineEdit(&window);
  SetHelpContext(&window, 17);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_F1);
  EXPECT_EQ(notices, QStringList{"Help file not found: /nonexistent/help/index.html"});
  EXPECT_TRUE(shown.empty());
  help.Contents();
  EXPECT_EQ(notices.size(), 2);
}

TEST_F(HelpServiceTest, F1ShowsTheFocusedControlsOrTheHighlightedItemsTopic) {
  HelpService help = Service(kHelp);
  help.InstallAsF1Handler();
  QWidget window;
  window.resize(300, 200);
  KeyRouter::Install(&window);
  auto* page = new QWidget(&window);
  SetHelpContext(page, 17);
  auto* edit = new QLineEdit(page);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_F1);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].page, kHelp + "/vertices-page.html");

  auto* menu = new TVcPopupMenu(&window);
  QAction* open = menu->addAction("Open Project");
  SetItemHelpContext(open, 56);
  QTest::mouseMove(&window, QPoint(280, 180));
  menu->Popup(window.mapToGlobal(QPoint(20, 20)).x(), window.mapToGlobal(QPoint(20, 20)).y());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
  QTest::mouseMove(menu, menu->actionGeometry(open).center());
  QTRY_COMPARE(menu->activeAction(), open);
  QTest::keyClick(menu, Qt::Key_F1);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].page, kHelp + "/open-project.html");
  menu->hide();
}

TEST(HelpWindow, BrowsesWithBackForwardContentsAndKeywordSearch) {
  const HelpSet set = HelpSet::Load(kHelp);
  HelpService help(kHelp, HelpWindowViewer(), [](const QString& text) { ADD_FAILURE() << text.toStdString(); });
  help.Context(17);
  HelpWindow* window = TheHelpWindow();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  QTextBrowser* browser = window->Browser();
  EXPECT_EQ(browser->source().toLocalFile(), kHelp + "/vertices-page.html");
  EXPECT_TRUE(browser->toPlainText().contains("ADD NEW VERTEX"));

  auto* back = window->findChild<QToolButton*>("b_Back");
  auto* forward = window->findChild<QToolButton*>("b_Forward");
  EXPECT_FALSE(back->isEnabled());
  help.Context(18);  // the same window, another page
  EXPECT_EQ(TheHelpWindow(), window);
  EXPECT_EQ(browser->source().toLocalFile(), kHelp + "/edges-page.html");
  EXPECT_TRUE(back->isEnabled());
  QTest::mouseClick(back, Qt::LeftButton);
  EXPECT_EQ(browser->source().toLocalFile(), kHelp + "/vertices-page.html");
  EXPECT_TRUE(forward->isEnabled());
  QTest::mouseClick(forward, Qt::LeftButton);
  EXPECT_EQ(browser->source().toLocalFile(), kHelp + "/edges-page.html");
  QTest::mouseClick(window->findChild<QToolButton*>("b_Contents"), Qt::LeftButton);
  EXPECT_EQ(browser->source().toLocalFile(), kHelp + "/index.html");

  // The search: an empty key, then typed letters select the first keyword
  // starting with them; Enter opens its page.
  help.Search("");
  // The window is raised and activated by the X server, which may take a moment.
  EXPECT_TRUE(QTest::qWaitFor([&] { return window->SearchLine()->hasFocus(); }, 5000));
  EXPECT_EQ(window->Index()->count(), static_cast<int>(set.Keywords().size()));
  QTest::keyClicks(window->SearchLine(), "orien");
  ASSERT_NE(window->Index()->currentItem(), nullptr);
  EXPECT_EQ(window->Index()->currentItem()->text(), "Orientable surface");
  QTest::keyClick(window->SearchLine(), Qt::Key_Return);
  EXPECT_EQ(browser->source().toLocalFile(), kHelp + "/orientable-surface.html");
  window->close();
}

TEST(HelpWindow, AKeyNoKeywordStartsWithSaysSoAndEnterOpensNothing) {
  HelpService help(kHelp, HelpWindowViewer(), [](const QString& text) { ADD_FAILURE() << text.toStdString(); });
  help.Context(18);
  HelpWindow* window = TheHelpWindow();
  ASSERT_NE(window, nullptr);
  QTextBrowser* browser = window->Browser();
  help.Search("");
  EXPECT_TRUE(window->NoMatch()->isHidden());

  QTest::keyClicks(window->SearchLine(), "orien");
  ASSERT_NE(window->Index()->currentItem(), nullptr);
  QTest::keyClicks(window->SearchLine(), "xq");
  EXPECT_FALSE(window->NoMatch()->isHidden());
  EXPECT_EQ(window->NoMatch()->text(), "No keyword starts with \"orienxq\".");
  EXPECT_EQ(window->Index()->currentItem(), nullptr);
  EXPECT_TRUE(window->Index()->selectedItems().isEmpty());
  QTest::keyClick(window->SearchLine(), Qt::Key_Return);
  EXPECT_EQ(browser->source().toLocalFile(), kHelp + "/edges-page.html");

  // Letters taken back until a keyword starts with them: the message goes.
  QTest::keyClick(window->SearchLine(), Qt::Key_Backspace);
  QTest::keyClick(window->SearchLine(), Qt::Key_Backspace);
  EXPECT_TRUE(window->NoMatch()->isHidden());
  ASSERT_NE(window->Index()->currentItem(), nullptr);
  EXPECT_EQ(window->Index()->currentItem()->text(), "Orientable surface");
  window->close();
}

// A long key pasted into the search line: the message under it names the
// key cut short and never widens the window past the screen.
TEST(HelpWindow, ALongKeyNoKeywordStartsWithKeepsTheWindowsWidth) {
  // A fresh window at its own size: the one an earlier test closed goes.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  HelpService help(kHelp, HelpWindowViewer(), [](const QString& text) { ADD_FAILURE() << text.toStdString(); });
  help.Search("");
  HelpWindow* window = TheHelpWindow();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  const int width = window->width();

  const QString key(300, u'q');
  window->SearchLine()->setText(key);
  emit window->SearchLine()->textEdited(key);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  EXPECT_FALSE(window->NoMatch()->isHidden());
  EXPECT_TRUE(window->NoMatch()->text().startsWith("No keyword starts with \"qqq"));
  EXPECT_LE(window->layout()->minimumSize().width(), width);
  EXPECT_EQ(window->width(), width);
  window->close();
}

// Help asked for while a modal dialog waits is the dialog's window: above it
// (a window outside the dialog stays behind and takes no input meanwhile).
// A minimised help window comes back when asked for again.
TEST(HelpWindow, OverAModalDialogItTakesInputAndComesBackWhenMinimised) {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  HelpService help(kHelp, HelpWindowViewer(), [](const QString& text) { ADD_FAILURE() << text.toStdString(); });
  QDialog dialog;
  QTimer::singleShot(0, [&] {
    help.Context(17);
    help.Context(18);
    HelpWindow* window = TheHelpWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->parentWidget(), &dialog);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QTest::mouseClick(window->findChild<QToolButton*>("b_Back"), Qt::LeftButton);
    EXPECT_EQ(window->Browser()->source().toLocalFile(), kHelp + "/vertices-page.html");
    window->showMinimized();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->isMinimized(); }, 5000));
    help.Context(17);
    EXPECT_FALSE(window->isMinimized());
    dialog.reject();
  });
  dialog.exec();
  // Without a modal window the help is a window of its own again.
  help.Context(17);
  ASSERT_NE(TheHelpWindow(), nullptr);
  EXPECT_EQ(TheHelpWindow()->parentWidget(), nullptr);
  TheHelpWindow()->close();
}

// A dialog that is deleted once answered (a file dialog, a box) does not
// take the help asked from it along: the help stays open on its page with
// its history, above the modal window still waiting or on its own.
TEST(HelpWindow, OutlivesTheModalDialogItWasAskedFrom) {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  HelpService help(kHelp, HelpWindowViewer(), [](const QString& text) { ADD_FAILURE() << text.toStdString(); });
  QDialog outer;
  QTimer::singleShot(0, [&] {
    auto* inner = new QDialog(&outer);
    QTimer::singleShot(0, [&] {
      help.Context(17);
      help.Context(18);
      ASSERT_NE(TheHelpWindow(), nullptr);
      EXPECT_EQ(TheHelpWindow()->parentWidget(), inner);
      inner->reject();
    });
    inner->exec();
    delete inner;
    // Answered once back in its loop, also when an assertion below fails.
    QTimer::singleShot(0, &outer, &QDialog::reject);
    HelpWindow* window = TheHelpWindow();
    ASSERT_NE(window, nullptr) << "the help went with the dialog";
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->parentWidget(), &outer) << "the dialog still waiting holds it";
    EXPECT_EQ(window->Browser()->source().toLocalFile(), kHelp + "/edges-page.html");
    EXPECT_TRUE(window->Browser()->isBackwardAvailable());
  });
  outer.exec();
  HelpWindow* window = TheHelpWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->parentWidget(), nullptr);
  window->close();
}

}  // namespace
