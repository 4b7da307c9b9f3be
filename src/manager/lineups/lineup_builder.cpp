#include "manager/lineups/lineup_builder.h"

#include "game/game_view.h"
#include "game/state.h"
#include "manager/bench_availability.h"
#include "manager/lineups/builder_context.h"
#include "manager/lineups/lineup_facts.h"
#include "manager/state.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/random.h"
#include "store/state/state.h"

namespace zephra::manager {

namespace {

// During play a computer side whose human opponent makes every
// substitution himself leaves its gaps as they are.
bool LeftToTheHuman(const BuilderContext& c) {
  const game::GameState& game = game::Game();
  const bool computerSide = ComputerManaged(game.Counts.FieldingSide) || ComputerManaged(c.side);
  return c.underWay && !game.PlayWithoutScreen && computerSide && !ComputerManaged(c.other) &&
         store::Setup().HumanSubsOnly == 1 && game.ZoomTarget == std::string_view("N");
}

void CountPresetFielders(BuilderContext& c) {
  const game::GameCounts& counts = game::Game().Counts;
  c.presetCount = 0;
  for (int position = 2; position <= 9; ++position) {
    c.entryFielders[static_cast<std::size_t>(position)] = counts.Fielders(c.side, position);
    if (counts.Fielders(c.side, position) > 0) ++c.presetCount;
  }
}

void UseLeagueDesignatedHitterRule() {
  const int league = store::TeamLeagueByNumber(store::Cursor().CurrentTeam);
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  game::Game().Lineup.UseDHThisGame = league >= 1 && rules.UseDHByLeague[league] == 1;
}

bool AnyPositionFails(const BuilderContext& c) {
  const game::GameCounts& counts = game::Game().Counts;
  bool fails = false;
  for (int position = 2; position <= 9; ++position) {
    const int slot = counts.Fielders(c.side, position);
    if (slot == 0) {
      fails = true;
      continue;
    }
    const BuilderPlayer& b = c.players[static_cast<std::size_t>(slot)];
    const bool played = GamesAt(b, position) > 0;
    if (position <= 6 && !played) fails = true;
    if (position >= 7 && !c.outfieldersAnywhere && !played && store::RandomInt(10) <= 8) fails = true;
    if (position >= 7 && b.outfieldGames == 0) fails = true;
  }
  return fails;
}

// A fielder out of his depth: no games, no fielding value and no depth rank there.
bool AnyFielderOutOfPlace(const BuilderContext& c) {
  const game::GameCounts& counts = game::Game().Counts;
  for (int position = 2; position <= 9; ++position) {
    const int slot = counts.Fielders(c.side, position);
    if (slot == 0) continue;
    const BuilderPlayer& b = c.players[static_cast<std::size_t>(slot)];
    if (GamesAt(b, position) == 0 && store::FieldingTables().FieldingValues(c.side, slot)[position] == 0 &&
        !OnEitherChart(b, position)) {
      return true;
    }
  }
  return false;
}

void Finish(const BuilderContext& c) {
  if (!c.underWay) return;
  if (!Lineups().LineupCheckedFlag[c.side] && c.computer && AnyFielderOutOfPlace(c)) ImproveDefensiveAlignment();
  if (!game::Game().PlayWithoutScreen) game::CurrentGameView().RefreshGameScreen();
}

}  // namespace

void BuildComputerLineup() {
  BuilderContext c;
  PrepareBuild(c);
  if (LeftToTheHuman(c)) return;
  CountPresetFielders(c);
  BuildBenchAvailability();
  c.A = 0;
  int& hand = Lineups().OpposingPitcherHand;
  while (true) {
    if (c.inProgress || hand == 0) hand = PitcherHand(c.other);
    if (c.underWay) SubstitutesIntoField(c);
    if (!c.inProgress) UseLeagueDesignatedHitterRule();
    SetLineupSpotCount(c.side);
    if (!FillPositions(c)) return;
    SwapAfterFill(c);
    CheckShortstopAndCatcher(c);
    SetLineupSpotCount(c.side);
    ChooseDesignatedHitter(c);
    FillStillVacant(c);
    TradeDesignatedHitter(c);
    if (c.beforeFirstPitch && c.A < 50) {
      ++c.A;
      if (AnyPositionFails(c)) continue;
    }
    break;
  }
  Finish(c);
}

}  // namespace zephra::manager
