/*
 * Reads and corrects the counts of the game in progress and moves or removes its runners. Outside
 * the playoffs a count is read from stat set 3 and a step is written to sets 2 and 3. In a playoff
 * game it is the playoff record less the copy taken at the game's start, and a step changes only
 * the playoff record. The step functions read the shown count first and use it to refuse a change.
 * Runner edits are handed on to the engine's own base-running calls.
 */
#include "engine/manual_entry/entry_edits.h"

#include <string_view>

#include "engine/frame/play_runners.h"
#include "engine/runs/runner_positions.h"
#include "game/helpers/matchup_players.h"
#include "game/parts/game_start_snapshot.h"
#include "game/state.h"
#include "narration/state.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

// A step up is refused once the shown count has reached this.
constexpr int kMostShown = 39;

bool Playoff() { return game::Game().PlayoffGame; }

int FieldingCount(const store::FieldingStatLine& line, EditRow row) {
  switch (row) {
    case EditRow::Putouts:
      return line.PO;
    case EditRow::Assists:
      return line.A;
    case EditRow::Errors:
      return line.E;
    case EditRow::DoublePlays:
      return line.DP;
    case EditRow::TriplePlays:
      return line.TP;
    default:
      return 0;
  }
}

// Errors, double plays and triple plays are one byte wide, so taking 1 from 0 would wrap to 255;
// StepFielderCount therefore refuses a step down when the shown count is 0.
void StepFielding(store::FieldingStatLine& line, EditRow row, int delta) {
  switch (row) {
    case EditRow::Errors:
      line.E = static_cast<std::uint8_t>(line.E + delta);
      return;
    case EditRow::DoublePlays:
      line.DP = static_cast<std::uint8_t>(line.DP + delta);
      return;
    case EditRow::TriplePlays:
      line.TP = static_cast<std::uint8_t>(line.TP + delta);
      return;
    case EditRow::Putouts:
      line.PO = static_cast<std::int16_t>(line.PO + delta);
      return;
    case EditRow::Assists:
      line.A = static_cast<std::int16_t>(line.A + delta);
      return;
    default:
      return;
  }
}

// Gives the index of a batting split: 1 against a left-handed pitcher, 2 against any other and
// also when no pitcher is found.
int OpposingHand(int side) {
  const game::GameCounts& c = game::Game().Counts;
  const int other = side == 1 ? 2 : 1;
  const store::PlayerRecord* pitcher = game::PlayerAt(other, c.Fielders(other, 1));
  return pitcher != nullptr && game::Letter(pitcher->Throws) == 'L' ? 1 : 2;
}

int GameRunsBattedIn(int side, int slot, int hand) {
  if (Playoff()) {
    return store::Sides().SidePlayoffStats(side, slot).PlayoffBatting[hand].RBI -
           game::GameStart().PlayoffStatsAtGameStart(side, slot)[hand].RBI;
  }
  return store::Sides().SidePlayers(side, slot).Batting(3, hand).RBI;
}

// The split a change of runs batted in goes to: the opposing pitcher's
// hand when the game shows runs batted in there, else the other.
int RunsBattedInHand(int side, int slot) {
  // Since 3 - hand swaps 1 and 2, a right-hander's split of 2 with nothing in it sends the step to
  // split 1. A step down happens only when the two splits together show more than 0, so it lands
  // on a split that has something to give.
  const int hand = OpposingHand(side);
  return GameRunsBattedIn(side, slot, hand) > 0 ? hand : 3 - hand;
}

// Any row other than EarnedRuns is taken as Runs, both here and in StepPitching.
int PitchingCount(const store::PitchingStatLine& line, EditRow row) { return row == EditRow::EarnedRuns ? line.ER : line.R; }

void StepPitching(store::PitchingStatLine& line, EditRow row, int delta) {
  std::int16_t& field = row == EditRow::EarnedRuns ? line.ER : line.R;
  field = static_cast<std::int16_t>(field + delta);
}

std::string_view LastName(int side, int slot) {
  const store::PlayerRecord* player = game::PlayerAt(side, slot);
  return player != nullptr ? game::TrimmedText(player->LastName.Raw()) : std::string_view();
}

std::string Ordinal(int base) { return narration::Names().OrdinalTexts[base]; }

std::string Verb(int base) { return base == 1 ? "To 2nd" : base == 2 ? "To 3rd" : "Scores"; }

int RunnerSlot(int base) { return game::Game().Counts.RunnerOnBase[base]; }

}  // namespace

int FielderEditCount(int side, int position, EditRow row) {
  const int slot = game::Game().Counts.Fielders(side, position);
  if (slot == 0) return 0;
  // Runs batted in are kept by the pitcher's hand and not by position, so both splits are added
  // up.
  if (row == EditRow::RunsBattedIn) return GameRunsBattedIn(side, slot, 1) + GameRunsBattedIn(side, slot, 2);
  if (Playoff()) {
    // If the record stood at 12 putouts when the game began and is at 15 now, the game's count is
    // 3.
    return FieldingCount(store::Sides().SidePlayoffStats(side, slot).PlayoffFielding[position], row) -
           FieldingCount(game::GameStart().PlayoffFieldingAtGameStart(side, slot)[position], row);
  }
  return FieldingCount(store::Sides().SidePlayers(side, slot).Fielding(position, 3), row);
}

int PitcherEditCount(int side, int slot, EditRow row) {
  if (slot == 0) return 0;
  if (Playoff()) {
    return PitchingCount(store::Sides().SidePlayoffStats(side, slot).PlayoffPitching, row) -
           PitchingCount(game::GameStart().PlayoffPitchingAtGameStart(side, slot), row);
  }
  store::PitchingStatLine& game = store::Sides().SidePlayers(side, slot).Pitching[3];
  // This read writes to the store: a game line with 1 run and 2 earned runs becomes 2 and 2 before
  // either is shown.
  if (game.R < game.ER) game.R = game.ER;
  return PitchingCount(game, row);
}

bool StepFielderCount(int side, int position, EditRow row, int delta) {
  game::GameCounts& c = game::Game().Counts;
  const int slot = c.Fielders(side, position);
  const int shown = FielderEditCount(side, position, row);
  // The slot is tested before any player is fetched with it, and every refusal comes before the
  // first write, so false means nothing changed.
  if (slot == 0 || (delta > 0 && shown >= kMostShown) || (delta < 0 && shown <= 0)) return false;
  store::PlayerRecord& player = store::Sides().SidePlayers(side, slot);
  if (row == EditRow::RunsBattedIn) {
    const int hand = RunsBattedInHand(side, slot);
    if (Playoff()) {
      store::Sides().SidePlayoffStats(side, slot).PlayoffBatting[hand].RBI += static_cast<std::int16_t>(delta);
    } else {
      // Both sets must move together, because the count shown next comes from set 3 alone.
      for (int set = 2; set <= 3; ++set) player.Batting(set, hand).RBI += static_cast<std::int16_t>(delta);
    }
    return true;
  }
  if (Playoff()) {
    StepFielding(store::Sides().SidePlayoffStats(side, slot).PlayoffFielding[position], row, delta);
  } else {
    for (int set = 2; set <= 3; ++set) StepFielding(player.Fielding(position, set), row, delta);
  }
  // An error also belongs to the team's total and to the current inning's column of the line
  // score. On the way down each is tested separately, so neither falls below 0 when the current
  // inning has no error to take back.
  if (row == EditRow::Errors) {
    const int column = game::LineScoreColumn(c.Inning);
    if (delta > 0) {
      ++c.TeamErrors[side];
      ++c.InningErrors(side, column);
    } else {
      if (c.TeamErrors[side] > 0) --c.TeamErrors[side];
      if (c.InningErrors(side, column) >= 1) --c.InningErrors(side, column);
    }
  }
  return true;
}

bool StepPitcherCount(int side, int slot, EditRow row, int delta) {
  if (slot == 0) return false;
  // Outside the playoffs the first of these reads may raise the runs to the earned runs, so the
  // comparisons below work on the corrected line.
  const int shown = PitcherEditCount(side, slot, row);
  const int earned = PitcherEditCount(side, slot, EditRow::EarnedRuns);
  const int runs = PitcherEditCount(side, slot, EditRow::Runs);
  if (delta > 0) {
    if (shown >= kMostShown) return false;
    // Earned runs may not pass runs. At 2 runs and 2 earned, another earned run is refused until a
    // run has been added.
    if (row == EditRow::EarnedRuns && runs <= earned) return false;
    if (row == EditRow::Runs && earned > runs) return false;
  } else {
    if (shown <= 0) return false;
    // The same rule downwards: at 2 and 2 the earned run has to come off before the run.
    if (row == EditRow::Runs && earned >= runs) return false;
  }
  if (Playoff()) {
    StepPitching(store::Sides().SidePlayoffStats(side, slot).PlayoffPitching, row, delta);
    return true;
  }
  store::PlayerRecord& pitcher = store::Sides().SidePlayers(side, slot);
  for (int set = 2; set <= 3; ++set) StepPitching(pitcher.Pitching[set], row, delta);
  return true;
}

std::string MoveRunnerCaption(int base) {
  const int slot = RunnerSlot(base);
  if (slot == 0) return Ordinal(base) + ": N/A";
  // With a runner on third the verb is "Scores", giving "3rd: Name Scores" with no base named.
  return Ordinal(base) + ": " + std::string(LastName(game::Game().Counts.BattingSide, slot)) + " " + Verb(base);
}

// Third is tested before the next base is looked up, so RunnerOnBase is not read at 4. From first
// or second the base ahead must be empty, so two runners cannot share one.
bool MoveRunnerAllowed(int base) { return RunnerSlot(base) != 0 && (base == 3 || RunnerSlot(base + 1) == 0); }

std::string DeleteRunnerCaption(int base) {
  const int slot = RunnerSlot(base);
  if (slot == 0) return "Delete " + Ordinal(base) + ": N/A";
  return "Delete " + Ordinal(base) + ": " + std::string(LastName(game::Game().Counts.BattingSide, slot));
}

std::string MoveRunnerTitle(int base) {
  return std::string(LastName(game::Game().Counts.BattingSide, RunnerSlot(base))) + " " + Verb(base);
}

std::string MoveRunnerQuestion(int base) { return "Send " + MoveRunnerTitle(base) + "?"; }

void MoveRunnerOn(int base) {
  // Tested again at the move itself, so a call for an empty or blocked base does nothing.
  if (!MoveRunnerAllowed(base)) return;
  if (base < 3) {
    AdvanceRunnerFrom(base);
    return;
  }
  ScoreRunnerFrom(3);
}

void DeleteRunner(int base) {
  if (RunnerSlot(base) == 0) return;
  // ClearBase takes no argument; the base is passed through CurrentRunnerBase, which must be set
  // before the call.
  game::Game().Counts.CurrentRunnerBase = base;
  ClearBase();
}

}  // namespace zephra::engine
