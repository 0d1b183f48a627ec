/*
 * Hands out a colour choice over a picker found among the top-level widgets, or made under
 * `window`; SzinValasztas runs it from the start colour, and Rendben unset gives nullopt.
 */
#include "main/commands/ColorChoice.h"

#include <QApplication>

#include "main/help/ColorPicker.h"

namespace {

Tf_GetColor& Picker(QWidget& window) {
  for (QWidget* form : QApplication::topLevelWidgets())
    if (auto* picker = dynamic_cast<Tf_GetColor*>(form)) return *picker;
  return *new Tf_GetColor(&window);
}

}  // namespace

SzinValaszto ProgramColorChoice(QWidget& window) {
  return [&window](TColor start) -> std::optional<TColor> {
    Tf_GetColor& picker = Picker(window);
    const TColor chosen = SzinValasztas(picker, start);
    return picker.Rendben ? std::optional(chosen) : std::nullopt;
  };
}
