/*
 * Moves the runners a walk forces and puts the batter on first. Each case writes its lines and
 * scorebook notation while the runners are still on their old bases, then advances them from the
 * lead runner back, so that no one moves onto a base still taken.
 */
#include "engine/events/pitch_resolvers.h"
#include "engine/frame/play_people.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/game/play_lines.h"
#include "engine/runs/score_runner.h"
#include "engine/state.h"
#include "store/league/league_teams.h"
#include "store/league/team_numbers.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

std::string_view BattingCity() {
  const int team = store::Sides().SideTeam[Game().Counts.BattingSide];
  // A side without a valid team number gives an empty city.
  return store::IsTeamNumber(team) ? TrimmedText(store::Teams(team).City.Raw()) : std::string_view();
}

void FirstAndSecond() {
  if (store::RandomInt(10) <= 3) {
    const bool loads = store::RandomInt(10) <= 2;
    AddPlayLine({loads ? "that loads the bases for " : "loading the bases for ", BattingCity()});
  } else {
    AddPlayLine({RunnerName(2), " to third"});
    AddPlayLine({RunnerName(1), " to second"});
  }
  AppendNotation(",23 ");
  AppendNotation(",12 ");
  AdvanceRunnerFrom(2);
  AdvanceRunnerFrom(1);
}

void BasesLoaded() {
  AddPlayLine({Phrase(366)});
  AddPlayLine({RunnerName(3), " scores"});
  AppendNotation(",3H ");
  AddPlayLine({RunnerName(2), " to third"});
  AppendNotation(",23 ");
  AddPlayLine({RunnerName(1), " to second"});
  AppendNotation(",12 ");
  AdvanceRunnerFrom(3);
  // The run is scored from base 4, home, before the trailing runners move up.
  Game().Counts.CurrentRunnerBase = 4;
  ScoreRunner();
  AdvanceRunnerFrom(2);
  AdvanceRunnerFrom(1);
}

}  // namespace

void ForceRunnersOnWalk() {
  GameState& g = Game();
  GameCounts& c = g.Counts;
  switch (c.BaseSituation) {
    case BaseState::Second:
      // Nobody is forced with second alone taken, so this runner goes only on a wild pitch.
      if (!g.Play.WalkWithWildPitch) break;
      AddPlayLine({RunnerName(2), " goes to third"});
      AppendNotation(",23 ");
      AdvanceRunnerFrom(2);
      break;
    case BaseState::First:
    // The runner on third holds, as second is open for the runner from first.
    case BaseState::FirstThird:
      AddPlayLine({RunnerName(1), " to second"});
      AppendNotation(",12 ");
      AdvanceRunnerFrom(1);
      break;
    case BaseState::FirstSecond:
      FirstAndSecond();
      break;
    case BaseState::Loaded:
      BasesLoaded();
      break;
    default:
      break;
  }
  // The batter takes first last; done sooner, this would overwrite the runner still standing
  // there. The current pitcher becomes responsible for him.
  c.RunnerOnBase[1] = c.CurrentBatter;
  c.RunnerResponsiblePitcher[1] = c.CurrentPitcher;
  c.RunnerChargedPitcher[1] = static_cast<std::uint8_t>(c.CurrentPitcher);
}

}  // namespace zephra::engine
