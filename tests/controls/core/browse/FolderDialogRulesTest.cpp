/*
 * Tests the rules behind the folder browse dialog, which need no window to run. They cover how
 * options are put right when some are turned on or off, how options are dropped for older shell
 * versions, and how special start folders fall back to what a shell supports. They also cover how
 * those folders map onto desktop folders and where the dialog is placed on the work area. Set
 * combines options into one mask through Opt.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>

#include "controls/core/browse/FolderOptions.h"
#include "controls/core/browse/FolderPlacement.h"
#include "controls/core/browse/StartFolders.h"
#include "platform/core/SystemMetrics.h"

namespace {

TOptionsDir Set(std::initializer_list<TOptionsDirectory> options) {
  // An empty list gives the empty mask 0.
  TOptionsDir set = 0;
  for (TOptionsDirectory option : options) set |= Opt(option);
  return set;
}

TEST(FolderOptions, NormalisedFromWhatAppearsAndGoes) {
  const struct {
    const char* name;
    TOptionsDir previous;
    TOptionsDir wanted;
    TOptionsDir result;
  } cases[] = {
      {"urls bring files, edit box and new style", 0, Set({odIncludeUrls}),
       Set({odIncludeFiles, odIncludeUrls, odEditBox, odNewDialogStyle})},
      {"shareable brings new style", 0, Set({odShareable}), Set({odShareable, odNewDialogStyle})},
      {"usage hint brings new style and drops the edit box", Set({odEditBox}), Set({odEditBox, odUsageHint}),
       Set({odUsageHint, odNewDialogStyle})},
      {"validate brings the edit box", 0, Set({odValidate}), Set({odValidate, odEditBox})},
      {"edit box drops the usage hint", Set({odUsageHint, odNewDialogStyle}),
       Set({odUsageHint, odNewDialogStyle, odEditBox}), Set({odNewDialogStyle, odEditBox})},
      {"no edit box, no urls or validation", Set({odEditBox, odValidate, odIncludeUrls, odIncludeFiles}),
       Set({odValidate, odIncludeUrls, odIncludeFiles}), Set({odIncludeFiles})},
      {"no new style, no urls, shares or hint", Set({odNewDialogStyle, odShareable, odEditBox}),
       Set({odShareable, odEditBox}), Set({odEditBox})},
      {"no files, no urls", Set({odIncludeFiles, odIncludeUrls, odEditBox, odNewDialogStyle}),
       Set({odIncludeUrls, odEditBox, odNewDialogStyle}), Set({odEditBox, odNewDialogStyle})},
      {"unrelated options stay", 0, Set({odStatusAvailable, odBrowseForComputer}),
       Set({odStatusAvailable, odBrowseForComputer})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // NormalizedOptions compares the previous and the wanted masks, so what was just added or
    // removed decides a conflict. Adding the usage hint drops the edit box, and adding the edit
    // box drops the usage hint. Removing the edit box also drops urls and validation, removing the
    // new style drops urls, sharing and the hint, and removing files drops urls.
    EXPECT_EQ(NormalizedOptions(c.previous, c.wanted), c.result);
  }
}

TEST(FolderOptions, StrippedByTheShellVersion) {
  const TOptionsDir all = Set({odUsageHint, odNoNewButtonFolder, odIncludeUrls, odNewDialogStyle, odShareable,
                               odIncludeFiles, odEditBox, odValidate, odStatusAvailable});
  // 6.0 keeps every option, and 5.0 drops the usage hint and the no-new-folder-button option. 4.71
  // also drops urls, the new style and sharing, while 4.70 keeps only the status option.
  EXPECT_EQ(OptionsForShell(all, ShellVersion(6, 0)), all);
  EXPECT_EQ(OptionsForShell(all, ShellVersion(5, 0)),
            Set({odIncludeUrls, odNewDialogStyle, odShareable, odIncludeFiles, odEditBox, odValidate,
                 odStatusAvailable}));
  EXPECT_EQ(OptionsForShell(all, ShellVersion(4, 71)),
            Set({odIncludeFiles, odEditBox, odValidate, odStatusAvailable}));
  EXPECT_EQ(OptionsForShell(all, ShellVersion(4, 70)), Set({odStatusAvailable}));
}

TEST(StartFolders, FallBackToWhatTheShellHas) {
  const struct {
    const char* name;
    TFromDirectory folder;
    std::uint32_t shell;
    bool nt;
    TResolvedFolder resolved;
  } cases[] = {
      {"documents on a new shell", fdMyDocuments, ShellVersion(6, 0), true, {fdMyDocuments, false}},
      {"documents on an old shell: personal", fdMyDocuments, ShellVersion(5, 0), true, {fdPersonal, false}},
      {"pictures on an old shell: the path library", fdMyPictures, ShellVersion(4, 0), true, {fdMyPictures, true}},
      {"application data on 4.0: the path library", fdAppData, ShellVersion(4, 0), true, {fdAppData, true}},
      {"application data on 4.71", fdAppData, ShellVersion(4, 71), true, {fdAppData, false}},
      {"common music on 5.0: common documents", fdCommonMusic, ShellVersion(5, 0), true,
       {fdCommonDocuments, false}},
      {"an NT folder elsewhere: none", fdCommonStartUp, ShellVersion(6, 0), false, {}},
      {"an NT folder on NT", fdCommonStartUp, ShellVersion(6, 0), true, {fdCommonStartUp, false}},
      {"burn area on 5.0: none", fdCDBurnArea, ShellVersion(5, 0), true, {}},
      {"no special folder", fdNoSpecialFolder, ShellVersion(6, 0), true, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The result pairs the folder to use with a flag that is set only in the "path library" cases.
    // An empty result means the folder is unavailable, as happens with an NT-only folder when nt
    // is false.
    EXPECT_EQ(ResolveSpecialFolder(c.folder, c.shell, c.nt), c.resolved);
  }
}

TEST(StartFolders, MapOntoTheDesktopFoldersOrTheRoot) {
  const struct {
    TFromDirectory folder;
    XdgFolder xdg;
  } cases[] = {
      {fdPersonal, XdgFolder::Documents}, {fdMyDocuments, XdgFolder::Documents}, {fdMyMusic, XdgFolder::Music},
      {fdMyPictures, XdgFolder::Pictures}, {fdMyVideo, XdgFolder::Videos}, {fdDesktopDirectory, XdgFolder::Desktop},
      {fdTemplates, XdgFolder::Templates}, {fdFonts, XdgFolder::Fonts}, {fdAppData, XdgFolder::Config},
      {fdLocalAppData, XdgFolder::Data}, {fdInternetCache, XdgFolder::Cache}, {fdProfile, XdgFolder::Home},
      {fdDesktop, XdgFolder::Root}, {fdRecycleBin, XdgFolder::Root}, {fdControlPanel, XdgFolder::Root},
      {fdCommonDocuments, XdgFolder::Root}, {fdWindows, XdgFolder::Root},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    // Folders with no desktop counterpart map to Root.
    EXPECT_EQ(XdgFolderOf(SpecialFolderInfo(c.folder).FolderNumber), c.xdg);
  }
}

TEST(FolderPlacement, ByPositionOnTheWorkArea) {
  // A work area right of a 60-pixel panel and below a 30-pixel one.
  const TRect work = Rect(60, 30, 1280, 1000);
  const TRect owner = Bounds(200, 100, 400, 300);
  // The frame and caption sizes are read from the platform, so the expected origins follow
  // whatever the running system reports.
  const int frame = GetSystemMetrics(SM_CXFIXEDFRAME);
  const int frameHeight = GetSystemMetrics(SM_CYFIXEDFRAME);
  const int caption = GetSystemMetrics(SM_CYCAPTION);
  const struct {
    TVcFolderPos position;
    std::optional<TPoint> origin;
  } cases[] = {
      {fpDefault, std::nullopt},
      {fpScreenCenter, TPoint{60 + (1220 - 321) / 2, 30 + (970 - 201) / 2}},
      {fpFormCenter, TPoint{200 + (400 - 321) / 2, 100 + (300 - 201) / 2}},
      {fpTopLeft, TPoint{60, 30}},
      {fpTopRight, TPoint{1280 - 321 - frame, 30}},
      {fpBottomLeft, TPoint{60, 1000 - 201 - caption + frameHeight}},
      {fpBottomRight, TPoint{1280 - 321 - frame, 1000 - 201 - caption - frameHeight}},
  };
  // fpDefault gives no origin. The centred cases split the room left over after the 321 x 201
  // dialog, on the work area or on the owner. The right-hand cases also subtract the frame width,
  // and the bottom cases subtract the dialog and caption heights from the work area's bottom.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position);
    EXPECT_EQ(FolderDialogOrigin(c.position, work, 321, 201, owner), c.origin);
  }
}

}  // namespace
