/*
 * Stores alignment and anchors as dynamic widget properties and keeps one arranger object per
 * parent, found by its object name. The arranger filters events of the parent and its enrolled
 * children: parent resizes and an aligned child's move, resize, show or hide rerun the layout,
 * while moves of unaligned children record a new anchor base. Arrange fills the contents rectangle
 * band by band, then places each anchored child relative to its recorded base.
 */
#include "platform/AlignLayout.h"

#include <QChildEvent>
#include <QEvent>
#include <QVariant>

#include <algorithm>
#include <map>

#include "platform/core/Rounding.h"

namespace {

constexpr const char* kAlignProperty = "vexorAlign";
constexpr const char* kAnchorsProperty = "vexorAnchors";
constexpr const char* kArrangerName = "vexorArranger";
constexpr TAnchors kDefaultAnchors = akLeft | akTop;

// Where an anchored child stood, and how large its parent was then.
struct AnchorBase {
  QWidget* child;
  QRect rect;
  QSize parentSize;
};

// One per parent that has aligned or anchored children; owned by it.
class Arranger : public QObject {
 public:
  explicit Arranger(QWidget* parent) : QObject(parent), parent_(parent) {
    setObjectName(kArrangerName);
    parent->installEventFilter(this);
  }

  // Looks only among direct children, so repeated enrolment reuses the parent's arranger; it is
  // parented to the widget and goes with it.
  static Arranger* Of(QWidget* parent) {
    if (auto* existing = dynamic_cast<Arranger*>(
            parent->findChild<QObject*>(kArrangerName, Qt::FindDirectChildrenOnly))) {
      return existing;
    }
    return new Arranger(parent);
  }

  void Watch(QWidget* child) {
    // Removing first leaves exactly one installation when a child is enrolled again.
    child->removeEventFilter(this);
    child->installEventFilter(this);
  }

  void RecordBase(QWidget* child) {
    // Default anchors never move and aligned children are placed by Arrange, so neither needs a
    // base.
    if (Anchors(child) == kDefaultAnchors || Align(child) != alNone) {
      bases_.erase(child);
    } else {
      bases_[child] = {child, child->geometry(), parent_->size()};
    }
  }

  void Arrange() {
    // While set, the filter ignores the moves and resizes made here, which would otherwise rerun
    // Arrange and overwrite anchor bases.
    arranging_ = true;
    int x = parent_->contentsRect().x();
    int y = parent_->contentsRect().y();
    int w = parent_->contentsRect().width();
    int h = parent_->contentsRect().height();
    // Example: contents 200 x 100, an alTop child 20 high, alBottom 10 high, alLeft 30 wide: top
    // gets (0,0,200,20), bottom (0,90,200,10), left (0,20,30,70), an alClient child
    // (30,20,170,70).
    for (QWidget* child : Aligned(alTop)) {
      child->setGeometry(x, y, w, child->height());
      y += child->height();
      h -= child->height();
    }
    for (QWidget* child : Aligned(alBottom)) {
      h -= child->height();
      child->setGeometry(x, y + h, w, child->height());
    }
    for (QWidget* child : Aligned(alLeft)) {
      // Clamped because bands taking more room than there is leave h negative.
      child->setGeometry(x, y, child->width(), std::max(0, h));
      x += child->width();
      w -= child->width();
    }
    for (QWidget* child : Aligned(alRight)) {
      w -= child->width();
      child->setGeometry(x + w, y, child->width(), std::max(0, h));
    }
    for (QWidget* child : Aligned(alClient)) child->setGeometry(x, y, std::max(0, w), std::max(0, h));
    for (const auto& entry : bases_) Reanchor(entry.second);
    arranging_ = false;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (arranging_) return false;
    if (watched == parent_) {
      if (event->type() == QEvent::Resize || event->type() == QEvent::ContentsRectChange) Arrange();
      if (event->type() == QEvent::ChildRemoved) {
        // Drops the base of a removed child so Reanchor never touches it again.
        bases_.erase(static_cast<QChildEvent*>(event)->child());
      }
      return false;
    }
    auto* child = qobject_cast<QWidget*>(watched);
    if (!child || child->parentWidget() != parent_) return false;
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
        if (Align(child) != alNone) {
          Arrange();
        } else {
          // A move or resize that Arrange did not make becomes the new base for the anchors.
          RecordBase(child);
        }
        break;
      case QEvent::ShowToParent:
      case QEvent::HideToParent:
        if (Align(child) != alNone) Arrange();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  // Shown children with that alignment, in the order they take their place.
  QList<QWidget*> Aligned(TAlign align) const {
    QList<QWidget*> result;
    for (QObject* object : parent_->children()) {
      auto* child = qobject_cast<QWidget*>(object);
      if (child && !child->isWindow() && child->isVisibleTo(parent_) && Align(child) == align) result << child;
    }
    // Bottom and right keys are negated so the child nearest the far edge comes first; stable_sort
    // keeps child order for ties.
    const auto edge = [align](const QWidget* c) {
      switch (align) {
        case alTop:
          return c->y();
        case alBottom:
          return -(c->y() + c->height());
        case alLeft:
          return c->x();
        case alRight:
          return -(c->x() + c->width());
        default:
          return 0;
      }
    };
    std::stable_sort(result.begin(), result.end(),
                     [&edge](const QWidget* a, const QWidget* b) { return edge(a) < edge(b); });
    return result;
  }

  void Reanchor(const AnchorBase& base) const {
    QWidget* child = base.child;
    const TAnchors anchors = Anchors(child);
    // Example: base x 10, width 50, parent 40 wider: both sides give (10, 90), right only (50,
    // 50), neither (30, 50); 5 wider with neither gives 10 + RoundHalfEven(2.5) = 12.
    const auto place = [](int start, int length, int grow, bool nearEdge, bool farEdge) {
      if (farEdge && nearEdge) return std::pair{start, length + grow};
      if (farEdge) return std::pair{start + grow, length};
      if (!nearEdge) return std::pair{start + static_cast<int>(RoundHalfEven(grow / 2.0)), length};
      return std::pair{start, length};
    };
    const auto [x, w] = place(base.rect.x(), base.rect.width(), parent_->width() - base.parentSize.width(),
                              anchors & akLeft, anchors & akRight);
    const auto [y, h] = place(base.rect.y(), base.rect.height(), parent_->height() - base.parentSize.height(),
                              anchors & akTop, anchors & akBottom);
    child->setGeometry(x, y, std::max(0, w), std::max(0, h));
  }

  QWidget* parent_;
  std::map<const QObject*, AnchorBase> bases_;
  bool arranging_ = false;
};

void Enrol(QWidget* widget) {
  QWidget* parent = widget->parentWidget();
  // Top-level windows and parentless widgets are not arranged.
  if (!parent || widget->isWindow()) return;
  Arranger* arranger = Arranger::Of(parent);
  arranger->Watch(widget);
  arranger->RecordBase(widget);
  arranger->Arrange();
}

}  // namespace

// A widget never given an alignment reads as alNone, since the missing property converts to 0.
TAlign Align(const QWidget* widget) { return static_cast<TAlign>(widget->property(kAlignProperty).toInt()); }

void SetAlign(QWidget* widget, TAlign align) {
  widget->setProperty(kAlignProperty, static_cast<int>(align));
  Enrol(widget);
}

TAnchors Anchors(const QWidget* widget) {
  const QVariant anchors = widget->property(kAnchorsProperty);
  return anchors.isValid() ? anchors.toUInt() : kDefaultAnchors;
}

void SetAnchors(QWidget* widget, TAnchors anchors) {
  widget->setProperty(kAnchorsProperty, anchors);
  Enrol(widget);
}

void ArrangeChildren(QWidget* parent) { Arranger::Of(parent)->Arrange(); }
