/*
 * Compares the finished game with the best single games kept for the current side's players and
 * replaces an entry when this game is as good or better. Most categories want larger values; two
 * for long starts want smaller ones and keep the outs beside them to settle ties. The cursor's
 * side, both teams and the played game's number must be set before the call.
 */
#include <algorithm>

#include "game/state.h"
#include "postgame/game_posting.h"
#include "postgame/leaders/single_game_values.h"
#include "postgame/state.h"
#include "store/state/cursors.h"
#include "store/basics/numbers.h"
#include "store/state/sides.h"

namespace zephra::postgame {

namespace {

constexpr int kLongStartOuts = 15;
constexpr int kFewestHits = 26;
constexpr int kFewestEarnedRuns = 27;
constexpr int kPitcherScore = 28;

// The entry becomes this game.
void Take(store::BestGameEntry& entry, int value, int opponent) {
  const game::GameState& g = game::Game();
  entry.Value = store::ClampToInt16(value);
  entry.Opponent = store::ClampToByte(opponent);
  entry.Month = store::ClampToByte(g.CurrentMonth);
  entry.Day = store::ClampToByte(g.CurrentDay);
  entry.GameNumber = store::ClampToInt16(Summary().PlayedGameNumber);
}

// A fewest-of list of long starts: lower is better, a tie goes to the game
// with as many outs or more, and an empty entry (no outs kept) takes any game.
void TakeFewest(store::BestGameEntry& entry, double& keptOuts, int value, int outs, int opponent) {
  // With 3 hits in 18 outs kept, 3 hits in 21 outs replace them and 3 hits in 15 outs do not.
  // Without the test for 0 outs, an empty entry's value of 0 would keep out any game with a hit.
  const bool better = value < entry.Value || (value == entry.Value && outs >= keptOuts) || keptOuts == 0;
  if (!better) return;
  Take(entry, value, opponent);
  keptOuts = outs;
}

}  // namespace

void UpdatePlayerPostGameStats() {
  const int side = store::Cursor().CurrentSide;
  if (side < 1 || side > 2) return;
  const game::GameState& g = game::Game();
  const int team = store::Sides().SideTeam[side];
  // 3 - side is the other side: 2 for 1, and 1 for 2.
  const int opponent = store::Sides().SideTeam[3 - side];
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    const bool threw = g.PitchesThrown(side, slot) > 0;
    if (store::Sides().SidePlayers(side, slot).Team != team) continue;
    // A player with neither an entry code nor a pitch thrown has no game to compare.
    if (g.Players.GameEntryCodes(side, slot) <= 0 && !threw) continue;
    store::PlayerRecord2& p2 = store::Sides().SidePlayers2(side, slot);
    const SingleGameLines lines = SingleGameLinesOf(side, slot);
    if (lines.PlateAppearances() > 0) {
      for (int entry = 1; entry <= kLastBattingGameCategory; ++entry) {
        const int value = SingleGameValue(lines, entry);
        // A value of 0 is never kept for batting, and on a tie the newer game takes the entry.
        if (value > 0 && value >= p2.BestGames[entry].Value) Take(p2.BestGames[entry], value, opponent);
      }
    }
    if (threw) {
      for (int entry = kFirstPitchingGameCategory; entry < kFewestHits; ++entry) {
        const int value = SingleGameValue(lines, entry);
        // Here 0 counts too, so a first outing fills an empty entry even with nothing to show.
        if (value >= 0 && value >= p2.BestGames[entry].Value) Take(p2.BestGames[entry], value, opponent);
      }
    }
    if (!lines.Starter) continue;
    const int outs = lines.Pitching.Outs;
    if (outs >= kLongStartOuts) {
      TakeFewest(p2.BestGames[kFewestHits], p2.Field4202, SingleGameValue(lines, kFewestHits), outs, opponent);
      TakeFewest(p2.BestGames[kFewestEarnedRuns], p2.Field4210, SingleGameValue(lines, kFewestEarnedRuns), outs,
                 opponent);
    }
    // A start under 15 outs scores 0 and a negative score is raised to 0, so a poor start can
    // replace only an entry that is itself no higher than 0.
    const int score = outs < kLongStartOuts ? 0 : std::max(SingleGameValue(lines, kPitcherScore), 0);
    if (score >= p2.BestGames[kPitcherScore].Value) Take(p2.BestGames[kPitcherScore], score, opponent);
  }
}

}  // namespace zephra::postgame
