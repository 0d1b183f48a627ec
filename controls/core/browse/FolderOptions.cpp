/*
 * Keeps the folder dialog's option set consistent and trims it to what a given shell version
 * knows. NormalizedOptions compares the new set with the previous one, so only options just added
 * pull others in or push them out. Removals follow, then a final pass that enforces the exclusions
 * whichever side changed. OptionsForShell works on its own and only clears bits.
 */
#include "controls/core/browse/FolderOptions.h"

TOptionsDir NormalizedOptions(TOptionsDir previous, TOptionsDir wanted) {
  // Only the difference drives the first two groups. With previous = EditBox and wanted = EditBox
  // | UsageHint, added is UsageHint, which clears EditBox.
  const TOptionsDir added = wanted & ~previous;
  const TOptionsDir removed = previous & ~wanted;
  TOptionsDir result = wanted;
  const auto set = [&result](TOptionsDir options) { result |= options; };
  const auto clear = [&result](TOptionsDir options) { result &= static_cast<TOptionsDir>(~options); };

  if (Has(added, odIncludeUrls)) set(Opt(odIncludeFiles) | Opt(odEditBox) | Opt(odNewDialogStyle));
  if (Has(added, odShareable)) set(Opt(odNewDialogStyle));
  if (Has(added, odUsageHint)) {
    set(Opt(odNewDialogStyle));
    clear(Opt(odEditBox));
  }
  if (Has(added, odValidate)) set(Opt(odEditBox));
  if (Has(added, odEditBox)) clear(Opt(odUsageHint));

  if (Has(removed, odEditBox)) clear(Opt(odIncludeUrls) | Opt(odValidate));
  if (Has(removed, odNewDialogStyle)) clear(Opt(odIncludeUrls) | Opt(odShareable) | Opt(odUsageHint));
  if (Has(removed, odIncludeFiles)) clear(Opt(odIncludeUrls));

  // Runs after the added and removed rules. A set holding both EditBox and UsageHint, neither
  // newly added, therefore still ends with EditBox kept and UsageHint cleared.
  if (Has(result, odEditBox)) {
    clear(Opt(odUsageHint));
  } else {
    clear(Opt(odIncludeUrls) | Opt(odValidate));
  }
  if (Has(result, odUsageHint)) clear(Opt(odEditBox) | Opt(odValidate));
  return result;
}

TOptionsDir OptionsForShell(TOptionsDir options, std::uint32_t shellVersion) {
  TOptionsDir result = options;
  // The thresholds nest, so a 4.0 shell fails all three tests and loses every bit named here.
  if (shellVersion < ShellVersion(6, 0)) result &= static_cast<TOptionsDir>(~(Opt(odUsageHint) | Opt(odNoNewButtonFolder)));
  if (shellVersion < ShellVersion(5, 0)) {
    result &= static_cast<TOptionsDir>(~(Opt(odIncludeUrls) | Opt(odNewDialogStyle) | Opt(odShareable)));
  }
  if (shellVersion < ShellVersion(4, 71)) {
    result &= static_cast<TOptionsDir>(~(Opt(odIncludeFiles) | Opt(odEditBox) | Opt(odValidate)));
  }
  return result;
}
