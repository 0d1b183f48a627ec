/*
 * Keeps tool bars at stored pixel positions on a strip that grows to fit them. Each Band pairs a
 * bar with its grip's position, and the bar sits kGripWidth to the right of that. Setting a
 * position, or a bar being shown, hidden or resized, refits the height. Pressing a grip drags that
 * bar by updating its stored position.
 */
#include "controls/panels/ControlBar.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "platform/QtColors.h"

namespace {

constexpr int kBottomMargin = 2;

}  // namespace

// When empty, the strip is only its bottom margin high.
TVcControlBar::TVcControlBar(QWidget* parent) : TVcCustomPanel(parent) { setFixedHeight(kBottomMargin); }

TVcControlBar::Band* TVcControlBar::BandOf(const QWidget* bar) {
  for (Band& band : bands_)
    if (band.Bar == bar) return &band;
  return nullptr;
}

void TVcControlBar::AddBand(QWidget* bar, int left, int top) {
  bar->setParent(this);
  bar->installEventFilter(this);
  // The band must be in bands_ before SetBandPosition, which ignores unknown bars.
  bands_.push_back({bar, {}});
  SetBandPosition(bar, left, top);
  bar->show();
}

void TVcControlBar::SetBandPosition(QWidget* bar, int left, int top) {
  Band* band = BandOf(bar);
  if (!band) return;
  // Negative coordinates clamp to 0.
  band->Position = {std::max(0, left), std::max(0, top)};
  bar->move(band->Position.x() + kGripWidth, band->Position.y());
  FitHeight();
  update();
}

QPoint TVcControlBar::BandPosition(const QWidget* bar) const {
  for (const Band& band : bands_)
    if (band.Bar == bar) return band.Position;
  return {-1, -1};
}

QRect TVcControlBar::GripRect(const Band& band) const {
  return {band.Position, QSize(kGripWidth, band.Bar->height())};
}

void TVcControlBar::FitHeight() {
  int bottom = 0;
  for (const Band& band : bands_)
    if (band.Bar && !band.Bar->isHidden()) bottom = std::max(bottom, band.Bar->geometry().bottom() + 1);
  setFixedHeight(bottom + kBottomMargin);
}

bool TVcControlBar::eventFilter(QObject* watched, QEvent* event) {
  if (auto* bar = qobject_cast<QWidget*>(watched); bar && BandOf(bar)) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Show || type == QEvent::Hide || type == QEvent::Resize) {
      FitHeight();
      update();
    }
  }
  return TVcCustomPanel::eventFilter(watched, event);
}

void TVcControlBar::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  for (const Band& band : bands_) {
    if (band.Bar && !band.Bar->isHidden() && event->button() == Qt::LeftButton && GripRect(band).contains(at)) {
      dragged_ = band.Bar;
      // The offset keeps the grabbed point under the pointer.
      dragOffset_ = at - band.Position;
      return;
    }
  }
  TVcCustomPanel::mousePressEvent(event);
}

void TVcControlBar::mouseMoveEvent(QMouseEvent* event) {
  if (!dragged_) return TVcCustomPanel::mouseMoveEvent(event);
  const QPoint at = event->position().toPoint() - dragOffset_;
  // x is capped so the grip stays within the width, and SetBandPosition then clamps both
  // coordinates to 0 or more.
  SetBandPosition(dragged_, std::min(at.x(), width() - kGripWidth), at.y());
}

void TVcControlBar::mouseReleaseEvent(QMouseEvent* event) {
  if (!dragged_) return TVcCustomPanel::mouseReleaseEvent(event);
  dragged_ = nullptr;
}

void TVcControlBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), ToQColor(Color()));
  // Two raised lines make each visible band's grip.
  for (const Band& band : bands_) {
    if (!band.Bar || band.Bar->isHidden()) continue;
    const QRect grip = GripRect(band);
    // Each ridge is a light line with a dark one beside it, at 2 and 5 pixels into the grip and 3
    // pixels short of both ends.
    for (int x : {grip.left() + 2, grip.left() + 5}) {
      painter.setPen(ToQColor(clBtnHighlight));
      painter.drawLine(x, grip.top() + 3, x, grip.bottom() - 3);
      painter.setPen(ToQColor(clBtnShadow));
      painter.drawLine(x + 1, grip.top() + 3, x + 1, grip.bottom() - 3);
    }
  }
}
