#pragma once
#include <cstdint>

// What the scene drawing keys the buffers it keeps of a solid on: it draws
// them again, frame after frame, while the solid keeps its stamp. A change
// to the solid's elements renews the stamp (ProjectState::SolidsChanged and
// the edits); a copy is another solid to the drawing and gets a stamp of
// its own, while a moved solid keeps its stamp. No two stamps handed out
// in a run are alike.
class DrawingStamp {
 public:
  DrawingStamp() : value_(Next()) {}
  DrawingStamp(const DrawingStamp&) : value_(Next()) {}
  DrawingStamp(DrawingStamp&& other) noexcept : value_(other.value_) {}
  DrawingStamp& operator=(const DrawingStamp&) {
    value_ = Next();
    return *this;
  }
  DrawingStamp& operator=(DrawingStamp&& other) noexcept {
    value_ = other.value_;
    return *this;
  }

  void Renew() { value_ = Next(); }
  std::uint64_t Value() const { return value_; }

  // A stamp is no part of the solid it marks: solids compare alike whatever
  // their stamps.
  bool operator==(const DrawingStamp&) const { return true; }

 private:
  static std::uint64_t Next();

  std::uint64_t value_;
};
