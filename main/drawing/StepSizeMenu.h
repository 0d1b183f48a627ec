#pragma once
#include <array>
#include <string_view>

// The step-size popup pm_Lepeskoz of the number spin editors: its radio
// items after the "Increment:" caption, their captions and steps.
struct StepSizeItem {
  std::string_view Name;
  std::string_view Caption;
  double Step;
};
inline constexpr std::array<StepSizeItem, 7> kStepSizeItems = {{{"mi_Lepeskoz1", "1", 1},
                                                                {"mi_Lepeskoz05", "0.5", 0.5},
                                                                {"mi_Lepeskoz02", "0.2", 0.2},
                                                                {"mi_Lepeskoz01", "0.1", 0.1},
                                                                {"mi_Lepeskoz005", "0.05", 0.05},
                                                                {"mi_Lepeskoz002", "0.02", 0.02},
                                                                {"mi_Lepeskoz001", "0.01", 0.01}}};

// pm_LepeskozPopup: whether the item is ticked for an editor whose step is
// `step`: its caption equals the step in general format with 3
// significant digits. The captions are written with '.', and so is the
// step, whatever the locale's separator.
bool StepSizeChecked(const StepSizeItem& element, double step);
