/*
 * Implements the full-screen window. Its constructor takes the viewer's cursor, menu and buffer
 * format. Its OpenGL handlers run context creation, viewport sizing and rendering of the viewer's
 * buffer inside the frame error report. Mouse, wheel and key input is forwarded to the viewer's
 * handlers and events. Closing goes through the viewer's close-query and close events and ends in
 * StopFullScreen rather than in Qt closing the window.
 */
#include "scene/platform/GLFullScreenForm.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWindow>

#include "platform/KeyCodes.h"
#include "scene/platform/GLFullScreenViewer.h"

// With no parent the widget is a top-level window, and it gets the stay-on-top hint only when the
// viewer asks for it.
TGLFullScreenForm::TGLFullScreenForm(TGLFullScreenViewer& viewer)
    : ControlMixin<QOpenGLWidget>(nullptr,
                                  Qt::Window | Qt::FramelessWindowHint |
                                      (viewer.StayOnTop() ? Qt::WindowStaysOnTopHint : Qt::WindowFlags())),
      viewer_(viewer) {
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Cursors(viewer.Cursor()));
  SetPopupMenu(viewer.PopupMenu());
  // The format has to be chosen before the widget is first shown; the callback lets the viewer add
  // its own wishes to the context being prepared.
  PrepareViewerFormat(device_, viewer.Buffer(), viewer.VSync(),
                      [&viewer](TGLContext& wanted) { viewer.PrepareRenderingContext(wanted); });
}

void TGLFullScreenForm::ShowOn(const QRect& screenArea) {
  setGeometry(screenArea);
  showFullScreen();
  activateWindow();
}

void TGLFullScreenForm::SetViewport() {
  // The viewport is set in physical pixels: an 800 × 600 window at ratio 2 gets a 1600 × 1200
  // viewport.
  const QSize size = this->size() * devicePixelRatio();
  viewer_.Buffer().SetViewportSize(size.width(), size.height());
}

void TGLFullScreenForm::initializeGL() {
  frameErrors_.Run([this] {
    SetViewport();
    // Qt has made the widget's context just before initializeGL, so the buffer can adopt it here;
    // the viewport is set before the context is created.
    viewer_.Buffer().CreateRenderingContext(&device_, false);
  });
}

void TGLFullScreenForm::resizeGL(int, int) {
  frameErrors_.Run([this] { SetViewport(); });
}

void TGLFullScreenForm::paintGL() {
  // A window with no area draws nothing.
  if (width() <= 0 || height() <= 0) return;
  frameErrors_.Run([this] { viewer_.Buffer().RenderFrame(); });
}

void TGLFullScreenForm::mousePressEvent(QMouseEvent* event) { viewer_.MousePressed(*event); }
void TGLFullScreenForm::mouseDoubleClickEvent(QMouseEvent* event) { viewer_.MouseDoubleClicked(*event); }
void TGLFullScreenForm::mouseReleaseEvent(QMouseEvent* event) {
  // The second argument tells the viewer whether the button was released inside the window.
  viewer_.MouseReleased(*event, rect().contains(event->position().toPoint()));
}
void TGLFullScreenForm::mouseMoveEvent(QMouseEvent* event) { viewer_.MouseMoved(*event); }

void TGLFullScreenForm::wheelEvent(QWheelEvent* event) {
  // The event stays unaccepted unless a wheel handler marks it handled.
  bool handled = false;
  if (viewer_.OnMouseWheel)
    viewer_.OnMouseWheel(ShiftStateFromQt(event->modifiers(), event->buttons()), event->angleDelta().y(),
                         event->globalPosition().toPoint(), handled);
  event->setAccepted(handled);
}

void TGLFullScreenForm::keyPressEvent(QKeyEvent* event) {
  // A key with no virtual code (0) skips OnKeyDown, but its character can still reach OnKeyPress.
  int key = VirtualKeyOf(*event);
  if (viewer_.OnKeyDown && key != 0) viewer_.OnKeyDown(key, ShiftStateFromQt(event->modifiers()));
  char16_t typed = KeyPressChar(*event);
  if (viewer_.OnKeyPress && typed != 0) viewer_.OnKeyPress(typed);
}

void TGLFullScreenForm::keyReleaseEvent(QKeyEvent* event) {
  int key = VirtualKeyOf(*event);
  if (viewer_.OnKeyUp && key != 0) viewer_.OnKeyUp(key, ShiftStateFromQt(event->modifiers()));
}

void TGLFullScreenForm::closeEvent(QCloseEvent* event) {
  // The viewer takes the window down itself when full-screen viewing ends.
  event->ignore();
  // OnCloseQuery can veto the close; OnClose starts from caHide, and only caNone keeps full-screen
  // viewing running.
  bool canClose = true;
  if (viewer_.OnCloseQuery) viewer_.OnCloseQuery(canClose);
  if (!canClose) return;
  TCloseAction action = TCloseAction::caHide;
  if (viewer_.OnClose) viewer_.OnClose(action);
  if (action != TCloseAction::caNone) viewer_.StopFullScreen();
}

void TGLFullScreenForm::changeEvent(QEvent* event) {
  // On the native window alone: changing the widget's flags would hide the
  // window and take its context.
  if (event->type() == QEvent::ActivationChange && viewer_.StayOnTop() && windowHandle())
    windowHandle()->setFlag(Qt::WindowStaysOnTopHint, isActiveWindow());
  // The base handler still receives every change event.
  ControlMixin<QOpenGLWidget>::changeEvent(event);
}
