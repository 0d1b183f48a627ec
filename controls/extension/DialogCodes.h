#pragma once

// The keys a focused control keeps from the window's key handling, as a set
// its GetDialogCodes hook can change (see DialogKeys.h for the codes).
using TDialogCodes = unsigned;
inline constexpr TDialogCodes dlgWantAllKeys = 1u << 0;
inline constexpr TDialogCodes dlgWantArrows = 1u << 1;
inline constexpr TDialogCodes dlgWantTab = 1u << 2;
inline constexpr TDialogCodes dlgWantChars = 1u << 3;
inline constexpr TDialogCodes dlgButton = 1u << 4;
// The codes of the control's Qt class stand; without it the set alone counts.
inline constexpr TDialogCodes dlgKeepNative = 1u << 5;

// The set a hook starts from: the class's codes, kept.
TDialogCodes DialogCodesOfNative(unsigned native);
// The codes the hook's set stands for.
unsigned NativeOfDialogCodes(TDialogCodes codes, unsigned native);
