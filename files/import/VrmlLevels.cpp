#include "files/import/VrmlLevels.h"

namespace {

void MarkTop(std::vector<std::size_t>& levels, std::size_t top) {
  if (levels.empty() || levels.back() != top) levels.push_back(top);
}

void UnmarkTop(std::vector<std::size_t>& levels, std::size_t top) {
  if (!levels.empty() && levels.back() == top) levels.pop_back();
}

}  // namespace

void VrmlSzintek::Vissza() {
  if (szintek_.size() < 2) return;
  const std::size_t top = szintek_.size() - 1;
  UnmarkTop(listak_, top);
  UnmarkTop(lapSzinek_, top);
  UnmarkTop(elSzinek_, top);
  szintek_.pop_back();
}

void VrmlSzintek::SzinListaUrites() {
  Akt().Szinek.clear();
  UnmarkTop(listak_, szintek_.size() - 1);
}

void VrmlSzintek::SzinHozzaadas(TColor color) {
  Akt().Szinek.push_back(color);
  MarkTop(listak_, szintek_.size() - 1);
}

void VrmlSzintek::LapSzinBeallitas(TColor color) {
  Akt().AnyagLapSzin = color;
  MarkTop(lapSzinek_, szintek_.size() - 1);
}

void VrmlSzintek::ElSzinBeallitas(TColor color) {
  Akt().AnyagElSzin = color;
  MarkTop(elSzinek_, szintek_.size() - 1);
}

const std::vector<TColor>* VrmlSzintek::BelsoSzinLista() const {
  return listak_.empty() ? nullptr : &szintek_[listak_.back()].Szinek;
}

TColor VrmlSzintek::SzinSzabaly(bool el) const {
  const auto& singles = el ? elSzinek_ : lapSzinek_;
  const long list = listak_.empty() ? -1 : static_cast<long>(listak_.back());
  const long single = singles.empty() ? -1 : static_cast<long>(singles.back());
  const auto singleColor = [&] {
    const tVrmlSzint& s = szintek_[static_cast<std::size_t>(single)];
    return el ? s.AnyagElSzin : s.AnyagLapSzin;
  };
  const TColor none = el ? 0 : VrmlDefaultFaceColor;
  if (list < 0 && single < 0) return none;
  if (single > list) return singleColor();
  const std::vector<TColor>& colors = szintek_[static_cast<std::size_t>(list)].Szinek;
  if (colors.size() == 1) return colors.front();
  return list == single ? singleColor() : none;
}
