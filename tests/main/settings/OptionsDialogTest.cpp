/*
 * Tests the Options dialog, Tf_Beallitas, built over a ProjectState, a RealOptionsHost, a fake
 * main-window settings object and a settings file in a temporary folder. The fixture points
 * host.Dialog at the dialog's controls, so code that reaches them through the host touches the
 * real widgets. Tests change values by mouse, keys or Controls(), then check the model, the fake
 * window's calls, the host's Repaint count and the text written to the file. FormCreate reads or
 * first writes that file, Apply and OK write it, and Execute shows the dialog modally.
 */
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "controls/browse/BrowseForFolder.h"
#include "controls/buttons/OfficeColorButton.h"
#include "controls/edits/DirectoryEdit.h"
#include "controls/flat/SpinEdit.h"
#include "controls/tabs/PageControl.h"
#include "controls/xp/XPButton.h"
#include "controls/xp/XPCheckbox.h"
#include "fixtures/settings/FakeMainWindowSettings.h"
#include "main/settings/OptionsDialog.h"
#include "platform/HelpContext.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Paths.h"
#include "platform/core/UserFolders.h"
#include "tests/files/FileTestDir.h"
#include "tests/main/settings/OptionsDialogHost.h"
#include "tests/support/CutCaptions.h"

namespace {

std::string FileText(const std::string& path) {
  // The file is read in binary so it compares byte for byte; a file that does not exist reads as
  // an empty string.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class OptionsDialogTest : public ::testing::Test {
 protected:
  OptionsDialogTest() {
    // The dialog is given the state, host, window and file path; host.Dialog is filled in from it
    // afterwards so prefixed names reach its controls.
    host.Project = &state;
    dialog = std::make_unique<Tf_Beallitas>(state, host, window, file);
    host.Dialog = &dialog->Controls();
  }
  // Clears the folder-browser stub that some tests install.
  ~OptionsDialogTest() override { SetBrowseForFolderService(nullptr); }

  template <class W>
  W* Child(const char* name) {
    // A missing child and a child of another type both record a failure naming the control and
    // give nullptr.
    W* w = dynamic_cast<W*>(dialog->findChild<QWidget*>(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  void Click(const char* name) {
    QWidget* w = Child<QWidget>(name);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
  }
  bool ApplyEnabled() { return Child<QWidget>("b_Alkalmaz")->isEnabled(); }
  void ShowDialog() {
    dialog->show();
    // Waiting until the window is exposed lets the work done at showing, such as disabling Apply,
    // finish before the test goes on.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
  }

  FileTestDir dir;
  // Declared after dir, so the directory exists when the path is made; members are initialised in
  // declaration order.
  std::string file = dir.Path("registry.ini");
  ProjectState state;
  RealOptionsHost host;
  FakeMainWindowSettings window;
  // Declared last so it is destroyed first, before the state, host and window it was given.
  std::unique_ptr<Tf_Beallitas> dialog;
};

TEST_F(OptionsDialogTest, HoldsEveryControlWithItsFirstRunValue) {
  EXPECT_EQ(dialog->objectName(), "f_Beallitas");
  EXPECT_EQ(dialog->windowTitle(), "Options");
  EXPECT_EQ(dialog->size(), QSize(392, 372));
  // Each page carries its own help context, 98 to 103 in page order.
  const std::pair<const char*, int> pages[] = {{"ts_Megjelenes", 98}, {"ts_Sorszamok", 99}, {"ts_UjProject", 100},
                                               {"ts_Konyvtarak", 101}, {"ts_Kamera", 102},   {"ts_Fenyek", 103}};
  auto* pc = Child<TVcPageControl>("pc_Beallitasok");
  ASSERT_EQ(pc->count(), 6);
  const char* captions[] = {"Display", "Labelling", "New Project", "Directories", "Camera", "Lights"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(pc->widget(i)->objectName(), pages[i].first);
    EXPECT_EQ(HelpContext(pc->widget(i)), pages[i].second);
    EXPECT_EQ(pc->tabText(i), captions[i]);
  }
  for (const auto& [name, caption, hint] : {std::tuple{"b_OK", "OK", "Apply Changes and Close"},
                                            {"b_Megse", "Cancel", "Close Window"},
                                            {"b_Alkalmaz", "Apply", "Apply Changes"}}) {
    auto* button = Child<TVcXPButton>(name);
    EXPECT_EQ(button->Caption(), caption);
    EXPECT_EQ(button->Hint(), hint);
  }
  EXPECT_EQ(Child<TVcXPCheckbox>("cb_ShowHint")->Caption(), "Show Hints");

  // Every setting with a control is compared with its default through the accessor for its kind;
  // choices also check their item count, folders start empty and the tips setting is not checked
  // here.
  for (const Setting& setting : OptionSettings()) {
    if (!setting.Control) continue;
    SCOPED_TRACE(setting.Control);
    const std::string name = OptionsControl(setting.Control);
    switch (setting.Kind) {
      case SettingKind::Check: EXPECT_EQ(host.Checked(name), setting.Default != 0); break;
      case SettingKind::Color: EXPECT_EQ(host.Color(name), static_cast<TColor>(setting.Default)); break;
      case SettingKind::Float: EXPECT_DOUBLE_EQ(host.Value(name), setting.Default); break;
      case SettingKind::Spin: EXPECT_EQ(host.IntValue(name), setting.Default); break;
      case SettingKind::Choice:
        EXPECT_EQ(Child<QComboBox>(setting.Control)->count(), setting.ItemCount);
        EXPECT_EQ(host.ItemIndex(name), setting.Default);
        break;
      case SettingKind::Font: EXPECT_EQ(host.ItemIndex(name), setting.Default); break;
      case SettingKind::Folder: EXPECT_EQ(host.Text(name), ""); break;
      case SettingKind::TipsAtStartup: break;
    }
  }
  // Ranges and texts as the pages show them.
  EXPECT_EQ(Child<TflFlatFloatSpinEdit>("se_CsucsMeret")->text(), "6,00");
  EXPECT_EQ(Child<TflFlatFloatSpinEdit>("se_Feny1AlapInt")->text(), "0,5");
  EXPECT_EQ(Child<TflFlatFloatEdit>("le_KameraAlapX")->text(), "5,00");
  auto* depth = Child<TflFlatSpinEdit>("se_MaxMelyseg");
  EXPECT_EQ(std::pair(depth->MinValue(), depth->MaxValue()), std::pair(100.0, 10000000.0));
  auto* width = Child<TflFlatFloatSpinEdit>("se_TengelyVastagsag");
  EXPECT_EQ(std::tuple(width->MinValue(), width->MaxValue(), width->Increment()), std::tuple(0.1, 3.0, 0.1));
  EXPECT_EQ(Child<TflFlatSpinEdit>("se_RagyogasiFaktor")->MaxValue(), 128);
  auto* axis = Child<QComboBox>("cb_FuggolegesTengely");
  EXPECT_EQ(axis->itemText(0), " X ");
  EXPECT_EQ(axis->itemText(2), " Z");
  // At first run cb_UseCsucsSzin is ticked and cb_UseLapSzin clear; as the Use-box test shows, a
  // number colour button is enabled only while its Use box is clear.
  EXPECT_FALSE(Child<QWidget>("cb_CsucsSzamSzin")->isEnabled());
  EXPECT_TRUE(Child<QWidget>("cb_LapSzamSzin")->isEnabled());
}

TEST_F(OptionsDialogTest, TheLabelFontsFamilyReadsAsText) {
  auto* fonts = Child<QComboBox>("se_CsucsSzamBetu");
  ASSERT_GT(fonts->count(), 1);
  // Font choices are stored by index; Text reads the family name at that index.
  dialog->Controls().SetItemIndex("se_CsucsSzamBetu", 1);
  EXPECT_EQ(dialog->Controls().Text("se_CsucsSzamBetu"), fonts->itemText(1).toStdString());
}

TEST_F(OptionsDialogTest, EveryCaptionShowsItsWholeText) {
  ShowDialog();
  EXPECT_EQ(CutCaptions(*dialog), std::vector<std::string>{});
}

TEST_F(OptionsDialogTest, FirstRunThroughTheRealControlsWritesTheFirstRunFile) {
  // With no settings file yet, FormCreate writes every default, and the result must match the
  // reference first-run.ini byte for byte.
  dialog->FormCreate();
  EXPECT_TRUE(host.Messages.empty());
  EXPECT_EQ(FileText(file), FileText(VEXOR_SETTINGS_TEST_DIR "/first-run.ini"));

  // A second start-up reads every value back into fresh controls.
  ProjectState again;
  RealOptionsHost againHost;
  FakeMainWindowSettings againWindow;
  Tf_Beallitas second(again, againHost, againWindow, file);
  againHost.Dialog = &second.Controls();
  againHost.Project = &again;
  // The fresh controls get other values first, so reading 0x000000FF and 100 after FormCreate
  // shows the values come from the file.
  second.Controls().SetColor("cb_LapSzin", 0x123);
  second.Controls().SetValue("se_Fokusz", 5);
  second.FormCreate();
  EXPECT_TRUE(againHost.Messages.empty());
  EXPECT_EQ(second.Controls().Color("cb_LapSzin"), 0x000000FFu);
  EXPECT_EQ(second.Controls().IntValue("se_Fokusz"), 100);
}

TEST_F(OptionsDialogTest, ApplyIsEnabledByChangesWhileShowingAndDisabledAtEachShowing) {
  dialog->Controls().SetColor("cb_CsucsSzin", 0x00112233);  // hidden: no effect
  ShowDialog();
  EXPECT_FALSE(ApplyEnabled());
  dialog->Controls().SetColor("cb_CsucsSzin", 0x00445566);
  EXPECT_TRUE(ApplyEnabled());

  // BetukeszletKesz is set so the test can see Apply clear it; Apply also stores the colour, calls
  // SetApplicationShowHint on the window, writes the colour as a dword line and leaves the dialog
  // open.
  state.BetukeszletKesz = true;
  Click("b_Alkalmaz");
  EXPECT_FALSE(ApplyEnabled());
  EXPECT_FALSE(state.BetukeszletKesz);
  EXPECT_EQ(window.Calls.back(), "SetApplicationShowHint 1");
  EXPECT_EQ(state.CsucsSzin, 0x00445566u);
  EXPECT_EQ(host.CountCalls("Repaint"), 2);  // by the application and by Apply
  EXPECT_NE(FileText(file).find("\"CsucsSzin\"=dword:00445566"), std::string::npos);
  EXPECT_TRUE(dialog->isVisible());

  // Each kind of control enables it.
  for (const char* name : {"se_CsucsMeret", "cb_AlapVetites", "cb_ElSimitas", "se_Fokusz"}) {
    dialog->hide();
    ShowDialog();
    ASSERT_FALSE(ApplyEnabled());
    QWidget* w = Child<QWidget>(name);
    if (auto* box = qobject_cast<QComboBox*>(w)) {
      box->setFocus();
      QTest::keyClick(box, Qt::Key_Down);
    } else if (dynamic_cast<TVcXPCheckbox*>(w)) {
      Click(name);
    } else {
      w->setFocus();
      QTest::keyClick(w, Qt::Key_Up);
    }
    EXPECT_TRUE(ApplyEnabled()) << name;
  }
}

TEST_F(OptionsDialogTest, UseColorBoxesEnableTheirButtonWhileClear) {
  ShowDialog();
  Click("cb_UseLapSzin");
  EXPECT_TRUE(dialog->Controls().Checked("cb_UseLapSzin"));
  EXPECT_FALSE(Child<QWidget>("cb_LapSzamSzin")->isEnabled());
  EXPECT_TRUE(ApplyEnabled());
  Click("cb_UseLapSzin");
  EXPECT_TRUE(Child<QWidget>("cb_LapSzamSzin")->isEnabled());
  Click("cb_UseCsucsSzin");
  EXPECT_TRUE(Child<QWidget>("cb_CsucsSzamSzin")->isEnabled());
}

TEST_F(OptionsDialogTest, BrowseStartsInTheEditsFolderOrEmptiesItForTheProgramsFolder) {
  std::vector<QString> starts;
  const QString chosen = QString::fromStdString(dir.Path(""));
  SetBrowseForFolderService([&](const QString&, bool, QString& folder, int) {
    starts.push_back(folder);
    folder = chosen;
    return true;
  });
  // de_VRMLDir names a folder that does not exist, so browsing starts in UserFilesDir; de_KepDir's
  // folder exists and is itself the start. The stub then returns the test folder as the choice.
  dialog->Controls().SetText("de_VRMLDir", dir.Path("gone"));
  dialog->Controls().SetText("de_KepDir", dir.Path(""));
  ShowDialog();
  for (const char* name : {"de_VRMLDir", "de_KepDir"}) {
    auto* edit = Child<TVcDirectoryEdit>(name);
    QTest::mouseClick(edit->Button(), Qt::LeftButton, {}, edit->Button()->rect().center());
  }
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[0].toStdString(), UserFilesDir());
  EXPECT_EQ(starts[1].toStdString(), dir.Path(""));
  EXPECT_EQ(dialog->Controls().Text("de_VRMLDir"), chosen.toStdString());
  // The dialog is activated again when the browser closes; Apply stays on.
  QEvent activate(QEvent::WindowActivate);
  // Closing a browser reactivates the dialog; that must not be handled like a new showing, which
  // would disable Apply.
  QApplication::sendEvent(dialog.get(), &activate);
  EXPECT_TRUE(ApplyEnabled());
}

TEST_F(OptionsDialogTest, EachFolderEditsDialogIsTitledForItsFilesAndItsButtonHinted) {
  const std::pair<const char*, const char*> folders[] = {
      {"de_ProjectDir", "Directory of Vexor Project Files"},
      {"de_AlakzatDir", "Directory of Vexor Solid Files"},
      {"de_VRMLDir", "Directory of VRML Files"},
      {"de_SzovegDir", "Directory of Vexor Text Files"},
      {"de_JavaViewDir", "Directory of JavaView Files"},
      {"de_MapleDir", "Directory of Maple Export Files"},
      {"de_MgsDir", "Directory of Mathematica Export Files"},
      {"de_EgyebDir", "Directory of Other Export Files"},
      {"de_HtmlDir", "Directory of Web Export Files"},
      {"de_KepDir", "Directory of Image Files"},
  };
  QString title;
  // The stub answers false, as a cancel, so only the shown title is recorded and no folder
  // changes.
  SetBrowseForFolderService([&](const QString& shownTitle, bool, QString&, int) {
    title = shownTitle;
    return false;
  });
  ShowDialog();
  for (const auto& [name, expected] : folders) {
    auto* edit = Child<TVcDirectoryEdit>(name);
    title.clear();
    QTest::mouseClick(edit->Button(), Qt::LeftButton, {}, edit->Button()->rect().center());
    EXPECT_EQ(title.toStdString(), expected) << name;
    EXPECT_EQ(edit->Button()->Hint().toStdString(), "Select Directory") << name;
  }
}

TEST_F(OptionsDialogTest, ApplyTwiceResetsAChangedFolderOnce) {
  dialog->FormCreate();
  ShowDialog();
  // The first Apply after a folder change sets both the open and the save folder from it.
  dialog->Controls().SetText("de_ProjectDir", "/projects");
  Click("b_Alkalmaz");
  EXPECT_EQ(state.ProjectMegnyitasDir, "/projects");
  EXPECT_EQ(state.ProjectMentesDir, "/projects");
  state.ProjectMegnyitasDir = "/opened/last";
  // The second Apply changes only a colour, so the open folder set since by the program is kept.
  dialog->Controls().SetColor("cb_ElSzin", 0x0000FF00);
  Click("b_Alkalmaz");
  EXPECT_EQ(state.ProjectMegnyitasDir, "/opened/last");
}

TEST_F(OptionsDialogTest, CancelKeepsEditsUnsavedAndOkSavesAndCloses) {
  ShowDialog();
  dialog->Controls().SetColor("cb_HatterSzin", 0x00FFFFFF);
  // Cancel hides the dialog without writing the file or calling the window.
  Click("b_Megse");
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_TRUE(window.Calls.empty());
  // The edit stays in the control and goes with the next OK.
  EXPECT_EQ(dialog->Controls().Color("cb_HatterSzin"), 0x00FFFFFFu);
  ShowDialog();
  Click("b_OK");
  EXPECT_FALSE(dialog->isVisible());
  // The colour is written as lower-case hex, 00ffffff.
  EXPECT_NE(FileText(file).find("\"HatterSzin\"=dword:00ffffff"), std::string::npos);
  EXPECT_EQ(window.Calls.back(), "SetApplicationShowHint 1");
  EXPECT_EQ(host.CountCalls("Repaint"), 2);
}

}  // namespace

namespace {

TEST_F(OptionsDialogTest, F1ShowsThePagesTopic) {
  std::vector<int> topics;
  // The handler collects each requested context instead of opening help.
  SetHelpContextHandler([&](int context, HelpAsker) { topics.push_back(context); });
  ShowDialog();
  dialog->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
  auto* pc = Child<TVcPageControl>("pc_Beallitasok");
  // The tabs hold the keyboard as the dialog opens: F1 there shows the page in view.
  for (const auto& [page, control] : {std::pair{0, "se_CsucsMeret"}, {4, "se_Fokusz"}, {5, "le_Feny2AlapX"},
                                      {0, "pc_Beallitasok"}, {3, "pc_Beallitasok"}}) {
    pc->setCurrentIndex(page);
    QWidget* w = Child<QWidget>(control);
    w->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
  }
  SetHelpContextHandler(nullptr);
  // 98, 102 and 103 come from focused controls on pages 0, 4 and 5; the last two, 98 and 101, come
  // from the tab bar with pages 0 and 3 in view.
  EXPECT_EQ(topics, (std::vector<int>{98, 102, 103, 98, 101}));
  EXPECT_GT(dialog->FontFamilyCount(), 0);
}

}  // namespace

namespace {

TEST_F(OptionsDialogTest, TheOptionsCommandShowsItModallyOnTheDisplayPage) {
  auto* pc = Child<TVcPageControl>("pc_Beallitasok");
  pc->setCurrentIndex(3);
  int page = -1;
  bool modal = false;
  // The zero-delay timer fires inside Execute's modal loop, records whether the dialog is the
  // active modal widget and which page is current, then cancels to end the loop.
  QTimer::singleShot(0, [&] {
    modal = QApplication::activeModalWidget() == dialog.get();
    page = pc->currentIndex();
    Click("b_Megse");
  });
  dialog->Execute();
  EXPECT_TRUE(modal);
  // Execute switches to page 0 even though page 3 was current.
  EXPECT_EQ(page, 0);
  EXPECT_FALSE(dialog->isVisible());
}

}  // namespace
