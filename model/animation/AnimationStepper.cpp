/*
 * Advances every solid's animation steps one tick at a time. PrepareAnimation sets the run states
 * up once, until AnimacioAlaphelyzet re-arms it. AnimacioLeptetes runs a StepTick on each step and
 * then redraws. A StepTick writes the current value straight into the run state's slot for the
 * step's kind. A tick counts as forward when its direction equals the step's own direction Irany,
 * which turn-arounds flip.
 */
#include "model/animation/AnimationStepper.h"

#include "model/CheckedAccess.h"
#include "model/geometry/Tolerances.h"

namespace {

constexpr std::uint8_t LastKind = AnimRotateZ;

// Every step has its run state beside it.
std::vector<tAnimAllapot>& States(tAlakzat& solid) {
  // Grows only, so index i of the run states always belongs to step i.
  if (solid.AnimAllapotok.size() < solid.AnimLepesek.size()) solid.AnimAllapotok.resize(solid.AnimLepesek.size());
  return solid.AnimAllapotok;
}

// Calls visit(step, run state) for every step of every solid, in order.
template <class Visit>
void ForEachStep(ProjectState& state, Visit visit) {
  for (int s = 0; s < SolidCount(state); ++s) {
    tAlakzat& solid = state.Alakzatok[static_cast<std::size_t>(s)];
    auto& states = States(solid);
    for (std::size_t i = 0; i < solid.AnimLepesek.size(); ++i) visit(solid.AnimLepesek[i], states[i]);
  }
}

bool At(float end, float x) { return WithinTolerance(end, x, AnimationEndTolerance); }

std::uint8_t Flip(std::uint8_t v) { return static_cast<std::uint8_t>(1 - v); }

// One tick of one step (its kind has a value slot).
class StepTick {
 public:
  StepTick(tAnimLepes& step, tAnimAllapot& state, std::uint8_t d)
      : l_(step), a_(state), x_(state.Offset(step.Tipus)), d_(d), sgn_(step.Kezdet <= step.Veg ? 1 : -1) {}

  void Run() {
    // The first tick against the old direction at an end still counts in it.
    if (a_.IranyValtozott && (At(l_.Kezdet, x_) || At(l_.Veg, x_))) {
      d_ = Flip(d_);
      a_.VegeElerve = 1;
    }
    if (!WaitAtStart() && !WaitAtEnd()) {
      Move();
      AfterMove();
    }
    if (a_.VegeElerve) {
      a_.VegeElerve = 0;
      d_ = Flip(d_);
    }
  }

 private:
  bool Continuous() const { return l_.Mozgas == AnimContinuous; }
  bool Forward() const { return d_ == l_.Irany; }
  void TurnAround() { l_.Irany = Flip(l_.Irany); }

  // Jumps to an end and sets that end's pause counter to its whole pause.
  void JumpToStart() {
    x_ = l_.Kezdet;
    a_.SzunetSzamlaloElotte = l_.SzunetElotte;
  }
  void JumpToEnd() {
    x_ = l_.Veg;
    a_.SzunetSzamlaloUtana = l_.SzunetUtana;
  }

  // A pause at an end has run out: a one-way step turns round when it was
  // marked to. Returns whether the step is continuous and so goes on from
  // the other end.
  bool PauseOver() {
    if (Continuous()) return true;
    if (a_.Visszafordulas) {
      TurnAround();
      a_.Visszafordulas = 0;
    }
    return false;
  }

  // At the start, forward ticks count the pause down and backward ticks fill it up, and each such
  // tick is used up by waiting. With SzunetElotte 3, prepared at 3, three forward ticks (3 to 2,
  // 1, 0) wait before the fourth moves.
  bool WaitAtStart() {
    if (!At(l_.Kezdet, x_)) return false;
    auto& p1 = a_.SzunetSzamlaloElotte;
    if (p1 > 0 && Forward())
      --p1;
    else if (p1 < l_.SzunetElotte && !Forward())
      ++p1;
    else
      return false;
    if (p1 == l_.SzunetElotte && PauseOver()) JumpToEnd();
    return true;
  }

  // Mirrors WaitAtStart: forward ticks at the end fill the counter that AfterMove set to 0 on
  // arrival. With SzunetUtana 2 the step waits two ticks, then a continuous step jumps to its
  // start.
  bool WaitAtEnd() {
    if (!At(l_.Veg, x_)) return false;
    auto& p2 = a_.SzunetSzamlaloUtana;
    if (p2 < l_.SzunetUtana && Forward())
      ++p2;
    else if (p2 > 0 && !Forward())
      --p2;
    else
      return false;
    if (p2 == l_.SzunetUtana && PauseOver()) JumpToStart();
    return true;
  }

  void Move() {
    const double delta = static_cast<double>(sgn_) * l_.Novekmeny;
    const bool towardEnd = Forward();
    x_ = static_cast<float>(towardEnd ? x_ + delta : x_ - delta);
    // Never pass the end value being approached.
    const float target = towardEnd ? l_.Veg : l_.Kezdet;
    const bool passed = towardEnd ? sgn_ * (static_cast<double>(x_) - target) > 0
                                  : sgn_ * (static_cast<double>(x_) - target) < 0;
    // Start 0, end 10, increment 4 goes 0, 4, 8, then 12 passes 10 and is set to 10; a value
    // within tolerance of the end is left as it is.
    if (passed && !At(target, x_)) x_ = target;
  }

  void AfterMove() {
    // A continuous step restarts the pause of the end it reached and, with no pause there, wraps
    // to the other end at once.
    if (Continuous()) {
      if (At(l_.Veg, x_)) {
        a_.SzunetSzamlaloUtana = 0;
        if (l_.SzunetUtana == 0) JumpToStart();
      } else if (At(l_.Kezdet, x_)) {
        a_.SzunetSzamlaloElotte = 0;
        if (l_.SzunetElotte == 0) JumpToEnd();
      }
      return;
    }
    // A one-way step with no pause turns round at once; otherwise it marks the turn for PauseOver,
    // which makes it when the pause has filled up.
    if (At(l_.Kezdet, x_)) {
      if (l_.SzunetElotte == 0) {
        TurnAround();
      } else {
        a_.SzunetSzamlaloElotte = 0;
        a_.Visszafordulas = 1;
      }
    } else if (At(l_.Veg, x_)) {
      if (l_.SzunetUtana == 0) {
        TurnAround();
      } else {
        a_.SzunetSzamlaloUtana = 0;
        a_.Visszafordulas = 1;
      }
    }
  }

  tAnimLepes& l_;
  tAnimAllapot& a_;
  float& x_;
  std::uint8_t d_;
  int sgn_;
};

}  // namespace

void PrepareAnimation(ProjectState& state) {
  if (state.AnimElokeszitve) return;
  state.AnimElokeszitve = true;
  ForEachStep(state, [](tAnimLepes& step, tAnimAllapot& run) {
    if (step.Kezdet == step.Veg) step.Novekmeny = 0;
    run.Eltolas = {};
    run.Forgatas = {};
    step.Irany = 1;
    run.UtolsoLeptetes = 1;
    const bool sameSign = (step.Kezdet > 0 && step.Veg > 0) || (step.Kezdet < 0 && step.Veg < 0);
    // Only kinds with a value slot get a start value. Start 2, end 8 begins at 2; start -5, end 5
    // stays at 0.
    if (sameSign && step.Tipus <= LastKind) run.Offset(step.Tipus) = step.Kezdet;
    run.SzunetSzamlaloElotte = step.SzunetElotte;
    run.Visszafordulas = 0;
  });
}

void AnimacioLeptetes(ProjectState& state, Host& host, std::uint8_t d) {
  ForEachStep(state, [d](tAnimLepes& step, tAnimAllapot& run) {
    // A tick against the previous tick's direction toggles the pending turn-around and marks the
    // change for this tick only.
    if (d != run.UtolsoLeptetes) {
      run.Visszafordulas = run.Visszafordulas ? 0 : 1;
      run.IranyValtozott = 1;
    }
    run.UtolsoLeptetes = d;
    if (step.Tipus <= LastKind) StepTick(step, run, d).Run();
    run.IranyValtozott = 0;
  });
  if (host.FullScreenActive()) {
    host.FullScreenCameraBeginUpdate();
    host.FullScreenCameraEndUpdate();
  } else {
    host.Repaint();
  }
}

void AnimacioAlaphelyzet(ProjectState& state, Host& host) {
  // Clearing the flag lets the next PrepareAnimation set up again.
  state.AnimElokeszitve = false;
  for (int s = 0; s < SolidCount(state); ++s)
    for (tAnimAllapot& run : state.Alakzatok[static_cast<std::size_t>(s)].AnimAllapotok) {
      run.Eltolas = {};
      run.Forgatas = {};
      run.VegeElerve = 0;
      run.IranyValtozott = 0;
    }
  host.Repaint();
}
