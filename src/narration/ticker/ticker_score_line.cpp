/*
 * Puts one line about another game into the game window, picked at random from the ticker held in
 * memory. Random snapshots are tried until one fits this game's clock and involves neither team
 * playing here, and that one is formatted and shown. The search may give up, in which case the
 * caption is not touched.
 */
#include <string_view>

#include "game/game_view.h"
#include "game/parts/fixed_line.h"
#include "game/parts/number_text.h"
#include "game/state.h"
#include "narration/ticker/league_ticker.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/random.h"
#include "store/state/sides.h"

namespace zephra::narration {

namespace {

std::string_view CityOf(int team) {
  if (team < 1 || team > store::kMaxTeamNumber) return {};
  return game::TrimmedText(store::Teams(team).City.Raw());
}

// Another game at this game's clock time, neither of its teams playing here.
bool Shown(const store::TickerRecord& r) {
  const game::GameState& g = game::Game();
  const store::LoadedSides& sides = store::Sides();
  const auto here = [&](int team) { return team == sides.SideTeam[1] || team == sides.SideTeam[2]; };
  return r.Clock == g.Rules.GameClock && !here(r.VisitorTeam) && !here(r.HomeTeam);
}

// A game in the fifth reads "  (5)   " and a finished one "  Final ", followed by visitor city and
// runs, then home city and runs.
void ShowSnapshot(const store::TickerRecord& r) {
  game::FixedLine<80> caption("  ");
  if (r.Final == 1) {
    caption += "Final ";
  } else {
    caption += "(";
    caption += game::NumberText(r.Inning).View();
    caption += ")   ";
  }
  caption += CityOf(r.VisitorTeam);
  caption += " ";
  caption += game::NumberText(r.VisitorRuns).View();
  caption += " ";
  caption += CityOf(r.HomeTeam);
  caption += " ";
  caption += game::NumberText(r.HomeRuns).View();
  caption += "    ";
  game::CurrentGameView().ShowTickerCaption(caption.View());
}

}  // namespace

void ShowLeagueScoreLine() {
  if (!(game::Game().ZoomTarget == std::string_view("N"))) return;
  const LeagueTicker& ticker = Ticker();
  if (ticker.TickerCount < 2) return;
  for (bool last = false; !last;) {
    // Each try has one chance in 100 of being the last, which ends the search even when no
    // snapshot fits. The last try is still examined.
    last = store::RandomInt(100) == 1;
    const int k = store::RandomInt(ticker.TickerCount);
    // The draw counts from 1, the list from 0.
    const store::TickerRecord& r = ticker.TickerList[static_cast<std::size_t>(k - 1)];
    if (!Shown(r)) continue;
    ShowSnapshot(r);
    return;
  }
}

}  // namespace zephra::narration
