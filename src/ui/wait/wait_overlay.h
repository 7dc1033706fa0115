#pragma once

// Not the loading screen of the app or of a game.
namespace ui::Loading {

// The full-screen spinner that takes all taps while a slow call runs. It is a plain switch: the last call decides.
class LoadingCanvas {
 public:
  static void Activate();
  static void Deactivate();
};

}  // namespace ui::Loading
