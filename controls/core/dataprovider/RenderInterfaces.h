#pragma once
#include <string_view>

#include "controls/core/dataprovider/Unknown.h"

// Drawing items: the canvas a control hands to the renderers, and the
// renderer interfaces of items and item lists.

class IVcDataItem;

struct TVcDataRect {
  int left = 0, top = 0, right = 0, bottom = 0;
};

struct TVcDataSize {
  int cx = 0, cy = 0;
  bool operator==(const TVcDataSize&) const = default;
};

// Draw-state flags.
enum TVcDataDrawState : unsigned {
  ddsDisabled = 1,
};

// What the renderers need of a control's canvas, in its current font and
// brush.
class IVcDataCanvas {
 public:
  virtual TVcDataSize TextExtent(std::string_view text) = 0;
  // Writes the text with its top left corner at (x, y), clipped to `clip`.
  virtual void TextRect(const TVcDataRect& clip, int x, int y, std::string_view text) = 0;

 protected:
  ~IVcDataCanvas() = default;
};

// An item that draws itself.
class IVcDataItemRenderer : public virtual IVcUnknown {
 public:
  virtual void Draw(IVcDataCanvas& canvas, const TVcDataRect& rect, unsigned state) = 0;
  virtual TVcDataSize Measure(IVcDataCanvas& canvas) = 0;
};

// A list that draws its items.
class IVcDataItemsRenderer : public virtual IVcUnknown {
 public:
  // Both raise EVcLibDataItems "List index out of bounds (<index>)" for an
  // index outside 0…count−1.
  virtual void DrawIndex(IVcDataCanvas& canvas, const TVcDataRect& rect, unsigned state, int index) = 0;
  virtual TVcDataSize MeasureIndex(IVcDataCanvas& canvas, int index) = 0;
  virtual void DrawItem(IVcDataCanvas& canvas, const TVcDataRect& rect, unsigned state, IVcDataItem& item) = 0;
  virtual TVcDataSize MeasureItem(IVcDataCanvas& canvas, IVcDataItem& item) = 0;
  virtual TVcDataSize AverageItemSize(IVcDataCanvas& canvas) = 0;
};
