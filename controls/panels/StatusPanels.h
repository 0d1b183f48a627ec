#pragma once
#include <QString>

#include <vector>

#include "controls/extension/ExControls.h"
#include "platform/core/Alignment.h"

// A status bar of text panels side by side, each sunken, with its own
// width and alignment; the last panel reaches the bar's right edge. The
// whole bar shows the control's Color.
class TVcStatusPanels : public TVcCustomPanel {
 public:
  struct Panel {
    int Width = 50;
    TAlignment Alignment = taLeftJustify;
    QString Text;
  };

  explicit TVcStatusPanels(QWidget* parent = nullptr);

  int PanelCount() const { return static_cast<int>(panels_.size()); }
  void AddPanel(int width, TAlignment alignment);
  const Panel& PanelAt(int index) const { return panels_.at(static_cast<std::size_t>(index)); }
  void SetPanelText(int index, const QString& text);
  // The panel's rectangle in the bar.
  QRect PanelRect(int index) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void ColorChanged() override { update(); }

 private:
  std::vector<Panel> panels_;
};
