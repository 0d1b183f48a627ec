#pragma once
#include <QObject>
#include <QWidget>

#include <vector>

#include "controls/xp/XPControl.h"

// The theme of the XP-style controls, WindowsXP or OfficeXP: each control's
// own, or that of a style manager many controls share.

class TVcXPCustomStyleControl;

class TVcXPStyle {
 public:
  explicit TVcXPStyle(TVcXPCustomStyleControl& owner) : owner_(owner) {}

  TVcXPTheme Theme() const { return theme_; }
  void SetTheme(TVcXPTheme theme);
  // The control follows its style manager's theme when it has one.
  bool UseStyleManager() const { return useStyleManager_; }
  void SetUseStyleManager(bool use);

  // The theme the control is drawn in.
  TVcXPTheme GetTheme() const;

 private:
  TVcXPCustomStyleControl& owner_;
  TVcXPTheme theme_ = WindowsXP;
  bool useStyleManager_ = true;
};

class TVcXPCustomComponent : public QObject {
 public:
  using QObject::QObject;
};

class TVcXPStyleManager : public TVcXPCustomComponent {
 public:
  explicit TVcXPStyleManager(QObject* owner = nullptr) : TVcXPCustomComponent(owner) {}
  // The controls lose their manager and are drawn again in their own theme.
  ~TVcXPStyleManager() override;

  TVcXPTheme Theme() const { return theme_; }
  // A change tells OnThemeChanged and repaints every control of the manager.
  void SetTheme(TVcXPTheme theme);
  TNotifyEvent OnThemeChanged;

  // The controls that have this manager, each once.
  const std::vector<TVcXPCustomStyleControl*>& Controls() const { return controls_; }

 private:
  friend class TVcXPCustomStyleControl;

  TVcXPTheme theme_ = WindowsXP;
  std::vector<TVcXPCustomStyleControl*> controls_;
};

class TVcXPCustomStyleControl : public TVcXPCustomControl {
 public:
  explicit TVcXPCustomStyleControl(QWidget* parent = nullptr) : TVcXPCustomControl(parent), style_(*this) {}
  ~TVcXPCustomStyleControl() override;

  TVcXPStyle& Style() { return style_; }
  const TVcXPStyle& Style() const { return style_; }

  TVcXPStyleManager* StyleManager() const { return styleManager_; }
  // Leaves the old manager's controls, joins the new one's, repaints.
  virtual void SetStyleManager(TVcXPStyleManager* manager);

 private:
  friend class TVcXPStyleManager;

  TVcXPStyle style_;
  TVcXPStyleManager* styleManager_ = nullptr;
};
