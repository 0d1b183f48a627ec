/*
 * Maps each metric to a fixed pixel size, X and Y twins sharing one number; any metric without a
 * case gives 0.
 */
#include "platform/core/SystemMetrics.h"

int GetSystemMetrics(SystemMetric metric) {
  switch (metric) {
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
      return 16;
    case SM_CXBORDER:
    case SM_CYBORDER:
      return 1;
    case SM_CXEDGE:
    case SM_CYEDGE:
      return 2;
    case SM_CXFIXEDFRAME:
    case SM_CYFIXEDFRAME:
      return 3;
    case SM_CYCAPTION:
    case SM_CYMENU:
      return 19;
    case SM_CXMENUCHECK:
    case SM_CYMENUCHECK:
      return 13;
  }
  return 0;
}
