/*
 * Runs full-screen viewing. StartFullScreen finds a listed mode, creates the window, switches the
 * display only when the desktop differs, and shows the window over the screen; StopFullScreen
 * undoes these steps. While viewing is active, a structural change restarts it. A stopped window
 * is kept in retiring_ until its deferred deletion or the viewer's destruction, whichever comes
 * first.
 */
#include "scene/platform/GLFullScreenViewer.h"

#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>
#include <utility>

#include "platform/core/Assertion.h"
#include "scene/platform/GLFullScreenForm.h"
#include "scene/platform/ScreenDisplayModes.h"

namespace {

// sd32bits gives 32, and so does any value outside the four listed depths.
int BitsPerPixel(TGLScreenDepth depth) {
  switch (depth) {
    case TGLScreenDepth::sd8bits:
      return 8;
    case TGLScreenDepth::sd16bits:
      return 16;
    case TGLScreenDepth::sd24bits:
      return 24;
    case TGLScreenDepth::sd32bits:
      break;
  }
  return 32;
}

// The screen area the window covers: the primary screen's, or, right after
// a switch that Qt has not yet heard of, the switched mode's size from the
// same corner.
QRect ScreenArea(const TVideoMode* switchedTo) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  if (!switchedTo) return screen->geometry();
  const QSize pixels(switchedTo->width, switchedTo->height);
  // The mode's pixels are divided by the pixel ratio to get Qt's units: 1920 × 1080 at ratio 2
  // covers 960 × 540.
  return {screen->geometry().topLeft(), pixels / screen->devicePixelRatio()};
}

}  // namespace

TGLFullScreenViewer::TGLFullScreenViewer(TComponent* owner) : TGLNonVisualViewer(owner) {
  // The viewer is not active yet, so each setter's BufferStructureChanged only destroys the
  // buffer's context.
  SetWidth(800);
  SetHeight(600);
}

TGLFullScreenViewer::~TGLFullScreenViewer() {
  SetActive(false);
  // The retired window refers to this viewer, so it is deleted now; the QPointer is null if Qt has
  // already deleted it.
  delete retiring_.data();
}

void TGLFullScreenViewer::SetScreenDepth(TGLScreenDepth depth) {
  // std::exchange returns the old value, so only a real change reaches BufferStructureChanged.
  if (std::exchange(screenDepth_, depth) != depth) BufferStructureChanged();
}

void TGLFullScreenViewer::SetStayOnTop(bool stayOnTop) {
  if (std::exchange(stayOnTop_, stayOnTop) != stayOnTop) BufferStructureChanged();
}

void TGLFullScreenViewer::SetCursor(TCursor cursor) {
  cursor_ = cursor;
  // While active, the window takes the new cursor at once.
  if (form_) form_->setCursor(Cursors(cursor));
}

void TGLFullScreenViewer::SetPopupMenu(QMenu* menu) {
  popupMenu_ = menu;
  if (form_) form_->SetPopupMenu(menu);
}

void TGLFullScreenViewer::SetActive(bool active) {
  // Asking for the state already in force does nothing.
  if (active == active_) return;
  if (active)
    StartFullScreen();
  else
    StopFullScreen();
}

QWidget* TGLFullScreenViewer::Handle() const { return form_; }

void TGLFullScreenViewer::StartFullScreen() {
  Assert(!form_, "The full-screen window exists already");
  TDisplayModeList& modes = ScreenDisplayModes();
  const int bitsPerPixel = BitsPerPixel(screenDepth_);
  const int mode = modes.FindDisplayMode(Width(), Height(), bitsPerPixel);
  // A result of 0 counts as no fitting mode, and it is refused before anything has changed.
  if (mode == 0) throw EEngineError("Unsupported video mode");
  form_ = new TGLFullScreenForm(*this);
  const TDisplayMode desktop = modes.CurrentMode();
  // The desktop is compared with the exact Width × Height and depth, so a desktop already in that
  // mode is never switched.
  if (desktop.width != Width() || desktop.height != Height() || desktop.bitsPerPixel != bitsPerPixel)
    switched_ = modes.SwitchDisplayMode(mode, refreshRate_);
  active_ = true;
  // After a switch the window covers the found mode's size, which can be larger than Width ×
  // Height.
  form_->ShowOn(ScreenArea(switched_ ? &modes.VideoModes()[static_cast<std::size_t>(mode)] : nullptr));
}

void TGLFullScreenViewer::StopFullScreen() {
  // The context is destroyed while its window still exists.
  Buffer().DestroyRenderingContext();
  if (TGLFullScreenForm* form = std::exchange(form_, nullptr)) {
    // No input reaches it any more. It may be the window whose event
    // handler stopped full-screen viewing: it goes once that has returned.
    form->setEnabled(false);
    form->hide();
    form->deleteLater();
    // Only one retired window is kept, so an older one still waiting is deleted now.
    delete retiring_.data();
    retiring_ = form;
  }
  // std::exchange clears switched_, so the desktop mode is restored only once.
  if (std::exchange(switched_, false)) ScreenDisplayModes().RestoreDisplayMode();
  active_ = false;
}

void TGLFullScreenViewer::DrawFrame(TGLBaseSceneObject* baseObject) {
  if (form_) Buffer().RenderFrame(baseObject);
}

void TGLFullScreenViewer::Invalidate() {
  // No repaint is asked for while a frame is rendering.
  if (form_ && !Buffer().Rendering()) form_->update();
}

void TGLFullScreenViewer::BufferStructureChanged() {
  if (!active_) {
    TGLNonVisualViewer::BufferStructureChanged();
    return;
  }
  // restarting_ stops a nested restart while Stop and Start run, and the scope guard clears it
  // even if StartFullScreen throws, which leaves viewing stopped.
  if (restarting_) return;
  restarting_ = true;
  const auto restarted = qScopeGuard([this] { restarting_ = false; });
  StopFullScreen();
  StartFullScreen();
}
