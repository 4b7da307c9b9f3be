/*
 * Turns a close grounder into an out at first: ResolveBangOut counts the out, picks who receives
 * the ball and writes the notation, then either ThrowToFirst tells the throw and the call, or
 * TakeItToFirstHimself tells the run to the bag. The runners move only after that, because
 * MoveRunners reads the out count just raised. All steps share the play held by game::Game() and
 * add to one growing list of play lines, where later calls mark or replace the newest line, so
 * their order shapes the text.
 */
#include <array>
#include <string_view>

#include "engine/credits/fielding_credits.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/grounders/field_positions.h"
#include "engine/outs/throws/bang_steps.h"
#include "engine/outs/out_resolvers.h"
#include "game/helpers/crowd_reactions.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/animation_marks.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

// The tests below count on a draw from 1 to n: R(10) <= 2 is then two chances in ten, and R(10) -
// 1 a valid index into ten entries.
int R(int n) { return store::RandomInt(n); }

constexpr int kOutCall = 50;

char Digit(int position) { return static_cast<char>('0' + position); }

void CrowdOnTheOut() {
  if (!game::Game().PlayWithoutScreen) game::SetCrowdReaction();
}

// The first baseman takes the throw; when he fields it himself the pitcher
// may cover, and a pitcher fielding it may beat the batter to the bag.
int ChooseReceiver() {
  game::CurrentPlay& play = game::Game().Play;
  if (play.FielderPosition == kFirstBase && PitcherCovers()) return kPitcher;
  if (play.FielderPosition == kPitcher && PitcherTakesItHimself(20, 1)) {
    play.FielderCoversBase = false;
    return kPitcher;
  }
  return kFirstBase;
}

// The umpire's out call, now and then missed and put right.
void TellTheOutCall(bool closeTold) {
  const game::GameState& g = game::Game();
  const std::string_view name = g.Play.CallBatterName.View();
  // k splits the call: 1 and 2 draw it out, 4 to 6 use phrases, and 3 and 7 to 10, half the draws,
  // give a plain out.
  const int k = R(10);
  if (k <= 2) {
    game::AddPlayLine({"he is.."});
    game::AddPlayLine({"out!"});
    game::SetExtraSound(game::CurrentPlayLine(), kOutCall);
    game::SetCrowdReaction();
    // One in ten of the drawn-out calls, about 2 percent of all, is first given wrong, and only
    // when AllowReplayReviews is not 1. The out line is silenced and rewritten in place as safe,
    // and the lines added after it put the call right.
    if (R(10) == 1 && store::League().LeagueRules.AllowReplayReviews != 1) {
      const int line = game::CurrentPlayLine();
      game::SetExtraSound(line, 0);
      game::SetCrowdSound(line, 0);
      game::ReplacePlayLine({"safe!"});
      game::SetCrowdReactionByTeam();
      game::AddPlayLine({"no"});
      game::AddPlayLine({"out"});
      game::SetExtraSound(game::CurrentPlayLine(), kOutCall);
      game::SetCrowdReaction();
      game::AddPlayLine({"that's a bad call"});
    }
  } else if (k == 4) {
    game::AddPlayLine({narration::Phrase(138)});
    game::SetExtraSound(game::CurrentPlayLine(), kOutCall);
    game::AddPlayLine({narration::Phrase(296), " ", name});
  } else if (k == 5 || k == 6) {
    game::AddPlayLine({name, " ", narration::Phrase(295)});
    if (closeTold) game::ReplacePlayLine({"out!"});
    game::SetExtraSound(game::CurrentPlayLine(), kOutCall);
    CrowdOnTheOut();
  } else {
    game::AddPlayLine({"out!"});
    game::SetExtraSound(game::CurrentPlayLine(), kOutCall);
  }
}

void ThrowToFirst(int receiver) {
  game::CurrentPlay& play = game::Game().Play;
  game::AddPlayLine({narration::Phrase(159)});
  // Only a first baseman's grounder gets here with the pitcher as receiver, since a pitcher who
  // keeps the ball himself never reaches this method.
  if (receiver == kPitcher) {
    play.FielderCoversBase = true;
    game::ReplacePlayLine({"he throws to ", game::FielderName(kPitcher), " covering"});
  }
  MayCallItALongThrow();
  // Keep this index: TellItWillBeClose and the call add lines, and the throw mark belongs on the
  // throw.
  const int line = game::CurrentPlayLine();
  MarkThrowToFirst(line);
  game::PlayAnimationMarks().BangThrowToFirst = true;
  if (play.FielderPosition >= 7) game::ExtendPlayLine({"!"});
  const bool closeTold = TellItWillBeClose();
  TellTheOutCall(closeTold);
  game::MarkPlayLine();
  CrowdOnTheOut();
  const int called = game::CurrentPlayLine();
  play.PlayCrowdVolumes[called] *= 1.5;
  if (game::BatterSpeed() <= R(3) + 1 && R(3) == 1) game::AddPlayLine({"a little slow down the line"});
}

void MayPraiseTheFielder() {
  game::CurrentPlay& play = game::Game().Play;
  const int fielder = play.FielderPosition;
  // A value of 8 passes R(4) + 6 when the draw is 1 or 2, so with the coin flip he is praised one
  // time in four; 6 or less never is.
  if (R(2) != 1 || play.PlayFielderPosition == kFirstBase || game::FieldingValue(fielder) < R(4) + 6) return;
  const store::PlayerRecord* player = game::FielderAt(fielder);
  const std::string_view first = player != nullptr ? game::TrimmedText(player->FirstName.Raw()) : std::string_view();
  game::AddPlayLine({narration::Phrase(302), " ", first});
  CreditGreatPlay(fielder);
  play.Cues.PlayFieldingGrade[game::CurrentPlayLine()] = fielder;
}

void RunnerLine(int base, std::string_view text, int pathIndex, int spot) {
  game::AddPlayLine({game::RunnerName(base), text});
  const int line = game::CurrentPlayLine();
  game::SetPathPoint(line, pathIndex, spot);
}

// The runner on second holds on a ball to the left side or the outfield
// with first base open, now and then.
bool RunnerOnSecondHolds(game::BaseState before) {
  const game::GameCounts& c = game::Game().Counts;
  const int fielder = game::Game().Play.FielderPosition;
  // c.Outs already includes the batter, so two here means two out after this play. A runner on
  // first forces this one along, which is why first must have been empty.
  if (game::Occupied(before, 1) || fielder < kThirdBase || c.Outs >= 2) return false;
  const int tenth = R(10);
  if (R(2) == 1 && game::RunnerSpeed(2) <= tenth) return true;
  return R(3) == 1;
}

// The runners move up while the inning goes on. Returns false when a run
// ended the game.
bool MoveRunners(game::BaseState before) {
  const game::GameCounts& c = game::Game().Counts;
  if (c.Outs >= 3) {
    // On the third out no run scores and no line is told. Going from second down to first frees
    // second before the runner behind needs it; with the bases loaded nobody moves, as third stays
    // taken.
    for (int base = 2; base >= 1; --base) {
      if (c.RunnerOnBase[base] != 0 && c.RunnerOnBase[base + 1] == 0) AdvanceRunnerFrom(base);
    }
    return true;
  }
  // The lead runner goes first, so each base is empty when the next man arrives.
  if (c.RunnerOnBase[3] != 0) {
    RunnerLine(3, " scores", 3, 4);
    if (game::Game().Play.Cues.PlayMarkerCode[game::CurrentPlayLine()] == 0) game::SetMarkerCode(game::CurrentPlayLine(), game::marker::kNoThrow);
    NoteRunnerMove('3', 'H');
    if (ScoreAndKeepRunnerFrom(3)) return false;
  }
  if (c.RunnerOnBase[2] != 0) {
    if (RunnerOnSecondHolds(before)) {
      RunnerLine(2, " holds at second", 2, 2);
    } else {
      RunnerLine(2, " goes to third", 2, 3);
      NoteRunnerMove('2', '3');
      AdvanceRunnerFrom(2);
    }
  }
  if (c.RunnerOnBase[1] != 0) {
    game::AddPlayLine({game::RunnerName(1), " goes to 2nd"});
    NoteRunnerMove('1', '2');
    AdvanceRunnerFrom(1);
  }
  return true;
}

// The human manager's batter called out on a close one: the booth doubts it.
void MayDoubtTheCall() {
  if (!game::HumanBatting() || R(2) != 1) return;
  // Repeated entries are weights: the last text comes up on three draws in ten.
  constexpr std::array<std::string_view, 10> kDoubts = {
      "questionable call there",        "he looked safe from up here",
      "it looked like he was safe",      "it looked like he should have been called safe",
      "I'm not sure about that call",    "it looks like the ump missed that one",
      "I don't like that call",          "he looked safe from here",
      "he looked safe from here",        "he looked safe from here"};
  game::AddPlayLine({kDoubts[static_cast<std::size_t>(R(10) - 1)]});
}

}  // namespace

void ResolveBangOut() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  game::GameCounts& c = g.Counts;
  const int fielder = play.FielderPosition;
  play.BangBangPlay = true;
  // A shortstop's throw to first is written as "G6 " and then "3 ". The arrays carry no closing
  // zero, so their size must be passed.
  const char cell[] = {'G', Digit(fielder), ' '};
  AppendNotation(std::string_view(cell, sizeof cell));
  ++c.Outs;
  ++c.OutsAfterPlay;
  const int receiver = ChooseReceiver();
  play.RelayPosition = receiver;
  CreditPitcherOut();
  g.Scoring.PutoutPosition = receiver;
  CreditPutout();
  if (fielder != receiver) {
    g.Scoring.AssistPosition = fielder;
    CreditAssist();
    const char to[] = {Digit(receiver), ' '};
    AppendNotation(std::string_view(to, sizeof to));
    ThrowToFirst(receiver);
  } else {
    AppendNotation("u ");
    game::AddPlayLine({narration::Phrase(167)});
    TakeItToFirstHimself();
  }
  MayPraiseTheFielder();
  if (!MoveRunners(c.BaseSituation)) return;
  MayDoubtTheCall();
}

}  // namespace zephra::engine
