#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "controls/core/dataprovider/ConsumerInterfaces.h"
#include "controls/core/dataprovider/RenderInterfaces.h"
#include "controls/core/dataprovider/ViewList.h"
#include "fixtures/dataprovider/ProviderFakes.h"

// The entries of a view list: per entry one dot per level and the
// identifier, then '-' when expanded, '+' when it has children but is
// collapsed, '~' when it has an empty sub-item list.
std::string ViewText(const TVcDataConsumerViewList& view);

// A component that embeds a consumer.
struct FakeOwner : IVcDataConsumerOwner {
  bool loading = false;
  int repaints = 0;
  bool IsLoading() const override { return loading; }
  void RepaintOwner() override { ++repaints; }
};

// A canvas whose text is 7 pixels a character and 13 high; it records what
// is written.
struct FakeCanvas : IVcDataCanvas {
  std::vector<std::string> written;
  TVcDataSize TextExtent(std::string_view text) override { return {7 * static_cast<int>(text.size()), 13}; }
  void TextRect(const TVcDataRect& clip, int x, int y, std::string_view text) override;
};
