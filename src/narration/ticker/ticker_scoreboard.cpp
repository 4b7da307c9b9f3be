/*
 * Builds the out-of-town scoreboard from the ticker held in memory. One pass in file order picks
 * at most one snapshot for each game not involving the two teams here, and turns it into a score
 * row, a highlights row and a spacer. It only reads shared state, so the rows are as current as
 * the ticker and this game's clock.
 */
#include "narration/ticker/ticker_scoreboard.h"

#include <unordered_set>

#include "game/state.h"
#include "narration/ticker/league_ticker.h"
#include "store/state/game_facts.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/state/sides.h"

namespace zephra::narration {

namespace {

// Null for a number that is no team; City and Abbreviation then give empty text.
const store::TeamRecord* TeamOf(int team) { return store::IsTeamNumber(team) ? &store::Teams(team) : nullptr; }

std::string City(int team) {
  const store::TeamRecord* t = TeamOf(team);
  return t != nullptr ? t->City.Str() : std::string();
}

std::string Abbreviation(int team) {
  const store::TeamRecord* t = TeamOf(team);
  return t != nullptr ? t->Abbreviation.Str() : std::string();
}

// A run total as the scoreboard writes it: a blank before a positive number.
std::string Runs(int runs) { return (runs >= 0 ? " " : "") + std::to_string(runs); }

}  // namespace

std::vector<ScoreboardRow> TickerScoreboardRows() {
  std::vector<ScoreboardRow> rows;
  const game::GameState& g = game::Game();
  if (g.IsInternetHost || store::CurrentGameFacts().IsInternetClient) return rows;
  const LeagueTicker& ticker = Ticker();
  const store::LoadedSides& sides = store::Sides();
  const auto here = [&](int team) { return team == sides.SideTeam[1] || team == sides.SideTeam[2]; };
  std::unordered_set<int> shown;
  // Bounded by the list as well as the count, so a count larger than the list cannot index past
  // its end.
  for (int k = 0; k < ticker.TickerCount && k < static_cast<int>(ticker.TickerList.size()); ++k) {
    const store::TickerRecord& r = ticker.TickerList[static_cast<std::size_t>(k)];
    if (shown.contains(r.GameNumber) || here(r.VisitorTeam) || here(r.HomeTeam)) continue;
    const bool final = r.Final == 1;
    // With the clock at 1400, a snapshot from 1400 qualifies, and so does a final one from 1340;
    // an unfinished one from 1340 does not.
    if (!(r.Clock == g.Rules.GameClock || (final && r.Clock < g.Rules.GameClock))) continue;
    // Marked only once a snapshot qualifies, so rejected earlier ones do not hide a later one of
    // the same game.
    shown.insert(r.GameNumber);
    // The first column reads "T5" or "B5" for the visitors or the home side batting in the fifth,
    // and " F" without an inning for a final.
    rows.push_back({final ? " F" : (r.SideAtBat == 2 ? "B" : "T") + std::to_string(r.Inning),
                    " " + City(r.VisitorTeam) + Runs(r.VisitorRuns) + " " + City(r.HomeTeam) + Runs(r.HomeRuns),
                    Abbreviation(r.VisitorTeam) + ": " + r.VisitorPitcher.Str() + "    " +
                        Abbreviation(r.HomeTeam) + ": " + r.HomePitcher.Str(),
                    false});
    rows.push_back({"", " " + r.BattingHighlight.Str(), " " + r.PitchingHighlight.Str(), false});
    rows.push_back({"", "", "", true});
  }
  return rows;
}

}  // namespace zephra::narration
