#pragma once
#include <QPoint>
#include <QPointer>
#include <QRect>

#include <vector>

#include "controls/extension/ExControls.h"

// A band that holds tool bars at pixel positions of their own: each keeps
// the Left and Top it was given (or was dragged to by its grip), so stored
// positions come back exactly. A tool bar sits right of its grip; the band
// is as high as its lowest visible tool bar reaches.
class TVcControlBar : public TVcCustomPanel {
 public:
  // The strip at a band's left edge that drags it.
  static constexpr int kGripWidth = 9;

  explicit TVcControlBar(QWidget* parent = nullptr);

  // Puts the bar on the band with its grip at (left, top).
  void AddBand(QWidget* bar, int left, int top);
  void SetBandPosition(QWidget* bar, int left, int top);
  // The grip's position; (-1, -1) for a bar not on the band.
  QPoint BandPosition(const QWidget* bar) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  struct Band {
    QPointer<QWidget> Bar;
    QPoint Position;
  };
  Band* BandOf(const QWidget* bar);
  QRect GripRect(const Band& band) const;
  // The band's height follows its visible tool bars.
  void FitHeight();

  std::vector<Band> bands_;
  QPointer<QWidget> dragged_;
  QPoint dragOffset_;
};
