#include "engine/grounders/grounder_steps.h"

#include "engine/credits/fielding_credits.h"
#include "engine/credits/grounder_credits.h"
#include "engine/frame/play_cues.h"
#include "engine/frame/play_people.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/game/play_lines.h"
#include "engine/grounders/field_positions.h"
#include "engine/grounders/grounder_resolvers.h"
#include "engine/outcome/matchup_players.h"
#include "engine/runs/runner_positions.h"
#include "engine/state.h"
#include "gamescreen/crowd_reactions.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

constexpr int kHome = 4;

}  // namespace

void KeepPrePlayRunners() {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  GroundBallPlay& gb = g.Play.GroundBall;
  for (int base = 1; base <= 3; ++base) {
    gb.PrePlayResponsiblePitcher[base] = c.RunnerResponsiblePitcher[base];
    gb.PrePlayChargedPitcher[base] = c.RunnerChargedPitcher[base];
    gb.PrePlayReachedOnError[base] = c.RunnerReachedOnPassedBall[base];
  }
}

bool AnyBunt() {
  const CurrentPlay& play = Game().Play;
  return play.Calls.BuntOn || play.Result == ResultCode::GoodBunt || play.Result == ResultCode::BadBunt;
}

int FieldingSideLead() {
  const GameCounts& c = Game().Counts;
  return c.TeamRuns[c.FieldingSide] - c.TeamRuns[c.BattingSide];
}

void DescribeGrounder(std::string_view tail) {
  GameState& g = Game();
  FixedLine<120>& description = g.Scoring.PlayDescription;
  description = g.Play.PlayBatterName.View();
  description += g.Play.Calls.BuntOn ? " bunted to " : " grounded to ";
  description += g.Play.GroundBall.FielderPlaceText.View();
  description += tail;
}

std::string_view NameAtPosition(int position) {
  const GameCounts& c = Game().Counts;
  if (position < 0 || position > kLastRunnerPosition) return {};
  const store::PlayerRecord* runner = PlayerAt(c.BattingSide, c.RunnerOnBase[position]);
  return runner != nullptr ? TrimmedText(runner->LastName.Raw()) : std::string_view();
}

void CrowdAfterOut() {
  if (!Game().PlayWithoutScreen) gamescreen::SetCrowdReaction();
}

void CreditThrowOut(int thrower, int receiver, bool catcherCounts) {
  PlayScoring& s = Game().Scoring;
  CreditPitcherOut();
  s.PutoutPosition = receiver;
  CreditPutout();
  if (thrower != receiver) {
    s.AssistPosition = thrower;
    CreditAssist();
  }
  if (catcherCounts && (thrower == kCatcher || receiver == kCatcher)) CreditCatcherPlay();
}

void NoteThrowOut(int thrower, int receiver) {
  if (thrower == receiver) {
    AppendNotation("u ");
    return;
  }
  const char fragment[] = {static_cast<char>('0' + (receiver >= 1 && receiver <= 9 ? receiver : 0)), ' '};
  AppendNotation(std::string_view(fragment, sizeof fragment));
}

bool AdvanceWhenFree(int base) {
  const GameCounts& c = Game().Counts;
  if (base < 0 || base > 3 || c.RunnerOnBase[base] == 0 || c.RunnerOnBase[base + 1] != 0) return false;
  AdvanceRunnerFrom(base);
  return true;
}

void TellTwoInReach(int shouldUpTo) {
  const int k = store::RandomInt(10);
  if (k <= shouldUpTo) {
    AddPlayLine({"should be two"});
  } else if (k <= 5) {
    AddPlayLine({"could be two"});
  } else {
    AddPlayLine({Phrase(269)});
  }
}

void MarkNoThrow(int line) {
  if (line >= 1 && line <= kPlayLineCapacity && Game().Play.Cues.PlayMarkerCode[line] == 0) {
    SetMarkerCode(line, marker::kNoThrow);
  }
}

bool ScoreRunnerFromHome(std::string_view exclaim, bool markNoThrow) {
  AddPlayLine({NameAtPosition(kHome), " scores", exclaim});
  const int line = CurrentPlayLine();
  SetPathPoint(line, 3, kHome);
  if (markNoThrow) MarkNoThrow(line);
  NoteRunnerMove('3', 'H');
  return !ScoreRunnerFrom(kHome);
}

bool ScoreOrHoldAtThird() {
  const int d = store::RandomInt(10);
  const int e = store::RandomInt(10);
  if (RunnerSpeed(3) >= e || d <= 8) {
    AdvanceRunnerFrom(3);
    return ScoreRunnerFromHome("", false);
  }
  AddPlayLine({RunnerName(3), " held at 3rd"});
  return true;
}

bool RunnerReachedHomeOnPlay() {
  const GameState& g = Game();
  const int runner = g.Counts.RunnerOnBase[kHome];
  if (runner == 0) return false;
  for (int base = 1; base <= 3; ++base) {
    if (g.Scoring.RunnerPlayerSlots[base] == runner) return true;
  }
  return false;
}

bool TellHardSlide(int runnerSlot, std::string_view runner, std::string_view pivot) {
  if (store::RandomInt(2) != 1) return false;
  CurrentPlay& play = Game().Play;
  if (store::RandomInt(10) <= 3) {
    play.SlidingRunnerSlot = runnerSlot;
    play.SlideKind = 1;
  }
  const int k = store::RandomInt(10);
  if (k <= 2) {
    AddPlayLine({runner, " slides hard at 2nd"});
  } else if (k <= 4) {
    AddPlayLine({runner, " slides hard"});
  } else if (k == 5) {
    AddPlayLine({runner, " goes in hard at 2nd"});
  } else if (k <= 7) {
    AddPlayLine({runner, " goes hard into ", pivot});
  } else {
    AddPlayLine({runner, " rolls into ", pivot});
  }
  return true;
}

}  // namespace zephra::engine
