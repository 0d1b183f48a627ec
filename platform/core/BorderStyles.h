#pragma once

// How a form's window is framed: not at all, by a fixed or a sizeable
// border, by a fixed dialog border, or as a tool window with a small
// caption, fixed or sizeable. A control's border takes the first two.
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
