#pragma once
#include <cstdint>

// The options of the folder dialog and their rules. A shell version has the major number in its high 16 bits and the
// minor one in the low 16 (6.0 is 0x00060000).

enum TOptionsDirectory {
  odBrowseForComputer,
  odOnlyDirectory,
  odOnlyPrinters,
  odNoBelowDomain,
  odSystemAncestorsOnly,
  odFileSystemDirectoryOnly,
  odStatusAvailable,
  odIncludeFiles,
  odIncludeUrls,
  odEditBox,
  odNewDialogStyle,
  odShareable,
  odUsageHint,
  odNoNewButtonFolder,
  odValidate,
};

// A set of TOptionsDirectory, one bit each.
using TOptionsDir = std::uint16_t;
constexpr TOptionsDir Opt(TOptionsDirectory option) { return static_cast<TOptionsDir>(1u << option); }
constexpr bool Has(TOptionsDir options, TOptionsDirectory option) { return (options & Opt(option)) != 0; }

inline constexpr TOptionsDir kDefaultFolderOptions = Opt(odStatusAvailable) | Opt(odNewDialogStyle);

// The options to keep when `wanted` replaces `previous`: options that need
// others bring them along, options that exclude each other give way, and
// options left without what they need go too.
TOptionsDir NormalizedOptions(TOptionsDir previous, TOptionsDir wanted);

// The options a shell of that version knows.
TOptionsDir OptionsForShell(TOptionsDir options, std::uint32_t shellVersion);

constexpr std::uint32_t ShellVersion(unsigned major, unsigned minor) { return (major << 16) | minor; }
