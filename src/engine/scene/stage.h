#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <array>

class QQuickRenderControl;

namespace engine {

inline constexpr qreal CANVAS_WIDTH = 1080;
inline constexpr qreal CANVAS_HEIGHT = 1920;  // the least; a taller window gives more

// Full-canvas items to put things in, from back to front. Only Sheet is above the input switches.
enum class Layer { Hub, Game, GameOverlay, Loading, Onboarding, Popup, Effect, Wait, Cover, Sheet };

// The window, with the canvas scaled to fit it.
class Stage : public QQuickWindow {
  Q_OBJECT

 public:
  Stage();
  // With a render control it is never shown, and draws only when that is told to.
  explicit Stage(QQuickRenderControl* control);
  ~Stage() override;

  static Stage& Current();

  QQuickItem* Canvas() const { return canvas_; }
  QQuickItem* LayerItem(Layer layer) const { return layers_[static_cast<std::size_t>(layer)]; }

  // Draws if anything has changed. Nothing else draws, which holds the window to the app's frame rate.
  void DrawIfChanged();
  // Gives back what past drawing left: the 2D renderer's batches, each of which keeps a vertex buffer as large as the
  // most it ever held, the graphics layer's upload copies and, drawn by a render control, the pictures that nothing
  // shows. What is drawn keeps its nodes, textures, glyphs and compiled pipelines, so the next frame draws it as before
  // and compiles nothing.
  void ReleaseGraphics();

 Q_SIGNALS:
  void CanvasFitted();

 protected:
  bool event(QEvent* event) override;

 private:
  void SetUp();
  void FitCanvas();
  // Between frames, now and then.
  void TrimUploads();

  QQuickRenderControl* control_ = nullptr;
  QQuickItem* canvas_ = nullptr;
  std::array<QQuickItem*, static_cast<std::size_t>(Layer::Sheet) + 1> layers_{};
  bool hasChanged_ = false;
  int framesSinceTrim_ = 0;
};

inline QQuickItem* LayerItem(Layer layer) { return Stage::Current().LayerItem(layer); }

}  // namespace engine
