#pragma once
#include <string_view>

#include "controls/core/dataprovider/DataItems.h"
#include "controls/core/dataprovider/RenderInterfaces.h"

// Draws and measures a list's items: an item that renders itself does so;
// any other goes to the list renderer's own drawing.
class TVcBaseDataItemsRenderer : public TVcDataItemsAggregatedObject, public IVcDataItemsRenderer {
 public:
  using TVcDataItemsAggregatedObject::TVcDataItemsAggregatedObject;

  void DrawIndex(IVcDataCanvas& canvas, const TVcDataRect& rect, unsigned state, int index) override;
  TVcDataSize MeasureIndex(IVcDataCanvas& canvas, int index) override;
  void DrawItem(IVcDataCanvas& canvas, const TVcDataRect& rect, unsigned state, IVcDataItem& item) override;
  TVcDataSize MeasureItem(IVcDataCanvas& canvas, IVcDataItem& item) override;

 protected:
  virtual void DrawListItem(IVcDataCanvas& canvas, const TVcDataRect& rect, unsigned state, IVcDataItem& item) = 0;
  virtual TVcDataSize MeasureListItem(IVcDataCanvas& canvas, IVcDataItem& item) = 0;

 private:
  IVcDataItem& ItemAt(int index) const;
};

// Writes an item's text at the top left of its rectangle.
class TVcCustomDataItemsTextRenderer : public TVcBaseDataItemsRenderer {
 public:
  static constexpr std::string_view kClassName = "TVcCustomDataItemsTextRenderer";

  using TVcBaseDataItemsRenderer::TVcBaseDataItemsRenderer;
  std::string_view ClassName() const override { return kClassName; }

  // The extent of "WyWyWyWyWyWyWyWyWyWy".
  TVcDataSize AverageItemSize(IVcDataCanvas& canvas) override;

 protected:
  void DrawListItem(IVcDataCanvas& canvas, const TVcDataRect& rect, unsigned state, IVcDataItem& item) override;
  TVcDataSize MeasureListItem(IVcDataCanvas& canvas, IVcDataItem& item) override;
};
