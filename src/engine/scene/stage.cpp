#include "engine/scene/stage.h"

#include <QtGui/private/qrhi_p.h>
#include <QQuickGraphicsConfiguration>
#include <QQuickRenderControl>
#include <QSGRendererInterface>
#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/input/input.h"

namespace engine {
namespace {

Stage* current = nullptr;

constexpr QSize FIRST_SIZE(540, 960);
constexpr QSize SMALLEST_SIZE(225, 400);
constexpr QColor LETTERBOX(0x0b, 0x06, 0x22);
// The graphics layer keeps, for each upload of a frame in its order, a copy as large as the largest it ever took
// there, until its caches are released: over a minute of a busy game that grows to tens of megabytes. Releasing them
// also forgets compiled shaders, which only a pipeline made afterwards compiles again.
constexpr int FRAMES_BETWEEN_TRIMS = 120;

QRhi* GraphicsLayer(QQuickWindow* window) {
  return static_cast<QRhi*>(window->rendererInterface()->getResource(window, QSGRendererInterface::RhiResource));
}

}  // namespace

Stage::Stage() { SetUp(); }

Stage::Stage(QQuickRenderControl* control) : QQuickWindow(control), control_(control) { SetUp(); }

Stage::~Stage() { current = nullptr; }

Stage& Stage::Current() { return *current; }

void Stage::SetUp() {
  current = this;
  canvas_ = new QQuickItem(contentItem());
  canvas_->setTransformOrigin(QQuickItem::TopLeft);
  for (QQuickItem*& layer : layers_) layer = new QQuickItem(canvas_);

  // A 3D view drawn straight into the window turns the 2D renderer's depth buffer off, and the software driver then
  // compiles every 2D drawing on screen again. Off from the start, nothing changes when a view comes; items are drawn
  // in their order either way. The window keeps its depth buffer, which the view needs.
  // A new one, as Qt 6.4 leaks the copy that changing a shared one makes.
  QQuickGraphicsConfiguration graphics;
  graphics.setDepthBufferFor2D(false);
  setGraphicsConfiguration(graphics);

  setColor(LETTERBOX);
  setMinimumSize(SMALLEST_SIZE);
  resize(FIRST_SIZE);
  FitCanvas();
  connect(this, &QWindow::widthChanged, this, &Stage::FitCanvas);
  connect(this, &QWindow::heightChanged, this, &Stage::FitCanvas);
  connect(this, &QQuickWindow::afterFrameEnd, this, &Stage::TrimUploads, Qt::DirectConnection);
}

void Stage::TrimUploads() {
  if (++framesSinceTrim_ < FRAMES_BETWEEN_TRIMS) return;
  framesSinceTrim_ = 0;
  if (QRhi* rhi = GraphicsLayer(this)) rhi->releaseCachedResources();
}

void Stage::FitCanvas() {
  if (size().isEmpty()) return;
  const qreal scale = std::min(width() / CANVAS_WIDTH, height() / CANVAS_HEIGHT);
  const qreal margin = std::floor((width() - CANVAS_WIDTH * scale) / 2);
  contentItem()->setSize(size());
  canvas_->setScale(scale);
  canvas_->setX(margin);
  canvas_->setSize({CANVAS_WIDTH, height() / scale});
  canvas_->setClip(margin > 0);
  for (QQuickItem* layer : layers_) layer->setSize(canvas_->size());
  Q_EMIT CanvasFitted();
}

void Stage::DrawIfChanged() {
  if (!std::exchange(hasChanged_, false)) return;
  QEvent request(QEvent::UpdateRequest);
  QQuickWindow::event(&request);
}

void Stage::ReleaseGraphics() {
  // Without a render loop this gives back only the pictures that no item shows; a render loop would also drop every
  // compiled pipeline, which the next frame would then make again for all that it draws. Its own picture store lets
  // unshown pictures go in time.
  if (control_) releaseResources();
  if (!isSceneGraphInitialized()) return;
  // The window's own clean-up slot, which lets the 2D renderer go and keeps the nodes: a new one is made at the next
  // frame over the same textures, glyphs and pipelines.
  if (!QMetaObject::invokeMethod(this, "cleanupSceneGraph", Qt::DirectConnection))
    log::Fault("The window cannot let its 2D renderer go.");
  if (QRhi* rhi = GraphicsLayer(this)) rhi->releaseCachedResources();
}

bool Stage::event(QEvent* event) {
  if (event->type() == QEvent::UpdateRequest) return hasChanged_ = true;
  return input::detail::Route(event, [&] { return QQuickWindow::event(event); });
}

}  // namespace engine
