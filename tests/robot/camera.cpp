/*
 * Renders a Quick window by hand through QQuickRenderControl into an OpenGL texture, and reads
 * that texture back as an image. Draw sets up the context, the graphics device and the texture
 * when they are first needed, then runs one frame. Picture only reads what the last Draw left, so
 * a Draw has to come first.
 */
#include "tests/robot/camera.h"

#include <QGuiApplication>
#include <QOpenGLFunctions>
#include <QQuickGraphicsDevice>
#include <QQuickRenderTarget>
#include <stdexcept>

namespace robot {

Camera::~Camera() { Detach(); }

bool Camera::HasDisplay() { return QGuiApplication::platformName() != "offscreen"; }

// What the window drew with is freed as it goes, which takes a current context. Before the first
// Draw there is none, and this does nothing.
void Camera::Detach() {
  if (context_.isValid()) context_.makeCurrent(&surface_);
}

void Camera::Prepare(QQuickWindow& window) {
  if (!context_.isValid()) {
    QSurfaceFormat format;
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    context_.setFormat(format);
    if (!context_.create()) throw std::runtime_error("There is no OpenGL to draw with.");
    surface_.setFormat(context_.format());
    surface_.create();
    context_.makeCurrent(&surface_);
    // The window must have its device before initialize, or the scene graph would make one of its
    // own.
    window.setGraphicsDevice(QQuickGraphicsDevice::fromOpenGLContext(&context_));
  }
  context_.makeCurrent(&surface_);
  // At the first drawing of each window.
  if (!window.isSceneGraphInitialized()) control_.initialize();
  if (size_ == window.size()) return;

  size_ = window.size();
  QOpenGLFunctions& gl = *context_.functions();
  if (!texture_) gl.glGenTextures(1, &texture_);
  gl.glBindTexture(GL_TEXTURE_2D, texture_);
  gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size_.width(), size_.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  window.setRenderTarget(QQuickRenderTarget::fromOpenGLTexture(texture_, size_));
}

void Camera::Draw(QQuickWindow& window) {
  Prepare(window);
  control_.polishItems();
  control_.beginFrame();
  control_.sync();
  control_.render();
  control_.endFrame();
  context_.makeCurrent(&surface_);
  context_.functions()->glFinish();
}

QImage Camera::Picture() {
  QOpenGLFunctions& gl = *context_.functions();
  GLuint buffer = 0;
  gl.glGenFramebuffers(1, &buffer);
  gl.glBindFramebuffer(GL_FRAMEBUFFER, buffer);
  gl.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  QImage image(size_, QImage::Format_RGBX8888);
  gl.glReadPixels(0, 0, size_.width(), size_.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
  gl.glDeleteFramebuffers(1, &buffer);
  // OpenGL hands over the bottom row first.
  return image.mirrored();
}

}  // namespace robot
