#pragma once

namespace app {

// Installs the floors that listen for the whole run, and passes on the news that one floor has for another which it
// cannot see. Once, before anything is sent.
void ConnectFloors();

}  // namespace app
