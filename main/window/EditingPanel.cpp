#include "controls/panels/ArrangingPanel.h"
#include "controls/tabs/PageControl.h"
#include "controls/panels/RollOut.h"
#include "controls/tabs/TabPainters.h"
#include "main/window/MainWindow.h"
#include "main/window/MainWindowParts.h"
#include "platform/AlignLayout.h"

namespace {

constexpr int kPanelWidth = 290;
// The project roll-out expanded: its strip and the project pages.
constexpr int kProjectDataHeight = 290;

}  // namespace

QWidget* BuildEditingPanel(Tf_Main& window, QWidget& parent) {
  auto* panel = new TVcPanel(&parent);
  panel->setObjectName("p_Vezerlok");
  panel->resize(kPanelWidth, parent.height());
  SetAlign(panel, alRight);

  auto* painter = new TVcTabDefaultPainter(&window);
  painter->setObjectName("tdp_TabPainter");

  auto* projectData = new TVcRollOut(panel);
  projectData->setObjectName("ro_ProjectAdatai");
  projectData->SetCaption("Project Data");
  projectData->SetFAHeight(kProjectDataHeight);
  projectData->resize(kPanelWidth, kProjectDataHeight);
  SetAlign(projectData, alTop);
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
