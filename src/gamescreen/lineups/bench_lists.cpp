/*
 * Picks the players a side can still send in and returns their roster slots sorted for display.
 * BenchList and BullpenList both run Fill, each with its own test and threshold step, and Fill
 * asks StillAvailable first for every slot. Nothing is cached or changed: each call works from the
 * current game state, so the lists follow every substitution.
 */
#include "gamescreen/lineups/bench_lists.h"

#include <algorithm>
#include <string_view>

#include "game/state.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

namespace zephra::gamescreen {

namespace {

constexpr int kMostListed = 10;
constexpr int kRealSet = 1;
constexpr int kGameSet = 3;

const store::PlayerRecord& Player(int side, int slot) { return store::Sides().SidePlayers(side, slot); }

int RealAtBats(const store::PlayerRecord& p) { return p.Batting(kRealSet, 1).AB + p.Batting(kRealSet, 2).AB; }

// Gives 0 when the count lies outside 1 to 30; roster slots start at 1, so 0 matches no player.
int CurrentPitcher(int side) {
  const game::GameState& g = game::Game();
  const int used = g.PitchersUsedCount[side];
  return used >= 1 && used <= 30 ? g.PitchersUsed(side, used) : 0;
}

bool BenchQualifies(int side, int slot, int threshold) {
  const store::PlayerRecord& p = Player(side, slot);
  const int pitched = p.Pitching[kRealSet].G;
  // He needs at least three more real games than he pitched: with 30 pitched, 32 games fail and 33
  // pass. Any game in this game's set rules him out as well.
  if (pitched + 2 >= p.BattingExtra[kRealSet].G || p.BattingExtra[kGameSet].G != 0) return false;
  int fielded = 0;
  for (int position = 2; position <= 9; ++position) fielded += p.Fielding(position, kRealSet).G;
  const bool pitchersToo = store::Setup().QuickPinchHitterIncludePitchers != 0;
  // Someone who pitched must have fielded elsewhere more often than he pitched. The setup option
  // lets the others in, provided they have a real at-bat.
  if (pitched != 0 && fielded <= pitched && !(pitchersToo && RealAtBats(p) > 0)) return false;
  // A run scored adds 1, so a pure pinch runner with no at-bats still passes threshold 0.
  const int measure = RealAtBats(p) + (p.BattingExtra[kRealSet].R > 0 ? 1 : 0);
  return measure > threshold;
}

bool BullpenQualifies(int side, int slot, int threshold) {
  const store::PitchingStatLine& real = Player(side, slot).Pitching[kRealSet];
  const int games = real.G;
  const int starts = real.GS;
  // Of 20 games, 17 starts pass (17 < 18) and leave 3 in relief, enough for thresholds 0 to 2; 19
  // starts fail. The last test compares relief games alone.
  return starts < games && starts < 30 && games > 0 && starts < 0.9 * games && games - starts > threshold;
}

// A blank stands for the zero bytes of a never-written name.
int CompareText(std::string_view a, std::string_view b) {
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    const char x = a[i] == '\0' ? ' ' : a[i];
    const char y = b[i] == '\0' ? ' ' : b[i];
    // Compared as unsigned bytes, so characters above 127 sort after the plain letters whether or
    // not char is signed.
    if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y) ? -1 : 1;
  }
  return 0;
}

// The list at the lowest threshold, rising by `step`, that ten or fewer pass.
template <class Qualifies>
ListedPlayers Fill(int side, int step, Qualifies qualifies, bool byBats) {
  ListedPlayers list;
  if (side < 1 || side > 2) return list;
  // If 14 pass at 0, 11 at 10 and 9 at 20, the list holds those 9. The loop ends because both
  // tests require a finite total above the threshold.
  for (int threshold = 0;; threshold += step) {
    int count = 0;
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      if (StillAvailable(side, slot) && qualifies(side, slot, threshold)) ++count;
    }
    // Counting comes before storing because Slots has room for only ten.
    if (count > kMostListed) continue;
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      if (StillAvailable(side, slot) && qualifies(side, slot, threshold)) list.Slots[list.Count++] = slot;
    }
    break;
  }
  std::sort(list.Slots.begin(), list.Slots.begin() + list.Count, [side, byBats](int a, int b) {
    const store::PlayerRecord& x = Player(side, a);
    const store::PlayerRecord& y = Player(side, b);
    int order = byBats ? CompareText(x.Bats.Raw(), y.Bats.Raw()) : CompareText(x.Throws.Raw(), y.Throws.Raw());
    if (order == 0) order = CompareText(x.LastName.Raw(), y.LastName.Raw());
    if (order == 0) order = CompareText(x.FirstName.Raw(), y.FirstName.Raw());
    return order < 0;
  });
  return list;
}

}  // namespace

bool StillAvailable(int side, int slot) {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  for (int i = 1; i <= game::kLineupSpots; ++i) {
    // Both tables are searched, since a player can be in one without the other, as a pitcher is
    // when a designated hitter bats.
    if (c.Fielders(side, i) == slot || c.BattingOrder(side, i) == slot) return false;
  }
  if (!store::IsTeamPlayer(side, slot) || Player(side, slot).Inactive == 1) return false;
  if (g.PitchesThrown(side, slot) != 0 || slot == CurrentPitcher(side)) return false;
  if (Player(side, slot).Pitching[kGameSet].G != 0) return false;
  return store::Sides().UsedInGame(side, slot) == 0 && g.Players.GameEntryCodes(side, slot) == 0;
}

// At-bats run into the hundreds, so the threshold climbs by 10; relief games are few and climb by
// 1.
ListedPlayers BenchList(int side) { return Fill(side, 10, BenchQualifies, true); }

ListedPlayers BullpenList(int side) { return Fill(side, 1, BullpenQualifies, false); }

}  // namespace zephra::gamescreen
