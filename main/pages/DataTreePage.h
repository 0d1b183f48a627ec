#pragma once
#include "model/Host.h"
#include "model/ProjectState.h"

class QTreeWidget;
class QTreeWidgetItem;

// The information tree tv_Info of the "Data" page, built lazily: a node's
// children are made when it is first expanded, each computed once; "Load/
// Refresh Data" builds it anew from the project as it is then.

// One node per solid with its three categories, none of them expandable yet.
void LoadDataTree(const ProjectState& state, Host& host, QTreeWidget& tree);
// `node` was expanded: a solid's categories get their first element, a
// category all its elements, an element its computed lines.
void ExpandDataTreeNode(const ProjectState& state, Host& host, QTreeWidgetItem& node);
