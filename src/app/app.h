#pragma once

namespace app {

// Puts the app on the stage of the current run, and begins its start-up.
void Start();

}  // namespace app
