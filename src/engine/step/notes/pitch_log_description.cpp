#include "engine/step/notes/pitch_log_description.h"

#include <array>
#include <string_view>

#include "engine/game/number_text.h"
#include "engine/game/player_names.h"
#include "engine/state.h"
#include "narration/side_names.h"

namespace zephra::engine {

namespace {

constexpr int kVisitors = 1;
constexpr int kHome = 2;

bool OneOf(ResultCode r, std::initializer_list<ResultCode> codes) {
  for (const ResultCode code : codes) {
    if (code == r) return true;
  }
  return false;
}

// A number with one blank in front: " 3".
FixedLine<8> Spaced(int value) {
  FixedLine<8> text(" ");
  text += NumberText(value).View();
  return text;
}

std::string_view TrimmedDescription() { return TrimmedText(Game().Scoring.PlayDescription.View()); }

// The batter reaching the base is told on the plays that put him there by
// a hit, walk or misplay, and on any play that finished with him there.
bool BatterTold(int base) {
  const GameState& g = Game();
  const ResultCode r = g.Play.Result;
  return OneOf(r, {ResultCode::PopOutError, ResultCode::FlyOutError, ResultCode::GroundBallError, ResultCode::Single,
                   ResultCode::Walk, ResultCode::StrikeoutError, ResultCode::PassedBall, ResultCode::WildPitch}) ||
         (r == ResultCode::Double && base == 3) || g.Scoring.PlayFinished;
}

void NoteRunnerMoved(int base) {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  const int runner = c.RunnerOnBase[base];
  if (runner == 0 || runner == g.Scoring.RunnerPlayerSlots[base]) return;
  if (runner == c.CurrentBatter && !BatterTold(base)) return;
  const bool stolen = base == 3 ? g.Play.Steal.StoleThirdMark : g.Play.Steal.StoleSecondMark;
  if (stolen) return;
  FixedLine<120>& description = g.Scoring.PlayDescription;
  description += ", ";
  description += PlayerLastName(c.BattingSide, runner);
  description += base == 3 ? " to 3rd" : " to 2nd";
}

void NoteRunnersMoved() {
  const GameState& g = Game();
  if (g.Counts.Outs >= 3 || g.Play.Result == ResultCode::Steal) return;
  NoteRunnerMoved(3);
  NoteRunnerMoved(2);
}

void NoteOuts(const PitchLogEntry& entry) {
  const int outs = Game().Counts.Outs;
  if ((entry.Outs == outs && outs != 3) || TrimmedDescription().size() <= 2) return;
  FixedLine<16> told(Spaced(outs).View());
  told += " out";
  if (TrimmedDescription().ends_with(told.View())) return;
  AppendOutsToPlayDescription();
}

void NoteScore(const PitchLogEntry& entry) {
  const GameCounts& c = Game().Counts;
  const int logged = c.BattingSide == kVisitors ? entry.Side1Runs : entry.Side2Runs;
  if (c.TeamRuns[c.BattingSide] == logged || TrimmedDescription().size() <= 2) return;
  AppendScoreToPlayDescription();
}

}  // namespace

PitchLogEntry* CurrentPitchLogEntry() {
  CurrentPlay& play = Game().Play;
  const int entry = play.PitchLogCount;
  return entry >= 1 && entry <= kPitchLogCapacity ? &play.PitchLog[entry] : nullptr;
}

void AppendScoreToPlayDescription() {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  const int leader = c.TeamRuns[kHome] > c.TeamRuns[kVisitors] ? kHome : kVisitors;
  const int other = 3 - leader;
  FixedLine<120>& description = g.Scoring.PlayDescription;
  description += ", ";
  description += narration::SideCity(leader);
  description += Spaced(c.TeamRuns[leader]).View();
  description += " ";
  description += narration::SideCity(other);
  description += Spaced(c.TeamRuns[other]).View();
}

void AppendOutsToPlayDescription() {
  GameState& g = Game();
  FixedLine<120>& description = g.Scoring.PlayDescription;
  description += ",";
  description += Spaced(g.Counts.Outs).View();
  description += " out";
}

void DescribePlayInPitchLog() {
  GameState& g = Game();
  if (OneOf(g.Play.Result, {ResultCode::Foul, ResultCode::Ball, ResultCode::Strike, ResultCode::Time,
                            ResultCode::HiddenFailed})) {
    return;
  }
  PitchLogEntry* entry = CurrentPitchLogEntry();
  NoteRunnersMoved();
  if (g.Scoring.SacrificePending) g.Scoring.PlayDescription += ", sacrifice";
  if (entry == nullptr) return;
  NoteOuts(*entry);
  NoteScore(*entry);
  if (g.Play.StealCalledOff == 1 || g.Play.Steal.PickoffBackSafe) return;
  entry->Description = g.Scoring.PlayDescription.View();
}

}  // namespace zephra::engine
