#pragma once
#include <cstdint>

#include "model/Host.h"
#include "model/ProjectState.h"

// Directions of one animation tick.
inline constexpr std::uint8_t StepBackward = 0;  // Previous
inline constexpr std::uint8_t StepForward = 1;   // Next, and every timer tick

// The set-up of the first Play: steps whose start equals their end get no
// increment; every run state starts from zero, forward, at the start value
// when start and end have the same sign (else at 0), waiting its pause before.
// Does nothing once prepared, until `AnimacioAlaphelyzet`.
void PrepareAnimation(ProjectState& state);

// Advances every animation step of every solid by one tick in direction d,
// with the pauses at both ends, the turn-around of back-and-forth steps and
// the wrap-around of continuous ones; then redraws the full-screen view when
// it is active, the main view otherwise. A value that would pass its end
// value stops at it, so a step whose range is not a multiple of its
// increment still reaches its ends.
void AnimacioLeptetes(ProjectState& state, Host& host, std::uint8_t d);

// Stop: clears the run values (pause counters, last direction and pending
// turn-around stay) and repaints.
void AnimacioAlaphelyzet(ProjectState& state, Host& host);
