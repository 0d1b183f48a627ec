#include <QEvent>

#include <algorithm>

#include "controls/panels/ArrangingPanel.h"
#include "controls/tabs/PageControl.h"
#include "controls/panels/RollOut.h"
#include "controls/tabs/TabPainters.h"
#include "main/window/MainWindow.h"
#include "main/window/MainWindowParts.h"
#include "main/settings/core/SettingsLayout.h"
#include "platform/AlignLayout.h"

namespace {

constexpr int kPanelWidth = kEditingPanelWidth;
// The project roll-out expanded: its strip and the project pages, at the
// least; the pages below it keep most of a taller panel.
constexpr int kProjectDataHeight = 290;
constexpr double kProjectDataShare = 0.45;

// The project roll-out takes its share of the panel's height.
class ProjectDataHeight : public QObject {
 public:
  ProjectDataHeight(QWidget& panel, TVcRollOut& projectData) : QObject(&panel), projectData_(projectData) {
    panel.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) {
      const int height = static_cast<QWidget*>(watched)->height();
      projectData_.SetFAHeight(std::max(kProjectDataHeight, static_cast<int>(height * kProjectDataShare)));
    }
    return false;
  }

 private:
  TVcRollOut& projectData_;
};

}  // namespace

QWidget* BuildEditingPanel(Tf_Main& window, QWidget& parent) {
  auto* panel = new TVcPanel(&parent);
  panel->setObjectName("p_Vezerlok");
  panel->resize(kPanelWidth, parent.height());
  // Narrower, its pages would cut their controls.
  panel->setMinimumWidth(kPanelWidth);

  auto* painter = new TVcTabDefaultPainter(&window);
  painter->setObjectName("tdp_TabPainter");

  auto* projectData = new TVcRollOut(panel);
  projectData->setObjectName("ro_ProjectAdatai");
  projectData->SetCaption("Project Data");
  projectData->SetFAHeight(kProjectDataHeight);
  projectData->resize(kPanelWidth, kProjectDataHeight);
  SetAlign(projectData, alTop);
  new ProjectDataHeight(*panel, *projectData);
  auto* projectPages = new TVcPageControl(projectData);
  projectPages->SetTabPainter(painter);
  SetAlign(projectPages, alClient);
  BuildProjectPages(window, *projectPages);

  auto* solidPages = new TVcPageControl(panel);
  solidPages->SetTabPainter(painter);
  SetAlign(solidPages, alClient);
  BuildSolidPages(window, *solidPages);
  return panel;
}
