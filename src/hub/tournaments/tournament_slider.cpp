/*
 * Turns a ring of game icons one slot at a time, by swipe, edge tap or arrow, and reports the game
 * that lands on the selected slot. A row keeps its place in buttons_ and only its slot number
 * changes, so ButtonOn is needed to get from a slot to a button. Each slot from 0 to count - 1
 * must belong to exactly one button; turning and swapping both keep it so. isSliding bars a new
 * turn until the last one has ended.
 */
#include "hub/tournaments/tournament_slider.h"

#include <QMouseEvent>
#include <algorithm>

#include "engine/core/random.h"
#include "overlays/onboarding/platform_on_boarding_manager.h"

namespace hub {
namespace {

constexpr int SELECTED_SLOT = 2;
// A tap beyond these parts of the width turns the carousel.
constexpr qreal LEFT_EDGE = 0.2;
constexpr qreal RIGHT_EDGE = 0.7;

}  // namespace

TournamentSlider::TournamentSlider(QQuickItem* parent) : Component(parent) { setAcceptedMouseButtons(Qt::LeftButton); }

void TournamentSlider::OnCreated() {
  for (const auto& [button, direction] :
       {std::pair(leftButton, SlideDirection::Left), std::pair(rightButton, SlideDirection::Right)}) {
    button->OnClick.Listen(this, [this, direction] {
      if (!arrowBlock_.IsActive()) SlideAndBlockArrows(direction);
    });
  }
}

void TournamentSlider::Initialize(const std::vector<platform::Game*>& games) {
  std::vector<TournamentGameButton> buttons;
  // With 3 games there are 7 slots: 0 to 2 take the games in order, 3 to 6 random repeats. With 9
  // games there are 9 slots. An empty list gives no slots, so Pick is not called on it.
  const int count = games.empty() ? 0 : std::max<int>(SLOT_COUNT, static_cast<int>(games.size()));
  for (int slot = 0; slot < count; ++slot)
    buttons.push_back({slot < std::ssize(games) ? games[slot] : engine::PlayRandom().Pick(games), slot});
  buttons_.Reset(std::move(buttons));
}

// Swaps the game's button with the middle one instead of turning the ring, and raises no
// OnSelected. Of several buttons with the game, the one on the lowest slot is taken; a game that
// is not in the ring changes nothing.
void TournamentSlider::OnTournamentCanvasActivated(const platform::Game* selectedGame) {
  const int middle = ButtonOn(SELECTED_SLOT);
  if (ReturnGame(middle) == selectedGame) return;
  for (int slot = 0; slot < buttons_.Count(); ++slot) {
    const int button = ButtonOn(slot);
    if (ReturnGame(button) != selectedGame) continue;
    // Until the next line two buttons share a slot, so both were looked up beforehand.
    MoveTo(middle, slot);
    return MoveTo(button, SELECTED_SLOT);
  }
}

platform::Game* TournamentSlider::ReturnGame(int button) const {
  return button < buttons_.Count() ? buttons_.Rows()[button].game : nullptr;
}

void TournamentSlider::mousePressEvent(QMouseEvent* event) { firstSliderVal_ = event->position().x() / width(); }

void TournamentSlider::mouseReleaseEvent(QMouseEvent* event) {
  const qreal value = event->position().x() / width();
  // Measured in parts of the width: a press at 0.5 and a release at 0.6 give -0.1, which is beyond
  // the default threshold and slides Left. A smaller move does nothing, and only a change of
  // exactly 0 counts as a tap.
  const qreal change = firstSliderVal_ - value;
  if (std::abs(change) > touchTreshold) {
    if (CanSlide()) Slide(change < 0 ? SlideDirection::Left : SlideDirection::Right);
  } else if (change == 0 && (value > RIGHT_EDGE || value < LEFT_EDGE)) {
    SlideAndBlockArrows(value > RIGHT_EDGE ? SlideDirection::Right : SlideDirection::Left);
  }
}

bool TournamentSlider::CanSlide() const {
  // An empty ring must not slide, or Slide would raise OnSelected with a null game.
  return !isSliding && buttons_.Count() > 0 && overlays::PlatformOnBoardingManager::IsOnBoardingClickAvailable();
}

void TournamentSlider::SlideAndBlockArrows(SlideDirection direction) {
  if (!CanSlide()) return;
  Slide(direction);
  // Only the arrow buttons heed this block; swipes and edge taps wait for isSliding alone. By
  // default it lasts 0.35 s, longer than the 0.153 s that Slide waits.
  arrowBlock_ = engine::DelayedGameCall(this, buttonPressableTime, [] {});
}

// Left moves each icon to the next higher slot.
engine::Task<> TournamentSlider::Slide(SlideDirection direction) {
  const int count = buttons_.Count();
  // Right adds count - 1 instead of subtracting 1, so the remainder cannot be negative: of 7
  // slots, slot 0 goes to (0 + 6) % 7 = 6.
  const int step = direction == SlideDirection::Left ? 1 : count - 1;
  isSliding = true;
  for (int button = 0; button < count; ++button) MoveTo(button, (buttons_.Rows()[button].slot + step) % count);
  co_await Seconds(slideAnimTime / 2 + slideAnimTime / 100);
  // Cleared before the event, so that a listener finds the slider ready to turn again.
  isSliding = false;
  if (IsActive()) OnSelected.Raise(ReturnGame(ButtonOn(SELECTED_SLOT)), direction);
}

void TournamentSlider::MoveTo(int button, int slot) { buttons_.Set(button, {ReturnGame(button), slot}); }

int TournamentSlider::ButtonOn(int slot) const {
  // Gives the number of buttons when none is on the slot, which ReturnGame turns into null.
  return static_cast<int>(std::ranges::find(buttons_.Rows(), slot, &TournamentGameButton::slot) -
                          buttons_.Rows().begin());
}

}  // namespace hub
