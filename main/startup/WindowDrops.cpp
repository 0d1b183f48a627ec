// Files dropped on the main window from the desktop.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QTimer>

#include "main/startup/core/FileDrop.h"
#include "main/window/MainWindow.h"
#include "platform/CommandWrapper.h"
#include "scene/GLCamera.h"
#include "scene/platform/GLWorldViewer.h"

void Tf_Main::dragEnterEvent(QDragEnterEvent* event) {
  // Neither the dual nor the vertex-on-a-line dialog takes a file away
  // from under itself.
  if (!event->mimeData()->hasUrls() || state_.DualisNyitva || state_.KulsoCsucsNyitva) return;
  event->setDropAction(Qt::CopyAction);
  event->accept();
}

void Tf_Main::dropEvent(QDropEvent* event) {
  std::vector<std::string> files;
  for (const QUrl& url : event->mimeData()->urls())
    if (url.isLocalFile()) files.push_back(url.toLocalFile().toStdString());
  // A copy: the desktop keeps its file.
  event->setDropAction(Qt::CopyAction);
  event->accept();
  // Opened once the drop is finished, so that the desktop is not held by
  // a question the opening may ask.
  QTimer::singleShot(0, this, [this, files = std::move(files)] {
    DropOutcome outcome = DropOutcome::Ignored;
    RunCommand([&] { outcome = ::WMDropFiles(state_, GetHost(), files); });
    // A zero tilt has the camera redraw the new project.
    if (outcome == DropOutcome::ProjectOpened)
      if (TGLCamera* camera = viewer_->Camera()) camera->OrbitTarget(0, 0);
    if (commandObserver_) commandObserver_();
  });
}
