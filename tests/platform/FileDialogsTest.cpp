/*
 * Tests the file dialogs: the default suffix taken from an extension, the starting folder, and the
 * set-up of Qt's own dialog read back while it runs. It also covers the help key and the services
 * that answer in place of the user. WhenDialogShows must be called before Execute, since it queues
 * the check to run once the modal dialog is up.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <utility>
#include <vector>

#include "platform/FileDialogs.h"
#include "platform/HelpContext.h"
#include "platform/core/UserFolders.h"
#include "tests/platform/core/TempEnvironment.h"

namespace {

// A leading "*." or "." is dropped, and an empty extension stays empty.
TEST(FileDialogs, DefaultSuffixDropsStarAndDot) {
  EXPECT_EQ(DefaultSuffixOf("*.vxr"), "vxr");
  EXPECT_EQ(DefaultSuffixOf(".vxr"), "vxr");
  EXPECT_EQ(DefaultSuffixOf("vxr"), "vxr");
  EXPECT_EQ(DefaultSuffixOf(""), "");
}

// The folder the dialogs start in without one of their own is the desktop's
// documents folder as Qt finds it, else home.
TEST(FileDialogs, UserFilesFolderIsQtsDocumentsLocationElseHome) {
  // HOME and XDG_CONFIG_HOME are restored when kept goes out of scope. Without a user-dirs file
  // the expected folder is home. After the file and the Papiere folder exist, Qt's documents
  // location is Papiere. Folders are returned with a trailing slash.
  const KeptEnvironment kept{"HOME", "XDG_CONFIG_HOME"};
  const TempFolder home;
  setenv("HOME", home.Path("").c_str(), 1);
  unsetenv("XDG_CONFIG_HOME");
  const auto qtFolder = [](QStandardPaths::StandardLocation where) {
    return QStandardPaths::writableLocation(where).toStdString() + "/";
  };
  EXPECT_EQ(UserFilesDir(), qtFolder(QStandardPaths::HomeLocation));
  QDir(QString::fromStdString(home.Path(""))).mkpath(".config");
  std::ofstream(home.Path(".config/user-dirs.dirs")) << "XDG_DOCUMENTS_DIR=\"$HOME/Papiere\"\n";
  QDir(QString::fromStdString(home.Path(""))).mkpath("Papiere");
  EXPECT_EQ(UserFilesDir(), qtFolder(QStandardPaths::DocumentsLocation));
  EXPECT_EQ(UserFilesDir(), home.Path("Papiere/"));
}

// Runs `look` on Qt's dialog once it is up, then closes it by `close`.
void WhenDialogShows(std::function<void(QFileDialog&)> look) {
  // A zero-delay timer runs inside the event loop of the modal dialog that Execute starts. An
  // ASSERT failure here only leaves this lambda.
  QTimer::singleShot(0, [look = std::move(look)] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    look(*dialog);
  });
}

// FilterIndex counts from 1, so 2 selects "All files". "*.vxr" becomes the suffix "vxr", so the
// chosen "b" comes back as "b.vxr". Switching to the first filter reads back as FilterIndex 1.
TEST(FileDialogs, QtsOwnDialogIsSetUpAndAnswers) {
  QTemporaryDir folder;
  QFile(folder.filePath("a.vxr")).open(QIODevice::WriteOnly);
  TOpenDialog dialog(FileDialogKind::Save);
  dialog.Settings.Title = "Save Project";
  dialog.Settings.Filter = "Vexor Project File (*.vxr)|*.vxr|All files (*.*)|*.*";
  dialog.Settings.FilterIndex = 2;
  dialog.Settings.DefaultExt = "*.vxr";
  dialog.Settings.InitialDir = folder.path();
  WhenDialogShows([&folder](QFileDialog& shown) {
    EXPECT_TRUE(shown.testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(shown.windowTitle(), "Save Project");
    EXPECT_EQ(shown.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(shown.nameFilters(), (QStringList{"Vexor Project File (*.vxr)", "All files (*.*)"}));
    EXPECT_EQ(shown.selectedNameFilter(), "All files (*.*)");
    EXPECT_EQ(shown.defaultSuffix(), "vxr");
    EXPECT_EQ(QDir(shown.directory()).canonicalPath(), QDir(folder.path()).canonicalPath());
    shown.selectNameFilter("Vexor Project File (*.vxr)");
    shown.selectFile(folder.filePath("b"));
    QMetaObject::invokeMethod(&shown, "accept");
  });
  ASSERT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.Settings.FileName, folder.filePath("b.vxr")) << "the default suffix was added";
  EXPECT_EQ(dialog.Settings.FilterIndex, 1);
}

// F1 in the dialog shows its help number, marked as a file dialog's; a
// dialog without a number shows nothing.
TEST(FileDialogs, F1ShowsTheDialogsHelp) {
  // The handler records each request. Context 0 must produce none, so exactly one entry, 49, is
  // expected. The handler is removed before checking so that a failure cannot leave it installed.
  std::vector<std::pair<int, HelpAsker>> shown;
  SetHelpContextHandler([&shown](int context, HelpAsker asker) { shown.emplace_back(context, asker); });
  for (const int context : {49, 0}) {
    TOpenDialog dialog(FileDialogKind::Open);
    dialog.Settings.HelpContext = context;
    WhenDialogShows([](QFileDialog& up) {
      ASSERT_TRUE(QTest::qWaitForWindowActive(&up));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
      QMetaObject::invokeMethod(&up, "reject");
    });
    EXPECT_FALSE(dialog.Execute());
  }
  SetHelpContextHandler(nullptr);
  EXPECT_EQ(shown, (std::vector<std::pair<int, HelpAsker>>{{49, HelpAsker::FileDialog}}));
}

TEST(FileDialogs, ServiceAnswersInPlaceOfTheUser) {
  // With a service set, Execute returns its answer and the file name it filled in, and the test
  // opens no dialog. The directory service gets the options and help context, and changes the
  // directory through its reference argument.
  SetFileDialogService([](FileDialogKind kind, TFileDialogSettings& settings) {
    EXPECT_EQ(kind, FileDialogKind::Open);
    settings.FileName = "/tmp/chosen.vxr";
    return true;
  });
  TOpenDialog dialog(FileDialogKind::Open);
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.Settings.FileName, "/tmp/chosen.vxr");
  SetFileDialogService(nullptr);

  SetSelectDirectoryService([](QString& directory, TSelectDirOpts options, int helpContext) {
    EXPECT_EQ(options, sdAllowCreate);
    EXPECT_EQ(helpContext, 5);
    directory += "/sub";
    return true;
  });
  QString directory = "/tmp";
  EXPECT_TRUE(SelectDirectory(directory, sdAllowCreate, 5));
  EXPECT_EQ(directory, "/tmp/sub");
  SetSelectDirectoryService(nullptr);
}

}  // namespace
