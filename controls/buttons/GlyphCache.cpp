/*
 * Shares glyph image lists between buttons by image size. One process-wide cache, made by Ensure
 * and dropped by FreeIfEmpty, holds one list per size. Each list hands out slots through
 * GlyphSlots and keeps its image list as long as the slots ever taken, so freed slots are reused
 * before the list grows.
 */
#include "controls/buttons/GlyphCache.h"

#include <algorithm>

namespace {

std::unique_ptr<TVcGlyphCache>& TheCache() {
  static std::unique_ptr<TVcGlyphCache> cache;
  return cache;
}

}  // namespace

int TVcGlyphList::TakeSlot() {
  // When no freed slot is left, Take appends one at the current image count. An empty image is
  // added so the index exists before Replace writes to it.
  const GlyphSlots::Slot slot = slots_.Take(images_.Count());
  if (slot.Appended) images_.Add(QImage());
  return slot.Index;
}

int TVcGlyphList::Add(const QImage& image, const QImage& mask) {
  const int index = TakeSlot();
  images_.Replace(index, image, mask);
  return index;
}

int TVcGlyphList::AddMasked(const QImage& image, TColor maskColor) { return Add(image, MaskOf(image, maskColor)); }

void TVcGlyphList::Delete(int index) { slots_.Give(index); }

TVcGlyphCache* TVcGlyphCache::Instance() { return TheCache().get(); }

TVcGlyphCache& TVcGlyphCache::Ensure() {
  if (!TheCache()) TheCache() = std::make_unique<TVcGlyphCache>();
  return *TheCache();
}

void TVcGlyphCache::FreeIfEmpty() {
  if (TheCache() && TheCache()->Empty()) TheCache().reset();
}

TVcGlyphList& TVcGlyphCache::ListForSize(int width, int height) {
  // Searched from the back, so the most recently made list of a size is found first.
  const auto found = std::find_if(lists_.rbegin(), lists_.rend(), [width, height](const auto& list) {
    return list->Width() == width && list->Height() == height;
  });
  if (found != lists_.rend()) return **found;
  lists_.push_back(std::make_unique<TVcGlyphList>(width, height));
  return *lists_.back();
}

void TVcGlyphCache::ReleaseList(TVcGlyphList* list) {
  // A null list, or one with slots still in use, stays. Otherwise only the matching list is
  // erased, and its images with it.
  if (!list || list->Count() != 0) return;
  std::erase_if(lists_, [list](const auto& held) { return held.get() == list; });
}
