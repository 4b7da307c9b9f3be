/*
 * Reverses the call on a steal of second after a replay review, in either direction. OverturnSteal
 * turns the ruling into a sign, 1 for a steal given and -1 for one taken back, and the shift
 * routines apply that sign to steals and its opposite to times caught, outs, assists and putouts.
 * Outs and bases change first, then the season or playoff records with the box score, and last the
 * note for the game summary. The notes print totals read from the records, so they must be written
 * after the shifts.
 */
#include <cstdint>

#include "engine/credits/credit_guards.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/review/review_counters.h"
#include "engine/review/review_outcome_steps.h"
#include "engine/runs/runner_positions.h"
#include "engine/steals/steal_credits.h"
#include "game/parts/number_text.h"
#include "game/parts/player_names.h"
#include "game/state.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

constexpr int kCatcher = 2;
constexpr int kSecond = 2;

// The steals a pitcher allowed: set back to 250 when above it, then changed.
void ShiftCappedByte(std::uint8_t& counter, int delta) {
  if (counter > 250) counter = 250;
  ShiftByte(counter, delta);
}
// The steals a catcher allowed stay at 255.
void ShiftCatcherByte(std::uint8_t& counter, int delta) {
  // At 255 the byte no longer tells how many steals there were, so it is not moved in either
  // direction.
  if (counter != 255) ShiftByte(counter, delta);
}

// The runner's and the battery's counts; `steal` is 1 for a steal given,
// -1 for one taken back (the times caught move the other way).
void ShiftRegular(int runnerSlot, int steal) {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int batting = c.BattingSide;
  const int fielding = c.FieldingSide;
  const int pitcher = c.CurrentPitcher;
  const int catcher = c.Fielders(fielding, kCatcher);
  const int relay = g.Play.RelayPosition;
  store::LoadedSides& sides = store::Sides();
  store::PlayerRecord& runner = sides.SidePlayers(batting, runnerSlot);
  const bool pitcherKnown = IsGamePlayer(fielding, pitcher);
  const bool catcherKnown = IsGamePlayer(fielding, catcher);
  // The range test comes before the lookup, so a relay position outside 1 to 9 gives slot 0
  // instead of reading past the fielders' table.
  const int relaySlot = relay >= 1 && relay <= 9 ? c.Fielders(fielding, relay) : 0;
  for (int set = 2; set <= 3; ++set) {
    // With `steal` at 1 the runner loses a time caught and gains a steal; with -1 both lines work
    // the other way round.
    ShiftCount(runner.BattingExtra[set].CS, -steal);
    ShiftByte(runner.BattingExtra[set].SB, steal);
    if (pitcherKnown) {
      store::PlayerRecord& p = sides.SidePlayers(fielding, pitcher);
      ShiftCount(p.CaughtStealingVsPitcher[set], -steal);
      // The out on the bases counts toward the pitcher's outs, so it moves together with the times
      // caught.
      ShiftCount(p.Pitching[set].Outs, -steal);
      ShiftCappedByte(p.StolenVsPitcher[set], steal);
    }
    if (catcherKnown) {
      store::PlayerRecord& k = sides.SidePlayers(fielding, catcher);
      ShiftCount(k.CaughtStealingVsCatcher[set], -steal);
      // The catcher's assist moves with the out unless the throw's target base was 3; his count of
      // runners caught moves in both cases.
      if (g.Step.ThrowTargetBase != 3) ShiftCount(k.Fielding(kCatcher, set).A, -steal);
      ShiftCatcherByte(k.StolenVsCatcher[set], steal);
    }
    // The putout belongs to whoever took the throw, filed under the position he played.
    if (IsGamePlayer(fielding, relaySlot)) ShiftCount(sides.SidePlayers(fielding, relaySlot).Fielding(relay, set).PO, -steal);
  }
  ShiftByte(runner.CaughtStealing2nd, -steal);
  // An opponent of 0 skips the table by opponent.
  if (const int opponent = CreditableOpponent("ReviewedSteal", fielding)) {
    ShiftByte(sides.SidePlayers3(batting, runnerSlot).OppSB[opponent], steal);
  }
  // Read after the loop so it holds the corrected total of set 3. It is updated for a steal taken
  // back as well.
  g.Records.LastStealCount = runner.BattingExtra[3].SB;
  g.Records.LastStealRunner = runnerSlot;
  ShiftByte(runner.StealsOf2nd, steal);
}

// The playoff counterpart of ShiftRegular: one set of counters instead of two, with no table by
// opponent and no last-steal record. The runner's slot must likewise be checked by the caller.
void ShiftPlayoff(int runnerSlot, int steal) {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int fielding = c.FieldingSide;
  const int catcher = c.Fielders(fielding, kCatcher);
  const int relay = g.Play.RelayPosition;
  store::LoadedSides& sides = store::Sides();
  store::PlayoffStatsRecord& runner = sides.SidePlayoffStats(c.BattingSide, runnerSlot);
  ShiftCount(runner.PlayoffBattingExtra.CS, -steal);
  ShiftByte(runner.PlayoffBattingExtra.SB, steal);
  if (IsGamePlayer(fielding, c.CurrentPitcher)) {
    store::PlayoffStatsRecord& p = sides.SidePlayoffStats(fielding, c.CurrentPitcher);
    ShiftCount(p.PlayoffCaughtStealingVsPitcher, -steal);
    ShiftCount(p.PlayoffPitching.Outs, -steal);
    ShiftByte(p.PlayoffStolenVsPitcher, steal);
  }
  if (IsGamePlayer(fielding, catcher)) {
    store::PlayoffStatsRecord& k = sides.SidePlayoffStats(fielding, catcher);
    ShiftCount(k.PlayoffCaughtStealingVsCatcher, -steal);
    if (g.Step.ThrowTargetBase != 3) ShiftCount(k.PlayoffFielding[kCatcher].A, -steal);
    // Uses the same rule as the season count, so a stored 255 stays put.
    ShiftCatcherByte(k.PlayoffStolenVsCatcher, steal);
  }
  const int relaySlot = relay >= 1 && relay <= 9 ? c.Fielders(fielding, relay) : 0;
  if (IsGamePlayer(fielding, relaySlot)) ShiftCount(sides.SidePlayoffStats(fielding, relaySlot).PlayoffFielding[relay].PO, -steal);
  ShiftByte(runner.PlayoffCaughtStealing2nd, -steal);
  ShiftByte(runner.PlayoffStealsOf2nd, steal);
}

// `count` is both the number of notes and the place of this one, starting from 1. Nothing is
// written for 0 or beyond the capacity.
void WriteStealNote(int runnerSlot, int count) {
  game::GameState& g = game::Game();
  if (count < 1 || count > game::kSideNoteCapacity) return;
  const int pitcher = g.Counts.CurrentPitcher;
  const int catcher = g.Counts.Fielders(g.Counts.FieldingSide, kCatcher);
  game::FixedLine<50>& note = g.Lists.StolenBaseNoteLines(g.Counts.BattingSide, count);
  // Builds text of the form "Runner(12) off Pitcher(5) / Catcher(9), " and then the inning, where
  // each number is a total that already includes this steal.
  note = game::PlayerLastName(g.Counts.BattingSide, runnerSlot);
  note += "(";
  note += game::NumberText(RunnerSteals(runnerSlot)).View();
  note += ") off ";
  note += g.Play.PitcherNameText.View();
  note += "(";
  note += game::NumberText(StealsAllowed(BatteryRole::Pitcher, pitcher)).View();
  note += ") / ";
  note += g.Play.CatcherNameText.View();
  note += "(";
  note += game::NumberText(StealsAllowed(BatteryRole::Catcher, catcher)).View();
  note += "), ";
  note += g.Step.InningOrdinal.View();
}

// Uses the same numbering and limits as WriteStealNote, but fills the caught-stealing list and
// prints the times caught.
void WriteCaughtNote(int runnerSlot, int count) {
  game::GameState& g = game::Game();
  if (count < 1 || count > game::kSideNoteCapacity) return;
  const int pitcher = g.Counts.CurrentPitcher;
  const int catcher = g.Counts.Fielders(g.Counts.FieldingSide, kCatcher);
  game::FixedLine<50>& note = g.Lists.CaughtStealingNoteLines(g.Counts.BattingSide, count);
  // The runner's name comes from the play's text here, while the steal note looks it up by slot.
  note = g.Play.RunnerNameText.View();
  note += "(";
  note += game::NumberText(RunnerTimesCaught(runnerSlot)).View();
  note += ") by ";
  note += g.Play.PitcherNameText.View();
  note += "(";
  note += game::NumberText(RunnersCaught(BatteryRole::Pitcher, pitcher)).View();
  note += ") and ";
  note += g.Play.CatcherNameText.View();
  note += "(";
  note += game::NumberText(RunnersCaught(BatteryRole::Catcher, catcher)).View();
  note += "), ";
  note += g.Step.InningOrdinal.View();
}

}  // namespace

void OverturnSteal(bool nowSafe) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  // The runner is the one who stood on first when the play began.
  const int runner = g.Scoring.RunnerPlayerSlots[1];
  const int steal = nowSafe ? 1 : -1;
  // Subtracting the sign moves the outs the right way: from 2 outs, a safe ruling gives 1 and an
  // out ruling gives 3.
  c.Outs -= steal;
  if (nowSafe) {
    --c.OutsAfterPlay;
    c.RunnerOnBase[kSecond] = runner;
    // The runner keeps the pitchers who were answerable for him at first base, taken from the
    // replay data, so a later run is charged as before the steal.
    c.RunnerResponsiblePitcher[kSecond] = g.Replay.RunnerResponsiblePitcher[1];
    c.RunnerChargedPitcher[kSecond] = g.Replay.RunnerChargedPitcher[1];
  } else {
    // Names the base for ClearBase, which takes no argument, so it must be set first.
    c.CurrentRunnerBase = kSecond;
    ClearBase();
  }
  if (game::ScoresheetCell* cell = game::CurrentBatterCell()) game::AppendAfterTrim(*cell, nowSafe ? "Rv*,SB2 " : "Rv*,CS2 ");
  const int side = c.BattingSide;
  // A runner who cannot be credited loses only the statistics; the outs, bases, description and
  // notes still change.
  if (CreditablePlayer("ReviewedSteal", side, runner)) {
    if (g.PlayoffGame) {
      ShiftPlayoff(runner, steal);
    } else {
      ShiftRegular(runner, steal);
    }
    // The box score is kept apart from the season and playoff records, so it moves in both kinds
    // of game.
    ShiftCount(g.BoxTables.GameCaughtStealingSecond(side, runner), -steal);
    ShiftCount(g.BoxTables.GameStealsOfSecond(side, runner), steal);
  }
  g.Scoring.PlayDescription += nowSafe ? ", Review: stole 2nd" : ", Review: Caught stealing 2nd";
  int& stolen = g.Lists.StolenBaseNoteCounts[side];
  int& caught = g.Lists.CaughtStealingNoteCounts[side];
  // Both note counts stop at zero. With 2 steal notes and 1 caught note, a safe ruling gives 3 and
  // 0; the new text goes to place 3, and the old caught note falls outside its count.
  stolen = stolen + steal < 0 ? 0 : stolen + steal;
  caught = caught - steal < 0 ? 0 : caught - steal;
  if (nowSafe) {
    WriteStealNote(runner, stolen);
  } else {
    WriteCaughtNote(runner, caught);
  }
}

}  // namespace zephra::engine
