#include "scene/platform/WidgetContextReset.h"

#include <QCoreApplication>
#include <QEvent>
#include <QOpenGLWidget>

#include "platform/core/Assertion.h"

void DropWidgetContext(QOpenGLWidget& widget) {
  Assert(widget.isHidden(), "The widget must be hidden while its context is dropped");
  // Qt keeps a widget's context for the widget's whole life when all
  // contexts share one group (the application's), and has no call to drop
  // it. It drops it when the widget moves to another window of a program
  // without that group: that event is sent with the share attribute lifted
  // for its duration. Qt warns about the attribute each time it changes,
  // which says nothing here.
  const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, false);
  QEvent windowChanged(QEvent::WindowChangeInternal);
  QCoreApplication::sendEvent(&widget, &windowChanged);
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, true);
  qInstallMessageHandler(previous);
}
