// Help in the real window: F1 on the focused control and on a highlighted
// menu item, the Help menu, Tools > Options, the colour choice and the
// keypad's decimal key.
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

#include <functional>

#include "controls/buttons/OfficeColorPanel.h"
#include "controls/flat/SpinEdit.h"
#include "controls/flat/TipDialog.h"
#include "controls/system/Shell.h"
#include "controls/tabs/PageControl.h"
#include "main/help/ColorPicker.h"
#include "main/help/HelpWindow.h"
#include "main/settings/OptionsDialog.h"
#include "platform/HelpService.h"
#include "tests/main/MainWindowFixture.h"

namespace {

// The page the help window shows, by its file name; empty without one.
QString HelpPage() {
  HelpWindow* help = TheHelpWindow();
  if (!help || !help->isVisible()) return {};
  return QFileInfo(help->Browser()->source().toLocalFile()).fileName();
}

// Runs `answer` on the next modal window the command shows, then the
// command itself; the modal window's object name.
QString WithModal(const std::function<void()>& command, const std::function<void(QWidget&)>& answer) {
  QString seen;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !seen.isEmpty()) return;
    seen = modal->objectName().isEmpty() ? modal->windowTitle() : modal->objectName();
    answer(*modal);
  });
  poll.start();
  command();
  return seen;
}

class HelpInTheWindow : public MainWindowTest {
 protected:
  void TearDown() override {
    if (HelpWindow* help = TheHelpWindow()) help->close();
    MainWindowTest::TearDown();
  }
};

TEST_F(HelpInTheWindow, F1OnTheVerticesPageShowsItsTopic) {
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  auto* grid = Named<QWidget>("sg_Csucsok");
  grid->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([grid] { return grid->hasFocus(); }));
  QTest::keyClick(grid, Qt::Key_F1);
  QTRY_COMPARE(HelpPage(), "vertices-page.html");
}

TEST_F(HelpInTheWindow, F1OnAHighlightedMenuItemShowsItsTopic) {
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QTest::keyClick(window.get(), Qt::Key_F, Qt::AltModifier);
  QMenu* file = Named<QAction>("mi_Fajl")->menu();
  ASSERT_TRUE(QTest::qWaitFor([file] { return file->isVisible(); }));
  file->setActiveAction(Named<QAction>("mi_ProjectMegnyitas"));
  QTest::keyClick(file, Qt::Key_F1);
  QTRY_COMPARE(HelpPage(), "open-project.html");
  QTest::keyClick(file, Qt::Key_Escape);
}

TEST_F(HelpInTheWindow, ContentsAndTheKeywordSearch) {
  window->Help().Contents();
  EXPECT_EQ(HelpPage(), "index.html");
  window->Help().Search("");
  HelpWindow* help = TheHelpWindow();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->SearchLine()->text().isEmpty());
  QTRY_VERIFY(help->SearchLine()->hasFocus());
}

TEST_F(HelpInTheWindow, TheHelpMenuAndOptions) {
  EXPECT_EQ(WithModal([&] { window->RunHandler("mi_Nevjegy"); }, [](QWidget& about) { about.close(); }), "f_About");

  EXPECT_EQ(WithModal([&] { window->RunHandler("mi_NapTippje"); },
                      [](QWidget& tips) {
                        EXPECT_EQ(tips.windowTitle(), "Tip of the Day");
                        tips.close();
                      }),
            "frm_TipOfTheDay");

  QList<QUrl> opened;
  SetShellOpenService([&](const QUrl& url) {
    opened << url;
    return true;
  });
  window->RunHandler("mi_HomePage");
  SetShellOpenService(nullptr);
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0].host(), "vexor3d.example.org");

  // Options opens on its first page with Apply disabled; Cancel keeps
  // what was changed in it, as the dialog's controls are the settings.
  Tf_Beallitas& options = *window->f_Beallitas();
  options.findChild<TVcPageControl*>("pc_Beallitasok")->SetActivePageIndex(3);
  int page = -1;
  bool applyEnabled = true;
  EXPECT_EQ(WithModal([&] { window->RunHandler("mi_Beallitasok"); },
                      [&](QWidget& dialog) {
                        page = dialog.findChild<TVcPageControl*>("pc_Beallitasok")->ActivePageIndex();
                        applyEnabled = dialog.findChild<QWidget*>("b_Alkalmaz")->isEnabled();
                        QTest::mouseClick(dialog.findChild<QWidget*>("b_Megse"), Qt::LeftButton);
                      }),
            "f_Beallitas");
  EXPECT_EQ(page, 0);
  EXPECT_FALSE(applyEnabled);
  EXPECT_FALSE(options.isVisible());
}

// A quick double click on a menu item reaches the item twice before the
// menu closes: the second click comes while the first one's dialog shows.
TEST_F(HelpInTheWindow, TipOfTheDayDoubleClickedShowsOneDialogWithoutWarning) {
  static QStringList warnings;
  warnings.clear();
  const QtMessageHandler before = qInstallMessageHandler(
      [](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtDebugMsg && type != QtInfoMsg) warnings << text;
      });
  const auto clickedTwice = [&] {
    return WithModal([&] { window->Action("mi_NapTippje")->trigger(); },
                     [&](QWidget& tips) {
                       window->Action("mi_NapTippje")->trigger();
                       EXPECT_EQ(QApplication::activeModalWidget(), &tips) << "the one dialog still shows";
                       tips.close();
                     });
  };
  EXPECT_EQ(clickedTwice(), "frm_TipOfTheDay");
  EXPECT_EQ(clickedTwice(), "frm_TipOfTheDay") << "once closed, the item shows the tips again";
  qInstallMessageHandler(before);
  EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

TEST_F(HelpInTheWindow, TheColourChoiceGivesTheColourOnlyOnOk) {
  const auto choose = [&](int key) {
    std::optional<TColor> chosen;
    WithModal([&] { chosen = window->SzinValasztas(0x000000FF); },
              [key](QWidget& picker) {
                EXPECT_EQ(dynamic_cast<Tf_GetColor&>(picker).ColorPanel().Color(), 0x000000FFu);
                dynamic_cast<Tf_GetColor&>(picker).ColorPanel().SetColor(0x00FF0000);
                QTest::keyClick(&picker, static_cast<Qt::Key>(key));
              });
    return chosen;
  };
  EXPECT_EQ(choose(Qt::Key_Return), std::optional<TColor>(0x00FF0000));
  EXPECT_EQ(choose(Qt::Key_Escape), std::nullopt);
}

// With Num Lock on the keypad's decimal key types the decimal separator
// (a comma in the tests); with it off the key is the keypad's Delete.
TEST_F(HelpInTheWindow, TheKeypadDecimalKeyTypesTheSeparatorInTheVertexEditor) {
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  window->GetHost().SetEnabled("fe_UjCsucsX", true);
  auto* edit = Named<QLineEdit>("fe_UjCsucsX");
  edit->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([edit] { return edit->hasFocus(); }));
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_1);
  QTest::keyClick(edit, Qt::Key_Period, Qt::KeypadModifier, 0);
  QTest::keyClick(edit, Qt::Key_5);
  EXPECT_EQ(edit->text(), "1,5");
  QTest::keyClick(edit, Qt::Key_Left);
  QTest::keyClick(edit, Qt::Key_Delete, Qt::KeypadModifier);
  EXPECT_EQ(edit->text(), "1,");
}

}  // namespace

// A program without its help set says so once for each request.
TEST_F(MainWindowTest, WithoutAHelpSetF1GivesOneNotice) {
  window.reset();
  std::vector<std::string> notices;
  SetMessageDialogService([&](const MessageRequest& request) {
    notices.push_back(request.Caption + ": " + request.Text);
    return mrOk;
  });
  StartupOptions options;
  options.HelpFolder = "/nonexistent/Help";
  window = BuildMainWindow(options);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  auto* grid = Named<QWidget>("sg_Csucsok");
  grid->setFocus();
  QTest::keyClick(grid, Qt::Key_F1);
  EXPECT_EQ(notices, std::vector<std::string>{"Help: Help file not found: /nonexistent/Help/index.html"});
}
