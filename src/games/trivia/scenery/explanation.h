#pragma once

#include "ui/controls/button.h"

namespace trivia {

// A first-play hint that dims all but one thing, and waits for a tap.
class Explanation : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(ui::Button*, button)
  AUTHORED(QObject*, fadeIn)
  AUTHORED(QObject*, fadeOut)

 public:
  // Over at the tap.
  engine::Routine Show();
  engine::Routine Close();
};

}  // namespace trivia
