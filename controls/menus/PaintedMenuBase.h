#pragma once
#include <QAction>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

#include "controls/menus/MenuItemPainter.h"
#include "platform/ImageList.h"
#include "platform/ScreenCursor.h"
#include "platform/core/Alignment.h"

// Which item painter a menu uses.
enum TVcMenuStyle { msStandard, msOwnerDraw, msBtnLowered, msBtnRaised, msOffice, msXP, msItemPainter };
using TVcVerticalAlignment = TVerticalAlignment;

using TItemImageEvent = std::function<void(QObject* sender, QAction* item, TOwnerDrawState state, int& imageIndex)>;
using TItemParamsEvent = std::function<void(QObject* sender, QAction* item, TOwnerDrawState state, TFont& font,
                                            TColor& color, QImage& graphic, int& numGlyphs)>;
using TMeasureMenuItemEvent = std::function<void(QObject* sender, QAction* item, int& width, int& height)>;
using TDrawMenuItemEvent =
    std::function<void(QObject* sender, QAction* item, Canvas& canvas, const TRect& rect, TOwnerDrawState state)>;

// What the main menu and the popup menus share: the settings their items
// are measured and drawn with, the item painter chosen by Style, and the
// hint, cursor and help of the highlighted item.
class PaintedMenuBase {
 public:
  PaintedMenuBase(const PaintedMenuBase&) = delete;
  PaintedMenuBase& operator=(const PaintedMenuBase&) = delete;
  virtual ~PaintedMenuBase();

  QWidget& MenuWidget() { return widget_; }
  virtual bool IsMainMenu() const = 0;

  // A change makes a new painter of the style (msOwnerDraw: the menu's
  // events; msBtnLowered, msBtnRaised: framed buttons; msOffice, msXP;
  // anything else the standard painter) and measures every item again;
  // msItemPainter keeps an assigned ItemPainter.
  TVcMenuStyle Style() const { return style_; }
  void SetStyle(TVcMenuStyle style);
  // An outside painter; assigning one sets Style to msItemPainter.
  // Clearing it on a main menu goes back to msStandard; a popup menu then
  // uses its own painter again.
  TVcCustomMenuItemPainter* ItemPainter() const { return assignedPainter_; }
  void SetItemPainter(TVcCustomMenuItemPainter* painter);
  // The painter that measures and draws the items now.
  TVcCustomMenuItemPainter* ActivePainter() const;

  // The cursor over the menu while an item is highlighted; crDefault
  // leaves it alone.
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor cursor) { cursor_ = cursor; }

  ImageList* Images() const { return images_.Images(); }
  void SetImages(ImageList* images);
  ImageList* DisabledImages() const { return disabledImages_.Images(); }
  void SetDisabledImages(ImageList* images);
  ImageList* HotImages() const { return hotImages_.Images(); }
  void SetHotImages(ImageList* images);

  TVcImageMargin ImageMargin() const { return imageMargin_; }
  void SetImageMargin(const TVcImageMargin& margin);
  TVcMenuImageSize ImageSize() const { return imageSize_; }
  void SetImageSize(const TVcMenuImageSize& size);
  bool ShowCheckMarks() const { return showCheckMarks_; }
  void SetShowCheckMarks(bool show);
  int TextMargin() const { return textMargin_; }
  void SetTextMargin(int margin);
  TVcVerticalAlignment TextVAlignment() const { return textVAlignment_; }
  void SetTextVAlignment(TVcVerticalAlignment alignment);
  // Leading, trailing and doubled separators are left out.
  bool AutoLineReduction() const { return autoLineReduction_; }
  void SetAutoLineReduction(bool reduce);

  TItemImageEvent OnGetImageIndex;
  TItemImageEvent OnGetDisabledImageIndex;
  TItemImageEvent OnGetHotImageIndex;
  TItemParamsEvent OnGetItemParams;
  TMeasureMenuItemEvent OnMeasureItem;
  TDrawMenuItemEvent OnDrawItem;

  // Whether the painter measures and draws the items; otherwise the
  // platform's look does.
  virtual bool IsOwnerDraw() const = 0;

  // Measures every item again and repaints.
  void RefreshMenu();

  // For the menu's windows: measuring and drawing one item with the
  // painter, on a canvas with the menu font (bold for the default item),
  // menu colours, or highlight colours for a selected item.
  MenuItemSize MeasureItem(QAction* item, QWidget* parentMenu);
  void DrawItem(QAction* item, QWidget* parentMenu, QPainter& painter, const TRect& rect, TOwnerDrawState state);
  // The ground of the menu's windows round the items, and a popup's border.
  void DrawMenuBackground(QPainter& painter, const TRect& rect);
  void DrawPopupBorder(QWidget& popup, QPainter& painter);
  // An item of the window became highlighted (nullptr: none any more).
  void ItemSelected(QWidget& window, QAction* item);
  // F1 over the highlighted item.
  void ItemHelpRequested(QAction* item);
  // An item of one of the menu's windows came, went or changed.
  virtual void ItemsChanged() {}

 protected:
  explicit PaintedMenuBase(QWidget& widget);

  // The menu's windows, each of which measures again when told.
  virtual void ForEachMenuWindow(const std::function<void(QWidget*)>& visit) = 0;
  // Copies every setting of another menu (popup assignment).
  void AssignSettings(const PaintedMenuBase& source);

 private:
  QWidget& widget_;
  TVcMenuStyle style_ = msStandard;
  std::unique_ptr<TVcCustomMenuItemPainter> ownPainter_;
  QPointer<TVcCustomMenuItemPainter> assignedPainter_;
  TCursor cursor_ = crDefault;
  ImageListLink images_;
  ImageListLink disabledImages_;
  ImageListLink hotImages_;
  TVcImageMargin imageMargin_;
  TVcMenuImageSize imageSize_;
  bool showCheckMarks_ = false;
  int textMargin_ = 0;
  TVcVerticalAlignment textVAlignment_ = vaMiddle;
  bool autoLineReduction_ = true;
};

// The column the platform adds right of every painted popup item (left in
// right-to-left menus), where it draws the arrow of a submenu item.
int SubmenuArrowWidth();
void DrawSubmenuArrow(Canvas& canvas, const TRect& item, TColor color, bool rightToLeft);

// The menu whose settings the menu window (a menu bar or popup of a
// painted menu) follows; nullptr for any other widget.
PaintedMenuBase* PaintedMenuOf(const QWidget* menuWindow);
