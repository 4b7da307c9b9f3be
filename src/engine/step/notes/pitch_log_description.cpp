/*
 * Builds the text of a play piece by piece in the shared play description, then copies it into the
 * current pitch-log entry. Moved runners come first, then a sacrifice, the outs and the score. The
 * entry also serves as the earlier state: its outs and runs are compared with the present counts
 * to decide what changed. CompletePlayRecord settles the sacrifice flag before this runs, and may
 * later add an injury or fill an "N/A" entry.
 */
#include "engine/step/notes/pitch_log_description.h"

#include <array>
#include <string_view>

#include "game/parts/number_text.h"
#include "game/parts/player_names.h"
#include "game/state.h"
#include "narration/side_names.h"
#include "platform/text_helpers.h"

namespace zephra::engine {

namespace {

constexpr int kVisitors = 1;
constexpr int kHome = 2;

using platform::OneOf;

// A number with one blank in front: " 3".
game::FixedLine<8> Spaced(int value) {
  game::FixedLine<8> text(" ");
  text += game::NumberText(value).View();
  return text;
}

std::string_view TrimmedDescription() { return game::TrimmedText(game::Game().Scoring.PlayDescription.View()); }

// The batter reaching the base is told on the plays that put him there by
// a hit, walk or misplay, and on any play that finished with him there.
bool BatterTold(int base) {
  const game::GameState& g = game::Game();
  const game::ResultCode r = g.Play.Result;
  return OneOf(r, {game::ResultCode::PopOutError, game::ResultCode::FlyOutError, game::ResultCode::GroundBallError, game::ResultCode::Single,
                   game::ResultCode::Walk, game::ResultCode::StrikeoutError, game::ResultCode::PassedBall, game::ResultCode::WildPitch}) ||
         (r == game::ResultCode::Double && base == 3) || g.Scoring.PlayFinished;
}

void NoteRunnerMoved(int base) {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int runner = c.RunnerOnBase[base];
  // A runner already recorded for this base has not moved, so he is not named.
  if (runner == 0 || runner == g.Scoring.RunnerPlayerSlots[base]) return;
  if (runner == c.CurrentBatter && !BatterTold(base)) return;
  // Stolen bases are left out of the moved runners, each base having its own mark.
  const bool stolen = base == 3 ? g.Play.Steal.StoleThirdMark : g.Play.Steal.StoleSecondMark;
  if (stolen) return;
  game::FixedLine<120>& description = g.Scoring.PlayDescription;
  description += ", ";
  description += game::PlayerLastName(c.BattingSide, runner);
  description += base == 3 ? " to 3rd" : " to 2nd";
}

void NoteRunnersMoved() {
  const game::GameState& g = game::Game();
  if (g.Counts.Outs >= 3 || g.Play.Result == game::ResultCode::Steal) return;
  // Third goes before second so that the lead runner is named first.
  NoteRunnerMoved(3);
  NoteRunnerMoved(2);
}

void NoteOuts(const game::PitchLogEntry& entry) {
  const int outs = game::Game().Counts.Outs;
  // Unchanged outs are skipped, except that three are always considered. A description of two
  // characters or fewer has nothing for the outs to follow.
  if ((entry.Outs == outs && outs != 3) || TrimmedDescription().size() <= 2) return;
  game::FixedLine<16> told(Spaced(outs).View());
  told += " out";
  // The text may already end in, say, " 2 out"; adding it again would give the count twice.
  if (TrimmedDescription().ends_with(told.View())) return;
  AppendOutsToPlayDescription();
}

void NoteScore(const game::PitchLogEntry& entry) {
  const game::GameCounts& c = game::Game().Counts;
  // Only the batting side's runs are compared, so a change in the other side's total does not
  // bring out the score.
  const int logged = c.BattingSide == kVisitors ? entry.Side1Runs : entry.Side2Runs;
  if (c.TeamRuns[c.BattingSide] == logged || TrimmedDescription().size() <= 2) return;
  AppendScoreToPlayDescription();
}

}  // namespace

game::PitchLogEntry* CurrentPitchLogEntry() {
  game::CurrentPlay& play = game::Game().Play;
  const int entry = play.PitchLogCount;
  // Entries are numbered from 1, so the count is also the index of the newest one. The pointer
  // leads into the game state, and callers write through it.
  return entry >= 1 && entry <= game::kPitchLogCapacity ? &play.PitchLog[entry] : nullptr;
}

void AppendScoreToPlayDescription() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int leader = c.TeamRuns[kHome] > c.TeamRuns[kVisitors] ? kHome : kVisitors;
  // Sides are 1 and 2, so 3 minus one gives the other. At 4-4 the leader is 1 and the other 2.
  const int other = 3 - leader;
  game::FixedLine<120>& description = g.Scoring.PlayDescription;
  description += ", ";
  description += narration::SideCity(leader);
  description += Spaced(c.TeamRuns[leader]).View();
  description += " ";
  description += narration::SideCity(other);
  description += Spaced(c.TeamRuns[other]).View();
}

void AppendOutsToPlayDescription() {
  game::GameState& g = game::Game();
  game::FixedLine<120>& description = g.Scoring.PlayDescription;
  description += ",";
  description += Spaced(g.Counts.Outs).View();
  description += " out";
}

void DescribePlayInPitchLog() {
  game::GameState& g = game::Game();
  if (OneOf(g.Play.Result, {game::ResultCode::Foul, game::ResultCode::Ball, game::ResultCode::Strike, game::ResultCode::Time,
                            game::ResultCode::HiddenFailed})) {
    return;
  }
  game::PitchLogEntry* entry = CurrentPitchLogEntry();
  NoteRunnersMoved();
  // This comes before the check for an entry, so the play description gets its runners and
  // sacrifice even when the log holds none.
  if (g.Scoring.SacrificePending) g.Scoring.PlayDescription += ", sacrifice";
  if (entry == nullptr) return;
  NoteOuts(*entry);
  NoteScore(*entry);
  // The entry keeps its earlier text here, although the shared description has already been
  // extended.
  if (g.Play.StealCalledOff == 1 || g.Play.Steal.PickoffBackSafe) return;
  entry->Description = g.Scoring.PlayDescription.View();
}

}  // namespace zephra::engine
