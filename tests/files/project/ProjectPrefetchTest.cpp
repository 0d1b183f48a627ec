/*
 * Tests that reading a project ahead of time, with PrefetchProject, never changes what an open
 * shows, and that a prefetched read is handed out only under strict conditions. OpenOutcome
 * reduces an open to the caption, the messages in order and the dumped solids, so a prefetched
 * open and a disk open can be compared as strings. TakePrefetchedProject returns the read only for
 * the same path and program version while the file is unchanged, and any take drops what was
 * prefetched.
 */
#include <gtest/gtest.h>

#include "files/project/ProjectFiles.h"
#include "files/project/ProjectPrefetch.h"
#include "fixtures/FakeHost.h"
#include "platform/core/AtomicFile.h"
#include "tests/files/FileTestDir.h"
#include "tests/files/project/FileFixtures.h"
#include "tests/files/project/OldFiles.h"

namespace {

// Passed both to the prefetch and to the take, because a mismatched version makes the read
// unusable.
constexpr double kProgramVersion = 2.1;

// What an open leaves that a user meets: the messages in their order, the
// solids, the caption.
std::string OpenOutcome(const std::string& path) {
  ProjectState state;
  FakeHost host;
  host.UseDefaultSettings();
  ProjectBetoltes(state, host, path);
  std::string outcome = host.CaptionText + "\n";
  for (const FakeHost::Message& m : host.Messages) outcome += m.Caption + ": " + m.Text + "\n";
  for (const tAlakzat& solid : state.Alakzatok) outcome += fixtures::Dump(solid);
  return outcome;
}

std::string ProjectOf(int solids) {
  std::vector<tAlakzat> list;
  for (int i = 0; i < solids; ++i) list.push_back(fixtures::RichSolid(i));
  // Every project gets the same rich scene, so projects differ only in their number of solids.
  return EncodeProject(list, 1, fixtures::RichScene(), kProgramVersion);
}

}  // namespace

// Every outcome of an open, the notices and failures included, is the same
// whether the file was read ahead or not.
TEST(ProjectPrefetch, AnOpenOfAPrefetchedFileEndsAsAnOpenFromTheDisk) {
  FileTestDir dir;
  const std::string good = ProjectOf(3);
  const std::string old = oldfiles::OldProject(2.0, oldfiles::GatesAt(2.0), {fixtures::RichSolid(0)}, {});
  BinaryWriter newer;
  newer.F64(2.2);
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"good.vxr", good},
      {"older.vxr", old},
      {"older-cut.vxr", old.substr(0, old.size() - 1)},
      {"cut.vxr", good.substr(0, 500)},
      {"newer.vxr", std::string(newer.Bytes().begin(), newer.Bytes().end())},
  };
  // Each case is opened from disk first; that open does not take the prefetch started only
  // afterwards.
  for (const auto& c : cases) {
    const std::string path = dir.Path(c.name);
    WriteWholeFile(path, c.bytes);
    const std::string fromDisk = OpenOutcome(path);
    PrefetchProject(path, kProgramVersion);
    EXPECT_EQ(OpenOutcome(path), fromDisk) << c.name;
    // The open consumes the prefetched read, so a later take finds nothing, whether the read
    // succeeded or failed.
    EXPECT_FALSE(TakePrefetchedProject(path, kProgramVersion)) << c.name << ": taken by the open";
  }
}

TEST(ProjectPrefetch, IsTakenOnlyForTheSameUnchangedFileAndVersion) {
  FileTestDir dir;
  const std::string path = dir.Path("project.vxr");
  const std::string other = dir.Path("other.vxr");
  WriteWholeFile(path, ProjectOf(2));
  WriteWholeFile(other, ProjectOf(2));

  PrefetchProject(path, kProgramVersion);
  const std::optional<ProjectRead> read = TakePrefetchedProject(path, kProgramVersion);
  ASSERT_TRUE(read);
  ASSERT_FALSE(read->Failure);
  EXPECT_EQ(read->Data.Alakzatok.size(), 2u);
  EXPECT_EQ(read->Version, kProgramVersion);

  PrefetchProject(path, kProgramVersion);
  EXPECT_FALSE(TakePrefetchedProject(other, kProgramVersion)) << "another file";
  // Taking another file's path dropped the pending read for this one too.
  EXPECT_FALSE(TakePrefetchedProject(path, kProgramVersion)) << "dropped by the take of another file";

  PrefetchProject(path, kProgramVersion);
  EXPECT_FALSE(TakePrefetchedProject(path, 2.0)) << "another program version";

  PrefetchProject(path, kProgramVersion);
  // Rewriting the file after the prefetch makes the pending read stale, so it is refused.
  WriteWholeFile(path, ProjectOf(1));
  EXPECT_FALSE(TakePrefetchedProject(path, kProgramVersion)) << "the file changed since";

  PrefetchProject(path, kProgramVersion);
  WriteWholeFile(path, ProjectOf(3));
  ProjectState state;
  FakeHost host;
  host.UseDefaultSettings();
  ProjectBetoltes(state, host, path);
  // The open is made after the file changed, and it reads the three solids now on disk rather than
  // the two read ahead.
  EXPECT_EQ(state.AlakzatSzam, 3) << "the open reads the file as it is now";

  EXPECT_FALSE(TakePrefetchedProject(dir.Path("missing.vxr"), kProgramVersion)) << "nothing begun";
}
