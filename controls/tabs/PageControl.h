#pragma once
#include <QPointer>

#include <functional>

#include "controls/core/tabs/TabRows.h"
#include "controls/extension/ExControls.h"
#include "controls/tabs/TabPainters.h"
#include "platform/ImageList.h"

// Whose hint shows over a page control: its own, the page's under the
// pointer, or one when the other has none.
enum TVcHintSource { hsDefault, hsForceMain, hsForceChildren, hsPreferMain, hsPreferChildren };

using TTabChangingEvent = std::function<void(QObject* sender, bool& allowChange)>;

class PageTabBar;

// Pages with tabs in rows that wrap (the selected row next to the pages),
// drawn by an exchangeable tab painter. A disabled page's tab cannot be
// chosen; Ctrl+Tab moves through the pages whose tabs show.
class TVcPageControl : public TVcExPageControl {
 public:
  explicit TVcPageControl(QWidget* parent = nullptr);
  ~TVcPageControl() override;

  QWidget* ActivePage() const { return currentWidget(); }
  void SetActivePage(QWidget* page) { setCurrentWidget(page); }
  int ActivePageIndex() const { return currentIndex(); }
  void SetActivePageIndex(int index) { setCurrentIndex(index); }

  // Tabs wrap into rows; otherwise they stay in one.
  bool MultiLine() const { return multiLine_; }
  void SetMultiLine(bool multiLine);
  ImageList* Images() const { return images_.Images(); }
  void SetImages(ImageList* images);
  int PageImageIndex(int index) const;
  void SetPageImageIndex(int index, int imageIndex);
  // A page's own wish to show its tab; HideAllTabs hides it regardless.
  bool PageTabVisible(int index) const;
  void SetPageTabVisible(int index, bool visible);
  bool TabShown(int index) const;

  // Space between the page frame and the page.
  int ClientBorderWidth() const { return clientBorderWidth_; }
  void SetClientBorderWidth(int width);
  bool HideAllTabs() const { return hideAllTabs_; }
  void SetHideAllTabs(bool hide);
  // Ctrl+Tab from anywhere in the window moves to the next page, round
  // from the last to the first.
  bool HandleGlobalTab() const { return handleGlobalTab_; }
  void SetHandleGlobalTab(bool handle);
  TVcHintSource HintSource() const { return hintSource_; }
  void SetHintSource(TVcHintSource source) { hintSource_ = source; }
  // A right click on a tab chooses it too.
  bool RightClickSelect() const { return rightClickSelect_; }
  void SetRightClickSelect(bool select) { rightClickSelect_ = select; }
  // Draws the tabs; without one they have the platform's look.
  TVcTabControlPainter* TabPainter() const { return tabPainter_; }
  void SetTabPainter(TVcTabControlPainter* painter);

  // The tab rows as they stand, in tab-bar coordinates.
  const TabRows& Rows() const;
  QWidget* TabBarWidget() const;
  int TabBarHeight() const;

  // Asked before the user changes the page; OnChange follows the change.
  TTabChangingEvent OnChanging;
  TNotifyEvent OnChange;

  void Loaded() override;

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void tabInserted(int index) override;

 private:
  friend class PageTabBar;
  // The user chooses a page: asked first, told after.
  bool SelectPage(int page);
  // The next enabled page with a shown tab from the current one, round
  // past the ends; -1 when there is none but the current one.
  int NextSelectablePage(bool forward) const;
  void ApplyTabVisibility();
  void Relayout();
  bool ShowPageHint(QHelpEvent* help);
  void DrawTab(Canvas& canvas, int page, const TRect& rect, bool active);

  PageTabBar* bar_ = nullptr;
  bool multiLine_ = false;
  ImageListLink images_;
  int clientBorderWidth_ = 4;
  bool hideAllTabs_ = false;
  bool handleGlobalTab_ = false;
  TVcHintSource hintSource_ = hsDefault;
  bool rightClickSelect_ = false;
  QPointer<TVcTabControlPainter> tabPainter_;
};
