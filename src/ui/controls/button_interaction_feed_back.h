#pragma once

#include <QtQml/qqml.h>

#include <QQuickItem>

#include "engine/core/properties.h"

namespace ui {

struct ButtonInteractionFeedBackData;

// How a button answers a finger: it shrinks while pressed, and a click is felt and heard. Every Button has one:
//
//   Button { feedBack.type: ButtonInteractionFeedBack.Small; feedBack.playSound: false }
class ButtonInteractionFeedBack : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("It is a part of a Button.")

 public:
  enum InteractionFeedBackType { Small = 1, Medium, Large };
  Q_ENUM(InteractionFeedBackType)

  TUNED(InteractionFeedBackType, type, Medium)
  TUNED(bool, playSound, true)
  // What shrinks; at first the button itself.
  TUNED(QQuickItem*, animatedRoot)

 public:
  explicit ButtonInteractionFeedBack(QQuickItem* button) { animatedRoot = button; }

  void OnPointerDown();
  void OnPointerExit();
  void OnPointerClick();

 private:
  const ButtonInteractionFeedBackData* Data() const;

  bool isPressedDown_ = false;
};

}  // namespace ui
