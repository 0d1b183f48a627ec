#pragma once

class TDisplayModeList;

// While a display mode is switched, a fatal signal (a crash, an abort, an
// interrupt or termination) restores it before the signal takes its course,
// so that the desktop is not left at another resolution. One list is
// guarded at a time: the one that switched last.
void GuardSwitchedMode(TDisplayModeList* list);
// Nothing when `list` is not the guarded one.
void ReleaseSwitchedModeGuard(TDisplayModeList* list);
