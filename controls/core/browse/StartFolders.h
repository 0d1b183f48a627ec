#pragma once
#include <cstdint>

// The special folders a folder dialog's tree can start from, each with the
// shell's folder number, the oldest shell that has it, whether it exists
// only on the NT line of systems, whether the folder-path library can find
// it on an older shell, and the folder to try instead.

enum TFromDirectory {
  fdNoSpecialFolder,
  fdRootFolder,
  fdRecycleBin,
  fdControlPanel,
  fdDesktop,
  fdDesktopDirectory,
  fdMyComputer,
  fdFonts,
  fdNetHood,
  fdNetwork,
  fdPersonal,
  fdPrinters,
  fdPrograms,
  fdRecent,
  fdSendTo,
  fdStartMenu,
  fdStartup,
  fdTemplates,
  fdStartUpNonLocalized,
  fdCommonStartUpNonLocalized,
  fdCommonDocuments,
  fdCommonFavorites,
  fdCommonPrograms,
  fdCommonStartUp,
  fdCommonTemplates,
  fdCookies,
  fdFavorites,
  fdHistory,
  fdInternet,
  fdMyMusic,
  fdPrinthood,
  fdConnections,
  fdAppData,
  fdInternetCache,
  fdAdminTools,
  fdCommonAdminTools,
  fdCommonAppData,
  fdLocalAppData,
  fdMyPictures,
  fdProfile,
  fdProgramFiles,
  fdProgramFilesCommon,
  fdSystem,
  fdWindows,
  fdCDBurnArea,
  fdCommonMusic,
  fdCommonPictures,
  fdCommonVideo,
  fdMyDocuments,
  fdMyVideo,
  fdProfiles,
  fdResources,
  fdResourcesLocalized,
  fdCommonOEMLinks,
  fdComputersNearMe,
};

struct TSpecialFolderInfo {
  int FolderNumber;
  std::uint32_t LowestShell;  // 0: every shell
  bool NTOnly;
  bool PathLibrary;
  TFromDirectory Fallback;  // fdNoSpecialFolder: none
};
const TSpecialFolderInfo& SpecialFolderInfo(TFromDirectory folder);

// The folder a dialog starts from: the first of `folder` and its fallbacks
// that the shell has or the path library can find (fdNoSpecialFolder when
// none), and whether the path library has to find it.
struct TResolvedFolder {
  TFromDirectory Folder = fdNoSpecialFolder;
  bool ThroughPathLibrary = false;
  friend bool operator==(const TResolvedFolder&, const TResolvedFolder&) = default;
};
TResolvedFolder ResolveSpecialFolder(TFromDirectory folder, std::uint32_t shellVersion, bool windowsNT);

// The desktop folders of this system a shell folder number stands for;
// folders it has none for open at the root of the file system.
enum class XdgFolder { Root, Home, Desktop, Documents, Music, Pictures, Videos, Templates, Fonts, Config, Data, Cache };
XdgFolder XdgFolderOf(int folderNumber);
