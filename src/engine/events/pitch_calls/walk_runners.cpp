/*
 * Moves the runners after ball four and puts the batter on first. ForceRunnersOnWalk picks the
 * case from the bases occupied; in each, the lines and notation are written before the runners
 * move, because the names are looked up by base. Runners then advance from the lead runner back,
 * so that the next base is vacated before another arrives.
 */
#include "engine/events/pitch_calls/pitch_resolvers.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/runs/score_runner.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

// Empty when the side has no valid team number, which leaves the line without a city.
std::string_view BattingCity() {
  const int team = store::Sides().SideTeam[game::Game().Counts.BattingSide];
  return store::IsTeamNumber(team) ? game::TrimmedText(store::Teams(team).City.Raw()) : std::string_view();
}

void FirstAndSecond() {
  // Three times in ten a single line about the loaded bases stands for both moves; otherwise each
  // runner gets his own.
  if (store::RandomInt(10) <= 3) {
    const bool loads = store::RandomInt(10) <= 2;
    game::AddPlayLine({loads ? "that loads the bases for " : "loading the bases for ", BattingCity()});
  } else {
    game::AddPlayLine({game::RunnerName(2), " to third"});
    game::AddPlayLine({game::RunnerName(1), " to second"});
  }
  AppendNotation(",23 ");
  AppendNotation(",12 ");
  AdvanceRunnerFrom(2);
  AdvanceRunnerFrom(1);
}

void BasesLoaded() {
  game::AddPlayLine({narration::Phrase(366)});
  game::AddPlayLine({game::RunnerName(3), " scores"});
  AppendNotation(",3H ");
  game::AddPlayLine({game::RunnerName(2), " to third"});
  AppendNotation(",23 ");
  game::AddPlayLine({game::RunnerName(1), " to second"});
  AppendNotation(",12 ");
  AdvanceRunnerFrom(3);
  // AdvanceRunnerFrom(3) leaves the current base at 3, the base he started from. ScoreRunner takes
  // no argument, so the base is set to 4, home, before the call.
  game::Game().Counts.CurrentRunnerBase = 4;
  ScoreRunner();
  AdvanceRunnerFrom(2);
  AdvanceRunnerFrom(1);
}

}  // namespace

void ForceRunnersOnWalk() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  switch (c.BaseSituation) {
    case game::BaseState::Second:
      // First base is open, so the walk forces nobody; this runner moves up just when the pitch
      // got away.
      if (!g.Play.WalkWithWildPitch) break;
      game::AddPlayLine({game::RunnerName(2), " goes to third"});
      AppendNotation(",23 ");
      AdvanceRunnerFrom(2);
      break;
    case game::BaseState::First:
    // With first and third occupied, the runner from first fills second and the one on third
    // holds.
    case game::BaseState::FirstThird:
      game::AddPlayLine({game::RunnerName(1), " to second"});
      AppendNotation(",12 ");
      AdvanceRunnerFrom(1);
      break;
    case game::BaseState::FirstSecond:
      FirstAndSecond();
      break;
    case game::BaseState::Loaded:
      BasesLoaded();
      break;
    default:
      break;
  }
  // The batter is written straight onto first, over whoever was recorded there. The runner from
  // first must therefore have moved already. The current pitcher becomes answerable for him in
  // both records.
  c.RunnerOnBase[1] = c.CurrentBatter;
  c.RunnerResponsiblePitcher[1] = c.CurrentPitcher;
  c.RunnerChargedPitcher[1] = static_cast<std::uint8_t>(c.CurrentPitcher);
}

}  // namespace zephra::engine
