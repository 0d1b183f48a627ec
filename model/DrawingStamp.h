#pragma once
#include <cstdint>
#include <optional>
#include <vector>

// What the scene drawing keys the buffers it keeps of a solid on: it draws
// them again, frame after frame, while the solid keeps its stamp. A change
// to the solid's elements renews the stamp (ProjectState::SolidsChanged and
// the edits); a copy is another solid to the drawing and gets a stamp of
// its own, while a moved solid keeps its stamp. No two stamps handed out
// in a run are alike, and each is later than those before it.
class DrawingStamp {
 public:
  // The faces and vertices (from 0) changes confined to them touched.
  struct Touched {
    std::vector<int> Faces, Vertices;
  };

  DrawingStamp() : value_(Next()) {}
  DrawingStamp(const DrawingStamp&) : value_(Next()) {}
  DrawingStamp(DrawingStamp&& other) noexcept = default;
  DrawingStamp& operator=(const DrawingStamp&) {
    Renew();
    return *this;
  }
  DrawingStamp& operator=(DrawingStamp&& other) noexcept = default;

  void Renew();
  // Renews the stamp for a change to these faces and this vertex alone (-1:
  // none), such as a vertex's edit: the drawing, holding arrays written at
  // an earlier stamp of the solid, need write again only what holds them.
  void RenewFor(const std::vector<int>& faces, std::int32_t vertex = -1);
  // What changed since the stamp was `earlier`, when every renewal since
  // was confined (RenewFor); nothing when another change came between, or
  // `earlier` is no stamp this solid had since its last such change.
  std::optional<Touched> TouchedSince(std::uint64_t earlier) const;

  std::uint64_t Value() const { return value_; }

  // A stamp is no part of the solid it marks: solids compare alike whatever
  // their stamps.
  bool operator==(const DrawingStamp&) const { return true; }

 private:
  static std::uint64_t Next();

  // A confined change: the stamp it renewed and what it touched.
  struct Confined {
    std::uint64_t From;
    Touched What;
  };

  std::uint64_t value_;
  // The confined changes in a row up to now, the latest last.
  std::vector<Confined> confined_;
};
