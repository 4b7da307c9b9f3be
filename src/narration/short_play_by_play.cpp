#include "narration/short_play_by_play.h"

#include <string_view>

#include "engine/frame/play_people.h"
#include "engine/game/number_text.h"
#include "engine/game/play_lines.h"
#include "engine/state.h"
#include "store/random.h"

namespace zephra::narration {

namespace {

void Restart(std::initializer_list<std::string_view> parts) {
  engine::CurrentPlay& play = engine::Game().Play;
  play.PlayLineCount = 0;
  play.PlayLines = {};
  engine::AddPlayLine(parts);
}

// A comma starts a new line and is dropped; the blank after it stays.
void LinesFromDescription() {
  std::string_view rest = engine::Game().Scoring.PlayDescription.View();
  Restart({});
  for (std::size_t comma = rest.find(','); comma != std::string_view::npos; comma = rest.find(',')) {
    engine::ReplacePlayLine({rest.substr(0, comma)});
    engine::OpenPlayLine();
    rest.remove_prefix(comma + 1);
  }
  engine::ReplacePlayLine({rest});
}

int OutsOfLastLogEntry() {
  const engine::CurrentPlay& play = engine::Game().Play;
  const int entry = play.PitchLogCount;
  return entry >= 1 && entry <= engine::kPitchLogCapacity ? play.PitchLog[entry].Outs : 0;
}

}  // namespace

void RebuildShortPlayByPlay() {
  engine::GameState& g = engine::Game();
  engine::CurrentPlay& play = g.Play;
  LinesFromDescription();
  if (play.Result == engine::ResultCode::Ball) Restart({"ball"});
  if (play.Result == engine::ResultCode::Strike) Restart({"strike"});
  if (g.Counts.Outs > OutsOfLastLogEntry()) engine::AddPlayLine({engine::NumberText(g.Counts.Outs).View(), " out"});
  if (play.StealCalledOff == 1) {
    const int draw = store::RandomInt(10);
    const std::string_view lead = draw <= 2   ? " can't get a good lead"
                                  : draw <= 4 ? " can't get a good jump"
                                              : " didn't get a jump";
    Restart({engine::RunnerName(g.Counts.CurrentRunnerBase), lead});
  }
  if (g.Scoring.PlayDescription.View().starts_with("--") && play.Calls.Strategy == engine::PitchStrategy::Pitchout) {
    Restart({"pitch out"});
  }
  if (g.Scoring.PlayFinished) engine::ExtendPlayLine({", throwing error"});
}

}  // namespace zephra::narration
