/*
 * Decides from a cell's flags whether the grid paints it with the selection look.
 */
#include "gridview/core/SelectionLook.h"

bool DrawnAsSelected(const TSelectionLook& look) {
  if (look.InputRowActive || look.DontHighlight || look.Edited) return false;
  if (!look.Focused && look.HideSelection) return false;
  if (!look.FullRow) return look.Current;
  return look.RowSelected && !(look.Current && look.IndicateSelectedCell);
}
