#pragma once
#include <QColor>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <map>

// WCAG contrast, the measure readable text is held to (at least 4.5:1).
inline double Luminance(const QColor& c) {
  const auto channel = [](double v) {
    v /= 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

inline double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Text as a screenshot shows it inside `area`: its ground is the commonest
// colour there, its text the colour farthest from that.
struct ShownText {
  QColor Ground;
  QColor Text;
  double Contrast() const { return ::Contrast(Text, Ground); }
};
inline ShownText TextShownIn(const QImage& image, const QRect& area) {
  std::map<QRgb, int> counts;
  const QRect inside = area.intersected(image.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x) ++counts[image.pixel(x, y)];
  if (counts.empty()) return {};
  const QColor ground(std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                        return a.second < b.second;
                      })->first);
  QColor text = ground;
  for (const auto& [pixel, count] : counts)
    if (Contrast(QColor(pixel), ground) > Contrast(text, ground)) text = QColor(pixel);
  return {ground, text};
}
