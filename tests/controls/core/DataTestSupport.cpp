/*
 * Shared test helpers: one renders a consumer's view list as compact text, and one records what a
 * fake canvas is asked to draw.
 */
#include "DataTestSupport.h"

// Each entry is one dot per level, its ID, then '-' if expanded, else '+' if it has children, else
// '~' if it has an item list. Entries are joined by spaces, so a collapsed A and a leaf B give "A+
// B".
std::string ViewText(const TVcDataConsumerViewList& view) {
  std::string text;
  for (int i = 0; i < view.Count(); ++i) {
    const std::uint32_t state = view.EntryState(i);
    if (!text.empty()) text += ' ';
    text += std::string(view.EntryLevel(i), '.');
    text += view.EntryID(i);
    if (state & TVcDataConsumerViewList::kExpanded)
      text += '-';
    else if (state & TVcDataConsumerViewList::kHasChildren)
      text += '+';
    else if (state & TVcDataConsumerViewList::kHasItemList)
      text += '~';
  }
  return text;
}

// Records the position, the clip's width x height and the text, e.g. "2,3 in 10x5: A".
void FakeCanvas::TextRect(const TVcDataRect& clip, int x, int y, std::string_view text) {
  written.push_back(std::to_string(x) + "," + std::to_string(y) + " in " + std::to_string(clip.right - clip.left) + "x" +
                    std::to_string(clip.bottom - clip.top) + ": " + std::string(text));
}
