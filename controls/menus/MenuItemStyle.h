#pragma once
#include <QProxyStyle>

// The style of every painted menu's windows: while the menu draws its
// items itself, the items are measured and drawn by the menu's item
// painter, without margins round them, on the menu colour, inside the
// popup border the painter draws; otherwise everything is the plain style.
class MenuItemStyle : public QProxyStyle {
 public:
  // One style serves all painted menus; it belongs to the application.
  static MenuItemStyle* Instance();

  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                         const QWidget* widget) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

 private:
  MenuItemStyle();
};
