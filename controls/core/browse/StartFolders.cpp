/*
 * Describes every TFromDirectory in a table indexed by the enum, and resolves a requested start
 * folder against the running shell. ResolveSpecialFolder follows the chain of Fallback entries and
 * stops at the first folder the shell supports or, failing that, at the first the path library can
 * find. XdgFolderOf maps the table's shell folder numbers onto this system's desktop folders.
 * SpecialFolderInfo is the only access to the table and checks its bounds.
 */
#include "controls/core/browse/StartFolders.h"

#include <array>

#include "controls/core/browse/FolderOptions.h"

namespace {

// Minimum shell versions in the packed major/minor form, so plain integer comparison orders them:
// 4.71 is 0x00040047, below 4.72 and 5.0.
constexpr std::uint32_t v471 = ShellVersion(4, 71);
constexpr std::uint32_t v472 = ShellVersion(4, 72);
constexpr std::uint32_t v5 = ShellVersion(5, 0);
constexpr std::uint32_t v6 = ShellVersion(6, 0);

// In TFromDirectory order.
constexpr std::array<TSpecialFolderInfo, fdComputersNearMe + 1> kFolders = {{
    {0x00, 0, false, false, fdNoSpecialFolder},     // fdNoSpecialFolder
    {0x00, 0, false, false, fdNoSpecialFolder},     // fdRootFolder
    {0x0A, 0, false, false, fdNoSpecialFolder},     // fdRecycleBin
    {0x03, 0, false, false, fdNoSpecialFolder},     // fdControlPanel
    {0x00, 0, false, false, fdNoSpecialFolder},     // fdDesktop
    {0x10, 0, false, false, fdNoSpecialFolder},     // fdDesktopDirectory
    {0x11, 0, false, false, fdNoSpecialFolder},     // fdMyComputer
    {0x14, 0, false, false, fdNoSpecialFolder},     // fdFonts
    {0x13, 0, false, false, fdNoSpecialFolder},     // fdNetHood
    {0x12, 0, false, false, fdNoSpecialFolder},     // fdNetwork
    {0x05, 0, false, true, fdNoSpecialFolder},      // fdPersonal
    {0x04, 0, false, false, fdNoSpecialFolder},     // fdPrinters
    {0x02, 0, false, false, fdNoSpecialFolder},     // fdPrograms
    {0x08, 0, false, false, fdNoSpecialFolder},     // fdRecent
    {0x09, 0, false, false, fdNoSpecialFolder},     // fdSendTo
    {0x0B, 0, false, false, fdNoSpecialFolder},     // fdStartMenu
    {0x07, 0, false, false, fdNoSpecialFolder},     // fdStartup
    {0x15, 0, false, false, fdNoSpecialFolder},     // fdTemplates
    {0x1D, 0, false, false, fdNoSpecialFolder},     // fdStartUpNonLocalized
    {0x1E, 0, true, false, fdNoSpecialFolder},      // fdCommonStartUpNonLocalized
    {0x2E, 0, false, true, fdNoSpecialFolder},      // fdCommonDocuments
    {0x1F, 0, true, false, fdNoSpecialFolder},      // fdCommonFavorites
    {0x17, 0, true, false, fdNoSpecialFolder},      // fdCommonPrograms
    {0x18, 0, true, false, fdNoSpecialFolder},      // fdCommonStartUp
    {0x2D, 0, true, false, fdNoSpecialFolder},      // fdCommonTemplates
    {0x21, 0, false, true, fdNoSpecialFolder},      // fdCookies
    {0x06, 0, false, false, fdNoSpecialFolder},     // fdFavorites
    {0x22, 0, false, true, fdNoSpecialFolder},      // fdHistory
    {0x01, 0, false, false, fdNoSpecialFolder},     // fdInternet
    {0x0D, 0, false, false, fdNoSpecialFolder},     // fdMyMusic
    {0x1B, 0, false, false, fdNoSpecialFolder},     // fdPrinthood
    {0x31, 0, false, false, fdNoSpecialFolder},     // fdConnections
    {0x1A, v471, false, true, fdNoSpecialFolder},   // fdAppData
    {0x20, v472, false, true, fdNoSpecialFolder},   // fdInternetCache
    {0x30, v5, false, true, fdNoSpecialFolder},     // fdAdminTools
    {0x2F, v5, false, true, fdNoSpecialFolder},     // fdCommonAdminTools
    {0x23, v5, false, true, fdNoSpecialFolder},     // fdCommonAppData
    {0x1C, v5, false, true, fdNoSpecialFolder},     // fdLocalAppData
    {0x27, v5, false, true, fdPersonal},            // fdMyPictures
    {0x28, v5, false, false, fdNoSpecialFolder},    // fdProfile
    {0x26, v5, false, true, fdNoSpecialFolder},     // fdProgramFiles
    {0x2B, v5, true, true, fdNoSpecialFolder},      // fdProgramFilesCommon
    {0x25, v5, false, true, fdNoSpecialFolder},     // fdSystem
    {0x24, v5, false, true, fdNoSpecialFolder},     // fdWindows
    {0x3B, v6, false, false, fdNoSpecialFolder},    // fdCDBurnArea
    {0x35, v6, false, false, fdCommonDocuments},    // fdCommonMusic
    {0x36, v6, false, false, fdCommonDocuments},    // fdCommonPictures
    {0x37, v6, false, false, fdCommonDocuments},    // fdCommonVideo
    {0x0C, v6, false, false, fdPersonal},           // fdMyDocuments
    {0x0E, v6, false, false, fdPersonal},           // fdMyVideo
    {0x3E, v6, false, false, fdNoSpecialFolder},    // fdProfiles
    {0x38, v6, false, false, fdNoSpecialFolder},    // fdResources
    {0x39, v6, false, false, fdNoSpecialFolder},    // fdResourcesLocalized
    {0x3A, v6, false, false, fdNoSpecialFolder},    // fdCommonOEMLinks
    {0x3D, v6, false, false, fdNoSpecialFolder},    // fdComputersNearMe
}};

// A folder is usable when the shell is at least its LowestShell (0 passes every version) and, for
// an NT-only folder, when the system is NT.
bool Supported(const TSpecialFolderInfo& info, std::uint32_t shellVersion, bool windowsNT) {
  return shellVersion >= info.LowestShell && (!info.NTOnly || windowsNT);
}

}  // namespace

// at() throws std::out_of_range for any value past fdComputersNearMe, such as one cast from an
// unchecked integer.
const TSpecialFolderInfo& SpecialFolderInfo(TFromDirectory folder) { return kFolders.at(folder); }

// Example: fdMyDocuments on a 5.0 shell fails its 6.0 minimum and has no path-library entry. The
// walk moves to fdPersonal, which has no minimum, and returns {fdPersonal, false}. Starting from
// fdNoSpecialFolder returns the empty result at once.
TResolvedFolder ResolveSpecialFolder(TFromDirectory folder, std::uint32_t shellVersion, bool windowsNT) {
  TFromDirectory at = folder;
  while (at != fdNoSpecialFolder) {
    const TSpecialFolderInfo& info = SpecialFolderInfo(at);
    // Support is tested before PathLibrary, so a supported folder never reports
    // ThroughPathLibrary.
    if (Supported(info, shellVersion, windowsNT)) return {at, false};
    // An unsupported folder the library can find ends the walk before its Fallback is tried.
    // fdMyPictures on a 4.71 shell yields {fdMyPictures, true}, not fdPersonal.
    if (info.PathLibrary) return {at, true};
    // The walk ends when a Fallback is fdNoSpecialFolder. Every fallback in the table points at an
    // entry whose own Fallback is none, so the loop runs at most twice.
    at = info.Fallback;
  }
  return {};
}

// Matches on the shell folder number rather than the enum, so fdPersonal (0x05) and fdMyDocuments
// (0x0C) both map to Documents. Every number without a case, including the 0x00 shared by several
// table entries, maps to Root.
XdgFolder XdgFolderOf(int folderNumber) {
  switch (folderNumber) {
    case 0x10: return XdgFolder::Desktop;
    case 0x05:
    case 0x0C: return XdgFolder::Documents;
    case 0x0D: return XdgFolder::Music;
    case 0x27: return XdgFolder::Pictures;
    case 0x0E: return XdgFolder::Videos;
    case 0x15: return XdgFolder::Templates;
    case 0x14: return XdgFolder::Fonts;
    case 0x1A: return XdgFolder::Config;
    case 0x1C: return XdgFolder::Data;
    case 0x20: return XdgFolder::Cache;
    case 0x28: return XdgFolder::Home;
    default: return XdgFolder::Root;
  }
}
