#include "scene/platform/GLWorldViewer.h"

#include <QMouseEvent>
#include <algorithm>

#include "scene/GLCamera.h"
#include "scene/platform/WidgetContextReset.h"

TGLWorldViewer::TGLWorldViewer(QWidget* parent)
    : ControlMixin<QOpenGLWidget>(parent), buffer_(std::make_unique<TGLWorldBuffer>(nullptr)) {
  RegisterQtContextClass();
  // Moves reach OnMouseMove with no button held too.
  setMouseTracking(true);
  resize(100, 100);
  buffer_->OnChange = [this](TObject*) { BufferChanged(); };
  buffer_->OnStructuralChange = [this](TObject*) { RecreateContext(); };
  // Qt made the framebuffer afresh (a new size, another window).
  connect(this, &QOpenGLWidget::resized, this, [this] { frameWanted_ = true; });
  PrepareViewerFormat(device_, *buffer_, vsync_);
}

TGLCamera* TGLWorldViewer::Camera() const { return buffer_->Camera(); }

void TGLWorldViewer::SetCamera(TGLCamera* camera) { buffer_->AssignCamera(camera); }

void TGLWorldViewer::SetVSync(TVSyncMode mode) {
  vsync_ = mode;
  if (!context()) PrepareViewerFormat(device_, *buffer_, vsync_);
}

float TGLWorldViewer::SmallerSide() const { return static_cast<float>(std::min(width(), height())); }

float TGLWorldViewer::FieldOfView() const { return Camera() ? Camera()->FieldOfViewFor(SmallerSide()) : 0; }

void TGLWorldViewer::SetFieldOfView(float degrees) {
  // A field of view of 0 or less, or over no pixels, has no focal length.
  if (degrees <= 0 || SmallerSide() < 1 || !Camera()) return;
  Camera()->FocalLengthFromFieldOfView(degrees, SmallerSide());
}

void TGLWorldViewer::BufferChanged() {
  if (!buffer_->Rendering() && !buffer_->Frozen()) update();
}

void TGLWorldViewer::update() {
  frameWanted_ = true;
  QOpenGLWidget::update();
}

void TGLWorldViewer::repaint() {
  frameWanted_ = true;
  QOpenGLWidget::repaint();
}

QSize TGLWorldViewer::DeviceSize() const { return size() * devicePixelRatio(); }

void TGLWorldViewer::CreateContext() {
  frameWanted_ = true;
  frameErrors_.Run([this] {
    const QSize size = DeviceSize();
    buffer_->SetViewportSize(size.width(), size.height());
    buffer_->CreateRenderingContext(&device_, false);
  });
}

void TGLWorldViewer::RecreateContext() {
  // The last frame goes with the framebuffer; Qt makes the new context as
  // it paints next.
  frameWanted_ = true;
  buffer_->DestroyRenderingContext();
  if (!context()) {
    PrepareViewerFormat(device_, *buffer_, vsync_);
    return;
  }
  const bool wasHidden = isHidden();
  hide();
  DropWidgetContext(*this);
  PrepareViewerFormat(device_, *buffer_, vsync_);
  if (!wasHidden) show();
  // Should Qt have kept the widget's context after all, the buffer renders
  // on it rather than not at all.
  if (!buffer_->HasRenderingContext() && context()) CreateContext();
}

void TGLWorldViewer::initializeGL() { CreateContext(); }

void TGLWorldViewer::resizeGL(int, int) {
  frameErrors_.Run([this] {
    const QSize size = DeviceSize();
    buffer_->SetViewportSize(size.width(), size.height());
  });
}

void TGLWorldViewer::paintGL() {
  if (width() <= 0 || height() <= 0) return;
  // Cleared first: a frame asked for while this one renders is still owed.
  frameWanted_ = false;
  bool rendered = false;
  frameErrors_.Run([&] {
    buffer_->RenderFrame();
    rendered = true;
  });
  // A frame that failed is tried again at the next paint, whatever asks.
  if (!rendered) frameWanted_ = true;
}

void TGLWorldViewer::paintEvent(QPaintEvent* event) {
  if (frameWanted_) ControlMixin<QOpenGLWidget>::paintEvent(event);
}

void TGLWorldViewer::mousePressEvent(QMouseEvent* event) { MousePressed(*event); }
void TGLWorldViewer::mouseDoubleClickEvent(QMouseEvent* event) { MouseDoubleClicked(*event); }
void TGLWorldViewer::mouseReleaseEvent(QMouseEvent* event) {
  MouseReleased(*event, rect().contains(event->position().toPoint()));
}
void TGLWorldViewer::mouseMoveEvent(QMouseEvent* event) { MouseMoved(*event); }

void TGLWorldViewer::enterEvent(QEnterEvent*) {
  mouseInControl_ = true;
  if (OnMouseEnter) OnMouseEnter();
}

void TGLWorldViewer::leaveEvent(QEvent*) {
  mouseInControl_ = false;
  if (OnMouseLeave) OnMouseLeave();
}
