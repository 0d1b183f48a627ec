/*
 * Builds a page control on Qt's tab widget, with the tab bar replaced by PageTabBar. PageTabBar
 * lays out rows of tabs through LayOutTabRows, hit-tests them with PageAt, and draws each tab
 * through the control's DrawTab. A shared proxy style places the bar, the frame and the page from
 * TabBarHeight and ClientBorderWidth, and draws the raised frame. Each page's image index and tab
 * visibility are stored as dynamic properties on its widget. Changes to what the tabs measure call
 * Relayout, and every page change goes through SelectPage, which asks OnChanging first.
 */
#include "controls/tabs/PageControl.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QToolTip>

#include <vector>

#include "controls/utilities/CaptionText.h"
#include "platform/Edges.h"
#include "platform/KeyRouter.h"
#include "platform/QtGeometry.h"
#include "platform/TabOrder.h"

namespace {

// A page without these properties has no image and a shown tab.
constexpr const char* kImageIndexProperty = "vexorImageIndex";
constexpr const char* kTabVisibleProperty = "vexorTabVisible";
// Room round a tab's caption and image.
constexpr int kTabPadding = 6;
constexpr int kImageGap = 4;
constexpr int kRowPadding = 7;

QString HintOf(const QWidget* page) {
  // A Control's Hint is used; any other widget gives its tool tip.
  if (const auto* control = dynamic_cast<const Control*>(page)) return control->Hint();
  return page->toolTip();
}

// The page control's parts: the tab rows at the top, the page frame below
// them, and the page inside the frame by ClientBorderWidth.
class PageControlStyle : public QProxyStyle {
 public:
  // All page controls share one style. It is created on first use and parented to the application
  // object, and the QPointer makes a new one if that one was deleted.
  static PageControlStyle* Instance() {
    static QPointer<PageControlStyle> instance;
    if (!instance) {
      instance = new PageControlStyle;
      instance->setParent(qApp);
    }
    return instance;
  }

  QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override {
    const auto* control = dynamic_cast<const TVcPageControl*>(widget);
    // Widgets that are not page controls get the base style's rectangles unchanged.
    if (!control) return QProxyStyle::subElementRect(element, option, widget);
    const int bar = control->TabBarHeight();
    // With a 24-pixel bar in a 200-pixel-high control, the pane starts at y 24 and is 176 high.
    const QRect pane(0, bar, control->width(), control->height() - bar);
    switch (element) {
      case SE_TabWidgetTabBar:
        return QRect(0, 0, control->width(), bar);
      case SE_TabWidgetTabPane:
        return pane;
      case SE_TabWidgetTabContents: {
        const int border = control->ClientBorderWidth();
        // A border of 2 insets the page by 2 pixels on every side of the pane.
        return pane.adjusted(border, border, -border, -border);
      }
      default:
        return QProxyStyle::subElementRect(element, option, widget);
    }
  }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    const auto* control = dynamic_cast<const TVcPageControl*>(widget);
    if (!control || element != PE_FrameTabWidget) {
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      return;
    }
    Canvas canvas(*painter);
    TRect pane = ToTRect(option->rect);
    DrawEdge(canvas, pane, EDGE_RAISED, BF_RECT);
    // The selected tab runs on into its page.
    for (const PlacedTab& tab : control->Rows().Tabs) {
      if (tab.Page != control->currentIndex()) continue;
      // Over the frame's top edge under the selected tab, a 2-pixel strip of button face is
      // filled, from one pixel inside the tab's left edge to two inside its right. No line then
      // separates the tab from its page.
      canvas.FillRect(Rect(tab.Rect.Left + 1, option->rect.top(), tab.Rect.Right - 2, option->rect.top() + 2),
                      clBtnFace);
    }
  }

 private:
  PageControlStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
};

}  // namespace

// The tab bar of a page control: its own rows, hit test, keys and
// drawing; Qt's tab bar only keeps the tabs' texts.
class PageTabBar : public QTabBar {
 public:
  // Qt's scroll buttons, expanding tabs, base line and eliding are turned off, so Qt adds nothing
  // beside the custom rows.
  explicit PageTabBar(TVcPageControl& control) : control_(control) {
    setUsesScrollButtons(false);
    setExpanding(false);
    setDrawBase(false);
    setElideMode(Qt::ElideNone);
    // Rows also notices the new current page, but Invalidate adds the geometry update and the
    // repaint.
    connect(this, &QTabBar::currentChanged, this, [this] { Invalidate(); });
  }

  const TabRows& Rows() const {
    const int width = control_.width();
    // The rows are cached and laid out again when they are marked dirty, when the control's width
    // changes, or when the current page changes. The members are mutable so const callers can
    // refresh them.
    if (dirty_ || width != laidOutWidth_ || currentIndex() != laidOutCurrent_) {
      std::vector<TabToPlace> tabs;
      // Tabs that are not shown are still passed, together with their shown flag.
      for (int page = 0; page < count(); ++page) tabs.push_back({TabWidth(page), control_.TabShown(page)});
      rows_ = LayOutTabRows(tabs, currentIndex(), width, RowHeight(), control_.MultiLine());
      laidOutWidth_ = width;
      laidOutCurrent_ = currentIndex();
      dirty_ = false;
    }
    return rows_;
  }

  void Invalidate() {
    dirty_ = true;
    updateGeometry();
    update();
  }

  QSize sizeHint() const override { return QSize(control_.width(), Rows().Height); }
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void tabLayoutChange() override { Invalidate(); }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    Canvas canvas(painter);
    canvas.FillRect(Rect(0, 0, width(), height()), control_.Color());
    const TabRows& rows = Rows();
    const PlacedTab* selected = nullptr;
    // The selected tab is held back and drawn last, over the others.
    for (const PlacedTab& tab : rows.Tabs) {
      if (tab.Page == currentIndex()) {
        selected = &tab;
        continue;
      }
      control_.DrawTab(canvas, tab.Page, tab.Rect, false);
    }
    if (selected) control_.DrawTab(canvas, selected->Page, selected->Rect, true);
  }

  void mousePressEvent(QMouseEvent* event) override {
    const QPoint at = event->position().toPoint();
    // PageAt gives a negative value outside every tab.
    const int page = PageAt(Rows(), currentIndex(), ToTPoint(at));
    if (page < 0) return;
    const bool left = event->button() == Qt::LeftButton;
    const bool right = event->button() == Qt::RightButton && control_.RightClickSelect();
    // A disabled page's tab takes no click, left or right.
    if (!control_.widget(page)->isEnabled()) return;
    // Other buttons do nothing. SelectPage can still refuse the change through OnChanging.
    if (left || right) control_.SelectPage(page);
  }
  // Move, release and wheel are swallowed, so QTabBar's own handling of them never changes the
  // page.
  void mouseMoveEvent(QMouseEvent*) override {}
  void mouseReleaseEvent(QMouseEvent*) override {}
  void wheelEvent(QWheelEvent*) override {}

  void keyPressEvent(QKeyEvent* event) override {
    const bool forward = event->key() == Qt::Key_Right;
    if ((event->key() == Qt::Key_Left || forward) && event->modifiers() == Qt::NoModifier) {
      // Left or Right with no modifier goes to the nearest shown, enabled page in that direction,
      // without wrapping. At either end nothing changes, and the key is still consumed.
      for (int page = currentIndex() + (forward ? 1 : -1); page >= 0 && page < count(); page += forward ? 1 : -1) {
        if (control_.TabShown(page) && control_.widget(page)->isEnabled()) {
          control_.SelectPage(page);
          break;
        }
      }
      return;
    }
    // Other keys go to QTabBar.
    QTabBar::keyPressEvent(event);
  }

 private:
  int TabWidth(int page) const {
    const ImageList* images = control_.Images();
    const int imageIndex = control_.PageImageIndex(page);
    const bool hasImage = images && imageIndex >= 0 && imageIndex < images->Count();
    // A 40-pixel caption with a valid 16-pixel image gives 40 + 2 * 6 + 16 + 4 = 72.
    return fontMetrics().horizontalAdvance(StripHotkey(tabText(page))) + 2 * kTabPadding +
           (hasImage ? images->Width() + kImageGap : 0);
  }
  int RowHeight() const {
    const ImageList* images = control_.Images();
    // The row height is the taller of the font and the images, plus 7.
    return std::max(fontMetrics().height(), images ? images->Height() : 0) + kRowPadding;
  }

  TVcPageControl& control_;
  mutable TabRows rows_;
  mutable bool dirty_ = true;
  mutable int laidOutWidth_ = -1;
  mutable int laidOutCurrent_ = -1;
};

TVcPageControl::TVcPageControl(QWidget* parent)
    : TVcExPageControl(parent), bar_(new PageTabBar(*this)), images_([this] { Relayout(); }) {
  setTabBar(bar_);
  setStyle(PageControlStyle::Instance());
  SetHintColor(clInfoBk);
}

TVcPageControl::~TVcPageControl() {
  // The application-wide filter is removed only if it was installed.
  if (handleGlobalTab_) qApp->removeEventFilter(this);
}

const TabRows& TVcPageControl::Rows() const { return bar_->Rows(); }
QWidget* TVcPageControl::TabBarWidget() const { return bar_; }
int TVcPageControl::TabBarHeight() const { return bar_->Rows().Height; }

void TVcPageControl::Relayout() {
  bar_->Invalidate();
  // How a tab widget learns to lay out its bar and pages again.
  QEvent changed(QEvent::StyleChange);
  // A StyleChange makes the tab widget lay out its bar and pages again from the style's
  // rectangles.
  QCoreApplication::sendEvent(this, &changed);
  update();
}

void TVcPageControl::SetMultiLine(bool multiLine) {
  multiLine_ = multiLine;
  Relayout();
}

void TVcPageControl::SetImages(ImageList* images) {
  // Relayout runs only when SetImages reports true.
  if (images_.SetImages(images)) Relayout();
}

int TVcPageControl::PageImageIndex(int index) const {
  const QVariant value = widget(index)->property(kImageIndexProperty);
  // A page with no property has no image.
  return value.isValid() ? value.toInt() : -1;
}

void TVcPageControl::SetPageImageIndex(int index, int imageIndex) {
  widget(index)->setProperty(kImageIndexProperty, imageIndex);
  Relayout();
}

bool TVcPageControl::PageTabVisible(int index) const {
  const QVariant value = widget(index)->property(kTabVisibleProperty);
  // A page with no property shows its tab.
  return !value.isValid() || value.toBool();
}

void TVcPageControl::SetPageTabVisible(int index, bool visible) {
  widget(index)->setProperty(kTabVisibleProperty, visible);
  Relayout();
}

// HideAllTabs overrides each page's own setting.
bool TVcPageControl::TabShown(int index) const { return PageTabVisible(index) && !hideAllTabs_; }

void TVcPageControl::SetClientBorderWidth(int width) {
  clientBorderWidth_ = width;
  Relayout();
}

void TVcPageControl::SetHideAllTabs(bool hide) {
  hideAllTabs_ = hide;
  ApplyTabVisibility();
}

void TVcPageControl::ApplyTabVisibility() {
  // While loading, nothing is done; Loaded applies it once loading ends.
  if (IsLoading()) return;
  // The active page stays active even without a tab; hidden, its tab is
  // no place for Tab to stop.
  if (hideAllTabs_ && currentWidget()) ::SetTabStop(currentWidget(), false);
  Relayout();
}

void TVcPageControl::Loaded() {
  TVcExPageControl::Loaded();
  ApplyTabVisibility();
}

void TVcPageControl::SetHandleGlobalTab(bool handle) {
  if (handle == handleGlobalTab_) return;
  handleGlobalTab_ = handle;
  if (handle) {
    // An application-wide filter sees key presses on every widget. The destructor removes it if it
    // is still installed.
    qApp->installEventFilter(this);
  } else {
    qApp->removeEventFilter(this);
  }
}

void TVcPageControl::SetTabPainter(TVcTabControlPainter* painter) {
  if (painter == tabPainter_) return;
  // The old painter is unregistered before the new one registers, so at most one painter holds
  // this control.
  if (tabPainter_) tabPainter_->UnregisterControl(this);
  tabPainter_ = painter;
  if (painter) painter->RegisterControl(this);
  bar_->update();
}

void TVcPageControl::tabInserted(int index) {
  TVcExPageControl::tabInserted(index);
  bar_->Invalidate();
}

bool TVcPageControl::SelectPage(int page) {
  // Choosing the current page returns true without firing either event.
  if (page == currentIndex()) return true;
  bool allow = true;
  // OnChanging can set allow to false to veto the change; OnChange fires only after the page has
  // actually changed.
  if (OnChanging) OnChanging(this, allow);
  if (!allow) return false;
  setCurrentIndex(page);
  if (OnChange) OnChange(this);
  return true;
}

int TVcPageControl::NextSelectablePage(bool forward) const {
  const int pages = count();
  const int start = currentIndex();
  for (int step = 1; step <= pages; ++step) {
    // The double modulo keeps the result in range when stepping backwards: with 4 pages, from page
    // 0 one step back gives (-1 % 4 + 4) % 4 = 3.
    const int page = ((start + (forward ? step : -step)) % pages + pages) % pages;
    // Coming back to the start means no other page can be chosen. With zero pages, the loop never
    // runs.
    if (page == start) return -1;
    if (TabShown(page) && widget(page)->isEnabled()) return page;
  }
  return -1;
}

namespace {

bool IsCtrlTab(const QKeyEvent& key) {
  return (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) && (key.modifiers() & Qt::ControlModifier);
}

bool Backwards(const QKeyEvent& key) { return key.key() == Qt::Key_Backtab || (key.modifiers() & Qt::ShiftModifier); }

}  // namespace

bool TVcPageControl::eventFilter(QObject* watched, QEvent* event) {
  if (handleGlobalTab_ && event->type() == QEvent::KeyPress && isVisible()) {
    auto* receiver = qobject_cast<QWidget*>(watched);
    const auto& key = *static_cast<QKeyEvent*>(event);
    // The filter acts only on Ctrl+Tab sent to the focus widget of this control's window. It
    // consumes the key even when there is no other page to go to.
    if (receiver && receiver->window() == window() && IsCtrlTab(key) && receiver == QApplication::focusWidget()) {
      const int next = NextSelectablePage(!Backwards(key));
      if (next >= 0) SelectPage(next);
      return true;
    }
  }
  return TVcExPageControl::eventFilter(watched, event);
}

void TVcPageControl::keyPressEvent(QKeyEvent* event) {
  // Inside the control Ctrl+Tab steps round the pages as HandleGlobalTab
  // does from anywhere in the window.
  if (IsCtrlTab(*event)) {
    const int next = NextSelectablePage(!Backwards(*event));
    if (next >= 0) SelectPage(next);
    return;
  }
  TVcExPageControl::keyPressEvent(event);
}

bool TVcPageControl::event(QEvent* e) {
  // With hsDefault, tool tips are left to the base class.
  if (e->type() == QEvent::ToolTip && hintSource_ != hsDefault) return ShowPageHint(static_cast<QHelpEvent*>(e));
  return TVcExPageControl::event(e);
}

bool TVcPageControl::ShowPageHint(QHelpEvent* help) {
  const QPoint inBar = bar_->mapFrom(this, help->pos());
  // The position is hit-tested in the bar's coordinates; a negative page means no tab is under it.
  const int page = PageAt(Rows(), currentIndex(), ToTPoint(inBar));
  const QString own = Hint();
  const QString pageHint = page >= 0 ? HintOf(widget(page)) : QString();
  bool fromPage = false;
  // hsForceChildren uses the page hint even when it is empty. hsPreferMain uses it only when the
  // control's own hint is empty, and hsPreferChildren uses it whenever it has text. Any other
  // source uses the control's own hint.
  switch (hintSource_) {
    case hsForceChildren:
      fromPage = true;
      break;
    case hsPreferMain:
      fromPage = own.isEmpty();
      break;
    case hsPreferChildren:
      fromPage = !pageHint.isEmpty();
      break;
    default:
      break;
  }
  const QString text = fromPage ? pageHint : own;
  // The event is still consumed, and any tip already showing is hidden.
  if (!ShowHint() || text.isEmpty()) {
    QToolTip::hideText();
    return true;
  }
  QRect area = rect();
  if (fromPage) {
    for (const PlacedTab& tab : Rows().Tabs) {
      // The tip's area is the tab, mapped into the control, so the tip hides once the pointer
      // leaves the tab.
      if (tab.Page == page) area = QRect(bar_->mapTo(this, ToQRect(tab.Rect).topLeft()), ToQRect(tab.Rect).size());
    }
  }
  QToolTip::showText(help->globalPos(), text, this, area);
  return true;
}

void TVcPageControl::DrawTab(Canvas& canvas, int page, const TRect& rect, bool active) {
  const bool enabled = widget(page)->isEnabled();
  const QString caption = tabText(page);
  // A tab painter, when set, does all the drawing of the tab.
  if (tabPainter_) {
    tabPainter_->DrawTab(*this, canvas, Images(), PageImageIndex(page), caption, rect, active, enabled);
    return;
  }
  // The platform's tab: raised on the button face, its top corners cut.
  canvas.FillRect(rect, clBtnFace);
  // Highlight runs along the left and top, the corner pixel sits at the cut, and shadow and dark
  // shadow run down the right side.
  canvas.FillRect(Rect(rect.Left, rect.Top + 2, rect.Left + 1, rect.Bottom), clBtnHighlight);
  canvas.FillRect(Rect(rect.Left + 2, rect.Top, rect.Right - 2, rect.Top + 1), clBtnHighlight);
  canvas.SetPixel(rect.Left + 1, rect.Top + 1, clBtnHighlight);
  canvas.FillRect(Rect(rect.Right - 2, rect.Top + 1, rect.Right - 1, rect.Bottom), clBtnShadow);
  canvas.FillRect(Rect(rect.Right - 1, rect.Top + 2, rect.Right, rect.Bottom), cl3DDkShadow);
  TRect text = rect;
  const int imageIndex = PageImageIndex(page);
  const ImageList* images = Images();
  if (images && imageIndex >= 0 && imageIndex < images->Count()) {
    images->Draw(canvas, rect.Left + kTabPadding, rect.Top + (rect.Height() - images->Height()) / 2, imageIndex,
                 enabled);
    // The caption's rectangle begins after the image width and the gap, and the caption is centred
    // in what remains.
    text.Left += images->Width() + kImageGap;
  }
  canvas.Font = TFont(font(), enabled ? clBtnText : clGrayText);
  canvas.Brush.Style = bsClear;
  canvas.DrawText(caption, text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  // A focus rectangle, inset 3 pixels, is drawn only on the active tab, only while the bar has
  // focus and focus rectangles are visible.
  if (active && bar_->hasFocus() && FocusRectsVisible(this)) canvas.DrawFocusRect(InflateRect(rect, -3, -3));
}
