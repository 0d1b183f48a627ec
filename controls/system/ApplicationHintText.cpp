/*
 * Keeps the hint text and a single handler in a function-local static created on first use;
 * setting the same text again does not call the handler.
 */
#include "controls/system/ApplicationHintText.h"

namespace {

struct HintState {
  QString hint;
  ApplicationHintHandler handler;
};

HintState& State() {
  static HintState state;
  return state;
}

}  // namespace

QString ApplicationHint() { return State().hint; }

void SetApplicationHint(const QString& hint) {
  HintState& state = State();
  if (hint == state.hint) return;
  state.hint = hint;
  if (state.handler) state.handler(hint);
}

void SetApplicationHintHandler(ApplicationHintHandler handler) { State().handler = std::move(handler); }
