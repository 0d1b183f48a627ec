/*
 * Drives KepExport through FakeHost. SetUp gives the host a 2 × 1 frame; Choose sets the picture
 * dialog's filter and queues the file name the next dialog returns. Each test checks the dialog's
 * setup, the files in the test folder and the stored KepExportDir. The cancel test queues no name,
 * and PictureFileName maps filter indexes 1 to 4 onto jpg, bmp, emf and wmf.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "files/picture/PictureExport.h"
#include "files/picture/PictureImage.h"
#include "fixtures/FakeHost.h"
#include "platform/core/Paths.h"
#include "platform/core/UserFolders.h"
#include "tests/files/ExportFixtures.h"

using export_fixtures::Folder;
using export_fixtures::ReadFile;
namespace fs = std::filesystem;

namespace {

class PictureExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host_.Frame = FrameImage{2, 1, {0xFFFF0000, 0xFF0000FF}};
  }

  FileDialogState& Dialog() { return host_.FileDialog(kPictureDialog); }
  // Chooses `name` with the filter `index` in the next dialog.
  void Choose(const std::string& name, int index) {
    Dialog().FilterIndex = index;
    host_.FileDialogAnswers.push_back(name);
  }

  FileTestDir files_;
  // Declared after files_, so files_ is constructed first and Folder can use it.
  const std::string dir_ = Folder(files_);
  ProjectState state_;
  FakeHost host_;
};

}  // namespace

TEST(PictureFileName, TheChosenFiltersExtensionReplacesTheTypedOne) {
  EXPECT_EQ(PictureFileName("/a/x.png", 1), "/a/x.jpg");
  EXPECT_EQ(PictureFileName("/a/x.png", 2), "/a/x.bmp");
  EXPECT_EQ(PictureFileName("/a/x.png", 3), "/a/x.emf");
  EXPECT_EQ(PictureFileName("/a/x.png", 4), "/a/x.wmf");
  // Only the extension of the last path component is replaced; the dot in the folder name is left
  // alone.
  EXPECT_EQ(PictureFileName("/a.b/x", 2), "/a.b/x.bmp");
  // Indexes outside 1 to 4 give an empty name.
  EXPECT_EQ(PictureFileName("/a/x.png", 0), "");
  EXPECT_EQ(PictureFileName("/a/x.png", 5), "");
}

TEST_F(PictureExportTest, SetsUpTheDialogAndProposesTheFoldedProjectName) {
  state_.ProjectFajlNev = "/home/k/Kocka próba.vxr";
  KepExport(state_, host_);
  EXPECT_EQ(Dialog().Title, "Save Model as Image");
  EXPECT_EQ(Dialog().DefaultExt, "jpg");
  EXPECT_EQ(Dialog().Filter,
            "JPEG (*.jpg)|*.jpg|Windows Bitmap (*.bmp)|*.bmp|Win32 Enhanced Metafile (*.emf)|*.emf|"
            "Windows 3.1 Metafile (*.wmf)|*.wmf");
  EXPECT_EQ(Dialog().HelpContext, 55);
  EXPECT_EQ(Dialog().InitialDir, UserFilesDir());
  // The proposed name is folded from the project file's: the space becomes an underscore, ó
  // becomes o, and the extension becomes jpg.
  EXPECT_EQ(Dialog().FileName, "Kocka_proba.jpg");

  state_.ProjectFajlNev.clear();
  state_.KepExportDir = dir_;
  Dialog().FileName = "kept.bmp";
  // With no project file name the dialog's previous name is kept, and the stored folder replaces
  // UserFilesDir as the start folder.
  KepExport(state_, host_);
  EXPECT_EQ(Dialog().InitialDir, dir_);
  EXPECT_EQ(Dialog().FileName, "kept.bmp");
}

TEST_F(PictureExportTest, CancelDoesNothing) {
  state_.KepExportDir = "/kept/";
  Dialog().FileName = dir_ + "x.jpg";
  KepExport(state_, host_);
  EXPECT_EQ(state_.KepExportDir, "/kept/");
  EXPECT_TRUE(fs::is_empty(dir_));
}

TEST_F(PictureExportTest, SavesInTheChosenFormatWithItsExtensionAndStoresTheFolder) {
  Choose(dir_ + "view.png", 2);
  KepExport(state_, host_);
  const std::string bmp = ReadFile(dir_ + "view.bmp");
  // 54 header bytes plus 2 × 1 pixels at 4 bytes each.
  ASSERT_EQ(bmp.size(), 54u + 8);
  EXPECT_EQ(bmp.substr(54), std::string("\0\0\xFF\xFF\xFF\0\0\xFF", 8));
  // The file gets only the filter's extension, never the typed one.
  EXPECT_FALSE(fs::exists(dir_ + "view.png"));
  EXPECT_EQ(state_.KepExportDir, dir_);

  const std::vector<std::pair<int, std::string>> others{{1, "\xFF\xD8"}, {3, std::string("\x01\0\0\0", 4)},
                                                        {4, "\xD7\xCD\xC6\x9A"}};
  for (const auto& [index, magic] : others) {
    Choose(dir_ + "view.png", index);
    KepExport(state_, host_);
    // The other formats are checked only by their leading bytes.
    EXPECT_EQ(ReadFile(PictureFileName(dir_ + "view.png", index)).substr(0, magic.size()), magic) << index;
  }
}

TEST_F(PictureExportTest, AnUnknownFilterSavesNothingButStoresTheFolder) {
  Choose(dir_ + "view.jpg", 5);
  KepExport(state_, host_);
  EXPECT_TRUE(fs::is_empty(dir_));
  // The folder is stored even though nothing was written.
  EXPECT_EQ(state_.KepExportDir, dir_);
}

TEST_F(PictureExportTest, AViewTooLargeForAMetafileIsAnErrorAndStoresNoFolder) {
  // 40000 pixels is wider than the WMF limit of 32767, and the error comes before the folder is
  // stored.
  host_.Frame = FrameImage{40000, 1, std::vector<std::uint32_t>(40000, 0xFF000000)};
  Choose(dir_ + "view.wmf", 4);
  EXPECT_THROW(KepExport(state_, host_), PictureError);
  EXPECT_TRUE(fs::is_empty(dir_));
  EXPECT_EQ(state_.KepExportDir, "");
}
