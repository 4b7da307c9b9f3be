#include "engine/events/delays/weather_event.h"

#include <array>
#include <cctype>
#include <string_view>

#include "game/helpers/play_people.h"
#include "game/state.h"
#include "manager/relief/relief_facts.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

using store::RandomInt;

bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

bool WeatherIs(std::string_view text) { return SameText(game::Game().Weather.Precipitation.View(), text); }

// One delay in n at a decision: the heavier the rain or snow, the likelier.
int DelayOdds() {
  if (WeatherIs("HEAVY RAIN") || WeatherIs("HEAVY SNOW")) return game::Game().Counts.Inning >= RandomInt(6) + 1 ? 5 : 15;
  if (WeatherIs("RAIN") || WeatherIs("SNOW")) return 25;
  if (WeatherIs("LIGHT RAIN") || WeatherIs("LIGHT SNOW")) return 100;
  return 0;
}

bool PitcherJustIn() {
  const game::GameCounts& c = game::Game().Counts;
  return manager::GamePitchingLine(c.FieldingSide, c.Fielders(c.FieldingSide, 1)).BattersFaced <= 1;
}

// Each case that rules a delay out is drawn on its own.
int DelayOddsNow() {
  const game::GameState& g = game::Game();
  const int inning = g.Counts.Inning;
  int n = DelayOdds();
  if (g.PlayoffGame) n = 0;
  if (g.LocalInternetSide > 0) n = 0;
  if (PitcherJustIn()) n = 0;
  if (RandomInt(2) == 1 && inning < RandomInt(4)) n = 0;
  if (inning >= RandomInt(2) + 7) n = 0;
  if (g.Play.Calls.RunnersGoing) n = 0;
  return n;
}

bool DelayPossible(int n) {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (g.Rules.DoubleHeaderFlag || g.Play.Calls.BuntOn) return false;
  if (!(RandomInt(75) == 1 || c.Inning >= RandomInt(4) + 3)) return false;
  return c.Balls == 0 && c.Strikes == 0 && store::League().LeagueRules.RainDelays == 1 && n > 0;
}

// The game counts when it is called: the home side ahead from the fifth
// inning's bottom on, or the visitors at bat in a decided game between two
// plate appearances of the sixth inning or later.
bool OfficialGame() {
  const game::GameCounts& c = game::Game().Counts;
  const bool homeAhead = c.TeamRuns[2] > c.TeamRuns[1];
  const bool betweenBatters = c.BaseSituation == game::BaseState::Empty && c.Outs == 0 &&
                              c.InningRuns(c.BattingSide, game::LineScoreColumn(c.Inning)) == 0 && c.Balls == 0 &&
                              c.Strikes == 0;
  if (c.Inning == 5 && c.BattingSide == 2 && homeAhead) return true;
  if (c.Inning >= 6 && c.BattingSide == 1 && c.TeamRuns[1] != c.TeamRuns[2] && betweenBatters) return true;
  return c.Inning > 5 && homeAhead;
}

}  // namespace

void CheckWeatherEvent() {
  game::GameState& g = game::Game();
  if (g.Rules.DoubleHeaderFlag || g.PlayoffGame || WeatherIs("NONE") || WeatherIs("THREATENING")) return;
  const int n = DelayOddsNow();
  if (!DelayPossible(n)) return;
  if (game::OneIn(n)) g.Play.Result = game::ResultCode::RainDelay;
  if (g.Play.Result != game::ResultCode::RainDelay || store::League().LeagueRules.Rainouts != 1 || !game::OneIn(2)) return;
  if (!OfficialGame()) return;
  g.Play.Result = game::ResultCode::RainedOut;
  g.Records.GameRainedOut = true;
}

}  // namespace zephra::engine
