/*
 * Checks the folder edit's browse button, its defaults, drops and the names it reports. The
 * fixture builds a temporary folder holding "projects" (with one file) and "solids". It answers
 * the folder dialogs through ScriptedDialogs, and each question the browser is asked is recorded
 * in calls_. Most tests click the button and then compare the offered folder, the resulting text
 * and the change count. The last test opens the real folder dialog and works its tree from a
 * zero-time timer.
 */
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QUrl>

#include <string>
#include <vector>

#include "controls/browse/FolderBrowserWindow.h"
#include "controls/edits/DirectoryEdit.h"
#include "controls/edits/EditButtonGlyphs.h"
#include "tests/controls/fileedits/EditTestSupport.h"

namespace {

// One question put to the folder browser: its title, whether creating a folder was allowed, the
// folder it started at and the help context.
struct BrowseCall {
  QString title;
  bool allowCreate = false;
  QString folder;
  int helpContext = 0;
};

class DirectoryEdit : public EditWindow {
 protected:
  void SetUp() override {
    EditWindow::SetUp();
    ASSERT_TRUE(folder_.isValid());
    QDir(folder_.path()).mkdir("projects");
    QDir(folder_.path()).mkdir("solids");
    // Opening for writing creates an empty file; the temporary QFile closes it at once.
    QFile(Path("projects/cube.vxr")).open(QIODevice::WriteOnly);
    edit_ = AddEdit<TVcDirectoryEdit>();
    edit_->OnChange = [this](QObject*) { ++changes_; };
  }

  QString Path(const QString& name) const { return folder_.filePath(name); }

  // The browser answers `answer` and records how it was asked.
  void BrowseAnswers(const QString& answer, bool confirm = true) {
    // The folder is an in/out parameter: the starting folder is recorded before the answer
    // overwrites it. Returning false would stand for a cancelled browser.
    dialogs_.Folders([this, answer, confirm](const QString& title, bool allowCreate, QString& folder, int help) {
      calls_.push_back({title, allowCreate, folder, help});
      folder = answer;
      return confirm;
    });
  }

  QTemporaryDir folder_;
  TVcDirectoryEdit* edit_ = nullptr;
  int changes_ = 0;
  std::vector<BrowseCall> calls_;
  // Declared last, so it is destroyed first and removes the scripted services before the calls_
  // they write to.
  ScriptedDialogs dialogs_;
};

TEST_F(DirectoryEdit, StartsAsTheApplicationExpects) {
  EXPECT_EQ(edit_->DialogKind(), dkWin32);
  EXPECT_EQ(edit_->DialogOptions(), sdAllowCreate);
  EXPECT_FALSE(edit_->MultipleDirs());
  EXPECT_EQ(edit_->AutoCompleteFileOptions(), acfFileSystem | acfFileSysDirs);
  EXPECT_EQ(edit_->Button()->ImageIndex(), DefaultEditImageIndex(DefaultEditGlyph::Folder));
  // The completer's file system model has no Files bit in its filter, so it offers only folders.
  auto* files = qobject_cast<QFileSystemModel*>(edit_->completer()->model());
  ASSERT_NE(files, nullptr);
  EXPECT_EQ(files->filter() & QDir::Files, 0) << "folders only";
}

// The browser starts at the text if that is an existing folder. Otherwise it starts at InitialDir
// if the text is empty and that folder exists. Otherwise it starts at the root. A missing folder
// in the text gives "/" even when InitialDir exists. In every case the answer becomes the text and
// the new InitialDir, with exactly one change.
TEST_F(DirectoryEdit, DialogStartsAtTheTextTheInitialFolderOrTheRoot) {
  BrowseAnswers(Path("projects"));
  edit_->SetDialogText("Directory of Vexor Project Files");
  edit_->SetHelpContext(3);
  const struct {
    const char* name;
    QString text;
    QString initialDir;
    QString offered;
  } cases[] = {
      {"empty text, no initial folder", "", "", "/"},
      {"empty text", "", Path("solids"), Path("solids")},
      {"an existing folder", Path("solids"), "", Path("solids")},
      {"a folder that is not there", Path("missing"), Path("solids"), "/"},
      {"a missing initial folder", "", Path("missing"), "/"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    calls_.clear();
    edit_->setText(c.text);
    edit_->SetInitialDir(c.initialDir);
    changes_ = 0;
    ClickButton(edit_);
    ASSERT_EQ(calls_.size(), 1u);
    EXPECT_EQ(calls_[0].folder, c.offered);
    EXPECT_EQ(calls_[0].title, "Directory of Vexor Project Files");
    EXPECT_TRUE(calls_[0].allowCreate);
    EXPECT_EQ(calls_[0].helpContext, 3);
    EXPECT_EQ(edit_->text(), Path("projects"));
    EXPECT_EQ(changes_, 1);
    EXPECT_EQ(edit_->InitialDir(), Path("projects"));
  }
  // Without sdAllowCreate, the browser is told not to offer creating a folder.
  edit_->SetDialogOptions(0);
  ClickButton(edit_);
  EXPECT_FALSE(calls_.back().allowCreate);
}

// With MultipleDirs on, the chosen folder is added after a ';'. With it off, the chosen folder
// replaces the text.
TEST_F(DirectoryEdit, SeveralFoldersAreJoined) {
  BrowseAnswers("/b");
  edit_->SetMultipleDirs(true);
  edit_->setText("/a");
  ClickButton(edit_);
  EXPECT_EQ(edit_->text(), "/a;/b");
  EXPECT_EQ(calls_.back().folder, "/") << "a list is no folder";
  EXPECT_EQ(edit_->InitialDir(), "") << "only a folder that is there becomes the initial one";
  edit_->SetMultipleDirs(false);
  ClickButton(edit_);
  EXPECT_EQ(edit_->text(), "/b");
}

// An OnBeforeDialog that clears the action stops the browser from being asked at all. A name set
// there becomes the offered folder, and a name set in OnAfterDialog becomes the text.
TEST_F(DirectoryEdit, HandlersAndTheOtherChooser) {
  BrowseAnswers(Path("projects"));
  edit_->setText("kept");
  edit_->OnBeforeDialog = [](QObject*, QString&, bool& action) { action = false; };
  ClickButton(edit_);
  EXPECT_TRUE(calls_.empty());
  edit_->OnBeforeDialog = [this](QObject*, QString& name, bool&) { name = Path("solids"); };
  edit_->OnAfterDialog = [this](QObject*, QString& name, bool& action) {
    EXPECT_TRUE(action);
    name = Path("solids");
  };
  ClickButton(edit_);
  EXPECT_EQ(calls_.back().folder, Path("solids"));
  EXPECT_EQ(edit_->text(), Path("solids"));

  edit_->OnBeforeDialog = nullptr;
  edit_->OnAfterDialog = nullptr;
  // The dkVCL kind asks the directory chooser instead of the browser, passes the dialog options
  // through unchanged, and leaves calls_ as it was.
  edit_->SetDialogKind(dkVCL);
  TSelectDirOpts options = 0;
  dialogs_.Directories([&options, this](QString& directory, TSelectDirOpts given, int) {
    options = given;
    directory = Path("projects");
    return true;
  });
  edit_->SetDialogOptions(sdAllowCreate | sdPrompt);
  const std::size_t browsed = calls_.size();
  ClickButton(edit_);
  EXPECT_EQ(calls_.size(), browsed);
  EXPECT_EQ(options, sdAllowCreate | sdPrompt);
  EXPECT_EQ(edit_->text(), Path("projects"));
}

// With MultipleDirs on, only the first dropped folder is added, so solids is not. A dropped file
// stands for its folder, written with a trailing '/'.
TEST_F(DirectoryEdit, DropAddsTheFirstFolderAFileStandsForItsFolder) {
  edit_->SetMultipleDirs(true);
  edit_->setText("/a");
  DropFiles(edit_, {Path("projects"), Path("solids")});
  EXPECT_EQ(edit_->text(), "/a;" + Path("projects"));
  edit_->SetMultipleDirs(false);
  DropFiles(edit_, {Path("projects/cube.vxr")});
  EXPECT_EQ(edit_->text(), Path("projects") + "/");
}

// LongName returns the text as it is unless MultipleDirs is on; with it on, the empty entry
// between the two ';' is dropped.
TEST_F(DirectoryEdit, LongNamesOfAList) {
  edit_->setText("/a;;/b");
  EXPECT_EQ(edit_->LongName(), "/a;;/b");
  edit_->SetMultipleDirs(true);
  EXPECT_EQ(edit_->LongName(), "/a;/b");
  EXPECT_EQ(edit_->ShortName(), "/a;/b");
}

// As a user meets it: the button opens our folder dialog at the edit's
// folder, a sub-folder is clicked in the tree and OK pressed.
TEST_F(DirectoryEdit, ChoosingAFolderInTheDialog) {
  edit_->SetDialogText("Directory of Vexor Project Files");
  edit_->setText(folder_.path());
  changes_ = 0;
  bool sawDialog = false;
  // A zero-time timer runs once the event loop turns again, which happens inside the modal dialog
  // opened by the click below. If no folder dialog is active by then, sawDialog stays false and
  // the test fails.
  QTimer::singleShot(0, [&sawDialog] {
    auto* dialog = dynamic_cast<FolderBrowserWindow*>(QApplication::activeModalWidget());
    if (!dialog) return;
    sawDialog = true;
    // The edit's folder is selected; the right arrow opens it, and the tree
    // shows what is under it once it has read it.
    auto* tree = dialog->findChild<QTreeView*>("tree");
    QTest::keyClick(tree, Qt::Key_Right);
    QModelIndex projects;
    // The tree reads folders in the background, so this keeps polling until "projects" shows under
    // the current folder. The result is checked through projects just below.
    [[maybe_unused]] const bool read = QTest::qWaitFor([&] {
      const QModelIndex current = tree->currentIndex();
      for (int row = 0; row < tree->model()->rowCount(current); ++row) {
        const QModelIndex child = tree->model()->index(row, 0, current);
        if (child.data().toString() == "projects") projects = child;
      }
      return projects.isValid();
    });
    if (projects.isValid()) {
      tree->scrollTo(projects);
      QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(projects).center());
      QTest::mouseClick(dialog->findChild<QPushButton*>("ok"), Qt::LeftButton);
    }
    // Rejecting a dialog that is still open ends its modal loop, so ClickButton returns and the
    // checks below report the failure.
    if (dialog->isVisible()) dialog->reject();
  });
  ClickButton(edit_);
  EXPECT_TRUE(sawDialog);
  EXPECT_EQ(edit_->text(), Path("projects"));
  EXPECT_EQ(changes_, 1);
}

}  // namespace
