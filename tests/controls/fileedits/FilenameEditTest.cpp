/*
 * Checks the file-name edit: its defaults, how FileName reads and writes the text, the button's
 * handler and dialog sequence, dropped files and multi-line text. The fixture creates a temporary
 * folder holding a file with a blank in its name and a sub-folder. File dialogs are answered
 * through ScriptedDialogs. Every change the edit reports is recorded in changes_ together with the
 * text at that moment, so tests can check both how many changes there were and what each carried.
 */
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <string>
#include <vector>

#include "controls/edits/EditButtonGlyphs.h"
#include "controls/edits/FilenameEdit.h"
#include "tests/controls/fileedits/EditTestSupport.h"

namespace {

class FilenameEdit : public EditWindow {
 protected:
  void SetUp() override {
    EditWindow::SetUp();
    ASSERT_TRUE(folder_.isValid());
    QFile(Path("a b.vxr")).open(QIODevice::WriteOnly);
    QDir(folder_.path()).mkdir("sub");
    edit_ = AddEdit<TVcFilenameEdit>();
    // Recording the text itself lets a test see what each change carried, not only how many there
    // were.
    edit_->OnChange = [this](QObject*) { changes_.push_back(edit_->text()); };
  }

  QString Path(const QString& name) const { return folder_.filePath(name); }

  QTemporaryDir folder_;
  TVcFilenameEdit* edit_ = nullptr;
  std::vector<QString> changes_;
  ScriptedDialogs dialogs_;
};

TEST_F(FilenameEdit, StartsAsTheApplicationExpects) {
  EXPECT_EQ(edit_->DialogTitle(), "Browse");
  EXPECT_EQ(edit_->Filter(), "All files (*.*)|*.*");
  EXPECT_EQ(edit_->FilterIndex(), 1);
  EXPECT_EQ(edit_->DialogOptions(), ofHideReadOnly);
  EXPECT_EQ(edit_->DialogKind(), dkOpen);
  EXPECT_TRUE(edit_->AddQuotes());
  EXPECT_TRUE(edit_->AcceptFiles());
  EXPECT_EQ(edit_->AutoCompleteOptions(), acoAutoSuggest);
  EXPECT_EQ(edit_->AutoCompleteFileOptions(), acfFileSystem);
  EXPECT_EQ(edit_->ImageKind(), ikDefault);
  EXPECT_EQ(edit_->Button()->Images(), &DefaultEditImages());
  EXPECT_EQ(edit_->Button()->ImageIndex(), DefaultEditImageIndex(DefaultEditGlyph::File));
  EXPECT_EQ(edit_->ButtonWidth(), 21) << "the 14-pixel image and 6 fit the usual width";
  ASSERT_NE(edit_->completer(), nullptr);
  EXPECT_NE(qobject_cast<QFileSystemModel*>(edit_->completer()->model()), nullptr);
}

// FileName reads the text as one name. An existing path counts whole even with a blank, and a
// folder gains its '/'. A missing path is cut at its first blank, so "<tmp>/my files/x.vxr -x"
// gives "<tmp>/my". A quoted path is taken from inside the quotes. With AddQuotes off, the whole
// text is the name.
TEST_F(FilenameEdit, FileNameReadsTheTextAsOneName) {
  const struct {
    const char* name;
    QString text;
    bool addQuotes;
    QString fileName;
  } cases[] = {
      {"an existing file with a blank", Path("a b.vxr"), true, Path("a b.vxr")},
      {"a folder without its '/'", Path("sub"), true, Path("sub") + "/"},
      {"a missing path with a blank is cut there", Path("my files/x.vxr") + " -x", true, Path("my")},
      {"a quoted path", "\"" + Path("my files/x.vxr") + "\" -x", true, Path("my files/x.vxr")},
      {"without quotes: the text", "\"" + Path("my files/x.vxr") + "\" -x", false,
       "\"" + Path("my files/x.vxr") + "\" -x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    edit_->SetAddQuotes(c.addQuotes);
    edit_->setText(c.text);
    EXPECT_EQ(edit_->FileName(), c.fileName);
  }
}

// SetFileName quotes names with a blank while AddQuotes is on. It throws EComboEditError for a
// name with a wildcard and leaves the text as it was.
TEST_F(FilenameEdit, FileNameWritesAreCheckedAndQuoted) {
  edit_->SetFileName("");
  EXPECT_EQ(edit_->text(), "");
  edit_->SetFileName("/home/ann/my project.vxr");
  EXPECT_EQ(edit_->text(), "\"/home/ann/my project.vxr\"");
  edit_->SetFileName("/home/ann/project.vxr");
  EXPECT_EQ(edit_->text(), "/home/ann/project.vxr") << "absolute paths are valid names";
  // ADD_FAILURE marks the test failed if no exception comes.
  try {
    edit_->SetFileName("/home/ann/*.vxr");
    ADD_FAILURE() << "no error";
  } catch (const EComboEditError& error) {
    EXPECT_STREQ(error.what(), "Invalid file name - /home/ann/*.vxr");
  }
  EXPECT_EQ(edit_->text(), "/home/ann/project.vxr");
  edit_->SetAddQuotes(false);
  edit_->SetFileName("/home/ann/my project.vxr");
  EXPECT_EQ(edit_->text(), "/home/ann/my project.vxr");
}

// One click runs the button handler first, then OnBeforeDialog with the current name, then the
// dialog, then OnAfterDialog with the chosen name. The dialog receives the name, its folder, the
// title, default extension, filter and help context. The chosen name is quoted for its blank,
// gives one change, and its folder becomes InitialDir.
TEST_F(FilenameEdit, ButtonRunsTheHandlerThenTheDialog) {
  std::vector<std::string> log;
  edit_->SetDefaultExt("*.vxr");
  edit_->SetFilter("Vexor Project File (*.vxr)|*.vxr");
  edit_->SetDialogTitle("Open Source Project");
  edit_->SetHelpContext(7);
  edit_->setText(Path("a b.vxr"));
  edit_->OnButtonClick = [&log](QObject*) { log.push_back("button click"); };
  edit_->OnBeforeDialog = [&log](QObject*, QString& name, bool& action) {
    log.push_back("before " + name.toStdString());
    EXPECT_TRUE(action);
  };
  TFileDialogSettings seen;
  dialogs_.Files([&](FileDialogKind kind, TFileDialogSettings& settings) {
    log.push_back("dialog");
    EXPECT_EQ(kind, FileDialogKind::Open);
    seen = settings;
    settings.FileName = Path("new one.vxr");
    return true;
  });
  edit_->OnAfterDialog = [&log](QObject*, QString& name, bool& action) {
    log.push_back("after " + name.toStdString());
    EXPECT_TRUE(action);
  };
  changes_.clear();
  ClickButton(edit_);
  const std::string old = Path("a b.vxr").toStdString();
  const std::string chosen = Path("new one.vxr").toStdString();
  EXPECT_EQ(log, (std::vector<std::string>{"button click", "before " + old, "dialog", "after " + chosen}));
  EXPECT_EQ(seen.FileName, Path("a b.vxr"));
  // Compared as canonical paths so different spellings of the same temporary folder still match.
  EXPECT_EQ(QDir(seen.InitialDir).canonicalPath(), QDir(folder_.path()).canonicalPath());
  EXPECT_EQ(seen.Title, "Open Source Project");
  EXPECT_EQ(seen.DefaultExt, "*.vxr");
  EXPECT_EQ(seen.Filter, "Vexor Project File (*.vxr)|*.vxr");
  EXPECT_EQ(seen.HelpContext, 7);
  EXPECT_EQ(edit_->text(), "\"" + Path("new one.vxr") + "\"");
  EXPECT_EQ(changes_.size(), 1u);
  EXPECT_EQ(edit_->InitialDir(), folder_.path() + "/");
}

// Clearing the action in OnBeforeDialog skips the dialog and leaves the text. A folder-only name
// from OnBeforeDialog reaches the dialog as an empty FileName. A name set in OnAfterDialog becomes
// the text, and InitialDir becomes the folder of the dialog's choice. Clearing the action in
// OnAfterDialog keeps the old text.
TEST_F(FilenameEdit, HandlersMayChangeNameAndAction) {
  int dialogs = 0;
  dialogs_.Files([&dialogs](FileDialogKind, TFileDialogSettings& settings) {
    ++dialogs;
    EXPECT_EQ(settings.FileName, "") << "a name without a file part is not offered";
    settings.FileName = "/tmp/picked.vxr";
    return true;
  });
  edit_->setText("kept");
  edit_->OnBeforeDialog = [](QObject*, QString&, bool& action) { action = false; };
  ClickButton(edit_);
  EXPECT_EQ(dialogs, 0) << "refused before the dialog";
  EXPECT_EQ(edit_->text(), "kept");

  edit_->OnBeforeDialog = [](QObject*, QString& name, bool&) { name = "/tmp/"; };
  edit_->OnAfterDialog = [](QObject*, QString& name, bool&) { name = "/tmp/renamed.vxr"; };
  ClickButton(edit_);
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(edit_->text(), "/tmp/renamed.vxr");
  EXPECT_EQ(edit_->InitialDir(), "/tmp/") << "the folder of what the dialog chose";

  edit_->OnAfterDialog = [](QObject*, QString&, bool& action) { action = false; };
  edit_->setText("kept");
  ClickButton(edit_);
  EXPECT_EQ(edit_->text(), "kept");
}

// A dialog that returns false reaches OnAfterDialog with the action cleared, leaves the text and
// raises no change.
TEST_F(FilenameEdit, CancelledDialogChangesNothing) {
  dialogs_.Files([](FileDialogKind, TFileDialogSettings&) { return false; });
  bool confirmed = true;
  edit_->OnAfterDialog = [&confirmed](QObject*, QString&, bool& action) { confirmed = action; };
  edit_->setText("kept");
  changes_.clear();
  ClickButton(edit_);
  EXPECT_FALSE(confirmed);
  EXPECT_EQ(edit_->text(), "kept");
  EXPECT_TRUE(changes_.empty());
}

TEST_F(FilenameEdit, NewDialogKindKeepsTheSettings) {
  edit_->SetFilter("Text|*.txt");
  edit_->SetFilterIndex(1);
  edit_->SetInitialDir("/tmp");
  edit_->SetDialogTitle("Save As");
  edit_->SetDialogKind(dkSavePicture);
  // Starts at Open so the check below shows the kind really came from SetDialogKind.
  FileDialogKind kind = FileDialogKind::Open;
  TFileDialogSettings seen;
  dialogs_.Files([&](FileDialogKind shown, TFileDialogSettings& settings) {
    kind = shown;
    seen = settings;
    return false;
  });
  ClickButton(edit_);
  EXPECT_EQ(kind, FileDialogKind::SavePicture);
  EXPECT_EQ(seen.Filter, "Text|*.txt");
  EXPECT_EQ(seen.InitialDir, "/tmp");
  EXPECT_EQ(seen.Title, "Save As");
}

// Without multi-select, a drop takes only the first name, quoted for its blank, and Files stays
// empty. With ofAllowMultiSelect, FileName is the first name and Files holds both. Removing the
// option empties Files. Each drop runs OnDropFiles once.
TEST_F(FilenameEdit, DropTakesTheFirstNameUnlessSeveralAreAllowed) {
  int drops = 0;
  edit_->OnDropFiles = [&drops](QObject*) { ++drops; };
  const QStringList two = {Path("a b.vxr"), Path("second.vxr")};
  DropFiles(edit_, two);
  EXPECT_EQ(edit_->text(), "\"" + Path("a b.vxr") + "\"");
  EXPECT_TRUE(edit_->Files().isEmpty());
  EXPECT_EQ(drops, 1);

  edit_->SetDialogOptions(ofHideReadOnly | ofAllowMultiSelect);
  EXPECT_TRUE(edit_->MultipleFiles());
  edit_->setText(QString());
  DropFiles(edit_, two);
  EXPECT_EQ(edit_->FileName(), Path("a b.vxr"));
  EXPECT_EQ(edit_->Files(), two);
  EXPECT_EQ(drops, 2);
  edit_->SetDialogOptions(ofHideReadOnly);
  EXPECT_TRUE(edit_->Files().isEmpty()) << "the list goes with the option";

  edit_->SetAcceptFiles(false);
  // Built by hand because DropFiles asserts acceptance, and here the drag must be refused.
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(Path("second.vxr"))});
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(edit_, &enter);
  EXPECT_FALSE(enter.isAccepted());
}

// Text is cut at the first line break, whether pasted or set, and a paste of two lines raises one
// change. A lone '\r' cuts too, so "/tmp/a\r/tmp/b" becomes "/tmp/a".
TEST_F(FilenameEdit, TextKeepsItsFirstLine) {
  window_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  edit_->setFocus();
  changes_.clear();
  Paste(edit_, "/tmp/first.vxr\n/tmp/second.vxr");
  EXPECT_EQ(edit_->text(), "/tmp/first.vxr");
  EXPECT_EQ(changes_, (std::vector<QString>{"/tmp/first.vxr"})) << "one change, for the line kept";
  edit_->setText("/tmp/a\r/tmp/b");
  EXPECT_EQ(edit_->text(), "/tmp/a");
  edit_->setText("/tmp/a\r\n/tmp/b");
  EXPECT_EQ(edit_->text(), "/tmp/a") << "cut at the line feed, then at the return";
}

}  // namespace
