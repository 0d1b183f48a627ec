#include "main/drawing/StepSizeMenu.h"

#include <cmath>

#include "platform/core/NumberText.h"

bool StepSizeChecked(const LepeskozElem& elem, double lepes) {
  if (!std::isfinite(lepes)) return false;
  double kerekitett = lepes;
  if (lepes != 0) {
    const double scale = std::pow(10.0, 2 - std::floor(std::log10(std::fabs(lepes))));
    kerekitett = std::round(lepes * scale) / scale;
  }
  return FormatGeneral(kerekitett, '.') == elem.Felirat;
}
