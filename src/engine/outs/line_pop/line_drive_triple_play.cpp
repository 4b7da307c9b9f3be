/*
 * Completes a triple play on a caught liner by adding the second and third outs, either by the
 * shortstop alone or by a throw to second and on to first. The catch itself must already be
 * counted, and runners must stand on first and second, since both are named. Each out adds to the
 * same play description and logs it again, so the log grows with the play.
 */
#include <string_view>

#include "engine/credits/fielding_credits.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/outs/line_pop/line_out_steps.h"
#include "engine/outs/out_resolvers.h"
#include "game/helpers/crowd_reactions.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/animation_marks.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

constexpr int kShortstop = 6;
constexpr int kFirstBase = 3;

// Credits one out in full. Positions are stored in the shared scoring state first because
// CreditAssist and CreditPutout take no arguments; an assist of 0 means the putout was unassisted.
void Credit(int putout, int assist) {
  game::PlayScoring& s = game::Game().Scoring;
  CreditPitcherOut();
  if (assist != 0) {
    s.AssistPosition = assist;
    CreditAssist();
  }
  s.PutoutPosition = putout;
  CreditPutout();
}

void OneMoreOut() {
  game::GameCounts& c = game::Game().Counts;
  ++c.Outs;
  ++c.OutsAfterPlay;
}

void CaughtOff(std::string_view runner, std::string_view how) {
  game::FixedLine<120>& description = game::Game().Scoring.PlayDescription;
  description += ", ";
  description += runner;
  description += how;
  // Logging again replaces the pitch's earlier text with the longer one.
  LogPlayDescription();
}

// The grade lands on whichever line is last at the time of the call, so where it is called decides
// which line is marked.
void SetLastLineGrade(int grade) {
  game::CurrentPlay& play = game::Game().Play;
  const int line = play.PlayLineCount;
  if (line >= 1 && line <= game::kPlayLineCapacity) play.Cues.PlayFieldingGrade[line] = grade;
}

// The shortstop catches it, steps on second and tags the runner from first.
void Unassisted(std::string_view fromSecond, std::string_view fromFirst) {
  game::GameState& g = game::Game();
  AppendNotation("u/tp ");
  game::AddPlayLine({"steps on 2nd"});
  game::AddPlayLine({"out"});
  OneMoreOut();
  game::SetCrowdReaction();
  CaughtOff(fromSecond, " caught off 2nd");
  game::AddPlayLine({"and tags ", fromFirst});
  game::AddPlayLine({"Unassisted Triple Play!"});
  OneMoreOut();
  if (!g.PlayWithoutScreen) game::SetCrowdReaction();
  CaughtOff(fromFirst, " tagged out");
  CreditTriplePlay(kShortstop);
  // Two credits for the two outs after the catch, with no assist since nobody threw the ball.
  Credit(kShortstop, 0);
  Credit(kShortstop, 0);
  SetLastLineGrade(kShortstop + 100);
  CreditGreatPlay(kShortstop);
}

// The catch, a throw to second and the relay to first.
void Relayed(std::string_view fromSecond, std::string_view fromFirst) {
  game::GameState& g = game::Game();
  const int catcher = g.Play.FielderPosition;
  // Graded before any line is added, so the mark stays on the line that told the catch.
  SetLastLineGrade(catcher + 100);
  CreditGreatPlay(catcher);
  CreditTriplePlay(catcher);
  game::AddPlayLine({"to second"});
  game::AddPlayLine({"out"});
  OneMoreOut();
  game::SetCrowdReaction();
  CaughtOff(fromSecond, " caught off 2nd");
  // The second baseman covers second unless he made the catch, when the shortstop does. The cover
  // is thus never the catcher of the ball, and an infielder at 6 gives a relay of 6 to 4 to 3.
  const int cover = catcher == 4 ? 6 : 4;
  Credit(cover, catcher);
  CreditTriplePlay(cover);
  const char digit[] = {static_cast<char>('0' + cover), ' '};
  // The array has no terminating zero, so its length must be passed along.
  AppendNotation(std::string_view(digit, sizeof digit));
  // The third out is made at first whoever else is on: the line names it.
  game::AddPlayLine({"to first"});
  game::AddPlayLine({"got him!"});
  game::AddPlayLine({"Triple Play!"});
  OneMoreOut();
  AppendNotation("3\\tp ");
  CaughtOff(fromFirst, " caught off 1st");
  Credit(kFirstBase, cover);
  // A first baseman who caught the liner was credited above; the check avoids crediting his triple
  // play twice.
  if (catcher != kFirstBase) CreditTriplePlay(kFirstBase);
}

}  // namespace

void ResolveLineDriveTriplePlay() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  g.Records.HighlightWorthy = true;
  ++c.TeamTriplePlays[c.FieldingSide];
  const std::string_view fromSecond = game::RunnerName(2);
  const std::string_view fromFirst = game::RunnerName(1);
  // The draw comes first, so it is used up whoever fielded the ball. Only a shortstop can go on
  // alone, one time in thirty.
  const bool unassisted = store::RandomInt(30) == 1 && g.Play.FielderPosition == kShortstop;
  if (unassisted) {
    Unassisted(fromSecond, fromFirst);
  } else {
    Relayed(fromSecond, fromFirst);
  }
  g.Play.GroundBall.TriplePlayMade = true;
  // The side is out, so no tag-up or other step may follow.
  g.Play.Continuation = game::ContinuationCode::None;
  game::PlayAnimationMarks().RunnerCaughtOffBase = true;
}

}  // namespace zephra::engine
