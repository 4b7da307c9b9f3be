/*
 * Tells what happens once a single is down: the throw back in, a missed cutoff, a trip around
 * first or a plain call of the hit. DescribeSingleAftermath chooses by the kind of batted ball,
 * while DescribeThrowBackIn and DescribeMissedCutoff can also be called on their own. Flags in the
 * play's Single keep the throw from being told twice, and the relay man chosen here is the thrower
 * if a runner is later caught off base.
 */
#include "engine/hits/single_aftermath.h"

#include "engine/frame/play_runners.h"
#include "engine/runners/runner_advance.h"
#include "game/helpers/crowd_reactions.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrase_builders.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

// The continuation's last line stands just before the last one: the next
// line replaces the last.
void ReplaceAfterContinuationLine() {
  game::CurrentPlay& play = game::Game().Play;
  if (play.ContinuationLineIndex != 0 && play.PlayLineCount - 1 == play.ContinuationLineIndex) --play.PlayLineCount;
}

// The two limits split one draw. With 5 and 7, a draw of 4 fires it in, 6 tosses it to the infield
// and 8 just tosses it in.
std::string_view ThrowBackVerb(int r, int firesUpTo, int infieldUpTo) {
  if (r <= firesUpTo) return " fires it back in";
  if (r <= infieldUpTo) return " tosses it back to the infield";
  return " tosses it back in";
}

void HighHopCall() {
  const std::string_view batter = game::BatterName();
  switch (store::RandomInt(10)) {
    case 1:
      game::AddPlayLine({"single for ", batter});
      break;
    case 2:
      game::AddPlayLine({"it's a single for ", batter});
      break;
    case 3:
      game::AddPlayLine({batter, " with a single"});
      break;
    case 4:
      game::AddPlayLine({"and ", batter, " is on with a single"});
      break;
    case 5:
      game::AddPlayLine({"that's a single for ", batter});
      break;
    default:
      game::AddPlayLine({"and ", batter, " is aboard with a single"});
      break;
  }
}

// The batter is thrown out at first: the putout to the first baseman, the
// assist to the outfielder who threw.
void OutAtFirstAfterTrip() {
  game::GameState& g = game::Game();
  const int fielder = g.Play.FielderPosition;
  game::AddPlayLine({"and ", game::BatterName(), " is  out!"});
  // A first baseman who fielded the ball himself gets the putout alone; 0 stands for no assist.
  RecordOutOnBase(1, 3, fielder != 3 ? fielder : 0);
  if (!g.PlayWithoutScreen) game::SetCrowdReaction();
  g.Play.RelayPosition = 3;
}

void TripAroundFirst() {
  const std::string_view batter = game::BatterName();
  game::AddPlayLine({batter, " tripped around first!"});
  // The slower the batter, the likelier the stumble holds him to a long single: speed 3 fails on a
  // draw of 3 or more, while a speed above 5 cannot fail.
  if (game::BatterSpeed() <= store::RandomInt(5)) {
    game::ReplacePlayLine({batter, " only made it to first!"});
    game::AddPlayLine({"just a long single"});
    return;
  }
  game::AddPlayLine({"and he'll be stuck there"});
  if (!game::OneIn(5)) return;
  // Each replacement overwrites the line just added, so "he'll be stuck there" remains only when
  // no throw follows.
  game::ReplacePlayLine({"he's in trouble"});
  game::AddPlayLine({game::FielderName(game::Game().Play.FielderPosition), " throws to first!"});
  if (store::RandomInt(10) <= 3) {
    OutAtFirstAfterTrip();
    return;
  }
  game::AddPlayLine({"and ", batter, " just made it back"});
}

// The outfielder throws behind the lead runner on the outfield grounder;
// everybody is safe.
void ThrowBehindLeadRunner() {
  // Rewrites the throw-in line, so it must run after DescribeThrowBackIn, and clears the marker
  // flag set there. The throw goes one base beyond where the lead runner started: a man from first
  // draws it to second, and with empty bases the batter draws it to first.
  game::GameState& g = game::Game();
  const int line = game::CurrentPlayLine();
  g.Play.Cues.PlayMarkerFlags[line] = 0;
  // The slots from the start of the play still name the lead runner after he has moved up.
  const store::Array1<int, 1, 4>& started = g.Scoring.RunnerPlayerSlots;
  const auto safe = [](int slot) {
    const store::PlayerRecord* runner = game::PlayerAt(game::Game().Counts.BattingSide, slot);
    return runner != nullptr ? game::TrimmedText(runner->LastName.Raw()) : std::string_view();
  };
  switch (g.Play.BasesBeforePlay) {
    case game::BaseState::Empty:
      game::ReplacePlayLine({"fires it to 1st!"});
      game::SetMarkerCode(line, game::marker::kToFielder + 3);
      game::AddPlayLine({"but ", game::BatterName(), " is safe"});
      break;
    case game::BaseState::First:
      game::ReplacePlayLine({"fires it to 2nd!"});
      game::SetMarkerCode(line, game::marker::kToFielder + 4);
      game::AddPlayLine({"but ", safe(started[1]), " is safe"});
      break;
    case game::BaseState::FirstSecond:
      game::ReplacePlayLine({"fires it to 3rd!"});
      game::SetMarkerCode(line, game::marker::kToFielder + 5);
      game::AddPlayLine({"but ", safe(started[2]), " is safe"});
      break;
    default:
      break;
  }
}

}  // namespace

void DescribeThrowBackIn() {
  game::CurrentPlay& play = game::Game().Play;
  game::SinglePlay& single = play.Single;
  // A known relay man or a told missed cutoff means the throw is already covered.
  if (single.RelayThrowPosition > 0 || single.ThrowInDescribed || play.BattedBallType == game::BattedBall::OffWall) return;
  single.ThrowBackInTold = true;
  ReplaceAfterContinuationLine();
  play.FielderNameText = game::FielderName(play.FielderPosition);
  const std::string_view name = play.FielderNameText.View();
  if (store::RandomInt(10) <= 8) {
    game::AddPlayLine({name, ThrowBackVerb(store::RandomInt(10), 5, 7)});
  } else {
    const int r = store::RandomInt(10);
    game::AddPlayLine({name, r <= 2 ? " scoops it up" : r <= 4 ? " picks it up" : r == 5 ? " fields it" : " retrieves it"});
    const int f = store::RandomInt(10);
    game::ExtendPlayLine({" ", f <= 2 ? "and fires it back in" : f <= 4 ? "and fires in" : "and tosses it back in"});
  }
  const int line = game::CurrentPlayLine();
  play.Cues.PlayMarkerFlags[line] = 1;
  ChooseCutoffMan();
  game::SetMarkerCode(line, game::marker::kToFielder + play.RelayPosition);
  // ChooseCutoffMan has just set RelayPosition. Keeping a copy here makes a second call return at
  // the top.
  single.RelayThrowPosition = play.RelayPosition;
}

void DescribeMissedCutoff() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  // Keeps DescribeThrowBackIn from telling a second throw on the same single.
  play.Single.ThrowInDescribed = true;
  game::AddPlayLine({game::FielderName(play.FielderPosition), ThrowBackVerb(store::RandomInt(10), 2, 4)});
  game::SetMarkerCode(game::CurrentPlayLine(), game::marker::kToFielder + 1);
  const int r = store::RandomInt(10);
  game::AddPlayLine({r == 1   ? "and he air mailed the cut off!"
               : r <= 3 ? "and the throw skipped past the cut off!"
               : r == 4 ? "and the throw sailed over the cut off!"
                        : "and he missed the cut off!"});
  // After an error nobody is said to hold, since runners may still take a base on it. The
  // aftermath also stays open for a later call.
  if (play.OutfieldErrorFlag) return;
  play.Single.AftermathToldFlag = true;
  const game::GameCounts& c = g.Counts;
  // A man on first alone is taken as the batter, so he is named; anyone on second or third makes
  // it "the runners".
  if (c.RunnerOnBase[2] == 0 && c.RunnerOnBase[3] == 0) {
    game::AddPlayLine({"but ", game::BatterName(), " holds"});
  } else {
    game::AddPlayLine({"but the runners hold"});
  }
}

void DescribeSingleAftermath() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const game::BattedBall kind = play.BattedBallType;
  // The rare grounder has its own ending to tell, so an earlier telling does not silence it.
  if (kind == game::BattedBall::GrounderThrowRare) play.Single.AftermathToldFlag = false;
  if (play.Single.AftermathToldFlag) return;
  // A runner on second silences the other kinds, including the trip around first on a ball off the
  // wall.
  if (g.Counts.RunnerOnBase[2] != 0 && kind != game::BattedBall::HighHop && kind != game::BattedBall::GrounderThrowRare) return;
  if (kind == game::BattedBall::HighHop) {
    HighHopCall();
    return;
  }
  if (kind == game::BattedBall::OffWall) {
    TripAroundFirst();
    return;
  }
  // The rare grounder needs its throw-in line whatever the outs, because the next step rewrites
  // it. Other kinds skip the throw when the continuation had one or the side is out.
  if (kind == game::BattedBall::GrounderThrowRare || (!play.ContinuationThrowFlag && g.Counts.Outs < 3)) {
    DescribeThrowBackIn();
  }
  if (kind == game::BattedBall::GrounderThrowRare) ThrowBehindLeadRunner();
  if (play.Continuation == game::ContinuationCode::None) narration::DescribeSingle();
}

}  // namespace zephra::engine
