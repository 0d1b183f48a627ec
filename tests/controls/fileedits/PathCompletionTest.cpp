#include <QAbstractItemView>
#include <QDialog>
#include <QFile>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/edits/FilenameEdit.h"
#include "controls/xp/XPButton.h"
#include "tests/controls/fileedits/EditTestSupport.h"
#include "tests/controls/xp/XPTestWindow.h"

namespace {

// A dialog as the application builds one around a file-name edit: a
// default button beside it, and a folder with one file to complete to.
class PathCompletion : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    ASSERT_TRUE(QFile(folder_.filePath("cube.vxt")).open(QIODevice::WriteOnly));
    dialog_.setGeometry(100, 100, 560, 200);
    edit_->setGeometry(12, 38, 528, 21);
    run_->SetCaption("Processing");
    run_->setGeometry(404, 150, 75, 25);
    run_->SetDefault(true);
    run_->OnClick = [this](QObject*) { ++runs_; };
    dialog_.show();
    Activate(&dialog_);
    edit_->setFocus();
  }

  QAbstractItemView* List() const { return edit_->completer()->popup(); }
  bool ListShown() const { return List()->isVisible(); }

  // Types the folder, waits for the file system to read it, as a user
  // typing would, then the start of the file's name.
  void TypeStartOfName() {
    QTest::keyClicks(edit_, folder_.path() + "/");
    auto* files = qobject_cast<QFileSystemModel*>(edit_->completer()->model());
    ASSERT_NE(files, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return files->index(folder_.filePath("cube.vxt")).isValid(); }));
    QTest::keyClicks(edit_, "cu");
    ASSERT_TRUE(QTest::qWaitFor([this] { return ListShown() && List()->model()->rowCount() == 1; }));
  }

  // A key as the user presses it: to the list while it shows, else to the
  // focused control.
  void Press(Qt::Key key) {
    QTest::keyClick(dialog_.windowHandle(), key);
    QApplication::processEvents();
  }

  QTemporaryDir folder_;
  QDialog dialog_;
  TVcFilenameEdit* edit_ = new TVcFilenameEdit(&dialog_);
  TVcXPButton* run_ = new TVcXPButton(&dialog_);
  int runs_ = 0;
};

TEST_F(PathCompletion, TheListShowsItsMatchOnTheEditsColour) {
  TypeStartOfName();
  const QColor base = edit_->palette().color(QPalette::Base);
  // Pixels of the list's left half that are not the edit's colour: the
  // match's name. The list lays its rows out after it shows.
  const auto inked = [this, &base] {
    const QImage shot = List()->viewport()->grab().toImage();
    int count = 0;
    for (int x = 0; x < shot.width() / 2; ++x)
      for (int y = 0; y < shot.height(); ++y) count += shot.pixelColor(x, y) != base;
    return count;
  };
  EXPECT_TRUE(QTest::qWaitFor([&] { return inked() > 0; })) << "the match's name is drawn";
  const QImage shot = List()->viewport()->grab().toImage();
  EXPECT_EQ(shot.pixelColor(shot.width() - 2, shot.height() - 2), base) << "beside the match";
}

TEST_F(PathCompletion, EnterClosesTheListAndTheNextOneRunsTheDefaultButton) {
  const struct {
    const char* name;
    bool highlight;
    QString text;
  } cases[] = {
      {"nothing highlighted: the typed text stays", false, "cu"},
      {"the highlighted match is taken", true, "cube.vxt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    edit_->clear();
    runs_ = 0;
    TypeStartOfName();
    if (c.highlight) Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    EXPECT_FALSE(ListShown());
    EXPECT_EQ(edit_->text(), folder_.filePath(c.text));
    EXPECT_EQ(runs_, 0) << "the Enter was the list's";
    Press(Qt::Key_Return);
    EXPECT_FALSE(ListShown());
    EXPECT_EQ(runs_, 1);
  }
}

TEST_F(PathCompletion, TheListClosesWhenTheFocusLeavesAndTheNextClickReachesItsControl) {
  // As the import dialog does when the typed name becomes a file.
  TypeStartOfName();
  run_->setFocus();
  QApplication::processEvents();
  EXPECT_FALSE(ListShown());
  QTest::mouseClick(run_, Qt::LeftButton);
  EXPECT_EQ(runs_, 1) << "the click went to the button, not to a list left open";
}

}  // namespace
