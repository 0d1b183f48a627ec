/*
 * Turns a version report (platform id, major and minor numbers, service pack letters, kernel
 * version) into one TOsVersionKind, then expands that kind into a start-up record with one flag
 * per kind. ClassifyOsVersion picks the 95/98/ME rules or the NT rules by platform id, and
 * DescribeSystem stores the processor count and page size beside the result. SystemInformation
 * builds its record from an empty report, so here the kind is osUnknown, isNT is false and every
 * kind flag is false.
 */
#include "controls/core/system/OsVersion.h"

#include <unistd.h>

#include <string_view>

namespace {

// Only spaces are trimmed, not tabs; an empty or all-space text gives an empty view. Example: "  B
// " has first 2 and last 2, so the length is 1 and the result is "B".
std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

TOsVersionKind ClassifyWindows(const TOsVersionInfo& info) {
  const std::string_view servicePack = Trimmed(info.servicePack);
  // A minor below 10 is 95, and service pack "B" or "C" marks OSR2 on it.
  if (info.minor < 10) return servicePack == "B" || servicePack == "C" ? TOsVersionKind::osWin95OSR2 : TOsVersionKind::osWin95;
  if (info.minor < 90) {
    // A matching kernel version classifies as ME even while the minor number is still below 90.
    if (info.kernelVersionHigh == 0x0004005A) return TOsVersionKind::osWinME;  // 4.90
    return servicePack == "A" ? TOsVersionKind::osWin98SE : TOsVersionKind::osWin98;
  }
  // Exactly 90 is ME; any larger minor number is not recognised.
  return info.minor == 90 ? TOsVersionKind::osWinME : TOsVersionKind::osUnknown;
}

TOsVersionKind ClassifyNT(const TOsVersionInfo& info) {
  // Only majors 3, 4 and 5 are known; major 4 is NT4 whatever its minor number.
  switch (info.major) {
    case 3:
      if (info.minor == 1) return TOsVersionKind::osWinNT31;
      if (info.minor == 5) return TOsVersionKind::osWinNT35;
      if (info.minor == 51) return TOsVersionKind::osWinNT351;
      return TOsVersionKind::osUnknown;
    case 4:
      return TOsVersionKind::osWinNT4;
    case 5:
      if (info.minor == 0) return TOsVersionKind::osWin2000;
      if (info.minor == 1) return TOsVersionKind::osWinXP;
      if (info.minor == 2) return TOsVersionKind::osWin2003;
      return TOsVersionKind::osUnknown;
    default:
      return TOsVersionKind::osUnknown;
  }
}

}  // namespace

TOsVersionKind ClassifyOsVersion(const TOsVersionInfo& info) {
  // Any other id, including the default 0 of an empty report, gives osUnknown.
  if (info.platformId == kPlatformWindows) return ClassifyWindows(info);
  if (info.platformId == kPlatformNT) return ClassifyNT(info);
  return TOsVersionKind::osUnknown;
}

TSystemInformation DescribeSystem(const TOsVersionInfo& version, int processorCount, int pageSize) {
  using enum TOsVersionKind;
  TSystemInformation info;
  info.processorCount = processorCount;
  info.pageSize = pageSize;
  info.allocationGranularity = pageSize;  // mappings are placed at page boundaries
  info.isNT = version.platformId == kPlatformNT;
  // The kernel version is kept for every platform that is not NT, unknown ones included.
  info.kernelVersionHigh = info.isNT ? 0 : version.kernelVersionHigh;
  info.kind = ClassifyOsVersion(version);
  const TOsVersionKind kind = info.kind;
  info.isWin95 = kind == osWin95;
  info.isWin95OSR2 = kind == osWin95OSR2;
  info.isWin98 = kind == osWin98;
  info.isWin98SE = kind == osWin98SE;
  info.isWinME = kind == osWinME;
  // The NT 3 flags overlap: a 3.51 kind sets isWinNT3, isWinNT35 and isWinNT351 together.
  info.isWinNT3 = kind == osWinNT31 || kind == osWinNT35 || kind == osWinNT351;
  info.isWinNT31 = kind == osWinNT31;
  info.isWinNT35 = kind == osWinNT35 || kind == osWinNT351;
  info.isWinNT351 = kind == osWinNT351;
  info.isWinNT4 = kind == osWinNT4;
  info.isWin2000 = kind == osWin2000;
  info.isWinXP = kind == osWinXP;
  info.isWin2003 = kind == osWin2003;
  return info;
}

// The static record is built on the first call only, and later calls return the same object. The
// sysconf results are cast to int unchanged, so a failed query shows as -1.
const TSystemInformation& SystemInformation() {
  // This system reports neither Windows platform and has no version records.
  static const TSystemInformation info = DescribeSystem(
      TOsVersionInfo{}, static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)), static_cast<int>(sysconf(_SC_PAGESIZE)));
  return info;
}
