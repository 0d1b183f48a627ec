#pragma once
#include "platform/ActionLink.h"

class TVcCustomComboEdit;

// Ties a combo edit to an action: the button's hint, image and click, the
// click key, help topic, enabled state and visibility follow the action;
// the edit's text never does.
class TVcCustomComboEditActionLink : public TControlActionLink {
 public:
  explicit TVcCustomComboEditActionLink(TVcCustomComboEdit& client);

  bool IsCaptionLinked() const override { return false; }
  bool IsHintLinked() const override;
  bool IsImageIndexLinked() const override;
  bool IsShortCutLinked() const override;

 protected:
  void SetHint(const QString& value) override;
  void SetImageIndex(int value) override;
  void SetShortCut(TShortCut value) override;

 private:
  TVcCustomComboEdit& client_;
};
