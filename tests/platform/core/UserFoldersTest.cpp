/*
 * Tests how the home, documents, user files and dialog start folders are found from HOME,
 * XDG_CONFIG_HOME and the user-dirs.dirs file. The fixture points HOME at a fresh temporary folder
 * and clears XDG_CONFIG_HOME, so the settings file is read from .config under that home. Every
 * expected folder path ends with a slash.
 */
#include "platform/core/UserFolders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/platform/core/TempEnvironment.h"

namespace {

// A home of its own with the desktop's settings folder inside.
class UserFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("HOME", home_.Path("").c_str(), 1);
    // With it cleared, the settings folder is .config under the new home, which the next line
    // creates.
    unsetenv("XDG_CONFIG_HOME");
    std::filesystem::create_directory(home_.Path(".config"));
  }
  void WriteUserDirs(const std::string& text) const { std::ofstream(home_.Path(".config/user-dirs.dirs")) << text; }
  std::string Home(const std::string& inside = "") const { return home_.Path(inside); }

  KeptEnvironment kept_{"HOME", "XDG_CONFIG_HOME"};
  TempFolder home_;
};

// With no user-dirs file, DocumentsDir names Documents under home, but UserFilesDir only gives it
// once the folder exists on disk.
TEST_F(UserFolders, FilesStartInTheDocumentsFolderWhenItExistsElseAtHome) {
  EXPECT_EQ(HomeDir(), Home());
  EXPECT_EQ(DocumentsDir(), Home("Documents/"));
  EXPECT_EQ(UserFilesDir(), Home());
  std::filesystem::create_directory(Home("Documents"));
  EXPECT_EQ(UserFilesDir(), Home("Documents/"));
}

TEST_F(UserFolders, ADialogStartsInItsLastFolderWhileThatExists) {
  std::filesystem::create_directory(Home("Documents"));
  std::filesystem::create_directory(Home("last"));
  EXPECT_EQ(StartFolder(Home("last/")), Home("last/"));
  // A last folder that is gone, or an empty one, falls back to the user files folder, here
  // Documents because it was created above.
  EXPECT_EQ(StartFolder(Home("gone/")), Home("Documents/"));
  EXPECT_EQ(StartFolder(""), Home("Documents/")) << "no last folder yet";
}

TEST_F(UserFolders, DocumentsFolderIsTheOneTheDesktopNames) {
  struct Case {
    const char* userDirs;
    std::string documents;
  };
  // The cases are a translated folder under $HOME, an absolute path kept as written, $HOME itself,
  // a relative path that falls back to Documents, and a file naming no documents folder.
  const Case cases[] = {
      {"# written by xdg-user-dirs\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumentumok\"\n",
       Home("Dokumentumok/")},
      {"XDG_DOCUMENTS_DIR=\"/srv/papers/\"\n", "/srv/papers/"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/\"\n", Home()},
      {"XDG_DOCUMENTS_DIR=\"relative/papers\"\n", Home("Documents/")},
      {"XDG_MUSIC_DIR=\"$HOME/Music\"\n", Home("Documents/")},
  };
  for (const Case& c : cases) {
    WriteUserDirs(c.userDirs);
    EXPECT_EQ(DocumentsDir(), c.documents) << c.userDirs;
  }
  // UserFilesDir tests the named folder for existence, not Documents: while Papers is missing it
  // gives home, and once Papers is created it gives Papers/.
  WriteUserDirs("XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
  EXPECT_EQ(UserFilesDir(), Home()) << "a named folder that does not exist";
  std::filesystem::create_directory(Home("Papers"));
  EXPECT_EQ(UserFilesDir(), Home("Papers/"));
}

TEST_F(UserFolders, SettingsFolderOfTheEnvironmentHoldsTheUserDirs) {
  std::filesystem::create_directories(Home("elsewhere"));
  std::ofstream(Home("elsewhere/user-dirs.dirs")) << "XDG_DOCUMENTS_DIR=\"$HOME/Other\"\n";
  setenv("XDG_CONFIG_HOME", Home("elsewhere").c_str(), 1);
  EXPECT_EQ(DocumentsDir(), Home("Other/"));
}

}  // namespace
