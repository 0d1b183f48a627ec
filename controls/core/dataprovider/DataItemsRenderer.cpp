/*
 * Routes drawing and measuring by index through the list to per-item code. An item answering
 * IVcDataItemRenderer handles itself; any other falls back to the list renderer's DrawListItem or
 * MeasureListItem. The text renderer's fallback draws or measures the item's text.
 */
#include "controls/core/dataprovider/DataItemsRenderer.h"

#include <string>

namespace {

// The item's text, or a note that it has none to show.
std::string ShownText(IVcDataItem& item) {
  // An item without text shows this note instead of nothing, so it still takes space and is
  // visible.
  if (auto* text = item.query<IVcDataItemText>()) return text->GetText();
  return "(item does not support the IVcDataItemText interface)";
}

}  // namespace

IVcDataItem& TVcBaseDataItemsRenderer::ItemAt(int index) const {
  IVcDataItem* item = Items().GetItem(index);
  // GetItem answers nullptr outside 0…count−1; raising here keeps DrawIndex and MeasureIndex from
  // ever reaching a null item.
  if (!item) throw EVcLibDataItems(data_messages::ListIndexOutOfBounds(index));
  return *item;
}

void TVcBaseDataItemsRenderer::DrawIndex(IVcDataCanvas& canvas, const TVcDataRect& rect, unsigned state, int index) {
  DrawItem(canvas, rect, state, ItemAt(index));
}

TVcDataSize TVcBaseDataItemsRenderer::MeasureIndex(IVcDataCanvas& canvas, int index) {
  return MeasureItem(canvas, ItemAt(index));
}

void TVcBaseDataItemsRenderer::DrawItem(IVcDataCanvas& canvas, const TVcDataRect& rect, unsigned state,
                                        IVcDataItem& item) {
  // The item's own renderer takes precedence over the list's drawing.
  if (auto* renderer = item.query<IVcDataItemRenderer>())
    renderer->Draw(canvas, rect, state);
  else
    DrawListItem(canvas, rect, state, item);
}

TVcDataSize TVcBaseDataItemsRenderer::MeasureItem(IVcDataCanvas& canvas, IVcDataItem& item) {
  if (auto* renderer = item.query<IVcDataItemRenderer>()) return renderer->Measure(canvas);
  return MeasureListItem(canvas, item);
}

TVcDataSize TVcCustomDataItemsTextRenderer::AverageItemSize(IVcDataCanvas& canvas) {
  // The size comes from a fixed sample, not from any item, so it does not change with the list's
  // contents.
  return canvas.TextExtent("WyWyWyWyWyWyWyWyWyWy");
}

void TVcCustomDataItemsTextRenderer::DrawListItem(IVcDataCanvas& canvas, const TVcDataRect& rect, unsigned,
                                                  IVcDataItem& item) {
  // The state does not change the look.
  canvas.TextRect(rect, rect.left, rect.top, ShownText(item));
}

TVcDataSize TVcCustomDataItemsTextRenderer::MeasureListItem(IVcDataCanvas& canvas, IVcDataItem& item) {
  // Measures the same text that DrawListItem writes, note included, so measured and drawn sizes
  // agree.
  return canvas.TextExtent(ShownText(item));
}
