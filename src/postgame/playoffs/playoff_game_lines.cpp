/*
 * Works out each player's line for a playoff game as his playoff totals now less the totals saved
 * at game start, and sets up both again when a game is resumed. The three public functions each
 * run one slot function over both rosters. They share the player records, whose index 3 holds the
 * game lines, the playoff totals and the start snapshot. Computing needs a filled snapshot.
 * Restoring fills it from totals that do not yet hold the game and then adds the game lines, so
 * running it twice would count the game twice.
 */
#include "postgame/playoff_game_lines.h"

#include "game/parts/game_start_snapshot.h"
#include "postgame/playoffs/checked_counters.h"
#include "store/state/sides.h"

namespace zephra::postgame {

namespace {

// Counters 1..8 of a batting line: now less then.
void GameBattingDifference(store::BattingStatLine& game, const store::BattingStatLine& now,
                           const store::BattingStatLine& then) {
  // With 12 at-bats now and 8 at the start the game shows 4. A difference that does not fit the
  // counter leaves the game's earlier value, and counters not listed here keep theirs.
  StoreIfFits(game.AB, now.AB - then.AB);
  StoreIfFits(game.HR, now.HR - then.HR);
  StoreIfFits(game.Triples, now.Triples - then.Triples);
  StoreIfFits(game.Doubles, now.Doubles - then.Doubles);
  StoreIfFits(game.H, now.H - then.H);
  StoreIfFits(game.BB, now.BB - then.BB);
  StoreIfFits(game.K, now.K - then.K);
  StoreIfFits(game.RBI, now.RBI - then.RBI);
}

// A corrected play can leave a playoff fielding count below its start copy:
// the count is raised back so the game's count is never negative.
void RaiseToStart(store::FieldingStatLine& now, const store::FieldingStatLine& then) {
  // This changes the playoff total itself, not a copy of it.
  if (now.A < then.A) now.A = then.A;
  if (now.E < then.E) now.E = then.E;
  if (now.DP < then.DP) now.DP = then.DP;
  if (now.PO < then.PO) now.PO = then.PO;
  if (now.Great < then.Great) now.Great = then.Great;
  if (now.TP < then.TP) now.TP = then.TP;
}

// The counts both forms of the game lines rebuild: batting, against the
// pitcher, runs and steals, and the pitcher's runs, batters and outs.
void GameBattingAndPitching(int side, int slot) {
  const game::GameStartSnapshot& start = game::GameStart();
  store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  const store::PlayoffStatsRecord& now = store::Sides().SidePlayoffStats(side, slot);
  // Batting and the line against the pitcher are each kept as two lines, which are subtracted
  // separately and never merged.
  for (int h = 1; h <= 2; ++h) {
    GameBattingDifference(p.Batting(3, h), now.PlayoffBatting[h], start.PlayoffStatsAtGameStart(side, slot)[h]);
    GameBattingDifference(p.Against(3, h), now.PlayoffAgainst[h], start.PlayoffAgainstAtGameStart(side, slot)[h]);
  }
  const store::BattingExtraLine& extraThen = start.PlayoffExtraAtGameStart(side, slot);
  store::BattingExtraLine& extra = p.BattingExtra[3];
  StoreIfFits(extra.R, now.PlayoffBattingExtra.R - extraThen.R);
  StoreIfFits(extra.SB, now.PlayoffBattingExtra.SB - extraThen.SB);
  StoreIfFits(extra.CS, now.PlayoffBattingExtra.CS - extraThen.CS);
  const store::PitchingStatLine& pitchThen = start.PlayoffPitchingAtGameStart(side, slot);
  const store::PitchingStatLine& pitchNow = now.PlayoffPitching;
  store::PitchingStatLine& pitch = p.Pitching[3];
  StoreIfFits(pitch.R, pitchNow.R - pitchThen.R);
  StoreIfFits(pitch.ER, pitchNow.ER - pitchThen.ER);
  StoreIfFits(pitch.BF, pitchNow.BF - pitchThen.BF);
  StoreIfFits(pitch.Outs, pitchNow.Outs - pitchThen.Outs);
}

void ComputeSlot(int side, int slot) {
  GameBattingAndPitching(side, slot);
  const game::GameStartSnapshot& start = game::GameStart();
  store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  store::PlayoffStatsRecord& now = store::Sides().SidePlayoffStats(side, slot);
  // Double plays induced are rebuilt only in this full form; the text box form leaves the game's
  // value as it stands.
  StoreIfFits(p.Pitching[3].GIDPInduced,
              now.PlayoffPitching.GIDPInduced - start.PlayoffPitchingAtGameStart(side, slot).GIDPInduced);
  for (int pos = 1; pos <= 9; ++pos) {
    const store::FieldingStatLine& then = start.PlayoffFieldingAtGameStart(side, slot)[pos];
    store::FieldingStatLine& f = now.PlayoffFielding[pos];
    // Has to come before the subtractions. With 3 assists at the start and 2 now, the total goes
    // back to 3 and the game shows 0.
    RaiseToStart(f, then);
    store::FieldingStatLine& game = p.Fielding(pos, 3);
    StoreIfFits(game.A, f.A - then.A);
    StoreIfFits(game.E, f.E - then.E);
    StoreIfFits(game.DP, f.DP - then.DP);
    StoreIfFits(game.PO, f.PO - then.PO);
    StoreIfFits(game.Great, f.Great - then.Great);
    if (pos != 9) StoreIfFits(game.TP, f.TP - then.TP);
  }
}

void ComputeTextBoxSlot(int side, int slot) {
  GameBattingAndPitching(side, slot);
  const game::GameStartSnapshot& start = game::GameStart();
  // The playoff totals are only read in this form, so RaiseToStart is not applied to them.
  const store::PlayoffStatsRecord& now = store::Sides().SidePlayoffStats(side, slot);
  for (int pos = 1; pos <= 9; ++pos) {
    const store::FieldingStatLine& then = start.PlayoffFieldingAtGameStart(side, slot)[pos];
    const store::FieldingStatLine& f = now.PlayoffFielding[pos];
    store::FieldingStatLine& game = store::Sides().SidePlayers(side, slot).Fielding(pos, 3);
    StoreIfFits(game.A, f.A - then.A);
    StoreIfFits(game.E, f.E - then.E);
    StoreIfFits(game.DP, f.DP - then.DP);
  }
}

// The counters a resumed game copies and adds back: all but intentional walks.
void CopyBattingStart(store::BattingStatLine& then, const store::BattingStatLine& now) {
  // The whole line is copied and the old intentional walks are put back, which carries over every
  // other counter without naming it.
  const std::uint8_t ibb = then.IBB;
  then = now;
  then.IBB = ibb;
}

void AddBatting(store::BattingStatLine& now, const store::BattingStatLine& game) {
  // Adds sacrifices and hit batsmen too, which GameBattingDifference does not rebuild. A sum too
  // large for its counter leaves the total as it was instead of wrapping round.
  AddIfFits(now.AB, game.AB);
  AddIfFits(now.H, game.H);
  AddIfFits(now.RBI, game.RBI);
  AddIfFits(now.Doubles, game.Doubles);
  AddIfFits(now.Triples, game.Triples);
  AddIfFits(now.HR, game.HR);
  AddIfFits(now.K, game.K);
  AddIfFits(now.BB, game.BB);
  AddIfFits(now.SH, game.SH);
  AddIfFits(now.SF, game.SF);
  AddIfFits(now.HBP, game.HBP);
}

// Each start value must be copied before the game's count is added to the total. With 8 at-bats
// read from the files and 2 in the restored game, the start becomes 8 and the total 10, so a later
// computation gives 10 - 8 = 2 again. Copying after the add would make that 0.
void RestoreSlot(int side, int slot) {
  game::GameStartSnapshot& start = game::GameStart();
  store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  store::PlayoffStatsRecord& now = store::Sides().SidePlayoffStats(side, slot);
  for (int h = 1; h <= 2; ++h) {
    CopyBattingStart(start.PlayoffStatsAtGameStart(side, slot)[h], now.PlayoffBatting[h]);
    CopyBattingStart(start.PlayoffAgainstAtGameStart(side, slot)[h], now.PlayoffAgainst[h]);
    AddBatting(now.PlayoffBatting[h], p.Batting(3, h));
    AddBatting(now.PlayoffAgainst[h], p.Against(3, h));
  }
  store::BattingExtraLine& extraThen = start.PlayoffExtraAtGameStart(side, slot);
  // Only runs, steals and times caught stealing are copied and added back; other counters of the
  // extra line are left alone.
  extraThen.R = now.PlayoffBattingExtra.R;
  extraThen.SB = now.PlayoffBattingExtra.SB;
  extraThen.CS = now.PlayoffBattingExtra.CS;
  AddIfFits(now.PlayoffBattingExtra.R, p.BattingExtra[3].R);
  AddIfFits(now.PlayoffBattingExtra.SB, p.BattingExtra[3].SB);
  AddIfFits(now.PlayoffBattingExtra.CS, p.BattingExtra[3].CS);
  store::PitchingStatLine& pitchThen = start.PlayoffPitchingAtGameStart(side, slot);
  store::PitchingStatLine& pitchNow = now.PlayoffPitching;
  const store::PitchingStatLine& game = p.Pitching[3];
  // As with batting, the five start values are saved while the totals are still without the game.
  pitchThen.ER = pitchNow.ER;
  pitchThen.R = pitchNow.R;
  pitchThen.BF = pitchNow.BF;
  pitchThen.Outs = pitchNow.Outs;
  pitchThen.GIDPInduced = pitchNow.GIDPInduced;
  AddIfFits(pitchNow.R, game.R);
  AddIfFits(pitchNow.ER, game.ER);
  AddIfFits(pitchNow.BF, game.BF);
  AddIfFits(pitchNow.Outs, game.Outs);
  AddIfFits(pitchNow.GIDPInduced, game.GIDPInduced);
  for (int pos = 1; pos <= 9; ++pos) {
    store::FieldingStatLine& then = start.PlayoffFieldingAtGameStart(side, slot)[pos];
    store::FieldingStatLine& f = now.PlayoffFielding[pos];
    const store::FieldingStatLine& g = p.Fielding(pos, 3);
    then.A = f.A;
    then.E = f.E;
    then.DP = f.DP;
    then.PO = f.PO;
    then.Great = f.Great;
    then.TP = f.TP;
    // Games are added back without a start copy, because neither computing function subtracts
    // them.
    AddIfFits(f.G, g.G);
    AddIfFits(f.A, g.A);
    AddIfFits(f.E, g.E);
    AddIfFits(f.DP, g.DP);
    AddIfFits(f.PO, g.PO);
    AddIfFits(f.Great, g.Great);
    AddIfFits(f.TP, g.TP);
  }
}

template <class Step>
void ForEachGameSlot(Step step) {
  for (int side = 1; side <= 2; ++side) {
    // Runs for every roster slot of both sides without checking who holds it or for which team he
    // plays.
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) step(side, slot);
  }
}

}  // namespace

// Game counters are set and not added to, so repeating this with unchanged totals and snapshot
// gives the same lines.
void ComputeGameStatLines() { ForEachGameSlot(ComputeSlot); }

void ComputeTextBoxGameLines() { ForEachGameSlot(ComputeTextBoxSlot); }

void RestoreGameStartStats() { ForEachGameSlot(RestoreSlot); }

}  // namespace zephra::postgame
