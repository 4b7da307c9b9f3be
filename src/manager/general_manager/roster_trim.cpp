/*
 * Brings the current side's team down to its roster limit by releasing one player per round, the
 * one rated lowest. TrimComputerRoster counts the roster once, then PlayerValue rates each team
 * player from batting, fielding, pitching, age and the team's share of pitchers. The ratings take
 * fresh random draws, so a player's value can change between rounds. The pitching part works
 * through the shared cursor, whose current side must be the side being trimmed.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "manager/general_manager/gm_state.h"
#include "manager/general_manager/roster_trim.h"
#include "manager/roster_counts.h"
#include "manager/state.h"
#include "store/basics/numbers.h"
#include "store/basics/random.h"
#include "store/state/state.h"
#include "store/stats/pitching_line.h"

namespace zephra::manager {

namespace {

constexpr int kFreeAgents = 99;
constexpr double kReleaseBound = 999999;

double FieldingWorth(const store::PlayerRecord& p) {
  // Catcher and shortstop count most, second base and centre field next.
  constexpr std::array<double, 10> kWeight = {0, 1, 1.5, 1, 1.2, 1, 1.5, 1, 1.2, 1};
  double worth = 0;
  for (int position = 2; position <= 9; ++position) {
    const int games = p.Fielding(position, 1).G;
    // Fewer than five games at a position count for nothing. A shortstop with 100 games and range
    // 8 adds 100 * 8 * 1.5 * 0.03 = 36.
    if (games > 4) worth += games * p.Range[position] * kWeight[position] * 0.03;
  }
  return worth;
}

double PitchingWorth(int slot) {
  store::Cursors& cursor = store::Cursor();
  // The calculation takes no arguments: it works on the player and stat set in the cursor and
  // leaves the ERA as text. The cursor is not put back afterwards.
  cursor.PlayerSlot = slot;
  cursor.StatSet = 1;
  store::CalcPitchingLine();
  const double era = store::Val(store::StatLines().ScratchNumberText);
  const double innings = store::Sides().SidePlayers(cursor.CurrentSide, slot).Pitching[1].Outs / 3.0;
  // An ERA above 10 counts as 0 instead of lowering the total; 3.00 over 200 innings gives 1400.
  return std::max(0.0, (10 - era) * innings);
}

double YouthProtection(int limit, int players, int age) {
  double extra = 0;
  if (age < 15 || age > 25) return extra;
  const int firstLimit = store::RandomInt(5) + 30;
  const int firstCount = store::RandomInt(5) + 30;
  // At age 20 each passed test adds 7500 - 5000 = 2500, at 25 only 1250; passing both doubles it.
  if (limit >= firstLimit && players >= firstCount) extra += 1000 + 6500 - 250 * age;
  const int secondLimit = store::RandomInt(5) + 35;
  const int secondCount = store::RandomInt(5) + 33;
  if (limit >= secondLimit && players >= secondCount) extra += 1000 + 6500 - 250 * age;
  return extra;
}

bool ManyPitchingGames(const store::PlayerRecord& p) { return p.Pitching[1].G >= store::RandomInt(5) + 3; }

double PlayerValue(int side, int slot, int limit) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  const store::BattingStatLine& b = p.SeasonBatting;
  double v = 1.1 * b.H + 1.2 * b.Doubles + 2.3 * b.Triples + 3.4 * b.HR + b.BB + p.BattingExtra[1].SB;
  v += FieldingWorth(p);
  v += PitchingWorth(slot);
  const int age = p.Age;
  // The total of a 20-year-old grows 3.375 times, that of a 40-year-old shrinks to about 0.42. The
  // youth and activity bonuses are added afterwards so that age does not scale them.
  if (age > 14) v *= std::pow(30.0 / age, 3);
  const RosterCounts& counts = Roster();
  v += YouthProtection(limit, counts.TeamPlayerCount, age);
  if (p.Inactive == 0) v += 10000;
  double share = 0.4;
  if (p.Season <= 1950 + store::RandomInt(20)) share = 0.39;
  if (p.Season <= 1930 + store::RandomInt(20)) share = 0.37;
  if (p.Season <= 1910 + store::RandomInt(20)) share = 0.35;
  share += 0.03 * store::NextRandom();
  share -= 0.03 * store::NextRandom();
  // With 12 pitchers among 25 players the ratio is 12 / 25.1 = 0.478; above the share, a pitcher
  // keeps a tenth of his whole value, bonuses included.
  if (ManyPitchingGames(p) && share < counts.PitcherCount / (counts.TeamPlayerCount + 0.1)) v *= 0.1;
  return v;
}

}  // namespace

void TrimComputerRoster() {
  const int limit = store::League().LeagueRules.FullRosterLimit;
  if (limit == 0 || limit == 100) return;
  store::Cursors& cursor = store::Cursor();
  const int side = cursor.CurrentSide;
  CountRosterByGroup();
  RosterCounts& counts = Roster();
  const int excess = counts.TeamPlayerCount - limit;
  for (int round = 0; round < excess; ++round) {
    double lowest = kReleaseBound;
    int chosen = 0;
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      if (!store::IsTeamPlayer(side, slot)) continue;
      const double v = PlayerValue(side, slot, limit);
      // On equal values the higher slot is released.
      if (v <= lowest) {
        lowest = v;
        chosen = slot;
      }
    }
    GM().GMPlayerSlot = chosen;
    if (chosen == 0) continue;
    store::PlayerRecord& released = store::Sides().SidePlayers(side, chosen);
    released.Team = kFreeAgents;
    // The roster is not recounted between rounds, so the counts are kept by hand for the next
    // round's pitcher share.
    --counts.TeamPlayerCount;
    if (ManyPitchingGames(released)) --counts.PitcherCount;
  }
}

}  // namespace zephra::manager
