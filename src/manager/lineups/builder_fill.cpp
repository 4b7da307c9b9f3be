/*
 * Fills the vacant positions 2 to 9 by giving each in turn to the best-scoring free candidate.
 * FillPositions runs passes: it picks an order, refreshes the season values, surveys the roster
 * and then fills, writing straight into the live Fielders table. During play one pass is enough.
 * Outside play a pass that leaves a gap may be cleared and repeated, and the random parts of the
 * order and the survey let the next pass come out differently.
 */
#include <array>

#include "game/state.h"
#include "manager/lineups/builder_context.h"
#include "manager/state.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/random.h"
#include "store/state/state.h"

namespace zephra::manager {

namespace {

double r() { return store::NextRandom(); }

// The order in which the positions are filled: catcher, shortstop, then
// the others one at a time, the thinnest bench first.
std::array<int, 8> FillOrder(const BuilderContext& c) {
  std::array<int, 8> order{2, 6};
  std::array<bool, 10> taken{};
  const BenchTables& bench = Bench();
  for (std::size_t next = 2; next < order.size(); ++next) {
    int chosen = 0;
    double smallest = 0;
    for (int p : {3, 4, 5, 7, 8, 9}) {
      if (taken[static_cast<std::size_t>(p)]) continue;
      // A lower value is filled sooner. Before the random part, three bench players at position 4
      // weigh 1.8 and two at position 7 weigh 2.0, so position 4 goes first.
      double w = p == 4 || p == 5 ? 0.6 : p == 3 || p == 8 ? 0.8 : 1.0;
      w = w + 0.2 * r() - 0.2 * r();
      if (c.A > store::RandomInt(10)) w = w + 0.3 * r() + 0.3 * r();
      // This replaces the weight, so the preference by position is lost. The test passes more
      // readily as c.A grows, which loosens the order in later builds.
      if (c.A > store::RandomInt(10) + 10) w = 1 + 0.3 * r() - 0.3 * r();
      double value = bench.BenchCountAtPosition[p] * w;
      if (c.beforeFirstPitch) {
        const int backups = bench.QualifiedBackupCount[p];
        if (backups == 0) w += 3;
        if (backups == 2) w += 2;
        // The backups dominate the value. With two bench players and a weight of 1, no backup
        // gives 2 * 4 = 8, one gives 2 + 100 = 102, and two give 6 + 600 = 606.
        value = bench.BenchCountAtPosition[p] * w + backups * 100 * w;
      }
      if (chosen == 0 || value <= smallest) {
        chosen = p;
        smallest = value;
      }
    }
    order[next] = chosen;
    taken[static_cast<std::size_t>(chosen)] = true;
  }
  return order;
}

// Who qualifies at each position, the lowest usage ratio among them (in a
// game) and the highest depth rank of the team there.
void SurveyPositions(BuilderContext& c) {
  c.lowestUsage.fill(999);
  c.topDepth.fill(0);
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    const BuilderPlayer& b = c.players[static_cast<std::size_t>(slot)];
    if (!b.teamPlayer) continue;
    for (int p = 2; p <= 9; ++p) {
      const auto i = static_cast<std::size_t>(p);
      // A shorter season raises the bar: a draw of 10 with 154 games gives 30 / 0.951, so 32 games
      // are needed. The second draw is made only when the first test fails, so reordering the
      // tests changes the random sequence.
      const bool qualifies = GamesAt(b, p) >= (20 + store::RandomInt(20)) / b.f || DepthAt(b, p) >= store::RandomInt(3) + 4;
      if (c.inProgress && qualifies && b.usage < c.lowestUsage[i]) c.lowestUsage[i] = b.usage;
      if (DepthAt(b, p) > c.topDepth[i]) c.topDepth[i] = DepthAt(b, p);
    }
  }
}

// The candidate with the highest score takes e; the later slot on a tie.
void FillPosition(BuilderContext& c, int e) {
  // Marked afresh for each position, so that a man placed a moment ago is not chosen again.
  MarkPlaced(c);
  int choice = 0;
  double best = 0;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (!c.players[static_cast<std::size_t>(slot)].fieldCandidate || c.placed[static_cast<std::size_t>(slot)]) continue;
    const double g = PositionScore(c, slot, e);
    // A score of 0 can still win, but a negative one cannot. If nobody reaches 0, the position
    // stays vacant.
    if (g >= best) {
      best = g;
      choice = slot;
    }
  }
  if (choice > 0) game::Game().Counts.Fielders(c.side, e) = choice;
}

bool AllFilled(const BuilderContext& c) {
  for (int p = 2; p <= 9; ++p) {
    if (game::Game().Counts.Fielders(c.side, p) == 0) return false;
  }
  return true;
}

// A pre-set lineup short of the manager's minimum that leaves a gap is
// thrown away: its fielders and their batting spots are cleared.
void ClearFailedPass(const BuilderContext& c) {
  game::GameState& game = game::Game();
  game::GameCounts& counts = game.Counts;
  int& hand = Lineups().OpposingPitcherHand;
  if (hand == 0 || hand > 2) hand = 1;
  for (int p = 2; p <= 9; ++p) {
    const int slot = counts.Fielders(c.side, p);
    // The entry code has to be reset before the next statement erases the slot number it is found
    // by.
    if (slot > 0) game.Players.GameEntryCodes(c.side, slot) = 0;
    counts.Fielders(c.side, p) = 0;
  }
  for (int spot = 2; spot <= 9; ++spot) game.Lineup.SpotPlayerCount(c.side, spot) = 0;
  for (int spot = 1; spot <= game::kLineupSpots; ++spot) {
    const int position = counts.BattingOrderPosition(c.side, spot);
    // Spots holding position 1 or 10 keep their batter.
    if (position >= 2 && position <= 9) {
      counts.BattingOrder(c.side, spot) = 0;
      counts.BattingOrderPosition(c.side, spot) = 0;
    }
  }
}

}  // namespace

bool FillPositions(BuilderContext& c) {
  game::GameCounts& counts = game::Game().Counts;
  c.B = 0;
  while (true) {
    ++c.B;
    // Restoring the entry fielders makes each pass outside play start from the same lineup.
    // Batting spots cleared by a failed pass are not restored.
    if (c.outsidePlay) {
      for (int p = 2; p <= 9; ++p) counts.Fielders(c.side, p) = c.entryFielders[static_cast<std::size_t>(p)];
    }
    const std::array<int, 8> order = FillOrder(c);
    c.firstGame = c.teamGames == 0;
    SetSeasonValues(c);
    // The survey divides by the season factor and compares usage ratios, so the season values must
    // be set first.
    SurveyPositions(c);
    for (int e : order) {
      if (counts.Fielders(c.side, e) == 0) FillPosition(c, e);
    }
    if (c.underWay) return true;
    if (c.team == 0) return false;
    const int minimum = store::IsTeamNumber(c.team) ? store::Managers(c.team).PresetLineupMinimum : 0;
    // Passes 1 to 50 may be thrown away. Pass 51 fails this test and returns true even if a gap
    // remains.
    if (c.presetCount < minimum && c.presetCount < 9 && !Lineups().LineupCheckedFlag[c.side] && c.B < 51) {
      if (AllFilled(c)) return true;
      ClearFailedPass(c);
      continue;
    }
    return true;
  }
}

}  // namespace zephra::manager
