/*
 * Looks up a player's counts in the loaded sides for the tags and texts of a play, changing
 * nothing. A side, slot or position out of range gives zeros, so callers need not check first.
 * Figures kept by hand are summed over hands 1 and 2. The functions that return season and game
 * together ask Playoff() which records to read, and in a playoff game take the start-of-game
 * snapshot off the line as it stands now.
 */
#include "gamescreen/plays/play_counts.h"

#include "game/parts/game_start_snapshot.h"
#include "game/state.h"
#include "store/state/sides.h"

namespace zephra::gamescreen {

namespace {

// These index the sets of a player's regular lines: the replay set gives the season, the game set
// this game.
constexpr int kReplaySet = 2;
constexpr int kGameSet = 3;

// Slot 0 is turned away besides the range check, so a caller with no player in hand, such as
// CallPlace for a steal of home, gets zeros.
bool Known(int side, int slot) { return store::PerSlot<store::PlayerRecord>::Contains(side, slot) && slot > 0; }
bool KnownPosition(int side, int slot, int position) { return Known(side, slot) && position >= 1 && position <= 9; }

// A sign of -1 takes a line off again: 5 home runs now and 4 at the start leave 1 for the game.
void Add(BatterCounts& n, const store::BattingStatLine& line, int sign) {
  n.Hits += sign * line.H;
  n.Doubles += sign * line.Doubles;
  n.Triples += sign * line.Triples;
  n.HomeRuns += sign * line.HR;
}

void Add(PitcherCounts& n, const store::BattingStatLine& line, int sign) {
  n.Walks += sign * line.BB;
  n.Strikeouts += sign * line.K;
  n.HitBatters += sign * line.HBP;
}

bool Playoff() { return game::Game().PlayoffGame; }

// The playoff line now is the season; less its copy at the start, the game.
SeasonAndGame FromPlayoffLine(int now, int then) { return {now, now - then}; }

// A count of one position's fielding line.
template <class Count>
SeasonAndGame FieldingAt(int side, int slot, int position, Count count) {
  // This check must come before the lines are indexed by position.
  if (!KnownPosition(side, slot, position)) return {};
  if (Playoff()) {
    // The same count function reads both the live line and its copy, so the two figures are of one
    // kind: 3 errors now and 2 at the start give a season of 3 and a game of 1.
    return FromPlayoffLine(count(store::Sides().SidePlayoffStats(side, slot).PlayoffFielding[position]),
                           count(game::GameStart().PlayoffFieldingAtGameStart(side, slot)[position]));
  }
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  return {count(p.Fielding(position, kReplaySet)), count(p.Fielding(position, kGameSet))};
}

SeasonAndGame ErrorsAt(int side, int slot, int position) {
  // The braces allow only a conversion to int that cannot lose a value; a wider field would not
  // compile.
  return FieldingAt(side, slot, position, [](const store::FieldingStatLine& f) { return int{f.E}; });
}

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
      // Taken off hand by hand, since the snapshot is split by hand just as the live line is.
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
  const store::LoadedSides& s = store::Sides();
  for (int hand = 1; hand <= 2; ++hand) {
    if (Playoff()) {
      // These lines hold what batters did against him, so their walks and strikeouts are the ones
      // he gave and got.
      Add(n, s.SidePlayoffStats(side, slot).PlayoffAgainst[hand], 1);
      Add(n, game::GameStart().PlayoffAgainstAtGameStart(side, slot)[hand], -1);
    } else {
      Add(n, s.SidePlayers(side, slot).Against(kGameSet, hand), 1);
    }
  }
  return n;
}

int PitcherSeasonStrikeouts(int side, int slot) {
  if (!Known(side, slot)) return 0;
  int strikeouts = 0;
  for (int hand = 1; hand <= 2; ++hand) strikeouts += store::Sides().SidePlayers(side, slot).Against(kReplaySet, hand).K;
  return strikeouts;
}

SeasonAndGame FielderErrors(int side, int slot) {
  SeasonAndGame n;
  // An unknown player needs no check here: ErrorsAt gives zeros at all nine positions and the sum
  // stays 0.
  for (int position = 1; position <= 9; ++position) {
    const auto [season, game] = ErrorsAt(side, slot, position);
    n.Season += season;
    n.Game += game;
  }
  return n;
}

SeasonAndGame RunnerSteals(int side, int slot) {
  if (!Known(side, slot)) return {};
  if (Playoff()) {
    // Steals sit in an extra line that is not split by hand, so no loop is needed.
    return FromPlayoffLine(store::Sides().SidePlayoffStats(side, slot).PlayoffBattingExtra.SB,
                           game::GameStart().PlayoffExtraAtGameStart(side, slot).SB);
  }
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  return {p.BattingExtra[kReplaySet].SB, p.BattingExtra[kGameSet].SB};
}

SeasonAndGame GreatPlays(int side, int slot, int position) {
  return FieldingAt(side, slot, position, [](const store::FieldingStatLine& f) { return int{f.Great}; });
}

SeasonAndGame PoorPlays(int side, int slot, int position) {
  if (!KnownPosition(side, slot, position)) return {};
  if (Playoff()) {
    return FromPlayoffLine(store::Sides().SidePlayoffStats(side, slot).PlayoffPoorPlays[position],
                           game::GameStart().PlayoffPoorPlaysAtGameStart(side, slot)[position]);
  }
  // Poor plays are kept in a second player record, apart from the fielding lines, so FieldingAt
  // cannot serve here.
  const store::PlayerRecord2& p = store::Sides().SidePlayers2(side, slot);
  return {p.PoorPlays(position, kReplaySet), p.PoorPlays(position, kGameSet)};
}

}  // namespace zephra::gamescreen
