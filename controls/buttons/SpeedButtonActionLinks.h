#pragma once
#include "platform/ActionLink.h"

class TVcCustomSpeedButton;
class TVcImageSpeedButton;

// Ties a speed button to an action: beside a control's values, its Down
// follows the action's Checked (for a button of a group that may be all
// up) and its GroupIndex the action's.
class TVcSpeedButtonActionLink : public TControlActionLink {
 public:
  explicit TVcSpeedButtonActionLink(TVcCustomSpeedButton& client);

  bool IsCheckedLinked() const override;
  bool IsGroupIndexLinked() const override;

 protected:
  void SetChecked(bool value) override;
  void SetGroupIndex(int value) override;

 private:
  TVcCustomSpeedButton& client_;
};

// The same for a button drawing from an image list: its ImageIndex follows
// the action's too.
class TVcImageSpeedButtonActionLink : public TVcSpeedButtonActionLink {
 public:
  explicit TVcImageSpeedButtonActionLink(TVcImageSpeedButton& client);

  bool IsImageIndexLinked() const override;

 protected:
  void SetImageIndex(int value) override;

 private:
  TVcImageSpeedButton& client_;
};
