#pragma once
#include <QAction>
#include <QImage>
#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>

#include "controls/core/menus/MenuItemLayout.h"
#include "platform/Canvas.h"
#include "platform/core/OwnerDrawState.h"

class PaintedMenuBase;

// Measures and draws the items of one menu: the item painter a menu's
// Style chooses. This base lays out the check-mark column, the image cell
// and the caption, and draws the parts every painter shares; the painters
// of the family change single steps.
class TVcCustomMenuItemPainter : public QObject {
 public:
  explicit TVcCustomMenuItemPainter(QObject* owner = nullptr);
  ~TVcCustomMenuItemPainter() override;

  // The menu it serves, nullptr while none.
  PaintedMenuBase* Menu() const { return menu_; }
  void SetMenu(PaintedMenuBase* menu) { menu_ = menu; }

  // A strip along the left of every popup item, drawn by OnDrawLeftMargin
  // or as a blue gradient.
  int LeftMargin() const { return leftMargin_; }
  void SetLeftMargin(int margin) { leftMargin_ = margin; }
  std::function<void(QObject* sender, Canvas& canvas, const TRect& rect)> OnDrawLeftMargin;

  // The painter's own background colour.
  TColor Color() const { return color_; }

  // The item's size. The canvas carries the menu font.
  virtual MenuItemSize Measure(QAction* item, QWidget* parentMenu, Canvas& canvas);
  // Draws the item in the rectangle. Without an item nothing is drawn and
  // the user is told, once the painting is over.
  virtual void Paint(QAction* item, QWidget* parentMenu, Canvas& canvas, const TRect& rect, TOwnerDrawState state);
  // The border of a popup window, round its items: the raised edge of
  // the desktop's menus.
  virtual void DrawPopupBorder(QWidget& popup, Canvas& canvas);

 protected:
  virtual int CheckMarkHeight() const;
  virtual int CheckMarkWidth() const;
  // Whether disabled text and images get a light copy one pixel down right.
  virtual bool UseHighlightForDisabled() const;
  virtual TColor GrayColor() const;
  // Disabled captions: the grey text colour, a light grey on the highlight.
  TColor DisabledTextColor() const;
  virtual int ImageHeight() const;
  virtual int ImageWidth() const;
  virtual int TextMargin() const;
  virtual void UpdateFieldsFromMenu();
  virtual void DrawCheckedImageFrame(const TRect& rect);
  virtual void PrepareItem(const TRect* drawRect);
  virtual void DrawItemBackground(const TRect& rect);
  virtual void DrawCheckMarkBackground(const TRect& rect);
  virtual void DrawImageBackground(const TRect& rect);
  virtual void DrawTextBackground(const TRect& rect);
  virtual void DrawSelectedFrame(const TRect& rect);
  virtual void DrawDisabledBitmap(int x, int y, const QImage& bitmap);
  virtual void DrawItemBitmap(int x, int y, const QImage& bitmap);
  virtual void DrawDisabledImage(int x, int y);
  virtual void DrawEnabledImage(int x, int y);
  virtual void DrawCheckMark(const TRect& rect);
  virtual void DrawCheckedImageBack(const TRect& rect);
  virtual void DrawNotCheckedImageBack(const TRect& rect);
  virtual void DrawSeparator(const TRect& rect);
  virtual void DrawItemText(TRect rect, const QString& text, unsigned flags);
  virtual void DrawLeftMargin(const TRect& rect);
  // The popup item's columns.
  virtual PopupItemParts ItemParts(const TRect& rect) const;

  // The item being measured or drawn.
  QAction* Item() const { return item_; }
  QWidget* ParentMenu() const { return parentMenu_; }
  TOwnerDrawState State() const { return state_; }
  Canvas& ItemCanvas() const { return *canvas_; }
  bool IsPopupItem() const;
  bool IsSeparator() const;
  bool IsSelected() const { return (state_ & odSelected) != 0; }
  bool IsHot() const { return (state_ & odHotLight) != 0; }
  bool IsDisabled() const { return (state_ & (odDisabled | odGrayed)) != 0; }
  bool IsChecked() const { return (state_ & odChecked) != 0; }
  bool IsRightToLeft() const;
  bool ShowCheckMarks() const;
  PopupItemMetrics Metrics() const;
  // The image cell's width, at least a check mark's while any item of the
  // popup is checked: a check drawn in the cell never covers the caption.
  int ImageWidthHoldingCheckMarks() const;
  // Where a shortcut ends: before the column the submenu arrows take, which
  // every popup item's width holds, so it stays clear of the popup's edge.
  TRect ShortCutRect(TRect text) const;
  // Where an image of the size goes in the image cell.
  TPoint ImageOrigin(const TRect& imageRect, int width, int height) const;

  TVcImageMargin imageMargin_;
  TVcMenuImageSize imageSize_;
  int imageIndex_ = -1;
  QImage itemBitmap_;
  int glyphCount_ = 1;

 private:
  void DrawItemImage(const PopupItemParts& parts);
  // The shared text width of the item's popup, measured once per popup.
  int PopupTextWidthOf(QWidget* popup);

  PaintedMenuBase* menu_ = nullptr;
  TColor color_ = clBtnFace;
  int leftMargin_ = 0;
  QAction* item_ = nullptr;
  QWidget* parentMenu_ = nullptr;
  TOwnerDrawState state_ = 0;
  Canvas* canvas_ = nullptr;
};

// The caption an item is drawn with: "-" for a separator.
QString ItemCaption(const QAction* item);
// The shortcut text drawn beside the caption; empty without a shortcut.
QString ShortCutText(const QAction* item);
