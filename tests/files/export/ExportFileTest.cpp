/*
 * Checks the file layer beneath the writers. AtomicFile writes into a temporary file beside the
 * target and replaces the target only on Commit, and WriteWholeFile writes a whole file in that
 * way. Each format writer writes through this layer and stores its folder only after success. The
 * tests count the folder's entries to watch temporaries appear and disappear. One test forks a
 * child that is killed in the middle of a save, to leave a stale temporary behind.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <csignal>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "files/export/ByuExport.h"
#include "files/export/ObjExport.h"
#include "files/export/OffExport.h"
#include "files/export/StlExport.h"
#include "files/export/VexorTextExport.h"
#include "platform/core/AtomicFile.h"
#include "tests/files/ExportFixtures.h"

using namespace export_fixtures;
namespace fs = std::filesystem;

namespace {

class ExportFileTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return files_.Path(name); }
  // Counts every entry of the test folder, hidden names and temporaries included.
  std::size_t Entries() const {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(files_.Dir()), fs::directory_iterator()));
  }

  FileTestDir files_;
};

}  // namespace

TEST_F(ExportFileTest, AtomicFileReplacesTheTargetOnlyOnCommit) {
  const std::string target = Path("a.txt");
  WriteWholeFile(target, "old");
  {
    AtomicFile file(target);
    file.Write("new");
    EXPECT_EQ(ReadFile(target), "old");
    // The temporary sits beside the target, so the folder holds two entries until the file is
    // committed or destroyed.
    EXPECT_EQ(Entries(), 2u);
  }  // never committed
  // Leaving scope without Commit discards the temporary and keeps the old content.
  EXPECT_EQ(ReadFile(target), "old");
  EXPECT_EQ(Entries(), 1u);
  AtomicFile file(target);
  file.Write("new");
  file.Commit();
  EXPECT_EQ(ReadFile(target), "new");
  EXPECT_EQ(Entries(), 1u);
}

TEST_F(ExportFileTest, TheNextSaveRemovesWhatAKilledSaveOfTheSameFileLeft) {
  const std::string target = Path("pyr.wrl");
  // A save killed in the middle of its writing.
  int ready[2];
  // The pipe tells the parent when the child has written, so the kill lands while the temporary
  // exists.
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    AtomicFile file(target);
    file.Write("half");
    (void)!write(ready[1], "x", 1);
    // The child waits here until it is killed, so AtomicFile's destructor never runs and the
    // temporary stays.
    pause();
  }
  char signal = 0;
  ASSERT_EQ(read(ready[0], &signal, 1), 1);
  // SIGKILL cannot be caught, so the half-written temporary is left on disk.
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  close(ready[0]);
  close(ready[1]);
  // Names that only look alike, and a file the user made in that pattern's
  // place that is not a regular file, stay.
  const std::vector<std::string> kept{".pyr.wrl.Ab12C", ".pyr.wrl.Ab12Cd7", ".pyr.wrl.Ab-2Cd", ".pyr.wr.Ab12Cd",
                                      "pyr.wrl.Ab12Cd", ".other.wrl.Ab12Cd", ".pyr.wrl.Ab12Cd.bak"};
  for (const std::string& name : kept) WriteWholeFile(Path(name), "mine");
  fs::create_directory(Path(".pyr.wrl.Folder"));
  fs::create_symlink(Path("pyr.wrl.Ab12Cd"), Path(".pyr.wrl.Linked"));
  const std::size_t before = Entries();
  // Seven kept files, the folder, the link and the killed save's temporary give 10, since the
  // target itself was never committed.
  ASSERT_EQ(before, kept.size() + 3);

  // A save of the same file running at the same time keeps its temporary.
  AtomicFile running(target);
  running.Write("running");
  WriteWholeFile(target, "next");
  EXPECT_EQ(ReadFile(target), "next");
  // The new target takes the place of the removed stale temporary in the count, and the + 1 is the
  // running save's temporary.
  EXPECT_EQ(Entries(), before + 1) << "the killed save's temporary is gone, the running one's is there";
  // Commit turns the running temporary into the target, replacing "next" and bringing the count
  // back to before.
  running.Commit();
  EXPECT_EQ(ReadFile(target), "running");
  for (const std::string& name : kept) EXPECT_EQ(ReadFile(Path(name)), "mine") << name;
  EXPECT_TRUE(fs::is_directory(Path(".pyr.wrl.Folder")));
  EXPECT_TRUE(fs::is_symlink(Path(".pyr.wrl.Linked")));
  EXPECT_EQ(Entries(), before);
}

TEST_F(ExportFileTest, AtomicFileKeepsPermissionsAndWritesThroughLinks) {
  const std::string target = Path("a.txt");
  WriteWholeFile(target, "1");
  // The mode is set before the rewrite, and the replacement file must carry the same permission
  // bits.
  chmod(target.c_str(), 0640);
  fs::create_symlink(target, Path("link.txt"));
  // Writing through the link replaces the file it points to and leaves the link itself a symlink.
  WriteWholeFile(Path("link.txt"), "2");
  EXPECT_TRUE(fs::is_symlink(Path("link.txt")));
  EXPECT_EQ(ReadFile(target), "2");
  struct stat st {};
  stat(target.c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(ExportFileTest, FailureNamesTheFileAndTheReason) {
  try {
    WriteWholeFile(Path("missing/a.txt"), "x");
    FAIL() << "no error";
  } catch (const FileWriteError& e) {
    // The message holds the path as well as the system's text for the error.
    EXPECT_NE(std::string(e.what()).find("missing/a.txt"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("No such file or directory"), std::string::npos);
  }
}

TEST_F(ExportFileTest, EachWriterWritesItsFileAndStoresItsFolderFromTheDialog) {
  using Writer = void (*)(ProjectState&, const ExportContext&, const std::string&, bool);
  struct Row {
    Writer writer;
    std::string ProjectState::*folder;
    const char* start;
  };
  const std::vector<Row> rows{{VexorTextExport, &ProjectState::SzovegExportDir, "Vexor Text\r\n"},
                              {[](ProjectState& s, const ExportContext& c, const std::string& f, bool) {
                                 StlExport(s, c, f);
                               },
                               &ProjectState::EgyebExportDir, "solid Kocka\r\n"},
                              {ObjExport, &ProjectState::EgyebExportDir, "# ****"},
                              {OffExport, &ProjectState::EgyebExportDir, "OFF\n"},
                              {ByuExport, &ProjectState::EgyebExportDir, "     1     8     6"}};
  for (const Row& row : rows) {
    ProjectState st = StateWith({Cube()});
    ExportContext context = Context();
    // The folder comes from the dialog's file name, not from the path written, so it is
    // "/dialog/folder/" although the file lands in the test folder.
    context.DialogFileName = "/dialog/folder/name.x";
    row.writer(st, context, Path("out.x"), false);
    EXPECT_EQ(ReadFile(Path("out.x")).substr(0, std::strlen(row.start)), row.start);
    EXPECT_EQ(st.*row.folder, "/dialog/folder/");
  }
}

TEST_F(ExportFileTest, FailedExportKeepsTheOldFileAndStoresNoFolder) {
  WriteWholeFile(Path("out.stl"), "old");
  ProjectState st = StateWith({Cube()});
  st.Alakzatok[0].Lapok[0].Csucsok[0] = 99;  // a vertex number past the list
  st.EgyebExportDir = "/kept/";
  ExportContext context = Context();
  context.DialogFileName = Path("out.stl");
  // The bad vertex number throws during writing, before Commit. The old file stays, no temporary
  // is left (one entry) and no folder is stored.
  EXPECT_THROW(StlExport(st, context, Path("out.stl")), std::out_of_range);
  EXPECT_EQ(ReadFile(Path("out.stl")), "old");
  EXPECT_EQ(st.EgyebExportDir, "/kept/");
  EXPECT_EQ(Entries(), 1u);

  st.Alakzatok[0].Lapok[0].Csucsok[0] = 1;
  // A missing folder fails as FileWriteError, and again the stored folder is unchanged.
  EXPECT_THROW(StlExport(st, context, Path("gone/out.stl")), FileWriteError);
  EXPECT_EQ(st.EgyebExportDir, "/kept/");
}
