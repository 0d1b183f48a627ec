#pragma once
#include <QObject>

#include "main/drawing/Navigation.h"
#include "main/drawing/SceneDrawing.h"
#include "main/drawing/SceneInputs.h"

class PopupOpener;
class Tf_Main;

// The scene drawing wired into the main window: DOpenGL's render event,
// both viewers' frame brackets and mouse, full screen, the camera modes and
// projections, the Lights page, the step-size popup, and the Host's light
// and frame-capture routines. It holds the window's one SceneDrawing; a
// child of the window, so it lives as long as the window does.
class DrawingWiring : public QObject {
  Q_OBJECT

 public:
  explicit DrawingWiring(Tf_Main& window);

  // The picture of the scene both viewers draw.
  SceneDrawing& Drawing() { return drawing_; }
  ViewerNavigation& Navigation() { return navigation_; }
  // The control pm_Lepeskoz was last opened on.
  QWidget* StepSizeOpener() const;

 private:
  void ConnectRender();
  void ConnectViewers();
  void ConnectCommands();
  void ConnectLightsPage();
  void ConnectStepMenu();
  void HandHostRoutines();

  Tf_Main& window_;
  SceneDrawing drawing_;
  SceneInputs inputs_;
  ViewerNavigation navigation_;
  PopupOpener* stepSizeOpener_ = nullptr;
};

// Makes the window's DrawingWiring.
void ConnectDrawing(Tf_Main& window);
