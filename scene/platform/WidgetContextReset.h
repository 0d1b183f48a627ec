#pragma once

class QOpenGLWidget;

// Makes Qt drop the widget's OpenGL context and frame buffer, so that the
// next show makes new ones with the format the widget has then. The widget
// must be hidden, or Qt makes the new context at once with the old format.
void DropWidgetContext(QOpenGLWidget& widget);
