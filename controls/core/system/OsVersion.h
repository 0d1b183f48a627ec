#pragma once
#include <cstdint>
#include <string>

// Kinds of the operating systems the controls tell apart. This system is none
// of them and classifies as osUnknown.
enum class TOsVersionKind {
  osUnknown = 0,
  osWin95 = 1,
  osWin95OSR2 = 2,
  osWin98 = 3,
  osWin98SE = 4,
  osWinME = 5,
  osWinNT31 = 6,
  osWinNT35 = 7,
  osWinNT351 = 8,
  osWinNT4 = 9,
  osWin2000 = 10,
  osWinXP = 11,
  osWin2003 = 12,
};

// Platform identifiers of the version report.
constexpr int kPlatformWindows = 1;  // the 95/98/ME family
constexpr int kPlatformNT = 2;

// What a system reports about its version.
struct TOsVersionInfo {
  int platformId = 0;
  int major = 0;
  int minor = 0;
  std::string servicePack;  // blanks around it do not count
  // The kernel's product version, major in the high 16 bits; known on the
  // 95/98/ME family only.
  std::uint32_t kernelVersionHigh = 0;
};

TOsVersionKind ClassifyOsVersion(const TOsVersionInfo& info);

// Start-up facts about the running system.
struct TSystemInformation {
  int processorCount = 0;
  int pageSize = 0;
  int allocationGranularity = 0;
  bool isNT = false;
  std::uint32_t kernelVersionHigh = 0;
  TOsVersionKind kind = TOsVersionKind::osUnknown;
  // One flag per kind; the NT 3 family flag covers 3.1, 3.5 and 3.51, and the
  // 3.5 flag covers 3.51 as well.
  bool isWin95 = false, isWin95OSR2 = false, isWin98 = false, isWin98SE = false, isWinME = false;
  bool isWinNT3 = false, isWinNT31 = false, isWinNT35 = false, isWinNT351 = false;
  bool isWinNT4 = false, isWin2000 = false, isWinXP = false, isWin2003 = false;
};

TSystemInformation DescribeSystem(const TOsVersionInfo& version, int processorCount, int pageSize);
// The running system, described once.
const TSystemInformation& SystemInformation();
