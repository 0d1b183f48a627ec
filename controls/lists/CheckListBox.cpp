#include "controls/lists/CheckListBox.h"

#include <QItemSelectionModel>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace {

// The check box area the list repaints while it scrolls sideways near its
// left edge.
constexpr int kCheckArea = 20;

}  // namespace

// Check boxes toggle through the delegate, and only for the user's clicks
// and keys. Items of a text source are measured as they are painted; every
// item is as wide as the widest known, so no text is cut short.
class TVcCheckListBox::ItemDelegate : public QStyledItemDelegate {
 public:
  explicit ItemDelegate(TVcCheckListBox& list) : QStyledItemDelegate(&list), list_(list) {}

  bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
    const QVariant before = index.data(Qt::CheckStateRole);
    const bool handled = QStyledItemDelegate::editorEvent(event, model, option, index);
    if (handled && index.data(Qt::CheckStateRole) != before) {
      // The toggled item becomes the current one, also for a click on its
      // box (which Qt leaves alone), so that OnClickCheck finds it there.
      if (list_.currentIndex() != index) list_.setCurrentIndex(index);
      if (list_.OnClickCheck) list_.OnClickCheck(&list_);
    }
    return handled;
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyledItemDelegate::paint(painter, option, index);
    if (list_.items_->HasSource() && !list_.items_->HasOwnText(index.row()))
      list_.ItemShown(list_.TextWidth(index.data(Qt::DisplayRole).toString()));
  }

  // The item's own text's width made the widest item's.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    const int text = list_.TextWidth(index.data(Qt::DisplayRole).toString());
    return {size.width() + std::max(0, list_.widestItem_ - text), size.height()};
  }

 private:
  TVcCheckListBox& list_;
};

TVcCheckListBox::TVcCheckListBox(QWidget* parent) : TVcExCheckListBox(parent), items_(new TCheckListModel(this)) {
  setModel(items_);
  // A list of a million items is laid out from its first.
  setUniformItemSizes(true);
  setTextElideMode(Qt::ElideNone);
  setItemDelegate(new ItemDelegate(*this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  WatchItems();
  WatchScrolling();
}

// The items go after the list's own part: their removal is no change to
// measure.
TVcCheckListBox::~TVcCheckListBox() { items_->disconnect(this); }

void TVcCheckListBox::WatchItems() {
  connect(items_, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
    for (int row = first; row <= last; ++row) {
      const QString* own = items_->OwnText(row);
      if (!own) continue;
      const int width = TextWidth(*own);
      CountWidth(width, +1);
      widestItem_ = std::max(widestItem_, width);
    }
    ExtentChanged();
  });
  connect(items_, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this](const QModelIndex&, int first, int last) {
    for (int row = first; row <= last; ++row) {
      // An item of the text source may have been the widest shown.
      const QString* own = items_->OwnText(row);
      if (!own) {
        widestGoes_ = true;
        continue;
      }
      const int width = TextWidth(*own);
      CountWidth(width, -1);
      widestGoes_ = widestGoes_ || width >= widestItem_;
    }
  });
  connect(items_, &QAbstractItemModel::rowsRemoved, this, [this] {
    if (Count() == 0) {
      widestItem_ = 0;
    } else if (widestGoes_) {
      widestItem_ = WidestOwnText();
    }
    widestGoes_ = false;
    ExtentChanged();
  });
  connect(items_, &QAbstractItemModel::modelReset, this, [this] {
    ownWidths_.clear();
    widestItem_ = 0;
    ExtentChanged();
  });
}

void TVcCheckListBox::WatchScrolling() {
  QScrollBar* vertical = verticalScrollBar();
  connect(vertical, &QScrollBar::actionTriggered, this, [this] {
    if (OnVerticalScroll) OnVerticalScroll(this);
  });
  connect(vertical, &QScrollBar::sliderReleased, this, [this] {
    if (OnVerticalScroll) OnVerticalScroll(this);
  });
  QScrollBar* horizontal = horizontalScrollBar();
  connect(horizontal, &QScrollBar::actionTriggered, this, [this, horizontal] {
    if (horizontal->value() < kCheckArea) viewport()->update(QRect(0, 0, kCheckArea, viewport()->height()));
    if (OnHorizontalScroll) OnHorizontalScroll(this);
  });
  connect(horizontal, &QScrollBar::sliderReleased, this, [this] {
    if (OnHorizontalScroll) OnHorizontalScroll(this);
  });
}

int TVcCheckListBox::Add(const QString& text) {
  items_->Insert(Count(), text);
  return Count() - 1;
}

void TVcCheckListBox::Insert(int index, const QString& text) { items_->Insert(index, text); }

void TVcCheckListBox::Delete(int index) { items_->Delete(index); }

void TVcCheckListBox::Clear() { items_->Clear(); }

// A new text is a new item in the old one's place: the widest item is the
// widest text of its own afterwards.
void TVcCheckListBox::SetText(int index, const QString& text) {
  const QString* own = items_->OwnText(index);
  const std::optional<int> before = own ? std::optional(TextWidth(*own)) : std::nullopt;
  items_->SetText(index, text);
  if (before) CountWidth(*before, -1);
  if (items_->HasOwnText(index)) CountWidth(TextWidth(text), +1);
  widestItem_ = WidestOwnText();
  ExtentChanged();
}

void TVcCheckListBox::EndUpdate() {
  items_->EndUpdate();
  if (items_->Updating() || !extentAfterUpdate_) return;
  extentAfterUpdate_ = false;
  ApplyExtent();
}

void TVcCheckListBox::SetItemSource(int count, TCheckListModel::TextSource text) {
  items_->SetSource(count, std::move(text));
}

int TVcCheckListBox::ItemIndex() const {
  const QModelIndex current = currentIndex();
  return current.isValid() ? current.row() : -1;
}

void TVcCheckListBox::SetItemIndex(int index) {
  // Through the selection model: the view itself refuses a disabled item,
  // yet a solid whose tick is frozen is still the current one.
  const QModelIndex item = index >= 0 && index < Count() ? items_->index(index) : QModelIndex();
  selectionModel()->setCurrentIndex(item, QItemSelectionModel::ClearAndSelect);
}

bool TVcCheckListBox::Selected(int index) const {
  return index >= 0 && index < Count() && selectionModel()->isSelected(items_->index(index));
}

void TVcCheckListBox::SetSelected(int index, bool selected) {
  if (index < 0 || index >= Count()) return;
  const auto command = selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect;
  selectionModel()->select(items_->index(index), command);
}

int TVcCheckListBox::SelectedCount() const { return static_cast<int>(selectionModel()->selectedIndexes().size()); }

QRect TVcCheckListBox::ItemRect(int index) const { return visualRect(items_->index(index)); }

int TVcCheckListBox::TextWidth(const QString& text) const {
  return fontMetrics().horizontalAdvance(text + QLatin1Char(' '));
}

void TVcCheckListBox::MeasureAll() {
  ownWidths_.clear();
  for (const auto& [row, text] : items_->OwnTexts()) CountWidth(TextWidth(text), +1);
  widestItem_ = WidestOwnText();
}

void TVcCheckListBox::CountWidth(int width, int by) {
  const auto counted = ownWidths_.find(width);
  if (counted == ownWidths_.end()) {
    if (by > 0) ownWidths_.emplace(width, by);
    return;
  }
  counted->second += by;
  if (counted->second <= 0) ownWidths_.erase(counted);
}

int TVcCheckListBox::WidestOwnText() const { return ownWidths_.empty() ? 0 : ownWidths_.rbegin()->first; }

// Inside an update bracket the items are laid out once, at its end.
void TVcCheckListBox::ExtentChanged() {
  if (items_->Updating()) {
    extentAfterUpdate_ = true;
  } else {
    ApplyExtent();
  }
}

// Laying the items out again inside a paint would repaint in a loop: the
// extent follows once the paint is over.
void TVcCheckListBox::ItemShown(int width) {
  if (width <= widestItem_) return;
  widestItem_ = width;
  if (extentPending_) return;
  extentPending_ = true;
  QTimer::singleShot(0, this, [this] {
    extentPending_ = false;
    ApplyExtent();
  });
}

void TVcCheckListBox::ApplyExtent() {
  // The items' common size is taken again, at the new width.
  scheduleDelayedItemsLayout();
  updateGeometries();
}

void TVcCheckListBox::updateGeometries() {
  TVcExCheckListBox::updateGeometries();
  if (!horScrollbar_) return;
  const int range = std::max(0, widestItem_ - viewport()->width());
  // The extent alone shows or hides the bar: the view's own range, set on
  // the way and wider by the check box, would show it where the extent
  // hides it, and the viewport's new size would bring both back for ever.
  setHorizontalScrollBarPolicy(range > 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  horizontalScrollBar()->setRange(0, range);
  horizontalScrollBar()->setPageStep(viewport()->width());
}

void TVcCheckListBox::SetHorScrollbar(bool show) {
  horScrollbar_ = show;
  setHorizontalScrollBarPolicy(show ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  if (show) ApplyExtent();
}

void TVcCheckListBox::FontChanged() {
  TVcExCheckListBox::FontChanged();
  MeasureAll();
  ApplyExtent();
}

void TVcCheckListBox::SetCtl3D(bool ctl3D) {
  ctl3D_ = ctl3D;
  if (ctl3D) {
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  } else {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
  }
}

void TVcCheckListBox::SetHotTrack(bool hotTrack) {
  hotTrack_ = hotTrack;
  if (hotTrack) SetCtl3D(false);
}

void TVcCheckListBox::MouseEnter(QWidget* control) {
  TVcExCheckListBox::MouseEnter(control);
  if (hotTrack_ && !control) SetCtl3D(true);
}

void TVcCheckListBox::MouseLeave(QWidget* control) {
  TVcExCheckListBox::MouseLeave(control);
  if (hotTrack_ && !control) SetCtl3D(false);
}

void TVcCheckListBox::SetMultiSelect(bool multiSelect) {
  multiSelect_ = multiSelect;
  setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void TVcCheckListBox::DeleteSelected() {
  if (multiSelect_) {
    for (int row = Count() - 1; row >= 0; --row) {
      if (Selected(row)) Delete(row);
    }
    return;
  }
  const int current = ItemIndex();
  if (current < 0) return;
  Delete(current);
  if (Count() > 0) SetItemIndex(std::max(current - 1, 0));
}

void TVcCheckListBox::SelectAll() {
  if (multiSelect_) selectAll();
}
