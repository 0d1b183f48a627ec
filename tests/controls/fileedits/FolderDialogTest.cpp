/*
 * Drives the folder browser dialog through its wrapper object and through the free BrowseForFolder
 * call, checking what the shown window contains and how it behaves. Each test queues a look with
 * WhileShown before a modal call such as Execute. The queued callback runs once that call's event
 * loop starts, finds the window as the active modal widget, inspects or clicks it, and rejects it
 * if it is still open. The fixture builds a temporary folder with two visible subfolders, one
 * hidden folder and one file, and points the dialog at it, so listings and chosen paths can be
 * compared against known names.
 */
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <functional>
#include <vector>

#include "controls/browse/BrowseForFolder.h"
#include "controls/core/dataprovider/DataErrors.h"
#include "controls/utilities/FitToWidth.h"
#include "platform/HelpContext.h"
#include "tests/controls/fileedits/EditTestSupport.h"

namespace {

// Looks at the dialog once it is up (waiting for the tree to reach the
// folder it selects), then closes it unless `look` did.
void WhileShown(std::function<void(FolderBrowserWindow&)> look) {
  // A zero-delay single shot fires only after control reaches an event loop, which here is the
  // loop of the modal call that follows, so WhileShown has to be called before Execute or
  // BrowseForFolder.
  QTimer::singleShot(0, [look = std::move(look)] {
    auto* window = dynamic_cast<FolderBrowserWindow*>(QApplication::activeModalWidget());
    // A null result covers both no modal widget and a modal widget of another type; either way a
    // failure is recorded and nothing is closed.
    if (!window) {
      ADD_FAILURE() << "no folder dialog";
      return;
    }
    look(*window);
    // Closing only a visible window lets a look that already accepted the dialog keep that result;
    // any other look ends in a reject, so the modal call returns as cancelled.
    if (window->isVisible()) window->reject();
  });
}

// The names the tree lists under the selected folder, opened by the right
// arrow, once it has read it.
QStringList ListedUnderSelection(QTreeView& tree) {
  // The right arrow expands the current item, so the tree begins reading its children; the rows
  // are counted inside the wait because the model fills them in later.
  QTest::keyClick(&tree, Qt::Key_Right);
  QStringList names;
  // The wait's result is dropped: on a timeout the list comes back empty and the caller's
  // comparison fails instead.
  [[maybe_unused]] const bool read = QTest::qWaitFor([&] {
    const QModelIndex current = tree.currentIndex();
    // Names are only appended on a poll that finds rows, and that same poll ends the wait, so no
    // name is listed twice.
    for (int row = 0; row < tree.model()->rowCount(current); ++row) {
      names << tree.model()->index(row, 0, current).data().toString();
    }
    return !names.isEmpty();
  });
  // Sorting keeps the comparisons independent of the order in which the model reads entries.
  names.sort();
  return names;
}

// Each test gets a fresh temporary folder holding projects, solids, .hidden and an empty cube.vxr,
// with dialog_ starting in that folder.
class FolderDialog : public testing::Test {
 protected:
  void SetUp() override {
    // Every later path is built from this folder, so SetUp stops here if it could not be made.
    ASSERT_TRUE(folder_.isValid());
    QDir(folder_.path()).mkdir("projects");
    QDir(folder_.path()).mkdir("solids");
    // The dot-prefixed folder is the entry the filter test expects to stay unlisted until
    // ocIncludeHidden is set.
    QDir(folder_.path()).mkdir(".hidden");
    // Opening for writing creates the file empty; it is the only non-folder entry the listing
    // tests can show.
    QFile(folder_.filePath("cube.vxr")).open(QIODevice::WriteOnly);
    dialog_.SetDirectory(folder_.path());
  }

  QString Path(const QString& name) const { return folder_.filePath(name); }

  QTemporaryDir folder_;
  TVcBrowseForFolderDialog dialog_;
};

// Runs BrowseForFolder twice: without allowCreate the dialog shows a status label with the start
// path and no New Folder button, and with it the reverse. Both times the window must be centred,
// and cancelling must leave folder unchanged.
TEST_F(FolderDialog, FolderEditsGetTheOldStyleWithoutCreating) {
  const QString start = folder_.path();
  const struct {
    bool allowCreate;
    bool status;
    bool newFolder;
  } cases[] = {{false, true, false}, {true, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.allowCreate);
    WhileShown([&](FolderBrowserWindow& window) {
      EXPECT_EQ(window.findChild<QLabel*>("heading")->text(), "Directory of Vexor Project Files");
      EXPECT_EQ(window.findChild<QPushButton*>("newFolder") != nullptr, c.newFolder);
      auto* status = window.findChild<QLabel*>("status");
      ASSERT_EQ(status != nullptr, c.status);
      if (status) {
        // The expected status is the start path shortened to the label's room, which is the window
        // width minus the label's left offset on both sides minus 8 more; for example a 400-wide
        // window with the label at x 10 leaves 400 - 20 - 8 = 372 pixels.
        EXPECT_EQ(status->text(), FitPathToWidth(start, status->font(), window.width() - 2 * status->x() - 8));
      }
      const QRect work = window.screen()->availableGeometry();
      // Centred in the available area: for a 1920x1040 work area at 0,0 and a 400x300 window, the
      // expected position is (760, 370).
      EXPECT_EQ(window.pos(), work.topLeft() + QPoint((work.width() - window.width()) / 2,
                                                       (work.height() - window.height()) / 2))
          << "at the screen's centre";
    });
    QString folder = start;
    // The reject from WhileShown makes the call return false and leaves folder as it was.
    EXPECT_FALSE(BrowseForFolder("Directory of Vexor Project Files", c.allowCreate, folder, 0));
    EXPECT_EQ(folder, start);
  }
}

// OnAcceptChange refuses only the starting folder, so OK starts disabled and becomes enabled once
// the selection moves to projects. OnChange records every selection path it is given.
TEST_F(FolderDialog, EventsFollowTheSelectionAndAllowOk) {
  std::vector<QString> changes;
  dialog_.OnChange = [&changes](QObject*, const QString& path) { changes.push_back(path); };
  dialog_.OnAcceptChange = [this](QObject*, const QString& path, bool& accept) { accept = path != folder_.path(); };
  int initialized = 0;
  dialog_.OnInitialized = [&initialized](QObject*) { ++initialized; };
  WhileShown([&](FolderBrowserWindow& window) {
    auto* ok = window.findChild<QPushButton*>("ok");
    // QTRY polls because the first selection change arrives only after the dialog is shown.
    QTRY_VERIFY(!changes.empty());
    EXPECT_EQ(changes.back(), folder_.path());
    EXPECT_FALSE(ok->isEnabled()) << "the handler refused the folder";
    dialog_.SetSelectionPath(Path("projects"));
    QTRY_COMPARE(changes.back(), Path("projects"));
    EXPECT_TRUE(ok->isEnabled());
    // Clicking OK closes the dialog itself, so WhileShown skips its reject and Execute returns
    // true.
    QTest::mouseClick(ok, Qt::LeftButton);
  });
  ASSERT_TRUE(dialog_.Execute());
  // One Execute must raise OnInitialized exactly once.
  EXPECT_EQ(initialized, 1);
  EXPECT_EQ(dialog_.Directory(), Path("projects"));
  // DisplayName is the last path component of the chosen folder.
  EXPECT_EQ(dialog_.DisplayName(), "projects");
}

// With a help context set, a Help button appears at x 12, level with OK and the same size. After
// the window grows by 40 by 60 it must keep its distance to the bottom edge, stay at the left and
// not overlap New Folder. A click hands context 55 to the installed handler, and a context of 0
// shows no Help button.
TEST_F(FolderDialog, HelpButtonAtTheLeftKeepsItsDistanceToTheBottom) {
  std::vector<int> shown;
  // The handler is process-wide and captures a local vector, so it is reset to nullptr before the
  // vector goes out of scope.
  SetHelpContextHandler([&shown](int context, HelpAsker) { shown.push_back(context); });
  dialog_.SetHelpContext(55);
  WhileShown([](FolderBrowserWindow& window) {
    auto* help = window.findChild<QPushButton*>("help");
    auto* ok = window.findChild<QPushButton*>("ok");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->text(), "&Help");
    EXPECT_EQ(help->geometry(), QRect(QPoint(12, ok->y()), ok->size()));
    const int gap = window.height() - help->y();
    window.resize(window.width() + 40, window.height() + 60);
    EXPECT_EQ(window.height() - help->y(), gap);
    EXPECT_EQ(help->x(), 12);
    EXPECT_FALSE(help->geometry().intersects(window.findChild<QPushButton*>("newFolder")->geometry()));
    QTest::mouseClick(help, Qt::LeftButton);
  });
  dialog_.Execute();
  EXPECT_EQ(shown, (std::vector<int>{55}));
  SetHelpContextHandler(nullptr);

  dialog_.SetHelpContext(0);
  WhileShown([](FolderBrowserWindow& window) { EXPECT_EQ(window.findChild<QPushButton*>("help"), nullptr); });
  dialog_.Execute();
}

// A shell version the dialog rejects makes Execute throw EVcLibException with a fixed message, and
// no look is queued for that call. With odNoNewButtonFolder requested, version 6.0 hides the
// button while 5.0 still shows it, and EffectiveOptions contains the option only when the button
// is absent.
TEST_F(FolderDialog, ShellVersionDecidesTheOptions) {
  dialog_.SetShellVersion(ShellVersion(3, 51));
  try {
    dialog_.Execute();
    // Reached only if Execute returns normally instead of throwing.
    ADD_FAILURE() << "no error";
  } catch (const EVcLibException& error) {
    EXPECT_STREQ(error.what(), "Shell not compatible with BrowseForFolder");
  }
  dialog_.SetOptions(Opt(odNewDialogStyle) | Opt(odNoNewButtonFolder));
  const struct {
    std::uint32_t shell;
    bool newFolder;
  } cases[] = {{ShellVersion(6, 0), false}, {ShellVersion(5, 0), true}};
  for (const auto& c : cases) {
    dialog_.SetShellVersion(c.shell);
    WhileShown([&c](FolderBrowserWindow& window) {
      EXPECT_EQ(window.findChild<QPushButton*>("newFolder") != nullptr, c.newFolder);
    });
    dialog_.Execute();
    EXPECT_EQ(Has(dialog_.EffectiveOptions(), odNoNewButtonFolder), !c.newFolder);
  }
}

TEST_F(FolderDialog, TypedNamesAndFailedValidation) {
  dialog_.SetOptions(Opt(odNewDialogStyle) | Opt(odValidate));
  ASSERT_TRUE(Has(dialog_.Options(), odEditBox)) << "validation brings the edit box";
  std::vector<QString> failed;
  bool canClose = false;
  // The handler records the rejected text and allows closing only once canClose is set, so the
  // first OK keeps the window open and the second closes it without a folder. That is why the same
  // text appears twice.
  dialog_.OnValidateFailed = [&](QObject*, const QString& text, bool& close) {
    failed.push_back(text);
    close = canClose;
  };
  WhileShown([&](FolderBrowserWindow& window) {
    auto* box = window.findChild<QLineEdit*>("editBox");
    auto* ok = window.findChild<QPushButton*>("ok");
    // The edit box starts with the selected folder's name, which is the last part of the temporary
    // path.
    QTRY_COMPARE(box->text(), QDir(folder_.path()).dirName());
    box->setText("no such folder");
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_TRUE(window.isVisible()) << "the handler kept it open";
    canClose = true;
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
  });
  EXPECT_FALSE(dialog_.Execute()) << "closed without a folder";
  EXPECT_EQ(failed, (std::vector<QString>{"no such folder", "no such folder"}));

  // Second round: with projects selected, typing solids must resolve to the sibling folder of that
  // name.
  dialog_.SetDirectory(Path("projects"));
  WhileShown([](FolderBrowserWindow& window) {
    auto* box = window.findChild<QLineEdit*>("editBox");
    QTRY_COMPARE(box->text(), QString("projects"));
    box->setText("solids");
    QTest::mouseClick(window.findChild<QPushButton*>("ok"), Qt::LeftButton);
  });
  ASSERT_TRUE(dialog_.Execute());
  EXPECT_EQ(dialog_.Directory(), Path("solids")) << "a typed name beside the selected folder";
}

// fdPersonal maps to the documents location and fdRecycleBin falls back to "/". Switching to
// fdNoSpecialFolder keeps the last resolved path, and setting a path explicitly resets the special
// folder to fdNoSpecialFolder.
TEST_F(FolderDialog, RootIsASpecialFolderOrAPath) {
  dialog_.SetRootDirectory(fdPersonal);
  EXPECT_EQ(dialog_.RootDirectoryPath(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
  dialog_.SetRootDirectory(fdRecycleBin);
  EXPECT_EQ(dialog_.RootDirectoryPath(), "/") << "no such folder here: the root";
  dialog_.SetRootDirectory(fdPersonal);
  dialog_.SetRootDirectory(fdNoSpecialFolder);
  EXPECT_EQ(dialog_.RootDirectoryPath(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
      << "leaving a special folder keeps its path";
  dialog_.SetRootDirectory(fdPersonal);
  dialog_.SetRootDirectoryPath(folder_.path());
  EXPECT_EQ(dialog_.RootDirectory(), fdNoSpecialFolder);

  WhileShown([this](FolderBrowserWindow& window) {
    auto* tree = window.findChild<QTreeView*>("tree");
    QAbstractItemModel* model = tree->model();
    // With the temporary folder as the root, the tree's top level holds that single folder.
    ASSERT_EQ(model->rowCount(tree->rootIndex()), 1) << "the root alone at the top";
    EXPECT_EQ(model->index(0, 0, tree->rootIndex()).data().toString(), QDir(folder_.path()).dirName());
  });
  dialog_.Execute();
}

// By default only the two visible subfolders are listed. Then OnShouldShow hides solids by its
// path suffix, and OnGetEnumFlags adds non-folders and hidden entries only when the temporary
// folder is enumerated, so the second listing is .hidden, cube.vxr and projects.
TEST_F(FolderDialog, FiltersDecideWhatIsListed) {
  WhileShown([](FolderBrowserWindow& window) {
    EXPECT_EQ(ListedUnderSelection(*window.findChild<QTreeView*>("tree")), (QStringList{"projects", "solids"}))
        << "folders only, no hidden ones";
  });
  dialog_.Execute();

  dialog_.OnShouldShow = [](QObject*, const QString& item, bool& show) { show = !item.endsWith("/solids"); };
  dialog_.OnGetEnumFlags = [this](QObject*, const QString& folder, TVcBrowsableObjectClasses& flags) {
    if (folder == folder_.path()) flags |= ocNonFolders | ocIncludeHidden;
  };
  WhileShown([](FolderBrowserWindow& window) {
    EXPECT_EQ(ListedUnderSelection(*window.findChild<QTreeView*>("tree")),
              (QStringList{".hidden", "cube.vxr", "projects"}));
  });
  dialog_.Execute();
}

// Title and status text are joined by a newline in the heading, and fpTopLeft puts the window at
// the top-left of the screen's available area.
TEST_F(FolderDialog, NewStyleHeadingAndPlacement) {
  dialog_.SetTitle("Choose");
  dialog_.SetStatusText("the folder of the solids");
  dialog_.SetPosition(fpTopLeft);
  WhileShown([](FolderBrowserWindow& window) {
    EXPECT_EQ(window.findChild<QLabel*>("heading")->text(), "Choose\nthe folder of the solids");
    EXPECT_EQ(window.pos(), window.screen()->availableGeometry().topLeft());
  });
  dialog_.Execute();
}

}  // namespace
