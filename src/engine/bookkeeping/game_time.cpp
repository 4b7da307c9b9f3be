/*
 * Estimates how long a game has lasted from the pitches thrown, then adjusts for the season's era
 * and the pitch clock rule. UpdateGameTime writes hours, minutes and the two-digit minutes text
 * into the game's records; GameTimeRuns tells whether the clock applies at this moment.
 */
#include "engine/bookkeeping/game_time.h"

#include "game/helpers/matchup_players.h"
#include "store/league/league_tables.h"
#include "store/basics/numbers.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

// The season of the game: the schedule entry's, else the visitors'.
int GameSeason() {
  // The range test guards the schedule index; 0, for instance, falls through to the visitors'
  // season.
  const int game = game::Game().CurrentScheduleGame;
  if (game >= 1 && game <= store::League().ScheduleCount) return store::League().Schedule[game].Year;
  return game::SideTeamSeason(1);
}

}  // namespace

game::FixedLine<2> MinutesText(int minutes) {
  // Keeps a leading zero: 7 gives "07". There is no terminating null, hence the explicit length
  // below.
  const char text[2] = {static_cast<char>('0' + minutes / 10 % 10), static_cast<char>('0' + minutes % 10)};
  return game::FixedLine<2>(std::string_view(text, 2));
}

bool GameTimeRuns() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (g.IsInternetClient) return false;
  if (!g.PlayWithoutScreen) return true;
  // Without a screen, time counts only once the game may be ending. With nine scheduled innings,
  // the top of the ninth at 3-3 gives false, at 4-3 true.
  return c.Inning >= c.ScheduledInnings && (c.TeamRuns[1] != c.TeamRuns[2] || c.BattingSide == 2);
}

void UpdateGameTime() {
  game::GameState& g = game::Game();
  if (g.ChanceAnalysisOnly || g.IsInternetClient) return;
  double m = 0;
  for (int side = 1; side <= 2; ++side) {
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      if (!store::IsTeamPlayer(side, slot)) continue;
      const int thrown = g.PitchesThrown(side, slot);
      m += thrown;
      // The difference of two equal draws shifts the sum up or down without favouring either way.
      if (thrown > store::RandomInt(20) + 10) m += store::RandomInt(5) - store::RandomInt(5);
    }
  }
  // About two thirds of a minute per pitch: 280 pitches give 187.6 minutes, or 3 hours and 7
  // minutes if no later factor applies.
  m *= 0.67;
  const int season = GameSeason();
  g.Records.CurrentYear = season;
  // The random cutoffs blur the eras: a 1940 game may get 0.7 or 0.8, even between two updates of
  // the same game.
  if (season < 1930 + store::RandomInt(20)) {
    m *= 0.7;
  } else if (season < 1950 + store::RandomInt(20)) {
    m *= 0.8;
  } else if (season < 1970 + store::RandomInt(20)) {
    m *= 0.9;
  }
  if (store::League().LeagueRules.BatterPitcherClocks != 0) m *= 0.96;
  if (m <= 1) m = 1;
  game::GameRecords& r = g.Records;
  r.GameTimeHours = static_cast<int>(store::Int(m / 60));
  r.GameTimeMinutes = static_cast<int>(store::Int(m - 60.0 * r.GameTimeHours));
  r.GameTimeMinutesText = MinutesText(r.GameTimeMinutes);
}

}  // namespace zephra::engine
