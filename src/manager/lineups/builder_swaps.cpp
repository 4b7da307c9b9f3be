/*
 * Rearranges players who are already in the lineup, keeping the Fielders table and the positions
 * in the batting order in step. SubstitutesIntoField puts batters without a field position into
 * gaps and shifts fielders to positions the bench cannot cover. SwapAfterFill trades pairs, by
 * depth chart outside play and by range from the second inning on. CheckShortstopAndCatcher
 * replaces a man with no games at either position. The slot facts come from the context, but who
 * stands where is read from the live game tables.
 */
#include "game/state.h"
#include "manager/bench_availability.h"
#include "manager/lineups/builder_context.h"
#include "manager/lineups/lineup_builder.h"
#include "manager/lineups/lineup_facts.h"
#include "manager/state.h"
#include "narration/vocabulary/word_lists.h"
#include "store/basics/random.h"
#include "store/state/state.h"

namespace zephra::manager {

namespace {

bool IsSubstitutePosition(int position) { return position == 0 || position == 11 || position == 12; }

// Moves the batter of `spot` to `position`; the position leaves every other spot.
void PlaceBatter(const BuilderContext& c, int spot, int position) {
  game::GameCounts& counts = game::Game().Counts;
  counts.BattingOrderPosition(c.side, spot) = position;
  counts.Fielders(c.side, position) = counts.BattingOrder(c.side, spot);
  for (int other = 1; other <= game::kLineupSpots; ++other) {
    if (other != spot && counts.BattingOrderPosition(c.side, other) == position) {
      // The displaced batter now has position 0, which IsSubstitutePosition accepts, so
      // PlaceSubstitutesInOrder can find him a new place if his spot is still to come.
      counts.BattingOrderPosition(c.side, other) = 0;
    }
  }
}

// Pinch hitters and runners still in the order take a vacant position they can play.
void PlaceSubstitutesInOrder(BuilderContext& c) {
  game::GameState& game = game::Game();
  game::GameCounts& counts = game.Counts;
  for (int spot = 1; spot <= 9; ++spot) {
    const int slot = counts.BattingOrder(c.side, spot);
    if (slot <= 0 || !IsSubstitutePosition(counts.BattingOrderPosition(c.side, spot))) continue;
    const BuilderPlayer& b = c.players[static_cast<std::size_t>(slot)];
    for (int e = 2; e <= 9; ++e) {
      // Testing his position inside the loop stops the search once he is placed, since the
      // remaining values of e are then skipped.
      if (counts.Fielders(c.side, e) != 0 || AtPosition(c.side, slot, game::kLineupSpots)) continue;
      const int games = GamesAt(b, e);
      // A man with 3 games and a range of 2 is accepted through the eighth inning and refused from
      // the ninth.
      if (!(games > 4 || RangeAt(b, e) > 3 || (c.inning < 9 && games > 0))) continue;
      PlaceBatter(c, spot, e);
      // Under baseball's rules a designated hitter who takes the field ends that role for his
      // side, so the spot is cleared and position 1 is emptied with it.
      if (spot == game.Lineup.DesignatedHitterSpot[c.side]) {
        game.Lineup.DesignatedHitterSpot[c.side] = 0;
        counts.Fielders(c.side, 1) = 0;
      }
    }
  }
}

// A position nobody on the bench can play is taken by the fielder with the
// most games there, when the bench can cover the position he leaves.
void ShiftIntoThinPositions(BuilderContext& c) {
  game::GameCounts& counts = game::Game().Counts;
  for (int h = 2; h <= 9; ++h) {
    if (counts.Fielders(c.side, h) != 0 || Bench().BenchCountAtPosition[h] != 0) continue;
    BuildBenchAvailability();
    int chosenSpot = 0;
    int most = 0;
    for (int spot = 1; spot <= 9; ++spot) {
      const int slot = counts.BattingOrder(c.side, spot);
      const int p = counts.BattingOrderPosition(c.side, spot);
      if (slot <= 0 || p < 2 || p > 9) continue;
      const BuilderPlayer& b = c.players[static_cast<std::size_t>(slot)];
      if (!(GamesAt(b, h) > 0 || OnEitherChart(b, h)) || Bench().BenchCountAtPosition[p] <= 0) continue;
      // Since most starts at 0, a chart rank alone does not win the position: he needs at least
      // one real game there. The earlier batting spot wins a tie.
      if (GamesAt(b, h) > most) {
        most = GamesAt(b, h);
        chosenSpot = spot;
      }
    }
    if (chosenSpot == 0) continue;
    // Read before the spot is repointed, as it is the only note of the position he leaves. That
    // position stays empty here, which is accepted because the bench count for it is above 0.
    const int left = counts.BattingOrderPosition(c.side, chosenSpot);
    counts.Fielders(c.side, left) = 0;
    counts.BattingOrderPosition(c.side, chosenSpot) = h;
    counts.Fielders(c.side, h) = counts.BattingOrder(c.side, chosenSpot);
  }
}

// Gives the batting spot of `slot` the position `position`, when he bats.
void RepointSpot(int side, int slot, int position) {
  const int spot = SpotOf(side, slot, game::kLineupSpots);
  if (spot > 0) game::Game().Counts.BattingOrderPosition(side, spot) = position;
}

// Both slots are read before either is overwritten. With slot 12 at position 6 and slot 7 at
// position 4, the table ends with 7 at 6 and 12 at 4, and the batting spots of both follow. A
// fielder who does not bat changes only in the table.
void Exchange(const BuilderContext& c, int p, int q) {
  game::GameCounts& counts = game::Game().Counts;
  const int x = counts.Fielders(c.side, p);
  const int y = counts.Fielders(c.side, q);
  counts.Fielders(c.side, p) = y;
  counts.Fielders(c.side, q) = x;
  RepointSpot(c.side, x, q);
  RepointSpot(c.side, y, p);
}

// Between games: a fielder low on the chart at his position trades places
// with one who has played both positions and is ranked higher there.
void SwapByDepth(BuilderContext& c) {
  const game::GameCounts& counts = game::Game().Counts;
  for (int p = 2; p <= 9; ++p) {
    const BuilderPlayer& x = c.players[static_cast<std::size_t>(counts.Fielders(c.side, p))];
    if (DepthAt(x, p) > store::RandomInt(2) + 5) continue;
    for (int q = 2; q <= 9; ++q) {
      if (q == p) continue;
      const BuilderPlayer& y = c.players[static_cast<std::size_t>(counts.Fielders(c.side, q))];
      if (!(GamesAt(y, q) > 0 && GamesAt(y, p) > 0 && GamesAt(x, p) > 0 && GamesAt(x, q) > 0)) continue;
      const int u = RangeAt(x, p) - RangeAt(y, q) + 100;
      const int v = RangeAt(x, q) - RangeAt(y, p) + 100;
      if (v <= u + store::RandomInt(3) - 1) continue;
      if (DepthAt(x, p) < DepthAt(y, p) && DepthAt(y, q) < DepthAt(x, q)) Exchange(c, p, q);
      // The first partner who gets past the range test ends the search, even if the depth ranks
      // then refuse the trade. After a trade x no longer stands at p, so going on with it would
      // compare the wrong man.
      break;
    }
  }
}

// From the second inning on, two substitutes each better at the other's position trade places.
void SwapSubstitutesByRange(BuilderContext& c) {
  const game::GameCounts& counts = game::Game().Counts;
  for (int p = 2; p <= 9; ++p) {
    for (int q = p + 1; q <= 9; ++q) {
      // Read again for every pair, because an exchange at an earlier q may have put someone else
      // at p.
      const int xSlot = counts.Fielders(c.side, p);
      const int ySlot = counts.Fielders(c.side, q);
      if (xSlot <= 0 || ySlot <= 0) continue;
      const game::PerSideSpot<int>& starters = game::Game().Records.StartingPlayers;
      // Each man is compared only with the StartingPlayers entry for the number of his present
      // position.
      if (starters(c.side, p) == xSlot || starters(c.side, q) == ySlot) continue;
      const BuilderPlayer& x = c.players[static_cast<std::size_t>(xSlot)];
      const BuilderPlayer& y = c.players[static_cast<std::size_t>(ySlot)];
      // Both comparisons are strict, so a trade cannot be undone by the same test. With ranges x 3
      // and y 5 at p, and y 2 and x 4 at q, they change places.
      if (RangeAt(y, q) < RangeAt(x, q) && RangeAt(x, p) < RangeAt(y, p)) Exchange(c, p, q);
    }
  }
}

// A fielder with no games at `position` trades places with a batter who has some there.
void CheckPosition(BuilderContext& c, int position) {
  game::GameState& game = game::Game();
  game::GameCounts& counts = game.Counts;
  const int x = counts.Fielders(c.side, position);
  if (x <= 0 || GamesAt(c.players[static_cast<std::size_t>(x)], position) > 0) return;
  const int xSpot = SpotOf(c.side, x, 9);
  // A fielder without a batting spot is left alone, since the trade hands a spot's position from
  // one batter to the other.
  if (xSpot == 0) return;
  const BuilderPlayer& bx = c.players[static_cast<std::size_t>(x)];
  int chosenSpot = 0;
  int best = 0;
  for (int spot = 1; spot <= 9; ++spot) {
    const int y = counts.BattingOrder(c.side, spot);
    if (spot == xSpot || y <= 0) continue;
    const BuilderPlayer& by = c.players[static_cast<std::size_t>(y)];
    if (GamesAt(by, position) == 0) continue;
    int value = RangeAt(by, position);
    const int yPosition = counts.BattingOrderPosition(c.side, spot);
    // For the catcher, a partner whose own position the present catcher can play is strongly
    // preferred: a range of 3 becomes 103 and beats a plain 8.
    if (position == 2 && yPosition >= 1 && yPosition <= 9 && RangeAt(bx, yPosition) > 0) value += 100;
    // Starting from 0 means that a batter with games there but a range of 0 is passed over unless
    // he got the bonus.
    if (value > best) {
      best = value;
      chosenSpot = spot;
    }
  }
  if (chosenSpot == 0) return;
  const int y = counts.BattingOrder(c.side, chosenSpot);
  const int yPosition = counts.BattingOrderPosition(c.side, chosenSpot);
  counts.BattingOrderPosition(c.side, chosenSpot) = position;
  counts.Fielders(c.side, position) = y;
  counts.BattingOrderPosition(c.side, xSpot) = yPosition;
  // The batter may have had a position such as 0 or 12. The replaced man's spot takes that number
  // over, but the table has an entry to write only within this range.
  if (yPosition >= 1 && yPosition <= game::kLineupSpots) counts.Fielders(c.side, yPosition) = x;
  const auto abbreviation = [](int p) {
    return p >= 0 && p <= 12 ? narration::kPositionAbbreviations[static_cast<std::size_t>(p)] : std::string_view();
  };
  game.Lineup.SubstituteCodes(c.side, x) = abbreviation(yPosition);
  game.Lineup.SubstituteCodes(c.side, y) = abbreviation(position);
}

}  // namespace

// Substitutes go first, so the shift that follows deals only with the gaps they could not fill.
// The last step is left to sides the computer manages.
void SubstitutesIntoField(BuilderContext& c) {
  PlaceSubstitutesInOrder(c);
  ShiftIntoThinPositions(c);
  if (c.computer) ImproveDefensiveAlignment();
}

void SwapAfterFill(BuilderContext& c) {
  const game::GameCounts& counts = game::Game().Counts;
  if (c.outsidePlay) {
    if (store::League().LeagueRules.UseDailyLineups == 1) return;
    for (int p = 2; p <= 9; ++p) {
      // One gap cancels the depth trades, which look up a player for each of the eight positions.
      if (counts.Fielders(c.side, p) == 0) return;
    }
    SwapByDepth(c);
  } else if (c.inning >= 2) {
    SwapSubstitutesByRange(c);
  }
}

void CheckShortstopAndCatcher(BuilderContext& c) {
  // The catcher comes last, so a trade made for him is not disturbed by the shortstop check.
  CheckPosition(c, 6);
  CheckPosition(c, 2);
}

}  // namespace zephra::manager
