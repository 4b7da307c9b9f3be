/*
 * Passes the league opener's reads and changes through to the setup record and the era table.
 */
#include "store/league/open/league_services.h"

#include "store/eras_parks/era_tables.h"
#include "store/setup/setup_state.h"

namespace zephra::store {

int SetupCurrentEncyclopedia() { return Setup().CurrentEncyclopedia; }

void SetSetupCurrentEncyclopedia(int encyclopedia) {
  // Kept in one byte, so only 0 to 255 survive the cast.
  Setup().CurrentEncyclopedia = static_cast<std::uint8_t>(encyclopedia);
}

void SetDraftWindowSetupDefaults() {
  SetupRecord& setup = Setup();
  // Marker 222 means the defaults were already given, so later choices are kept.
  if (setup.DraftMarker == 222) return;
  setup.DraftMarker = 222;
  setup.DraftAgeMaxChoice = 99;
  setup.DraftWar = 1;
  setup.DraftRating = 1;
}

int EraSeasonGames(int season, int league) { return EraRowClamped(league, season).SeasonGames; }

}  // namespace zephra::store
