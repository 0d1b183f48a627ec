#pragma once
#include "model/Host.h"
#include "model/ProjectState.h"

// The Animation menu and tool bar: Play/Pause, Stop, one tick back or
// forward while paused, and the timer's tick. Every state lives in the
// project (`AnimElokeszitve`) and in the timer the Host runs:
//
//   Stopped  timer off, not prepared  "Play Animation"   Stop off  Prev/Next off
//   Running  timer on,  prepared      "Pause Animation"  Stop on   Prev/Next off
//   Paused   timer off, prepared      "Play Animation"   Stop on   Prev/Next on
//
// The window's handlers only forward to these.

// Pictures of the animation commands in the main window's tool-bar image list.
inline constexpr int kAnimImagePlay = 21;
inline constexpr int kAnimImageStop = 22;
inline constexpr int kAnimImagePause = 23;
inline constexpr int kAnimImagePrev = 24;
inline constexpr int kAnimImageNext = 25;
inline constexpr int kAnimImageSettings = 26;

// Play / Pause (mi_AnimacioStart, tb_Play): the first Play prepares the run;
// each one takes the interval from `AnimLepesIntervallum` and toggles the timer.
void mi_AnimacioStartClick(ProjectState& state, Host& host);

// Stop (mi_AnimacioStop, tb_Stop; also what Host::AnimacioStop runs): the
// timer off, every solid back at its stored place, the Play texts back.
// Play keeps its enabled state.
void mi_AnimacioStopClick(ProjectState& state, Host& host);

// The timer's tick: every step one increment forward.
void AnimTimerTimer(ProjectState& state, Host& host);

// Step Forward / Step Backward (tb_Next, tb_Prev): one tick by hand. Only a
// paused run moves; otherwise (the buttons are disabled then) nothing.
void tb_NextClick(ProjectState& state, Host& host);
void tb_PrevClick(ProjectState& state, Host& host);
