/*
 * Builds the data tree lazily. LoadDataTree makes one top node per solid, each with
 * kTreeCategories category children. ExpandDataTreeNode runs on each expansion: it finds the
 * node's solid by its top-level index and acts on the node's depth. A solid's non-empty categories
 * get one first element, which makes them expandable; a category gets the rest of its elements; an
 * element gets its text lines. Every fill runs inside a TreeUpdate, which holds repaints and shows
 * the busy cursor for its scope.
 */
#include "main/pages/DataTreePage.h"

#include <QTreeWidget>

#include "model/BusyCursor.h"
#include "model/CheckedAccess.h"
#include "model/tables/DataTreeTexts.h"

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

// The tree's updates held and the hourglass shown while nodes are made.
class TreeUpdate {
 public:
  // A null tree is allowed, and then only the busy cursor is shown.
  TreeUpdate(Host& host, QTreeWidget* tree) : busy_(host), tree_(tree) {
    if (tree_) tree_->setUpdatesEnabled(false);
  }
  // Updates are re-enabled in the destructor, so an exception during filling does not leave the
  // tree frozen.
  ~TreeUpdate() {
    if (tree_) tree_->setUpdatesEnabled(true);
  }
  TreeUpdate(const TreeUpdate&) = delete;
  TreeUpdate& operator=(const TreeUpdate&) = delete;

 private:
  BusyCursor busy_;
  QTreeWidget* tree_;
};

int Level(const QTreeWidgetItem& node) {
  int level = 0;
  for (const QTreeWidgetItem* up = node.parent(); up; up = up->parent()) ++level;
  return level;
}

// The solid of a node: its level-0 ancestor's place among the solids.
int SolidOf(const QTreeWidgetItem& node) {
  const QTreeWidgetItem* top = &node;
  while (top->parent()) top = top->parent();
  // A top node not in a tree gives -1, which ExpandDataTreeNode rejects.
  return top->treeWidget() ? top->treeWidget()->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(top)) : -1;
}

TreeCategory CategoryOf(const QTreeWidgetItem& categoryNode) {
  // The category is the node's position among the solid's children, so those children must stay in
  // TreeCategory order, as LoadDataTree adds them.
  return static_cast<TreeCategory>(categoryNode.parent()->indexOfChild(const_cast<QTreeWidgetItem*>(&categoryNode)));
}

// An element node shows it can be expanded before its lines exist.
QTreeWidgetItem* ElementNode(const tAlakzat& solid, TreeCategory category, int index) {
  auto* element = new QTreeWidgetItem;
  element->setText(0, Text(ElementNodeText(solid, category, index)));
  element->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
  return element;
}

void ExpandSolid(const tAlakzat& solid, QTreeWidgetItem& node) {
  // Does nothing for a solid without vertices, for a node lacking its categories, or when the
  // first category already has children.
  if (solid.Csucsok.empty() || node.childCount() < kTreeCategories || node.child(0)->childCount() > 0) return;
  for (int c = 0; c < kTreeCategories; ++c) {
    const auto category = static_cast<TreeCategory>(c);
    // Only element 0 is made, e.g. a category of 5 edges shows one child until it is itself
    // expanded.
    if (TreeElementCount(solid, category) > 0) node.child(c)->addChild(ElementNode(solid, category, 0));
  }
}

void ExpandCategory(const tAlakzat& solid, TreeCategory category, QTreeWidgetItem& node) {
  const int count = TreeElementCount(solid, category);
  // A category without elements has nothing to expand.
  if (node.childCount() == 0 || count <= node.childCount()) return;
  QList<QTreeWidgetItem*> elements;
  elements.reserve(count - node.childCount());
  // Starts after the seeded first element; e.g. a count of 5 with one child adds indices 1 to 4 in
  // a single addChildren.
  for (int k = node.childCount(); k < count; ++k) elements.append(ElementNode(solid, category, k));
  node.addChildren(elements);
}

void ExpandElement(const ProjectState& state, int solid, TreeCategory category, QTreeWidgetItem& node) {
  // Its lines are made once.
  if (node.childCount() > 0) return;
  // The element's index is its place under its category, the same k it was made with.
  const int index = node.parent()->indexOfChild(&node);
  QList<QTreeWidgetItem*> lines;
  for (const std::string& line : ElementLines(state, solid, category, index))
    lines.append(new QTreeWidgetItem(QStringList{Text(line)}));
  node.addChildren(lines);
}

}  // namespace

void LoadDataTree(const ProjectState& state, Host& host, QTreeWidget& tree) {
  TreeUpdate update(host, &tree);
  tree.clear();
  QList<QTreeWidgetItem*> solids;
  for (int i = 0; i < SolidCount(state); ++i) {
    auto* solid = new QTreeWidgetItem(QStringList{Text(SolidNodeText(state.Alakzatok[static_cast<std::size_t>(i)], i))});
    for (int c = 0; c < kTreeCategories; ++c)
      solid->addChild(new QTreeWidgetItem(QStringList{CategoryNodeText(static_cast<TreeCategory>(c))}));
    solids.append(solid);
  }
  tree.addTopLevelItems(solids);
}

void ExpandDataTreeNode(const ProjectState& state, Host& host, QTreeWidgetItem& node) {
  const int s = SolidOf(node);
  // A solid the project no longer has (the tree is refreshed on request).
  if (s < 0 || s >= SolidCount(state)) return;
  const tAlakzat& solid = state.Alakzatok[static_cast<std::size_t>(s)];
  TreeUpdate update(host, node.treeWidget());
  switch (Level(node)) {
    case 0: ExpandSolid(solid, node); break;
    case 1: ExpandCategory(solid, CategoryOf(node), node); break;
    // An element's category is read from its parent.
    case 2: ExpandElement(state, s, CategoryOf(*node.parent()), node); break;
    default: break;
  }
}
