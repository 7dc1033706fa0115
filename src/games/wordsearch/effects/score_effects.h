#pragma once

#include "engine/core/callback.h"
#include "engine/core/properties.h"
#include "engine/scene/component.h"
#include "engine/time/routine.h"
#include "foundation/pools/pool_controller.h"

namespace wordsearch {

// A pooled effect: taken, it shows; given back, it hides where its pool keeps it.
class PooledEffect : public engine::Component, public foundation::IPoolable {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  bool Available() const override { return isAvailable_; }
  void Initialize(foundation::PoolController* poolController) override { poolController_ = poolController; }
  void Activate() override;
  void Deactivate() override;

 protected:
  void ReturnToPool();

 private:
  QPointer<foundation::PoolController> poolController_;
  bool isAvailable_ = true;
};

// A light that carries one letter of a found word to the score.
class LightParticleController : public wordsearch::PooledEffect {
  Q_OBJECT
  QML_ELEMENT

 public:
  static constexpr char POOL_NAME[] = "LightParticleController";
  QString Name() const override { return POOL_NAME; }

  void Init(QQuickItem* bornTransform, QQuickItem* targetTransform, engine::Callback<> onMoveCompleted);
};

// The points of a word, rising from the score as they land.
class MoneyIncreaseTextController : public wordsearch::PooledEffect {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(QString, text)
  AUTHORED(QObject*, rise)
  TUNED(QPointF, offset)  // from the score's centre

 public:
  static constexpr char POOL_NAME[] = "MoneyIncreaseText";
  QString Name() const override { return POOL_NAME; }

  engine::Routine AnimationScoreIncrease(QQuickItem* parent, float score);
};

// Marks a letter of the word that the lens shows.
class LetterHighlightEffectController : public wordsearch::PooledEffect {
  Q_OBJECT
  QML_ELEMENT

 public:
  static constexpr char POOL_NAME[] = "LetterHighlightEffect";
  QString Name() const override { return POOL_NAME; }

  using PooledEffect::Initialize;
  // At a point of its parent, the tile it marks.
  void Initialize(QPointF point, float delay);
  void OnWordFound();
};

}  // namespace wordsearch
