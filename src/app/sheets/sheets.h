#pragma once

namespace app {

// From now on, whatever a stand-in asks of a person shows as a sheet above everything else.
void InstallSheets();

}  // namespace app
