/*
 * Installs one handler for the fatal signals while a display mode list is guarded. The handler
 * clears the guard, puts back the earlier actions and restores the list's display mode, then
 * raises the signal again. Both functions share the process-wide pointer and the saved actions.
 */
#include "scene/SwitchedModeGuard.h"

#include <array>
#include <csignal>

#include "scene/DisplayModes.h"

namespace {

constexpr std::array<int, 9> kFatalSignals = {SIGHUP, SIGINT, SIGQUIT, SIGILL, SIGABRT,
                                              SIGFPE, SIGSEGV, SIGBUS, SIGTERM};

TDisplayModeList* guarded = nullptr;
std::array<struct sigaction, kFatalSignals.size()> previousActions{};

void PutBackPreviousActions() {
  for (std::size_t i = 0; i < kFatalSignals.size(); ++i) sigaction(kFatalSignals[i], &previousActions[i], nullptr);
}

void RestoreAndPassOn(int signal) {
  TDisplayModeList* list = guarded;
  guarded = nullptr;
  PutBackPreviousActions();
  if (list) {
    try {
      list->RestoreDisplayMode();
    } catch (...) {
      // The program is ending: the signal's own course matters more.
    }
  }
  // Delivered to the previous handler, or the default action, once this
  // handler returns.
  raise(signal);
}

}  // namespace

void GuardSwitchedMode(TDisplayModeList* list) {
  // The earlier actions are saved only when no list is guarded, so guarding a second list does not
  // save this handler as the previous one.
  if (!guarded) {
    struct sigaction action {};
    action.sa_handler = RestoreAndPassOn;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kFatalSignals.size(); ++i) sigaction(kFatalSignals[i], &action, &previousActions[i]);
  }
  guarded = list;
}

void ReleaseSwitchedModeGuard(TDisplayModeList* list) {
  if (guarded != list || !list) return;
  guarded = nullptr;
  PutBackPreviousActions();
}
