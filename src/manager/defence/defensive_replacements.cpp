/*
 * Swaps fielders at positions 2 to 9 of the fielding side for better ones from its roster, and
 * only before the half-inning has begun. For each position it first asks whether the bench is deep
 * enough and whether the man there stays, then scores the slots and writes the winner into both
 * the fielders and the batting order. Each change is in the game state at once, so the next
 * position's lineup test already sees it. Many of the tests draw random numbers as they go, so
 * their order decides which draws are used.
 */
#include <string>

#include "game/game_view.h"
#include "game/state.h"
#include "manager/bench_availability.h"
#include "manager/game_decisions.h"
#include "manager/state.h"
#include "manager/substitution_notes.h"
#include "narration/vocabulary/word_lists.h"
#include "store/basics/random.h"
#include "store/state/state.h"

namespace zephra::manager {

namespace {

using store::RandomInt;

int FieldValue(int side, int slot, int position) {
  if (slot < 1 || slot > store::kRosterSlots) return 0;  // an absent fielder
  return store::FieldingTables().FieldingValues(side, slot)[position];
}

// A leadoff home run leaves no outs and empty bases, so the half-inning's runs are tested as well.
bool HalfInningUnbegun() {
  const game::GameCounts& c = game::Game().Counts;
  const bool runner = c.RunnerOnBase[1] != 0 || c.RunnerOnBase[2] != 0 || c.RunnerOnBase[3] != 0;
  return c.Outs == 0 && !runner && c.InningRuns(c.BattingSide, game::LineScoreColumn(c.Inning)) == 0 &&
         c.Balls + c.Strikes == 0;
}

bool InLineup(int side, int slot) {
  const game::GameCounts& c = game::Game().Counts;
  for (int i = 1; i <= 9; ++i) {
    if (c.BattingOrder(side, i) == slot || c.Fielders(side, i) == slot) return true;
  }
  return false;
}

// He has batted, or handled a chance at the position, in this game.
bool InvolvedToday(const store::PlayerRecord& x, int position) {
  for (int hand = 1; hand <= 2; ++hand) {
    const store::BattingStatLine& b = x.Batting(3, hand);
    if (b.AB + b.BB + b.HBP + b.SH + b.SF > 0) return true;
  }
  const store::FieldingStatLine& f = x.Fielding(position, 3);
  return f.PO + f.A + f.E > 0;
}

// True leaves the fielder in. A pull mark skips only the two tests for regulars: a marked man who
// has neither batted nor handled a chance at the position today still stays.
bool Kept(int side, int fielder, int p) {
  const store::PlayerRecord& x = store::Sides().SidePlayers(side, fielder);
  if (x.DontPullForLateDefensiveSub == 1) return true;
  if (x.PullForLateDefensiveSub != 1) {
    const int value = FieldValue(side, fielder, p);
    if (x.Fielding(p, 1).G > RandomInt(40) + 120 && value >= RandomInt(2) + 5) return true;
    if (x.SeasonBatting.AB > RandomInt(200) + 400 && value >= RandomInt(2) + 5) return true;
  }
  return !InvolvedToday(x, p);
}

double FieldingAverage(const store::FieldingStatLine& f) {
  const int chances = f.PO + f.A + f.E;
  return chances > 0 ? static_cast<double>(f.PO + f.A) / chances : 0;
}

bool PassedOver(int side, int slot, int p, int fielderValue) {
  const game::GameState& g = game::Game();
  const store::PlayerRecord& cand = store::Sides().SidePlayers(side, slot);
  if (g.Players.GameEntryCodes(side, slot) > 0 || store::Sides().UsedInGame(side, slot) == 1 ||
      cand.Team != store::Sides().SideTeam[side]) {
    return true;
  }
  if (g.PitchesThrown(side, slot) > 0 || cand.Pitching[3].G > 0 || cand.BattingExtra[3].G > 0 ||
      cand.Pitching[3].BF > 0) {
    return true;
  }
  if (cand.DontUseAsLateDefensiveSub == 1) return true;
  const bool marked = cand.UseAsLateDefensiveSub == 1;
  // The number is drawn before the mark is read, so a marked candidate uses one up too.
  if (RandomInt(10) == 1 && !marked) return true;
  const int value = FieldValue(side, slot, p);
  if (value == 0 || InLineup(side, slot)) return true;
  // With a draw of 1 and a fielder at 6 the left side is 8, so an unmarked candidate needs 9.
  if (RandomInt(2) + fielderValue + 1 >= value && !marked) return true;
  if (fielderValue >= cand.Range[p]) return true;
  const bool anyOutfield = p >= 7 && store::League().LeagueRules.OutfieldersOutOfPosition == 1;
  // No recorded chances give an average of 0, which is below the bar; so are 90 good plays in 100
  // chances, at .900.
  return fielderValue <= 6 && FieldingAverage(cand.Fielding(p, 1)) < 0.901 && !anyOutfield;
}

int ChooseReplacement(int side, int p, int fielderValue) {
  int chosen = 0;
  double best = 0;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (PassedOver(side, slot, p, fielderValue)) continue;
    const store::PlayerRecord& cand = store::Sides().SidePlayers(side, slot);
    double merit = FieldValue(side, slot, p);
    if (cand.Fielding(p, 1).G < RandomInt(5) + 1) merit = RandomInt(2);
    if (cand.UseAsLateDefensiveSub == 1) merit += 10 + RandomInt(4);
    // Strictly greater, so the lowest slot wins a tie and a merit of 0 is never chosen.
    if (merit > best) {
      best = merit;
      chosen = slot;
    }
  }
  return chosen;
}

bool Asks() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  return g.ZoomTarget == std::string_view("N") && store::Setup().DefensiveSub == 1 &&
         g.SideManagerType[c.BattingSide] == game::ManagerType::Human &&
         g.SideManagerType[c.FieldingSide] == game::ManagerType::Computer && g.LocalInternetSide == 0 &&
         !g.PlayWithoutScreen;
}

}  // namespace

void ManageDefensiveReplacements() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const int side = c.FieldingSide;
  if (side < 1 || side > 2 || !HalfInningUnbegun()) return;
  store::Cursor().CurrentSide = side;
  BuildBenchAvailability();
  for (int p = 2; p <= 9; ++p) {
    const int fielder = c.Fielders(side, p);
    const int bench = Bench().BenchCountAtPosition[p];
    // In a nine-inning game a position with a single cover is left alone through the 7th; an empty
    // position skips this test.
    if (fielder != 0 && (bench < 1 || (bench < 2 && c.Inning <= c.ScheduledInnings - 2))) continue;
    if (fielder != 0 && Kept(side, fielder, p)) continue;
    const int fielderValue = FieldValue(side, fielder, p);
    const int chosen = ChooseReplacement(side, p, fielderValue);
    // A marked candidate can win on his bonus with a lower value, so the two values are compared
    // once more.
    if (chosen == 0 || fielderValue >= FieldValue(side, chosen, p)) continue;
    Relief().ReliefChangeAccepted = true;
    if (Asks()) {
      std::string doing = "play ";
      doing.append(narration::kPositionAbbreviations[p]);
      if (!PersonAllows(store::Sides().SidePlayers(side, chosen), doing)) {
        // A refusal ends the whole pass; changes already made at lower positions stand.
        Relief().ReliefChangeAccepted = false;
        return;
      }
    }
    c.Fielders(side, p) = chosen;
    // The spot is found by position, not by the old fielder, so this also works where nobody was
    // fielding.
    for (int spot = 1; spot <= 9; ++spot) {
      if (c.BattingOrderPosition(side, spot) == p) c.BattingOrder(side, spot) = chosen;
    }
  }
  if (!g.PlayWithoutScreen) game::CurrentGameView().RefreshGameScreen();
}

}  // namespace zephra::manager
