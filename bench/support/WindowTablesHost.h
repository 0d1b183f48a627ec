#pragma once
#include <map>
#include <memory>
#include <string>

#include "controls/lists/CheckListItems.h"
#include "fixtures/TextlessHost.h"
#include "fixtures/gridview/DataTableGrid.h"
#include "gridview/view/GridViewTable.h"
#include "model/tables/TableLayouts.h"

// The window of the table benchmarks: the text-less host, but its five data
// tables are real grid views set up as the main window's, filled through
// their table adapters, and its check lists real check-list boxes; each
// 1280 x 1024 and off-screen. A QApplication must exist.
class WindowTablesHost : public TextlessHost {
 public:
  WindowTablesHost() {
    for (const TableLayout* layout : DataTables) {
      const std::string name(layout->Control);
      auto& grid = grids_[name] = std::make_unique<TGridView>();
      grid->setObjectName(QString::fromStdString(name));
      SetUpAsDataTable(*grid, *layout);
      grid->resize(1280, 1024);
      tables_[name] = std::make_unique<TGridViewTable>(*grid);
    }
    for (const char* name : {"clb_ElCsucsok", "clb_LapCsucsok", "clb_AlakzatLista"}) {
      auto& list = lists_[name] = std::make_unique<TVcCheckListBox>();
      list->setObjectName(name);
      list->resize(68, 1024);
      items_[name] = std::make_unique<CheckListItems>(*list);
    }
  }

  ITable& Table(std::string_view control) override {
    const auto found = tables_.find(control);
    if (found == tables_.end()) return TextlessHost::Table(control);
    FindControl(control);
    return *found->second;
  }
  IItemList& ItemList(std::string_view control) override {
    const auto found = items_.find(control);
    if (found == items_.end()) return TextlessHost::ItemList(control);
    FindControl(control);
    return *found->second;
  }
  TGridView& Grid(const TableLayout& layout) { return *grids_.find(layout.Control)->second; }

 private:
  std::map<std::string, std::unique_ptr<TGridView>, std::less<>> grids_;
  std::map<std::string, std::unique_ptr<TGridViewTable>, std::less<>> tables_;
  std::map<std::string, std::unique_ptr<TVcCheckListBox>, std::less<>> lists_;
  std::map<std::string, std::unique_ptr<CheckListItems>, std::less<>> items_;
};
