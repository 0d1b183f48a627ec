/*
 * Turns the Animation menu and tool-bar clicks into changes of the Host's timer and of the Play,
 * Stop, Prev and Next controls, with ShowPlayState and EnableSteppingByHand keeping those controls
 * in line with the timer. Play prepares the run with PrepareAnimation and then toggles the timer.
 * Stop restores the solids with AnimacioAlaphelyzet. Each tick or hand step goes through
 * AnimacioLeptetes with a direction, and hand steps act only when Paused sees a prepared run with
 * the timer off.
 */
#include "main/commands/AnimationPlayback.h"

#include "model/animation/AnimationStepper.h"

namespace {

// The texts and pictures of Play, and Prev/Next, for a timer that is on or off.
void ShowPlayState(Host& host, bool running) {
  const int image = running ? kAnimImagePause : kAnimImagePlay;
  host.SetText("mi_AnimacioStart", running ? "Pause Animation" : "Play Animation");
  host.SetImageIndex("mi_AnimacioStart", image);
  host.SetHint("tb_Play", running ? "Pause Animation (CTRL+A)" : "Play Animation (CTRL+A)");
  host.SetImageIndex("tb_Play", image);
}

void EnableSteppingByHand(Host& host, bool enabled) {
  host.SetEnabled("tb_Prev", enabled);
  host.SetEnabled("tb_Next", enabled);
}

bool Paused(const ProjectState& state, const Host& host) { return state.AnimElokeszitve && !host.AnimTimerEnabled(); }

}  // namespace

void mi_AnimacioStartClick(ProjectState& state, Host& host) {
  PrepareAnimation(state);
  // The interval is set again on every Play, so a changed AnimLepesIntervallum applies from the
  // next Play on.
  host.SetAnimTimerInterval(state.AnimLepesIntervallum);
  // The new state is the opposite of the timer's, so a Play while running gives running false: the
  // Play picture, with Prev and Next enabled.
  const bool running = !host.AnimTimerEnabled();
  host.SetAnimTimerEnabled(running);
  host.SetEnabled("mi_AnimacioStop", true);
  host.SetEnabled("tb_Stop", true);
  ShowPlayState(host, running);
  EnableSteppingByHand(host, !running);
}

void mi_AnimacioStopClick(ProjectState& state, Host& host) {
  ShowPlayState(host, false);
  host.SetEnabled("mi_AnimacioStop", false);
  host.SetEnabled("tb_Stop", false);
  EnableSteppingByHand(host, false);
  host.SetAnimTimerEnabled(false);
  AnimacioAlaphelyzet(state, host);
}

void AnimTimerTimer(ProjectState& state, Host& host) { AnimacioLeptetes(state, host, StepForward); }

void tb_NextClick(ProjectState& state, Host& host) {
  if (Paused(state, host)) AnimacioLeptetes(state, host, StepForward);
}

void tb_PrevClick(ProjectState& state, Host& host) {
  if (Paused(state, host)) AnimacioLeptetes(state, host, StepBackward);
}
