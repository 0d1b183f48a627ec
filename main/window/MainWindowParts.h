#pragma once
// The builders of the main window's regions, in the order the window
// calls them; each names its controls by their published names.
#include <initializer_list>

class QWidget;
class TGridView;
class TVcControlBar;
class TVcPageControl;
class Tf_Main;
struct TableLayout;

// The ten popup menus, owned by the window.
void BuildPopupMenus(Tf_Main& window);
// The six tool bars on the control bar.
void BuildToolBars(Tf_Main& window, TVcControlBar& bar);
// p_Vezerlok with the project roll-out and both page controls.
QWidget* BuildEditingPanel(Tf_Main& window, QWidget& parent);
void BuildProjectPages(Tf_Main& window, TVcPageControl& pages);
void BuildSolidPages(Tf_Main& window, TVcPageControl& pages);
// A data table of the layout, its columns at least the widths given and
// as wide as their headers and typical texts need, the last one stretched;
// filling what its parent's other aligned controls leave.
TGridView* BuildDataTable(QWidget& parent, const TableLayout& layout, std::initializer_list<int> widths);
