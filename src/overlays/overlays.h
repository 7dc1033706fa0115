#pragma once

namespace overlays {

// Call once, before the first request to the backend: from then on its errors show as popups, also over the loading
// screen. Everything else in this folder puts itself on the stage when it is first needed.
void Install();

}  // namespace overlays
