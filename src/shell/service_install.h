#pragma once

namespace zephra::shell {

// Fills the tables through which lower areas call higher ones: the store's
// load services (store/state/load_services.h: ratings, manager defaults,
// reference tables, windows' state, game tables, posting) and the game's
// services (game/services.h: the engine's outcome decision and steal
// chances, the main window). Start-up runs it first; so do the tests,
// benchmarks, fuzz targets and the data generator.
void InstallServices();

}  // namespace zephra::shell
