/*
 * Holds the small steps that the grounder plays share: naming people, crediting and noting outs,
 * and moving or scoring runners. They keep nothing of their own and work on the state behind
 * game::Game(), where runner positions run from 0 for the batter through the bases to 4 for home.
 * A runner who scores is first moved to position 4, then told, and only then taken off by the
 * scoring call, so that order has to hold.
 */
#include "engine/grounders/grounder_steps.h"

#include "engine/credits/fielding_credits.h"
#include "engine/credits/grounder_credits.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/grounders/field_positions.h"
#include "engine/grounders/grounder_resolvers.h"
#include "engine/runs/runner_positions.h"
#include "game/helpers/crowd_reactions.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

// Position just past third, where a runner stands until his run is scored.
constexpr int kHome = 4;

}  // namespace

void KeepPrePlayRunners() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::GroundBallPlay& gb = g.Play.GroundBall;
  // Later steps overwrite these entries as runners move, so the copies are what still tells who
  // was charged for whom at the start.
  for (int base = 1; base <= 3; ++base) {
    gb.PrePlayResponsiblePitcher[base] = c.RunnerResponsiblePitcher[base];
    gb.PrePlayChargedPitcher[base] = c.RunnerChargedPitcher[base];
    gb.PrePlayReachedOnError[base] = c.RunnerReachedOnPassedBall[base];
  }
}

bool AnyBunt() {
  const game::CurrentPlay& play = game::Game().Play;
  return play.Calls.BuntOn || play.Result == game::ResultCode::GoodBunt || play.Result == game::ResultCode::BadBunt;
}

int FieldingSideLead() {
  const game::GameCounts& c = game::Game().Counts;
  // Negative when the fielding side trails: 2 runs against 5 give -3.
  return c.TeamRuns[c.FieldingSide] - c.TeamRuns[c.BattingSide];
}

void DescribeGrounder(std::string_view tail) {
  game::GameState& g = game::Game();
  game::FixedLine<120>& description = g.Scoring.PlayDescription;
  // The assignment starts the summary afresh, dropping older text. The fielder's place must have
  // been set by SetFielderPlace beforehand.
  description = g.Play.PlayBatterName.View();
  description += g.Play.Calls.BuntOn ? " bunted to " : " grounded to ";
  description += g.Play.GroundBall.FielderPlaceText.View();
  description += tail;
}

std::string_view NameAtPosition(int position) {
  const game::GameCounts& c = game::Game().Counts;
  // The position is used as an index, so anything outside the range gives an empty name before the
  // array is touched.
  if (position < 0 || position > game::kLastRunnerPosition) return {};
  const store::PlayerRecord* runner = game::PlayerAt(c.BattingSide, c.RunnerOnBase[position]);
  return runner != nullptr ? game::TrimmedText(runner->LastName.Raw()) : std::string_view();
}

void CrowdAfterOut() {
  if (!game::Game().PlayWithoutScreen) game::SetCrowdReaction();
}

void CreditThrowOut(int thrower, int receiver, bool catcherCounts) {
  game::PlayScoring& s = game::Game().Scoring;
  CreditPitcherOut();
  // CreditPutout and CreditAssist take no arguments, so each position is stored just before its
  // call. Shortstop to first, 6 to 3, gives the putout to 3 and the assist to 6; 3 to 3 gives a
  // putout and no assist.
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
  // The fragment has no terminating zero, so its length of two is passed along with it.
  AppendNotation(std::string_view(fragment, sizeof fragment));
}

bool AdvanceWhenFree(int base) {
  const game::GameCounts& c = game::Game().Counts;
  // Home counts as a base to be free too: the man on third stays while position 4 is taken. To
  // move several runners, start with the lead one, or those behind find the next base occupied.
  if (base < 0 || base > 3 || c.RunnerOnBase[base] == 0 || c.RunnerOnBase[base + 1] != 0) return false;
  AdvanceRunnerFrom(base);
  return true;
}

void TellTwoInReach(int shouldUpTo) {
  const int k = store::RandomInt(10);
  // With shouldUpTo at 3, draws 1 to 3 say "should", 4 and 5 say "could" and 6 to 10 use the
  // phrase; at 5 or more "could" never comes up.
  if (k <= shouldUpTo) {
    game::AddPlayLine({"should be two"});
  } else if (k <= 5) {
    game::AddPlayLine({"could be two"});
  } else {
    game::AddPlayLine({narration::Phrase(269)});
  }
}

void MarkNoThrow(int line) {
  if (line >= 1 && line <= game::kPlayLineCapacity && game::Game().Play.Cues.PlayMarkerCode[line] == 0) {
    game::SetMarkerCode(line, game::marker::kNoThrow);
  }
}

bool ScoreRunnerFromHome(std::string_view exclaim, bool markNoThrow) {
  // The name is read from position 4, so this comes before ScoreRunnerFrom takes the runner away.
  // The line number is fetched afterwards, to put the path on the line just added.
  game::AddPlayLine({NameAtPosition(kHome), " scores", exclaim});
  const int line = game::CurrentPlayLine();
  game::SetPathPoint(line, 3, kHome);
  if (markNoThrow) MarkNoThrow(line);
  NoteRunnerMove('3', 'H');
  // ScoreRunnerFrom answers whether the game ended; the result is turned round so that true means
  // play on.
  return !ScoreRunnerFrom(kHome);
}

bool ScoreOrHoldAtThird() {
  const int d = store::RandomInt(10);
  const int e = store::RandomInt(10);
  // He is held only if e beats his speed and d is 9 or 10. Speed 4 loses to e of 5 to 10, so he
  // stays 6 in 10 times 2 in 10, or 12 times in 100.
  if (game::RunnerSpeed(3) >= e || d <= 8) {
    AdvanceRunnerFrom(3);
    return ScoreRunnerFromHome("", false);
  }
  game::AddPlayLine({game::RunnerName(3), " held at 3rd"});
  return true;
}

bool RunnerReachedHomeOnPlay() {
  const game::GameState& g = game::Game();
  const int runner = g.Counts.RunnerOnBase[kHome];
  if (runner == 0) return false;
  for (int base = 1; base <= 3; ++base) {
    // Only men recorded on bases 1 to 3 at the start count, so a batter who came all the way round
    // gives false.
    if (g.Scoring.RunnerPlayerSlots[base] == runner) return true;
  }
  return false;
}

bool TellHardSlide(int runnerSlot, std::string_view runner, std::string_view pivot) {
  if (store::RandomInt(2) != 1) return false;
  game::CurrentPlay& play = game::Game().Play;
  // The slide is marked three times in ten of the told ones, about 3 in 20 overall.
  if (store::RandomInt(10) <= 3) {
    play.SlidingRunnerSlot = runnerSlot;
    play.SlideKind = 1;
  }
  const int k = store::RandomInt(10);
  if (k <= 2) {
    game::AddPlayLine({runner, " slides hard at 2nd"});
  } else if (k <= 4) {
    game::AddPlayLine({runner, " slides hard"});
  } else if (k == 5) {
    game::AddPlayLine({runner, " goes in hard at 2nd"});
  } else if (k <= 7) {
    game::AddPlayLine({runner, " goes hard into ", pivot});
  } else {
    game::AddPlayLine({runner, " rolls into ", pivot});
  }
  return true;
}

}  // namespace zephra::engine
