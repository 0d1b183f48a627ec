/*
 * Keeps the stack of VRML levels. Three ascending index lists mark the levels that hold a colour
 * list, a single face colour and a single edge colour, so the innermost of each is the last entry.
 * A level is marked when it first gets such a colour. Its mark goes when the level closes or, for
 * lists, when its list is cleared.
 */
#include "files/import/VrmlLevels.h"

namespace {

void MarkTop(std::vector<std::size_t>& levels, std::size_t top) {
  // A level already marked is not listed twice. Only the current level is ever marked, so the
  // entries stay ascending.
  if (levels.empty() || levels.back() != top) levels.push_back(top);
}

void UnmarkTop(std::vector<std::size_t>& levels, std::size_t top) {
  if (!levels.empty() && levels.back() == top) levels.pop_back();
}

}  // namespace

void VrmlLevels::CloseLevel() {
  // The file level is never popped.
  if (levels_.size() < 2) return;
  const std::size_t top = levels_.size() - 1;
  UnmarkTop(listLevels_, top);
  UnmarkTop(faceColorLevels_, top);
  UnmarkTop(edgeColorLevels_, top);
  levels_.pop_back();
}

void VrmlLevels::ClearColorList() {
  Current().Szinek.clear();
  // The cleared list is unmarked so it is not taken as the innermost one. Only AddColor marks
  // again, so a marked list is never empty.
  UnmarkTop(listLevels_, levels_.size() - 1);
}

void VrmlLevels::AddColor(TColor color) {
  Current().Szinek.push_back(color);
  MarkTop(listLevels_, levels_.size() - 1);
}

void VrmlLevels::SetFaceColor(TColor color) {
  Current().AnyagLapSzin = color;
  MarkTop(faceColorLevels_, levels_.size() - 1);
}

void VrmlLevels::SetEdgeColor(TColor color) {
  Current().AnyagElSzin = color;
  MarkTop(edgeColorLevels_, levels_.size() - 1);
}

const std::vector<TColor>* VrmlLevels::InnermostColorList() const {
  return listLevels_.empty() ? nullptr : &levels_[listLevels_.back()].Szinek;
}

TColor VrmlLevels::NewElementColor(bool edge) const {
  const auto& singles = edge ? edgeColorLevels_ : faceColorLevels_;
  const long list = listLevels_.empty() ? -1 : static_cast<long>(listLevels_.back());
  const long single = singles.empty() ? -1 : static_cast<long>(singles.back());
  const auto singleColor = [&] {
    const tVrmlSzint& s = levels_[static_cast<std::size_t>(single)];
    return edge ? s.AnyagElSzin : s.AnyagLapSzin;
  };
  const TColor none = edge ? 0 : VrmlDefaultFaceColor;
  if (list < 0 && single < 0) return none;
  // The single colour lies deeper than any list.
  if (single > list) return singleColor();
  const std::vector<TColor>& colors = levels_[static_cast<std::size_t>(list)].Szinek;
  // Here the list is as deep as the single colour or deeper. A one-colour list gives that colour;
  // for example, a list at level 2 with one colour beats a single colour at level 1.
  if (colors.size() == 1) return colors.front();
  // Otherwise, at the same level the single colour wins. A deeper list with several colours gives
  // the default.
  return list == single ? singleColor() : none;
}
