/*
 * Rebuilds the current play's lines from its description, then lets special cases overrule them.
 * The steps share the play lines in the game state: a restart throws away every line so far, while
 * the outs and the throwing error add to what is there. The order of the steps therefore decides
 * which wording survives.
 */
#include "narration/short_play_by_play.h"

#include <string_view>

#include "game/helpers/play_people.h"
#include "game/parts/number_text.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "store/basics/random.h"

namespace zephra::narration {

namespace {

void Restart(std::initializer_list<std::string_view> parts) {
  game::CurrentPlay& play = game::Game().Play;
  play.PlayLineCount = 0;
  play.PlayLines = {};
  game::AddPlayLine(parts);
}

// A comma starts a new line and is dropped; the blank after it stays.
void LinesFromDescription() {
  std::string_view rest = game::Game().Scoring.PlayDescription.View();
  Restart({});
  // "Fly ball, caught" gives the lines "Fly ball" and " caught"; a text without a comma stays one
  // line.
  for (std::size_t comma = rest.find(','); comma != std::string_view::npos; comma = rest.find(',')) {
    game::ReplacePlayLine({rest.substr(0, comma)});
    game::OpenPlayLine();
    rest.remove_prefix(comma + 1);
  }
  game::ReplacePlayLine({rest});
}

int OutsOfLastLogEntry() {
  const game::CurrentPlay& play = game::Game().Play;
  const int entry = play.PitchLogCount;
  // An entry number outside the log gives 0, so any out on the count then passes as new.
  return entry >= 1 && entry <= game::kPitchLogCapacity ? play.PitchLog[entry].Outs : 0;
}

}  // namespace

void RebuildShortPlayByPlay() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  LinesFromDescription();
  if (play.Result == game::ResultCode::Ball) Restart({"ball"});
  if (play.Result == game::ResultCode::Strike) Restart({"strike"});
  if (g.Counts.Outs > OutsOfLastLogEntry()) game::AddPlayLine({game::NumberText(g.Counts.Outs).View(), " out"});
  if (play.StealCalledOff == 1) {
    // A draw of 1 or 2 blames the lead, 3 or 4 the jump, and the rest give the last wording.
    const int draw = store::RandomInt(10);
    const std::string_view lead = draw <= 2   ? " can't get a good lead"
                                  : draw <= 4 ? " can't get a good jump"
                                              : " didn't get a jump";
    // This also drops an outs line added just above.
    Restart({game::RunnerName(g.Counts.CurrentRunnerBase), lead});
  }
  if (g.Scoring.PlayDescription.View().starts_with("--") && play.Calls.Strategy == game::PitchStrategy::Pitchout) {
    Restart({"pitch out"});
  }
  if (g.Scoring.PlayFinished) game::ExtendPlayLine({", throwing error"});
}

}  // namespace zephra::narration
