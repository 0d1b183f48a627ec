/*
 * Keeps the theme choice and the link between style managers and their controls. A control's style
 * falls back to its own theme, and a manager's theme change repaints every registered control.
 * Both sides drop the link when destroyed.
 */
#include "controls/xp/XPStyle.h"

#include <algorithm>

void TVcXPStyle::SetTheme(TVcXPTheme theme) {
  if (theme_ == theme) return;
  theme_ = theme;
  owner_.Redraw();
}

void TVcXPStyle::SetUseStyleManager(bool use) {
  if (useStyleManager_ == use) return;
  useStyleManager_ = use;
  owner_.Redraw();
}

TVcXPTheme TVcXPStyle::GetTheme() const {
  const TVcXPStyleManager* manager = owner_.StyleManager();
  return useStyleManager_ && manager ? manager->Theme() : theme_;
}

TVcXPStyleManager::~TVcXPStyleManager() {
  // The list is taken out first and each control's manager pointer is cleared, so the control's
  // destructor will not later erase from this freed manager.
  const std::vector<TVcXPCustomStyleControl*> controls = std::move(controls_);
  for (TVcXPCustomStyleControl* control : controls) {
    control->styleManager_ = nullptr;
    control->Redraw();
  }
}

void TVcXPStyleManager::SetTheme(TVcXPTheme theme) {
  if (theme_ == theme) return;
  theme_ = theme;
  if (OnThemeChanged) OnThemeChanged(this);
  for (TVcXPCustomStyleControl* control : controls_) control->Redraw();
}

TVcXPCustomStyleControl::~TVcXPCustomStyleControl() {
  if (styleManager_) std::erase(styleManager_->controls_, this);
}

void TVcXPCustomStyleControl::SetStyleManager(TVcXPStyleManager* manager) {
  if (styleManager_ == manager) return;
  if (styleManager_) std::erase(styleManager_->controls_, this);
  styleManager_ = manager;
  // The search keeps each control in the list only once.
  if (manager && std::find(manager->controls_.begin(), manager->controls_.end(), this) == manager->controls_.end()) {
    manager->controls_.push_back(this);
  }
  Redraw();
}
