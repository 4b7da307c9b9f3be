#include "engine/hits/single_aftermath.h"

#include "engine/frame/play_cues.h"
#include "engine/frame/play_people.h"
#include "engine/frame/play_runners.h"
#include "engine/game/play_lines.h"
#include "engine/outcome/matchup_players.h"
#include "engine/runners/runner_advance.h"
#include "engine/state.h"
#include "gamescreen/crowd_reactions.h"
#include "narration/phrase_builders.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

// The continuation's last line stands just before the last one: the next
// line replaces the last.
void ReplaceAfterContinuationLine() {
  CurrentPlay& play = Game().Play;
  if (play.ContinuationLineIndex != 0 && play.PlayLineCount - 1 == play.ContinuationLineIndex) --play.PlayLineCount;
}

std::string_view ThrowBackVerb(int r, int firesUpTo, int infieldUpTo) {
  if (r <= firesUpTo) return " fires it back in";
  if (r <= infieldUpTo) return " tosses it back to the infield";
  return " tosses it back in";
}

void HighHopCall() {
  const std::string_view batter = BatterName();
  switch (store::RandomInt(10)) {
    case 1:
      AddPlayLine({"single for ", batter});
      break;
    case 2:
      AddPlayLine({"it's a single for ", batter});
      break;
    case 3:
      AddPlayLine({batter, " with a single"});
      break;
    case 4:
      AddPlayLine({"and ", batter, " is on with a single"});
      break;
    case 5:
      AddPlayLine({"that's a single for ", batter});
      break;
    default:
      AddPlayLine({"and ", batter, " is aboard with a single"});
      break;
  }
}

// The batter is thrown out at first: the putout to the first baseman, the
// assist to the outfielder who threw.
void OutAtFirstAfterTrip() {
  GameState& g = Game();
  const int fielder = g.Play.FielderPosition;
  AddPlayLine({"and ", BatterName(), " is  out!"});
  RecordOutOnBase(1, 3, fielder != 3 ? fielder : 0);
  if (!g.PlayWithoutScreen) gamescreen::SetCrowdReaction();
  g.Play.RelayPosition = 3;
}

void TripAroundFirst() {
  const std::string_view batter = BatterName();
  AddPlayLine({batter, " tripped around first!"});
  if (BatterSpeed() <= store::RandomInt(5)) {
    ReplacePlayLine({batter, " only made it to first!"});
    AddPlayLine({"just a long single"});
    return;
  }
  AddPlayLine({"and he'll be stuck there"});
  if (!OneIn(5)) return;
  ReplacePlayLine({"he's in trouble"});
  AddPlayLine({FielderName(Game().Play.FielderPosition), " throws to first!"});
  if (store::RandomInt(10) <= 3) {
    OutAtFirstAfterTrip();
    return;
  }
  AddPlayLine({"and ", batter, " just made it back"});
}

// The outfielder throws behind the lead runner on the outfield grounder;
// everybody is safe.
void ThrowBehindLeadRunner() {
  GameState& g = Game();
  const int line = CurrentPlayLine();
  g.Play.Cues.PlayMarkerFlags[line] = 0;
  const store::Array1<int, 1, 4>& started = g.Scoring.RunnerPlayerSlots;
  const auto safe = [](int slot) {
    const store::PlayerRecord* runner = PlayerAt(Game().Counts.BattingSide, slot);
    return runner != nullptr ? TrimmedText(runner->LastName.Raw()) : std::string_view();
  };
  switch (g.Play.BasesBeforePlay) {
    case BaseState::Empty:
      ReplacePlayLine({"fires it to 1st!"});
      SetMarkerCode(line, marker::kToFielder + 3);
      AddPlayLine({"but ", BatterName(), " is safe"});
      break;
    case BaseState::First:
      ReplacePlayLine({"fires it to 2nd!"});
      SetMarkerCode(line, marker::kToFielder + 4);
      AddPlayLine({"but ", safe(started[1]), " is safe"});
      break;
    case BaseState::FirstSecond:
      ReplacePlayLine({"fires it to 3rd!"});
      SetMarkerCode(line, marker::kToFielder + 5);
      AddPlayLine({"but ", safe(started[2]), " is safe"});
      break;
    default:
      break;
  }
}

}  // namespace

void DescribeThrowBackIn() {
  CurrentPlay& play = Game().Play;
  SinglePlay& single = play.Single;
  if (single.RelayThrowPosition > 0 || single.ThrowInDescribed || play.BattedBallType == BattedBall::OffWall) return;
  single.ThrowBackInTold = true;
  ReplaceAfterContinuationLine();
  play.FielderNameText = FielderName(play.FielderPosition);
  const std::string_view name = play.FielderNameText.View();
  if (store::RandomInt(10) <= 8) {
    AddPlayLine({name, ThrowBackVerb(store::RandomInt(10), 5, 7)});
  } else {
    const int r = store::RandomInt(10);
    AddPlayLine({name, r <= 2 ? " scoops it up" : r <= 4 ? " picks it up" : r == 5 ? " fields it" : " retrieves it"});
    const int f = store::RandomInt(10);
    ExtendPlayLine({" ", f <= 2 ? "and fires it back in" : f <= 4 ? "and fires in" : "and tosses it back in"});
  }
  const int line = CurrentPlayLine();
  play.Cues.PlayMarkerFlags[line] = 1;
  ChooseCutoffMan();
  SetMarkerCode(line, marker::kToFielder + play.RelayPosition);
  single.RelayThrowPosition = play.RelayPosition;
}

void DescribeMissedCutoff() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  play.Single.ThrowInDescribed = true;
  AddPlayLine({FielderName(play.FielderPosition), ThrowBackVerb(store::RandomInt(10), 2, 4)});
  SetMarkerCode(CurrentPlayLine(), marker::kToFielder + 1);
  const int r = store::RandomInt(10);
  AddPlayLine({r == 1   ? "and he air mailed the cut off!"
               : r <= 3 ? "and the throw skipped past the cut off!"
               : r == 4 ? "and the throw sailed over the cut off!"
                        : "and he missed the cut off!"});
  if (play.OutfieldErrorFlag) return;
  play.Single.AftermathToldFlag = true;
  const GameCounts& c = g.Counts;
  if (c.RunnerOnBase[2] == 0 && c.RunnerOnBase[3] == 0) {
    AddPlayLine({"but ", BatterName(), " holds"});
  } else {
    AddPlayLine({"but the runners hold"});
  }
}

void DescribeSingleAftermath() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  const BattedBall kind = play.BattedBallType;
  if (kind == BattedBall::GrounderThrowRare) play.Single.AftermathToldFlag = false;
  if (play.Single.AftermathToldFlag) return;
  if (g.Counts.RunnerOnBase[2] != 0 && kind != BattedBall::HighHop && kind != BattedBall::GrounderThrowRare) return;
  if (kind == BattedBall::HighHop) {
    HighHopCall();
    return;
  }
  if (kind == BattedBall::OffWall) {
    TripAroundFirst();
    return;
  }
  if (kind == BattedBall::GrounderThrowRare || (!play.ContinuationThrowFlag && g.Counts.Outs < 3)) {
    DescribeThrowBackIn();
  }
  if (kind == BattedBall::GrounderThrowRare) ThrowBehindLeadRunner();
  if (play.Continuation == ContinuationCode::None) narration::DescribeSingle();
}

}  // namespace zephra::engine
