/*
 * Collects a player's counts and rates for the stat boxes. Counts are read directly from his
 * records, the lines against either hand added; rates come from pointing the shared cursors at
 * him, running the line calculation and reading its result texts back as numbers. BattingRow and
 * PitchingRow leave the cursors on the player and his texts in StatLines() until the next
 * calculation replaces them, and a caller may read further texts there. A side or slot out of
 * range gives an empty result before any record is touched.
 */
#include "gamescreen/statbox/box_lines.h"

#include "game/parts/game_start_snapshot.h"
#include "game/state.h"
#include "store/state/cursors.h"
#include "store/basics/numbers.h"
#include "store/state/sides.h"
#include "store/stats/batting_line.h"
#include "store/stats/pitching_line.h"
#include "store/stats/stat_line_modes.h"
#include "store/stats/stat_line_results.h"

namespace zephra::gamescreen {

namespace {

// Neither accessor checks its numbers, so callers test LoadedPlayer first.
const store::PlayerRecord& Player(int side, int slot) { return store::Sides().SidePlayers(side, slot); }
const store::PlayoffStatsRecord& Playoffs(int side, int slot) { return store::Sides().SidePlayoffStats(side, slot); }

// The line calculations take no arguments; this shared state tells them whose line to work out.
// The old cursor values are not kept, and PlayoffLineMode has to be cleared by the caller after
// the calculation.
void PointAt(int side, int slot, int statSet, bool playoffLines) {
  store::Cursors& cursor = store::Cursor();
  cursor.CurrentSide = side;
  cursor.PlayerSlot = slot;
  cursor.StatSet = statSet;
  store::StatModes().PlayoffLineMode = playoffLines;
}

}  // namespace

// Tests only that the numbers lie within the tables, which count from 1. It doesn't look at
// whether the slot holds a player.
bool LoadedPlayer(int side, int slot) {
  return side >= 1 && side <= store::kSideCount && slot >= 1 && slot <= store::kRosterSlots;
}

store::BattingCounts BattingBothHands(int side, int slot, int statSet) {
  if (!LoadedPlayer(side, slot)) return {};
  const store::PlayerRecord& p = Player(side, slot);
  // Counts can be added where rates can't: 3 for 10 against one hand and 5 for 10 against the
  // other make 8 for 20.
  return store::CountsOf(p.Batting(statSet, 1)) + store::CountsOf(p.Batting(statSet, 2));
}

store::BattingCounts PlayoffBattingBothHands(int side, int slot) {
  if (!LoadedPlayer(side, slot)) return {};
  const store::PlayoffStatsRecord& p = Playoffs(side, slot);
  return store::CountsOf(p.PlayoffBatting[1]) + store::CountsOf(p.PlayoffBatting[2]);
}

store::BattingCounts BattingToday(int side, int slot) {
  if (!LoadedPlayer(side, slot)) return {};
  if (!game::Game().PlayoffGame) return BattingBothHands(side, slot, 3);
  const auto& start = game::GameStart().PlayoffStatsAtGameStart(side, slot);
  // Playoff lines run on from game to game, so the snapshot is taken off: 14 hits now and 12 at
  // the start leave 2 for this game.
  return PlayoffBattingBothHands(side, slot) - (store::CountsOf(start[1]) + store::CountsOf(start[2]));
}

store::BattingCounts AgainstBothHands(int side, int slot, int statSet) {
  if (!LoadedPlayer(side, slot)) return {};
  const store::PlayerRecord& p = Player(side, slot);
  return store::CountsOf(p.Against(statSet, 1)) + store::CountsOf(p.Against(statSet, 2));
}

store::BattingCounts PlayoffAgainstBothHands(int side, int slot) {
  if (!LoadedPlayer(side, slot)) return {};
  const store::PlayoffStatsRecord& p = Playoffs(side, slot);
  return store::CountsOf(p.PlayoffAgainst[1]) + store::CountsOf(p.PlayoffAgainst[2]);
}

PitcherToday PitchingToday(int side, int slot) {
  if (!LoadedPlayer(side, slot)) return {};
  store::BattingCounts against;
  // In a playoff game only outs, runs and earned runs are filled in, as the result takes nothing
  // else from this line.
  store::PitchingStatLine line;
  if (game::Game().PlayoffGame) {
    const game::GameStartSnapshot& start = game::GameStart();
    const auto& againstThen = start.PlayoffAgainstAtGameStart(side, slot);
    against = PlayoffAgainstBothHands(side, slot) - (store::CountsOf(againstThen[1]) + store::CountsOf(againstThen[2]));
    const store::PitchingStatLine& now = Playoffs(side, slot).PlayoffPitching;
    const store::PitchingStatLine& then = start.PlayoffPitchingAtGameStart(side, slot);
    // The difference of two 16-bit counts is an int, hence the cast back. With 40 outs at the
    // start and 58 now, 18 are this game's, six innings.
    line.Outs = static_cast<std::int16_t>(now.Outs - then.Outs);
    line.R = static_cast<std::int16_t>(now.R - then.R);
    line.ER = static_cast<std::int16_t>(now.ER - then.ER);
  } else {
    against = AgainstBothHands(side, slot, 3);
    line = Player(side, slot).Pitching[3];
  }
  // Filled by position: the order must match the fields of PitcherToday, or counts of the same
  // type would change places unnoticed.
  return {line.Outs, line.R, line.ER, against.H, against.HR, against.BB, against.K};
}

BatterRowFacts BattingRow(int side, int slot, int statSet, bool playoffLines) {
  BatterRowFacts row;
  if (!LoadedPlayer(side, slot)) return row;
  PointAt(side, slot, statSet, playoffLines);
  store::CalcBattingLine();
  // Cleared as soon as the line is worked out; left on, it would carry over into the next
  // calculation made elsewhere.
  store::StatModes().PlayoffLineMode = false;
  const store::StatLineResults& lines = store::StatLines();
  // Index 3 goes with the counts below, which join both hands; 1 and 2 are the separate hands that
  // SplitsText uses.
  row.Average = store::Val(lines.AverageTexts[3]);
  row.OnBase = store::Val(lines.OnBaseTexts[3]);
  row.Slugging = store::Val(lines.SluggingTexts[3]);
  // For the playoff lines `statSet` goes no further than the cursor; counts and extras come from
  // the playoff record.
  if (playoffLines) {
    row.Counts = PlayoffBattingBothHands(side, slot);
    row.Extra = Playoffs(side, slot).PlayoffBattingExtra;
  } else {
    row.Counts = BattingBothHands(side, slot, statSet);
    row.Extra = Player(side, slot).BattingExtra[statSet];
  }
  return row;
}

PitcherRowFacts PitchingRow(int side, int slot, int statSet, bool playoffLines) {
  PitcherRowFacts row;
  if (!LoadedPlayer(side, slot)) return row;
  PointAt(side, slot, statSet, playoffLines);
  store::CalcPitchingLine();
  store::StatModes().PlayoffLineMode = false;
  const store::StatLineResults& lines = store::StatLines();
  // Innings and earned run average come back in scratch texts, so they are read right after
  // CalcPitchingLine, before anything else can use those fields.
  row.EarnedRunAverage = store::Val(lines.ScratchNumberText);
  row.Innings = store::Val(lines.ScratchNumberText2);
  const store::PitchingStatLine& line =
      playoffLines ? Playoffs(side, slot).PlayoffPitching : Player(side, slot).Pitching[statSet];
  row.Wins = line.W;
  row.Losses = line.L;
  row.Saves = line.Sv;
  row.Runs = line.R;
  row.EarnedRuns = line.ER;
  row.Outs = line.Outs;
  if (playoffLines) {
    row.Against = PlayoffAgainstBothHands(side, slot);
    // Worked out here from the added counts: 5 hits in 20 at bats give .250. The cast avoids a
    // whole-number division, and without an at bat the average is 0.
    row.OpponentAverage = row.Against.AB > 0 ? static_cast<double>(row.Against.H) / row.Against.AB : 0;
  } else {
    row.Against = AgainstBothHands(side, slot, statSet);
    row.OpponentAverage = store::Val(lines.OpponentAverageTexts[3]);
  }
  return row;
}

}  // namespace zephra::gamescreen
