#include "controls/lists/CheckListBox.h"

#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>
#include <functional>

namespace {

// The check box area the list repaints while it scrolls sideways near its
// left edge.
constexpr int kCheckArea = 20;

// Check boxes toggle through the delegate, and only for the user's clicks
// and keys.
class CheckToggleDelegate : public QStyledItemDelegate {
 public:
  CheckToggleDelegate(QObject* parent, std::function<void()> toggled)
      : QStyledItemDelegate(parent), toggled_(std::move(toggled)) {}

  bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
    const QVariant before = index.data(Qt::CheckStateRole);
    const bool handled = QStyledItemDelegate::editorEvent(event, model, option, index);
    if (handled && index.data(Qt::CheckStateRole) != before) toggled_();
    return handled;
  }

 private:
  std::function<void()> toggled_;
};

}  // namespace

TVcCheckListBox::TVcCheckListBox(QWidget* parent) : TVcExCheckListBox(parent) {
  setItemDelegate(new CheckToggleDelegate(this, [this] {
    if (OnClickCheck) OnClickCheck(this);
  }));
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  QAbstractItemModel* items = model();
  connect(items, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
    for (int row = first; row <= last; ++row) {
      QListWidgetItem* entry = item(row);
      entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
      if (!entry->data(Qt::CheckStateRole).isValid()) entry->setCheckState(Qt::Unchecked);
      widestItem_ = std::max(widestItem_, ItemWidth(row));
    }
    ApplyExtent();
  });
  connect(items, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this](const QModelIndex&, int first, int last) {
    for (int row = first; row <= last; ++row) widestGoes_ = widestGoes_ || ItemWidth(row) >= widestItem_;
  });
  connect(items, &QAbstractItemModel::rowsRemoved, this, [this] {
    if (count() == 0) {
      widestItem_ = 0;
    } else if (widestGoes_) {
      MeasureAll();
    }
    widestGoes_ = false;
    ApplyExtent();
  });
  connect(items, &QAbstractItemModel::modelReset, this, [this] {
    widestItem_ = 0;
    ApplyExtent();
  });
  // A new text is a new item in the old one's place. A change of an item's
  // flags (enabling, the check box given to a new item) names no role and
  // leaves the width alone: measuring every item then made filling and
  // enabling a long list quadratic.
  connect(items, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
            if (roles.contains(Qt::DisplayRole)) {
              MeasureAll();
              ApplyExtent();
            }
          });
  WatchScrolling();
}

// The items go after the list's own part: their removal is no change to
// measure.
TVcCheckListBox::~TVcCheckListBox() { model()->disconnect(this); }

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

bool TVcCheckListBox::Checked(int index) const { return item(index)->checkState() == Qt::Checked; }

void TVcCheckListBox::SetChecked(int index, bool checked) {
  item(index)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

bool TVcCheckListBox::ItemEnabled(int index) const { return item(index)->flags().testFlag(Qt::ItemIsEnabled); }

void TVcCheckListBox::SetItemEnabled(int index, bool enabled) {
  QListWidgetItem* entry = item(index);
  entry->setFlags(enabled ? entry->flags() | Qt::ItemIsEnabled : entry->flags() & ~Qt::ItemIsEnabled);
}

int TVcCheckListBox::ItemWidth(int row) const {
  return fontMetrics().horizontalAdvance(item(row)->text() + QLatin1Char(' '));
}

void TVcCheckListBox::MeasureAll() {
  widestItem_ = 0;
  for (int row = 0; row < count(); ++row) widestItem_ = std::max(widestItem_, ItemWidth(row));
}

void TVcCheckListBox::ApplyExtent() { updateGeometries(); }

void TVcCheckListBox::updateGeometries() {
  TVcExCheckListBox::updateGeometries();
  if (horScrollbar_) {
    horizontalScrollBar()->setRange(0, std::max(0, widestItem_ - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
  }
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
    for (int row = count() - 1; row >= 0; --row) {
      if (item(row)->isSelected()) delete takeItem(row);
    }
    return;
  }
  const int current = currentRow();
  if (current < 0) return;
  delete takeItem(current);
  if (count() > 0) setCurrentRow(std::max(current - 1, 0));
}

void TVcCheckListBox::SelectAll() {
  if (multiSelect_) selectAll();
}
