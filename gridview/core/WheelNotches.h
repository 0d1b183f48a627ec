#pragma once

// Turns of the mouse wheel counted in whole notches of 120; a touchpad's
// smaller steps add up until they make one.
class WheelNotches {
 public:
  // The notches the turn completes, positive away from the user.
  int Add(int angleDelta) {
    delta_ += angleDelta;
    const int notches = delta_ / kNotch;
    delta_ -= notches * kNotch;
    return notches;
  }

 private:
  static constexpr int kNotch = 120;
  int delta_ = 0;
};
