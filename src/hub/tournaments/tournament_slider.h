#pragma once

#include <vector>

#include "engine/scene/list_model.h"
#include "platform/games/game.h"
#include "ui/controls/button.h"

namespace hub {

enum class SlideDirection { Right, Left, NotMoving };

struct TournamentGameButton {
  Q_GADGET
  QML_ANONYMOUS
  FIELD(platform::Game*, game)
  FIELD(int, slot)
};

// The carousel of games. Its icons go round a ring of slots, and the one on the middle slot is selected.
class TournamentSlider : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(engine::RowModel*, buttons, &buttons_)
  SHOWN(bool, isSliding)
  AUTHORED(ui::Button*, leftButton)
  AUTHORED(ui::Button*, rightButton)
  TUNED(float, slideAnimTime, 0.3f)
  TUNED(float, buttonPressableTime, 0.35f)
  TUNED(qreal, touchTreshold, 0.05)

 public:
  static constexpr int SLOT_COUNT = 7;

  explicit TournamentSlider(QQuickItem* parent = nullptr);

  // Slots that are left over repeat games at random.
  void Initialize(const std::vector<platform::Game*>& games);
  void OnTournamentCanvasActivated(const platform::Game* selectedGame);
  // Of the button that was made at that place. Null when there is none.
  platform::Game* ReturnGame(int button) const;

  engine::Event<platform::Game*, SlideDirection> OnSelected;

 protected:
  void OnCreated() override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool CanSlide() const;
  void SlideAndBlockArrows(SlideDirection direction);
  engine::Task<> Slide(SlideDirection direction);
  void MoveTo(int button, int slot);
  int ButtonOn(int slot) const;

  engine::ListModel<TournamentGameButton> buttons_;
  qreal firstSliderVal_ = 0;
  engine::Tween arrowBlock_;
};

}  // namespace hub
