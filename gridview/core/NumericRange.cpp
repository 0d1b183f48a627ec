/*
 * Keeps numeric editor values within Min and a positive Max, for typed values and spin steps
 * alike.
 */
#include "gridview/core/NumericRange.h"

double ClampNumber(double value, double min, double max) {
  // Max is checked first and Min last, so Min wins when the bounds cross.
  if (max > 0 && value > max) value = max;
  if (value < min) value = min;
  return value;
}

double SpinStepUp(double value, double increment, double max) {
  const double next = value + increment;
  return max > 0 && next > max ? value : next;
}

double SpinStepDown(double value, double increment, double min) {
  const double next = value - increment;
  return next >= min ? next : value;
}
