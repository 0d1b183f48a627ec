/*
 * Lays out and paints the status bar's panels. Each panel's left edge is the sum of the earlier
 * panels' widths, each followed by a 2-pixel gap, and the last panel takes whatever width of the
 * bar remains. Painting fills the bar with Color, then draws each panel as a sunken edge with its
 * text inside. A text change repaints only that panel's rectangle.
 */
#include "controls/panels/StatusPanels.h"

#include <QPainter>

#include <algorithm>

#include "platform/QtColors.h"

namespace {

constexpr int kPanelGap = 2;
constexpr int kTextIndent = 3;

Qt::Alignment QtHorizontal(TAlignment alignment) {
  switch (alignment) {
    case taCenter: return Qt::AlignHCenter;
    case taRightJustify: return Qt::AlignRight;
    default: return Qt::AlignLeft;
  }
}

}  // namespace

TVcStatusPanels::TVcStatusPanels(QWidget* parent) : TVcCustomPanel(parent) {
  // The height is set once here: the font's line height plus 8 pixels.
  setFixedHeight(fontMetrics().height() + 8);
}

void TVcStatusPanels::AddPanel(int width, TAlignment alignment) {
  panels_.push_back({width, alignment, {}});
  update();
}

void TVcStatusPanels::SetPanelText(int index, const QString& text) {
  // at() throws std::out_of_range for an index outside the panels before anything changes.
  Panel& panel = panels_.at(static_cast<std::size_t>(index));
  // The same text again causes no repaint.
  if (panel.Text == text) return;
  panel.Text = text;
  update(PanelRect(index));
}

QRect TVcStatusPanels::PanelRect(int index) const {
  int left = 0;
  // Widths 100 and 60 give panel 2 a left edge of 100 + 2 + 60 + 2 = 164.
  for (int i = 0; i < index; ++i) left += panels_[static_cast<std::size_t>(i)].Width + kPanelGap;
  const bool last = index == PanelCount() - 1;
  // The last panel's own Width is not used; it stretches to the bar's right edge, and is clamped
  // at 0 when earlier panels already overrun the bar.
  const int width = last ? std::max(0, this->width() - left) : panels_.at(static_cast<std::size_t>(index)).Width;
  // The panel starts 2 pixels below the top and reaches the bar's bottom edge.
  return {left, kPanelGap, width, height() - kPanelGap};
}

void TVcStatusPanels::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), ToQColor(Color()));
  painter.setFont(font());
  for (int i = 0; i < PanelCount(); ++i) {
    const QRect r = PanelRect(i);
    // A sunken edge: shadow above and left, highlight below and right.
    painter.setPen(ToQColor(clBtnShadow));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(ToQColor(clBtnHighlight));
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    painter.setPen(ToQColor(clWindowText));
    const Panel& panel = panels_[static_cast<std::size_t>(i)];
    // The text is inset 3 pixels on each side and centred vertically.
    painter.drawText(r.adjusted(kTextIndent, 0, -kTextIndent, 0), QtHorizontal(panel.Alignment) | Qt::AlignVCenter,
                     panel.Text);
  }
}
