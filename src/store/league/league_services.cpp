#include "store/league/league_services.h"

#include "store/eras_parks/era_tables.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"

namespace zephra::store {

int SetupCurrentEncyclopedia() { return Setup().CurrentEncyclopedia; }

void SetSetupCurrentEncyclopedia(int encyclopedia) {
  Setup().CurrentEncyclopedia = static_cast<std::uint8_t>(encyclopedia);
}

void SetDraftWindowSetupDefaults() {
  SetupRecord& setup = Setup();
  if (setup.DraftMarker == 222) return;
  setup.DraftMarker = 222;
  setup.DraftAgeMaxChoice = 99;
  setup.DraftWar = 1;
  setup.DraftRating = 1;
  // The main window reads the setup file again each time it is shown: left
  // in memory only, the defaults would be gone before the draft reads them
  // and its pool would list nobody older than 0. Before the file was first
  // read, a write would put this record over the user's settings.
  if (!SetupFiles().SetupPathOnDisk.empty()) SaveSetupFile();
}

int EraSeasonGames(int season, int league) { return EraRowClamped(league, season).SeasonGames; }

}  // namespace zephra::store
