/*
 * Checks RegistryStore, which keeps keys and typed values in memory and reads and writes them as
 * registry-export text: [HKEY_CURRENT_USER\path] sections with "name"=dword:, hex: or
 * quoted-string lines. A key must be opened with OpenKey before any value is read or written, and
 * after CloseKey both raise RegistryError. Parse and Text move a store to and from text, Load and
 * Save to and from a file, and the equality operator compares whole stores.
 */
#include "platform/core/RegistryStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "platform/core/AtomicFile.h"
#include "tests/platform/core/TempEnvironment.h"

namespace {

constexpr const char* kOptions = "SOFTWARE\\Vexor3D\\v2.1\\Options";

// Reads the whole file as raw bytes, so it can be compared with Text() with no change to line
// ends.
std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(RegistryStore, WritesEachTypeInRegistryExportStyle) {
  // Nothing here loads or saves, so the file name given is never used.
  RegistryStore store("unused");
  // With true, a missing key is created; the false form used below only opens a key that already
  // exists.
  ASSERT_TRUE(store.OpenKey(std::string(kOptions) + "\\Meretek", true));
  store.WriteFloat("CsucsMeret", 6.0);
  store.WriteBool("ShowHint", true);
  store.WriteInteger("Negative", -2);
  // A quote, a backslash and a newline must come out escaped inside the quoted value.
  store.WriteString("ProjectDir", "/home/u/\"a\"\\b\nc");
  store.CloseKey();
  // A double is stored as its eight raw bytes in hex, a bool as dword 1, a negative integer as its
  // 32-bit two's complement (-2 is fffffffe), and each section ends with a blank line.
  EXPECT_EQ(store.Text(),
            "[HKEY_CURRENT_USER\\SOFTWARE\\Vexor3D\\v2.1\\Options\\Meretek]\n"
            "\"CsucsMeret\"=hex:00,00,00,00,00,00,18,40\n"
            "\"ShowHint\"=dword:00000001\n"
            "\"Negative\"=dword:fffffffe\n"
            "\"ProjectDir\"=\"/home/u/\\\"a\\\"\\\\b\\nc\"\n"
            "\n");
  // Parsing the text back must give an equal store, so writing and reading lose nothing.
  const RegistryStore again = RegistryStore::Parse(store.Text());
  EXPECT_EQ(again, store);
}

TEST(RegistryStore, ReadsTypedValuesAndRaisesOnMissingOrMistyped) {
  // CRLF line ends and a dword shorter than eight digits are both accepted.
  RegistryStore store = RegistryStore::Parse(
      "[HKEY_CURRENT_USER\\SOFTWARE\\Vexor3D\\v2.1\\Options\\Kamera]\r\n"
      "\"KameraX\"=dword:5\r\n"
      "\"KameraY\"=hex:00,00,00,00,00,00,14,40\r\n"
      "\"Short\"=hex:00,00,14,40\r\n"
      "\"Name\"=\"x\"\r\n");
  // Key and value names match whatever their letter case.
  ASSERT_TRUE(store.OpenKey(std::string(kOptions) + "\\kamera", false));
  EXPECT_EQ(store.ReadInteger("kamerax"), 5);
  // ReadBool also reads a dword, and 5 counts as true.
  EXPECT_TRUE(store.ReadBool("KameraX"));
  EXPECT_DOUBLE_EQ(store.ReadFloat("KameraY"), 5.0);
  EXPECT_EQ(store.ReadString("Name"), "x");
  EXPECT_THROW(store.ReadFloat("KameraX"), RegistryError);   // a DWORD is no float
  EXPECT_THROW(store.ReadFloat("Short"), RegistryError);     // four bytes are no double
  EXPECT_THROW(store.ReadInteger("KameraY"), RegistryError);
  EXPECT_THROW(store.ReadString("KameraX"), RegistryError);
  EXPECT_THROW(store.ReadInteger("Missing"), RegistryError);
  EXPECT_THROW(store.ReadString("Missing"), RegistryError);
  store.CloseKey();
  // After CloseKey there is no current key, so reads and writes both raise.
  EXPECT_THROW(store.ReadInteger("KameraX"), RegistryError);
  EXPECT_THROW(store.WriteInteger("KameraX", 1), RegistryError);
}

TEST(RegistryStore, KeysExistThroughTheKeysBelowThem) {
  RegistryStore store = RegistryStore::Parse("[HKEY_CURRENT_USER\\SOFTWARE\\Vexor3D\\v2.1\\Options\\Dir]\n");
  // A key exists when it is a section's path or a prefix of one that ends at a backslash: "v2" is
  // only part of a name, and "Dirs" is longer than any section.
  EXPECT_TRUE(store.KeyExists("SOFTWARE\\Vexor3D\\v2.1"));
  EXPECT_TRUE(store.KeyExists("software\\vexor3d\\V2.1\\options\\dir"));
  EXPECT_FALSE(store.KeyExists("SOFTWARE\\Vexor3D\\v2"));
  EXPECT_FALSE(store.KeyExists("SOFTWARE\\Vexor3D\\v2.1\\Options\\Dirs"));
  // A failed open leaves no current key, so the current path is empty.
  EXPECT_FALSE(store.OpenKey("SOFTWARE\\Other", false));
  EXPECT_EQ(store.CurrentPath(), "");
  // Opening a key known only from below needs no section until written.
  ASSERT_TRUE(store.OpenKey("SOFTWARE\\Vexor3D\\v2.1", false));
  EXPECT_FALSE(store.ValueExists("x"));
  // Opening without creation added nothing to the text.
  EXPECT_EQ(store.Text(), "[HKEY_CURRENT_USER\\SOFTWARE\\Vexor3D\\v2.1\\Options\\Dir]\n\n");
  // Opening with creation adds the new key as an empty section at the end.
  ASSERT_TRUE(store.OpenKey("SOFTWARE\\New", true));
  EXPECT_EQ(store.Text(),
            "[HKEY_CURRENT_USER\\SOFTWARE\\Vexor3D\\v2.1\\Options\\Dir]\n\n[HKEY_CURRENT_USER\\SOFTWARE\\New]\n\n");
}

TEST(RegistryStore, KeepsOrderAndUnknownSectionsWhenRewriting) {
  const std::string text =
      "[HKEY_CURRENT_USER\\SOFTWARE\\Vexor3D\\v2.1\\Options\\Racsok\\Animaciok]\n"
      "\"Animaciok[0]\"=dword:0000001e\n"
      "\n"
      "[HKEY_CURRENT_USER\\SOFTWARE\\Vexor3D\\v2.1\\Options\\Inditas]\n"
      "\"ShowHint\"=dword:00000001\n"
      "\"ShowTippsAtStartup\"=dword:00000001\n"
      "\n";
  // The comment line is dropped on parsing; everything else comes back unchanged and in the same
  // order.
  RegistryStore store = RegistryStore::Parse("; a comment\n" + text);
  EXPECT_EQ(store.Text(), text);
  ASSERT_TRUE(store.OpenKey(std::string(kOptions) + "\\Inditas", false));
  store.WriteBool("SHOWHINT", false);  // the stored spelling and place stay
  // A new value goes after the values the key already holds.
  store.WriteInteger("Extra", 3);
  EXPECT_EQ(store.Text(),
            "[HKEY_CURRENT_USER\\SOFTWARE\\Vexor3D\\v2.1\\Options\\Racsok\\Animaciok]\n"
            "\"Animaciok[0]\"=dword:0000001e\n"
            "\n"
            "[HKEY_CURRENT_USER\\SOFTWARE\\Vexor3D\\v2.1\\Options\\Inditas]\n"
            "\"ShowHint\"=dword:00000000\n"
            "\"ShowTippsAtStartup\"=dword:00000001\n"
            "\"Extra\"=dword:00000003\n"
            "\n");
  // A value written anew takes its new type.
  store.WriteString("Extra", "now text");
  // The stored value is now a string, so reading it as an integer is refused as mistyped.
  EXPECT_THROW(store.ReadInteger("Extra"), RegistryError);
  EXPECT_EQ(store.ReadString("Extra"), "now text");
}

TEST(RegistryStore, RefusesTextItCannotParseNamingTheLine) {
  struct Case {
    const char* text;
    const char* line;
  };
  const Case cases[] = {
      {"\"a\"=dword:1\n", "line 1"},                      // a value before any key
      {"[k]\n\"a\"=dword:123456789\n", "line 2"},          // nine digits
      {"[k]\n\"a\"=dword:\n", "line 2"},
      {"[k]\n\"a\"=dword:12x\n", "line 2"},
      {"[k]\n\"a\"=hex:0\n", "line 2"},
      {"[k]\n\"a\"=hex:00,\n", "line 2"},
      {"[k]\n\"a\"=hex:00;01\n", "line 2"},
      {"[k]\n\"a\"=\"open\n", "line 2"},
      {"[k]\n\"a\"=\"x\" tail\n", "line 2"},
      {"[k]\n\"a\"=\"bad \\q escape\"\n", "line 2"},
      {"[k]\n\"a\" dword:1\n", "line 2"},
      {"[k]\n@=\"default\"\n", "line 2"},
      {"[k]\n\n\"a\"=hex(2):00\n", "line 3"},
      {"[]\n", "line 1"},
      {"[k\n", "line 1"},
  };
  for (const Case& c : cases) {
    try {
      RegistryStore::Parse(c.text, "s.ini");
      ADD_FAILURE() << "parsed: " << c.text;
    } catch (const RegistryError& e) {
      EXPECT_NE(std::string(e.what()).find(c.line), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("s.ini"), std::string::npos) << e.what();
    }
  }
  // An empty binary value and repeated keys are well formed.
  const RegistryStore store = RegistryStore::Parse("[k]\n\"a\"=hex:\n[K]\n\"A\"=dword:2\n");
  // [K] names the same key as [k], so the two sections merge under the first spelling, and the
  // dword for "A" replaces the empty binary "a" while keeping the name "a".
  EXPECT_EQ(store.Text(), "[k]\n\"a\"=dword:00000002\n\n");
}

TEST(RegistryStore, SavesBesideTheFileMakingItsFolderAndLoadsBack) {
  TempFolder folder;
  const std::string file = folder.Path("config/vexor3d/registry.ini");
  // Loading a file that does not exist gives an empty store instead of an error.
  EXPECT_EQ(RegistryStore::Load(file).Text(), "");  // no file yet: an empty store
  RegistryStore store(file);
  store.OpenKey("SOFTWARE\\Vexor3D\\v2.1", true);
  store.WriteInteger("n", 7);
  // Save must create the missing config/vexor3d folders on the way.
  store.Save();
  EXPECT_EQ(FileText(file), store.Text());
  EXPECT_EQ(RegistryStore::Load(file), store);
  // Nothing but the file is left in its folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path("config/vexor3d")),
                          std::filesystem::directory_iterator()),
            1);

  // A broken file and a folder given as the file fail on loading; a path below a regular file
  // fails on saving.
  WriteWholeFile(file, "[k]\nbroken\n");
  EXPECT_THROW(RegistryStore::Load(file), RegistryError);
  EXPECT_THROW(RegistryStore::Load(folder.Path("config")), RegistryError);
  RegistryStore blocked(folder.Path("config/vexor3d/registry.ini/inside"));
  EXPECT_THROW(blocked.Save(), FileWriteError);
}

TEST(RegistryStore, DefaultFileFollowsTheEnvironment) {
  // The three variables are restored when the test ends, so the changes below do not leak into
  // other tests.
  const KeptEnvironment kept{"VEXOR3D_SETTINGS", "XDG_CONFIG_HOME", "HOME"};
  setenv("HOME", "/home/u", 1);
  unsetenv("XDG_CONFIG_HOME");
  unsetenv("VEXOR3D_SETTINGS");
  // Without overrides the file lies under $HOME/.config; XDG_CONFIG_HOME replaces that folder, and
  // the settings variable set last names the whole file and wins over both.
  EXPECT_EQ(RegistryStore::DefaultFileName(), "/home/u/.config/vexor3d/registry.ini");
  setenv("XDG_CONFIG_HOME", "/cfg", 1);
  EXPECT_EQ(RegistryStore::DefaultFileName(), "/cfg/vexor3d/registry.ini");
  setenv("VEXOR3D_SETTINGS", "/tmp/own.ini", 1);
  EXPECT_EQ(RegistryStore::DefaultFileName(), "/tmp/own.ini");
}

}  // namespace
