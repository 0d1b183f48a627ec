#pragma once
#include "platform/ActionLink.h"

class TVcXPCustomButton;

// Ties an XP button to an action: beside a control's values, a new image
// index of the action becomes the button's ImageIndex, which repaints it.
class TVcXPCustomButtonActionLink : public TControlActionLink {
 public:
  explicit TVcXPCustomButtonActionLink(TVcXPCustomButton& client);

 protected:
  void SetImageIndex(int value) override;

 private:
  TVcXPCustomButton& client_;
};
