/*
 * Tests the dialog that copies solids from another project file into the current project. The
 * fixture starts the state with one solid of its own named "Own" and writes a source project of
 * three triangles named A, B and C. Each test then opens the dialog without making it modal. It
 * chooses a file by queueing an answer in ScriptedFileDialogs and clicking the edit's button, and
 * it ticks items by clicking their boxes. Checks read back the list's texts and ticks, the names
 * of the state's solids, and what the FakeHost recorded. Open must run before Choose, because
 * Choose reaches the edit through `dialog`.
 */
#include <QApplication>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "files/dialogs/InsertFromProjectDialog.h"
#include "files/project/FileAccess.h"
#include "files/project/ProjectFiles.h"
#include "model/ProjectLifecycle.h"
#include "platform/DialogWindows.h"
#include "platform/HelpContext.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Paths.h"
#include "platform/core/UserFolders.h"
#include "tests/files/FileTestDir.h"
#include "tests/files/dialogs/DialogTestSupport.h"

namespace {

// A solid with one triangle and no origin note.
tAlakzat Triangle(const std::string& name, float z) {
  // The three vertices come out as (0,0,z), (1,0,z) and (0,1,z), because X is 1 only for i == 1
  // and Y is 1 only for i == 2.
  tAlakzat solid;
  solid.Nev = name;
  solid.Lathato = 1;
  for (int i = 0; i < 3; ++i) {
    tCsucs c;
    c.X = static_cast<float>(i == 1);
    c.Y = static_cast<float>(i == 2);
    c.Z = z;
    solid.Csucsok.push_back(c);
  }
  // The single face lists the three vertices as 1, 2 and 3.
  tLap face;
  face.Csucsok = {1, 2, 3};
  solid.Lapok.push_back(face);
  return solid;
}

class InsertFromProjectDialogTest : public ::testing::Test {
 protected:
  // Every inserted solid is expected after "Own", which is why SolidNames always begins with it.
  // The own solid is given one vertex.
  InsertFromProjectDialogTest() {
    host.UseDefaultSettings();
    UjAlakzatFelvetel(state, host, "Own");
    state.Current().Csucsok.emplace_back();
    source = SourceProject("src.vxr", {"A", "B", "C"});
  }
  // QPointer reads null once the dialog is gone, for example after it was closed and freed, so
  // this delete then does nothing.
  ~InsertFromProjectDialogTest() override { delete dialog; }

  // A project file holding triangles of these names.
  std::string SourceProject(const std::string& name, const std::vector<std::string>& solids) {
    ProjectState project;
    FakeHost writer;
    writer.UseDefaultSettings();
    // The i-th solid lies at z = i, so A, B and C have different coordinates. AlakzatSzam is set
    // to match the vector's size.
    for (std::size_t i = 0; i < solids.size(); ++i) project.Alakzatok.push_back(Triangle(solids[i], float(i)));
    project.AlakzatSzam = static_cast<std::int32_t>(solids.size());
    project.AktAlakzat = 0;
    const std::string path = dir.Path(name);
    // A separate FakeHost writes the file, so saving leaves no calls or messages on the test's
    // host.
    ProjectMentes(project, writer, path);
    return path;
  }
  Tf_AlakzatProjectbol& Open() {
    dialog = new Tf_AlakzatProjectbol(state, host);
    ShowDialog(*dialog);
    return *dialog;
  }
  // The answer has to be queued before the click, because the click opens the file dialog that
  // consumes it.
  void Choose(const std::string& path) {
    files.Answers.push_back(QString::fromStdString(path));
    ClickEditButton(dialog->fe_ProjectFajl);
  }
  void ClickInsert() { QTest::mouseClick(dialog->b_Beszuras, Qt::LeftButton); }
  // Each item reads as its name plus its tick, for example "A [x]" or "B [ ]".
  std::vector<std::string> Listed() const {
    std::vector<std::string> items;
    for (int i = 0; i < dialog->clb_Alakzatok->Count(); ++i)
      items.push_back(dialog->clb_Alakzatok->Text(i).toStdString() +
                      (dialog->clb_Alakzatok->Checked(i) ? " [x]" : " [ ]"));
    return items;
  }
  std::vector<std::string> SolidNames() const {
    std::vector<std::string> names;
    for (const tAlakzat& solid : state.Alakzatok) names.push_back(solid.Nev);
    return names;
  }

  ProjectState state;
  FakeHost host;
  ScriptedFileDialogs files;
  FileTestDir dir;
  std::string source;
  QPointer<Tf_AlakzatProjectbol> dialog;
};

TEST_F(InsertFromProjectDialogTest, StartsAsLaidOut) {
  Tf_AlakzatProjectbol& d = Open();
  EXPECT_EQ(d.objectName(), "f_AlakzatProjectbol");
  EXPECT_EQ(d.windowTitle(), "Insert Solid from External Project File");
  // The form's 304 x 261, widened where the title bar would cut the caption.
  EXPECT_EQ(d.size(), QSize(std::max(304, CaptionFitWidth(d.windowTitle())), 261));
  EXPECT_EQ(HelpContext(&d), 74);
  EXPECT_EQ(d.gb_ProjectBeszuras->Caption(), "Project File ");
  EXPECT_EQ(d.l_ProjectFajl->Caption(), "Project File:");
  EXPECT_EQ(d.l_Alakzatok->Caption(), "Solids:");
  EXPECT_EQ(d.fe_ProjectFajl->DefaultExt(), "*.vxr");
  EXPECT_EQ(d.fe_ProjectFajl->DialogTitle(), "Open Source Project");
  EXPECT_EQ(d.fe_ProjectFajl->Filter(), "Vexor Project File (*.vxr)|*.vxr");
  EXPECT_EQ(d.fe_ProjectFajl->Hint(), "Loaded Project File");
  EXPECT_EQ(d.fe_ProjectFajl->ButtonHint(), "Open Project File");
  EXPECT_EQ(d.clb_Alakzatok->Hint(), "Solids of the Loaded Project File");
  EXPECT_EQ(std::pair(d.b_Beszuras->Caption(), d.b_Beszuras->Hint()),
            std::pair(QString("Insert"), QString("Insert Selected Solid(s)")));
  EXPECT_FALSE(d.b_Beszuras->isEnabled());
  EXPECT_EQ(std::pair(d.b_Bezaras->Caption(), d.b_Bezaras->Hint()),
            std::pair(QString("Close"), QString("Close Window")));
}

TEST_F(InsertFromProjectDialogTest, TheOpenDialogStartsInTheProjectFolderWhenItExists) {
  Open();
  // The folder is set after Open and names a directory that does not exist. The first dialog
  // therefore starts in UserFilesDir, and choosing a file replaces the folder with the file's own
  // directory plus a trailing slash.
  state.ProjectMegnyitasDir = dir.Path("gone") + "/";
  Choose(source);
  ASSERT_EQ(files.Seen.size(), 1u);
  EXPECT_EQ(files.Seen[0].InitialDir.toStdString(), UserFilesDir());
  EXPECT_EQ(files.Seen[0].Title, "Open Source Project");
  EXPECT_EQ(state.ProjectMegnyitasDir, dir.Dir().string() + "/");
  // The text is emptied before the second choice. That choice must then start in the folder stored
  // by the first one.
  dialog->fe_ProjectFajl->setText("");
  Choose(source);
  EXPECT_EQ(files.Seen[1].InitialDir.toStdString(), state.ProjectMegnyitasDir);
}

// The list comes with every solid ticked and Insert still off: only the
// user's ticks switch it, on while any item is ticked.
TEST_F(InsertFromProjectDialogTest, AChosenFileListsEverySolidTickedAndOnlyTheUsersTicksEnableInsert) {
  Tf_AlakzatProjectbol& d = Open();
  Choose(source);
  EXPECT_EQ(Listed(), (std::vector<std::string>{"A [x]", "B [x]", "C [x]"}));
  EXPECT_FALSE(d.b_Beszuras->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), d.clb_Alakzatok);
  // Reading the file is wrapped in exactly one busy/default cursor pair.
  EXPECT_EQ(host.CountCalls("BusyCursor"), 1);
  EXPECT_EQ(host.CountCalls("DefaultCursor"), 1);

  // Every item starts ticked, so clicking item 1 unticks B. A and C are still ticked, so Insert
  // turns on. Unticking A and C leaves nothing ticked, which turns Insert off, and ticking C again
  // turns it back on.
  ClickCheck(d.clb_Alakzatok, 1);
  EXPECT_TRUE(d.b_Beszuras->isEnabled());
  ClickCheck(d.clb_Alakzatok, 0);
  ClickCheck(d.clb_Alakzatok, 2);
  EXPECT_FALSE(d.b_Beszuras->isEnabled()) << "nothing ticked";
  ClickCheck(d.clb_Alakzatok, 2);
  EXPECT_TRUE(d.b_Beszuras->isEnabled());
}

// Insert stops the animation first, copies the ticked solids in order with
// their origin note, unticks them, and marks the project modified once; a
// press with nothing ticked changes nothing.
TEST_F(InsertFromProjectDialogTest, InsertCopiesTheTickedSolidsAfterStoppingTheAnimation) {
  Tf_AlakzatProjectbol& d = Open();
  Choose(source);
  ClickCheck(d.clb_Alakzatok, 1);
  // The animation is marked as running. Calls and Trace are cleared so that TraceIndex sees only
  // what Insert does, and stopping the animation has to come before the main list is cleared.
  host.TimerEnabled = true;
  host.Calls.clear();
  host.Trace.clear();
  ClickInsert();
  // B was unticked, so only A and C are copied, in list order, after "Own".
  EXPECT_EQ(SolidNames(), (std::vector<std::string>{"Own", "A", "C"}));
  EXPECT_EQ(state.Alakzatok[1].Eredet, "Inserted from External Project File\rSource: src.vxr");
  EXPECT_FALSE(host.TimerEnabled);
  const int stop = host.TraceIndex("AnimacioStop");
  ASSERT_GE(stop, 0);
  EXPECT_LT(stop, host.TraceIndex("clb_AlakzatLista.Clear"));
  EXPECT_EQ(Listed(), (std::vector<std::string>{"A [ ]", "B [ ]", "C [ ]"}));
  EXPECT_TRUE(d.b_Beszuras->isEnabled());
  EXPECT_EQ(d.b_Bezaras->Caption(), "Close");
  EXPECT_TRUE(state.Modositott);
  EXPECT_GE(host.CountCalls("Repaint"), 1);

  // Insert unticked every item, so a second press finds nothing to copy and makes no host call at
  // all.
  host.Calls.clear();
  const std::size_t solids = state.Alakzatok.size();
  ClickInsert();
  EXPECT_EQ(state.Alakzatok.size(), solids);
  EXPECT_TRUE(host.Calls.empty());
}

TEST_F(InsertFromProjectDialogTest, TheSameItemInsertedTwiceGivesTwoIndependentSolids) {
  Tf_AlakzatProjectbol& d = Open();
  Choose(source);
  // Unticking A and C leaves only B ticked. After the insert B is unticked, so it is ticked once
  // more before the second insert.
  for (const int item : {0, 2}) ClickCheck(d.clb_Alakzatok, item);
  ClickInsert();
  ClickCheck(d.clb_Alakzatok, 1);
  ClickInsert();
  ASSERT_EQ(SolidNames(), (std::vector<std::string>{"Own", "B", "B"}));
  // Changing the first copy must leave the second untouched, which shows that each insert copies
  // the vertices and faces rather than sharing them.
  state.Alakzatok[1].Csucsok[0].X = 99;
  state.Alakzatok[1].Lapok.clear();
  EXPECT_FLOAT_EQ(state.Alakzatok[2].Csucsok[0].X, 0);
  EXPECT_EQ(state.Alakzatok[2].Lapok.size(), 1u);
}

// A file that cannot be read is reported and keeps the list and the solids
// it came with; their origin note still names the file they came from.
TEST_F(InsertFromProjectDialogTest, ABrokenFileKeepsThePreviousListAndSolids) {
  Tf_AlakzatProjectbol& d = Open();
  Choose(source);
  const std::vector<std::uint8_t> whole = ReadWholeFile(source);
  const std::string broken = dir.Path("broken.vxr");
  // Only the first 40 bytes of the valid project are kept, which makes the file unreadable.
  WriteWholeFile(broken, std::string(whole.begin(), whole.begin() + 40));
  Choose(broken);
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, "Incorrect File or Invalid File Format!");
  EXPECT_EQ(Listed(), (std::vector<std::string>{"A [x]", "B [x]", "C [x]"}));
  ClickCheck(d.clb_Alakzatok, 0);
  ClickInsert();
  EXPECT_EQ(SolidNames(), (std::vector<std::string>{"Own", "B", "C"}));
  // The origin note still names the first file, not the broken one.
  EXPECT_EQ(state.Alakzatok[1].Eredet, "Inserted from External Project File\rSource: src.vxr");
}

// The edit's text changes with every key: a text that names no file reads
// nothing.
TEST_F(InsertFromProjectDialogTest, ATextNamingNoFileReadsNothing) {
  Tf_AlakzatProjectbol& d = Open();
  Choose(source);
  host.Calls.clear();
  const std::string folder = state.ProjectMegnyitasDir;
  // Neither the path minus its last character nor the folder itself names a readable file. The
  // list, the messages, the calls and the stored folder must all stay as they were.
  for (const std::string& text : {source.substr(0, source.size() - 1), dir.Dir().string()}) {
    d.fe_ProjectFajl->setText(QString::fromStdString(text));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"A [x]", "B [x]", "C [x]"})) << text;
  }
  EXPECT_TRUE(host.Messages.empty());
  EXPECT_TRUE(host.Calls.empty());
  EXPECT_EQ(state.ProjectMegnyitasDir, folder);
}

TEST_F(InsertFromProjectDialogTest, TheCommandShowsItModallyAndItIsFreedOnClose) {
  QPointer<QDialog> shown;
  WhileModal([&] { RunInsertFromProjectDialog(state, host, nullptr); },
             [&](QDialog& d) {
               shown = &d;
               EXPECT_EQ(d.objectName(), "f_AlakzatProjectbol");
               QTest::mouseClick(d.findChild<QWidget*>("b_Bezaras"), Qt::LeftButton);
             });
  // Delivering the posted deferred deletes frees a dialog released with deleteLater, and QPointer
  // then reads null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(shown.isNull());
}

}  // namespace
