#pragma once

#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QQuickRenderControl>
#include <QQuickWindow>

namespace robot {

// Draws a window that is never shown, and only when asked: OpenGL is not even started before that.
class Camera {
 public:
  ~Camera();

  static bool HasDisplay();

  QQuickRenderControl& Control() { return control_; }
  // Draws into a texture and waits for it.
  void Draw(QQuickWindow& window);
  QImage Picture();
  // Before the window goes.
  void Detach();

 private:
  void Prepare(QQuickWindow& window);

  QOpenGLContext context_;
  QOffscreenSurface surface_;
  QQuickRenderControl control_;
  GLuint texture_ = 0;
  QSize size_;
};

}  // namespace robot
