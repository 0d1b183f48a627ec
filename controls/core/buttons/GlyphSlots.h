#pragma once
#include <vector>

// Which slots of a shared glyph list some drawer holds. A slot given back
// keeps its image until it is handed out again.
class GlyphSlots {
 public:
  struct Slot {
    int Index;
    bool Appended;  // the list must grow by one empty image, which is Index
  };

  // The first free slot; past the known ones a new slot is `imageCount`,
  // the index the list's next image will have.
  Slot Take(int imageCount);
  // A free slot is left alone.
  void Give(int index);
  int Count() const { return count_; }
  bool IsUsed(int index) const;

 private:
  std::vector<bool> used_;
  int count_ = 0;
};
