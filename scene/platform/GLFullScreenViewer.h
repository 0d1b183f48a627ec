#pragma once
#include <QMenu>
#include <QPointer>

#include "platform/ScreenCursor.h"
#include "scene/platform/GLNonVisualViewer.h"
#include "scene/platform/ViewerEvents.h"
#include "scene/platform/ViewerFormat.h"

class QWidget;
class TGLFullScreenForm;

// 8, 16, 24 and 32 bits per pixel.
enum class TGLScreenDepth { sd8bits, sd16bits, sd24bits, sd32bits };

// Shows the scene on a frameless window covering the screen, switching the
// screen to Width × Height at ScreenDepth when the desktop differs (the
// smallest listed mode at least that large). While active the window has
// its own context in the viewers' one share group, so display lists made
// in another viewer work in this one.
class TGLFullScreenViewer : public TGLNonVisualViewer, public TViewerMouseEvents {
 public:
  // 800 × 600.
  explicit TGLFullScreenViewer(TComponent* owner);
  // Stops full-screen viewing first.
  ~TGLFullScreenViewer() override;

  TGLScreenDepth ScreenDepth() const { return screenDepth_; }
  void SetScreenDepth(TGLScreenDepth depth);
  bool StayOnTop() const { return stayOnTop_; }
  void SetStayOnTop(bool stayOnTop);
  TVSyncMode VSync() const { return vsync_; }
  // The swap interval of the window's context: it takes effect at the next
  // start.
  void SetVSync(TVSyncMode mode) { vsync_ = mode; }
  // 0 leaves the rate to the screen.
  int RefreshRate() const { return refreshRate_; }
  void SetRefreshRate(int rate) { refreshRate_ = rate; }
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor cursor);
  QMenu* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(QMenu* menu);

  scene::TCloseEvent OnClose;
  scene::TCloseQueryEvent OnCloseQuery;
  scene::TKeyEvent OnKeyDown;
  scene::TKeyEvent OnKeyUp;
  scene::TKeyPressEvent OnKeyPress;
  scene::TMouseWheelEvent OnMouseWheel;

  bool Active() const { return active_; }
  void SetActive(bool active);
  // The full-screen window; nullptr while not active.
  QWidget* Handle() const;

  // EEngineError "Unsupported video mode" when no listed mode is at least
  // Width × Height at ScreenDepth; nothing has changed then. A mode the
  // screen refuses leaves the desktop as it is, and the window shows on it.
  void StartFullScreen();
  // Also restores a switched display mode.
  void StopFullScreen();

  // Nothing while not active.
  void DrawFrame(TGLBaseSceneObject* baseObject) override;
  void Invalidate() override;
  // A new window and context while active.
  void BufferStructureChanged() override;

 private:
  friend class TGLFullScreenForm;

  TGLFullScreenForm* form_ = nullptr;
  // A stopped window waiting for its deferred deletion; it refers to this
  // viewer, so it goes with it at the latest.
  QPointer<QWidget> retiring_;
  TGLScreenDepth screenDepth_ = TGLScreenDepth::sd32bits;
  bool stayOnTop_ = false;
  TVSyncMode vsync_ = TVSyncMode::vsmSync;
  int refreshRate_ = 0;
  TCursor cursor_ = crDefault;
  QPointer<QMenu> popupMenu_;
  bool active_ = false;
  bool switched_ = false;
  bool restarting_ = false;
};
