#include "gamescreen/plays/play_counts.h"

#include "game/parts/game_start_snapshot.h"
#include "game/state.h"
#include "store/state/sides.h"

namespace zephra::gamescreen {

namespace {

constexpr int kReplaySet = 2;
constexpr int kGameSet = 3;

bool Known(int side, int slot) { return store::PerSlot<store::PlayerRecord>::Contains(side, slot) && slot > 0; }

void Add(BatterCounts& n, const store::BattingStatLine& line, int sign) {
  n.Hits += sign * line.H;
  n.Doubles += sign * line.Doubles;
  n.Triples += sign * line.Triples;
  n.HomeRuns += sign * line.HR;
}

bool Playoff() { return game::Game().PlayoffGame; }

}  // namespace

BatterCounts BatterSeason(int side, int slot) {
  BatterCounts n;
  if (!Known(side, slot)) return n;
  const store::LoadedSides& s = store::Sides();
  for (int hand = 1; hand <= 2; ++hand) {
    Add(n, Playoff() ? s.SidePlayoffStats(side, slot).PlayoffBatting[hand] : s.SidePlayers(side, slot).Batting(kReplaySet, hand), 1);
  }
  return n;
}

BatterCounts BatterGame(int side, int slot) {
  BatterCounts n;
  if (!Known(side, slot)) return n;
  const store::LoadedSides& s = store::Sides();
  for (int hand = 1; hand <= 2; ++hand) {
    if (Playoff()) {
      Add(n, s.SidePlayoffStats(side, slot).PlayoffBatting[hand], 1);
      Add(n, game::GameStart().PlayoffStatsAtGameStart(side, slot)[hand], -1);
    } else {
      Add(n, s.SidePlayers(side, slot).Batting(kGameSet, hand), 1);
    }
  }
  return n;
}

PitcherCounts PitcherGame(int side, int slot) {
  PitcherCounts n;
  if (!Known(side, slot)) return n;
  for (int hand = 1; hand <= 2; ++hand) {
    const store::BattingStatLine& line = store::Sides().SidePlayers(side, slot).Against(kGameSet, hand);
    n.Walks += line.BB;
    n.Strikeouts += line.K;
    n.HitBatters += line.HBP;
  }
  return n;
}

int PitcherSeasonStrikeouts(int side, int slot) {
  if (!Known(side, slot)) return 0;
  int strikeouts = 0;
  for (int hand = 1; hand <= 2; ++hand) strikeouts += store::Sides().SidePlayers(side, slot).Against(kReplaySet, hand).K;
  return strikeouts;
}

int FielderSeasonErrors(int side, int slot) {
  if (!Known(side, slot)) return 0;
  int errors = 0;
  for (int position = 1; position <= 9; ++position) {
    errors += Playoff() ? store::Sides().SidePlayoffStats(side, slot).PlayoffFielding[position].E
                        : store::Sides().SidePlayers(side, slot).Fielding(position, kReplaySet).E;
  }
  return errors;
}

int RunnerSeasonSteals(int side, int slot) {
  return Known(side, slot) ? store::Sides().SidePlayers(side, slot).BattingExtra[kReplaySet].SB : 0;
}

}  // namespace zephra::gamescreen
