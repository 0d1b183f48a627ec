#pragma once
#include <QImage>

#include <memory>
#include <vector>

#include "controls/core/buttons/GlyphSlots.h"
#include "platform/ImageList.h"

// The state images of button glyphs, shared by every button whose glyph
// has the same size.

// An image list whose slots are handed out and given back: a slot given
// back keeps its image until it is taken again and overwritten.
class TVcGlyphList {
 public:
  TVcGlyphList(int width, int height) : images_(width, height) {}

  int Width() const { return images_.Width(); }
  int Height() const { return images_.Height(); }
  // The slots in use.
  int Count() const { return slots_.Count(); }
  const ImageList& Images() const { return images_; }

  // Both take a free slot and put the image there; the index is returned.
  int Add(const QImage& image, const QImage& mask);
  // The pixels of the mask colour are left out.
  int AddMasked(const QImage& image, TColor maskColor);
  // Gives the slot back; a free slot is left alone.
  void Delete(int index);

 private:
  int TakeSlot();

  ImageList images_;
  GlyphSlots slots_;
};

// The glyph lists of the process, one per image size. Made by the first
// drawer (or the first image asked for while there is none) and freed by
// the drawer that leaves it without lists.
class TVcGlyphCache {
 public:
  // nullptr while there is no cache.
  static TVcGlyphCache* Instance();
  static TVcGlyphCache& Ensure();
  // Frees the cache when it holds no list.
  static void FreeIfEmpty();

  // The list of that size, searched from the newest; made when missing.
  TVcGlyphList& ListForSize(int width, int height);
  // Frees the list when no slot of it is in use.
  void ReleaseList(TVcGlyphList* list);
  bool Empty() const { return lists_.empty(); }

 private:
  std::vector<std::unique_ptr<TVcGlyphList>> lists_;
};
