/*
 * Picks the words for where a pop-up came down and tells how it was caught. TellPopUpCatch splits
 * by location: near the foul lines or the plate, the FoulErrorFlag decided beforehand by
 * JudgeFoulGround picks a foul chase or a fair catch, and elsewhere TellInfieldCatch takes over.
 * The out is already counted by then, so the telling changes text, flags and, when a fielder falls
 * into the stands, the runners. A false result comes back just when a run awarded that way ends
 * the game, and the caller must then stop.
 */
#include <string_view>

#include "engine/credits/sacrifice_credits.h"
#include "engine/frame/play_runners.h"
#include "engine/outs/line_pop/line_out_steps.h"
#include "engine/outs/line_pop/pop_out_steps.h"
#include "engine/outs/line_pop/pop_up_steps.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrase_builders.h"
#include "narration/phrases/phrase_draw.h"
#include "store/eras_parks/park_tables.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

int R(int n) { return store::RandomInt(n); }

std::string_view BehindThePlate() {
  const int k = R(10);
  if (k <= 3) return "in front of home plate";
  if (k == 4) return "back towards the screen";
  if (k == 5) return "to the right of home plate";
  if (k == 6) return "to the left of home plate";
  return k == 7 ? "straight back " : "behind home plate";
}

std::string_view NearALine(int behind, std::string_view halfway, std::string_view dugout, int downTheLine) {
  const int k = R(10);
  // `behind` and `downTheLine` are phrase numbers with four chances in ten each; the two literal
  // spots get one each.
  if (k <= 4) return narration::Phrase(behind);
  if (k == 5) return halfway;
  return k == 6 ? dugout : narration::Phrase(downTheLine);
}

// The spot on the infield a pop-up an outfielder came in for came down; empty
// for a spot in the outfield.
std::string_view InfieldSpot(int location) {
  switch (location) {
    case 1: return narration::Phrase(1);
    case 2: return BehindThePlate();
    case 3:
    case 4:
    case 5:
    case 6: return narration::Phrase(location);
    case 30: return NearALine(36, "halfway between home and 1st", "near the 1st base dugout", 14);
    case 43: return narration::Phrase(13);
    case 50: return NearALine(37, "halfway between 3rd and home", "near the 3rd base dugout", 10);
    case 56: return narration::Phrase(11);
    case 64: return R(2) == 1 ? "in the middle of the infield" : "in the middle of the diamond";
    default: return "";
  }
}

// How the foul chase was told. After None, Dive or Reach the catch itself still has to be told;
// FanInterference has already told the out.
enum class HardCatch { None, Dive, Reach, FanInterference };

std::string_view PlaceLine() {
  const game::CurrentPlay& play = game::Game().Play;
  if (play.HitLocation == 2) return narration::Phrase(28);
  std::string_view place = narration::Phrase(348);
  if (R(3) == 1) place = narration::Phrase(27);
  // Outfielders get phrase 348 whatever the draw above gave.
  if (play.FielderPosition > 6) place = narration::Phrase(348);
  return place;
}

// Falling into the stands with the catch: every runner is awarded a base.
// Returns false when the run forced home ended the game.
bool AwardEveryRunnerABase() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::AddPlayLine({"all runners will be awarded a base'"});
  if (c.RunnerOnBase[3] > 0) {
    game::AddPlayLine({game::RunnerName(3), " scores"});
    // A true result means the run ended the game, so the other runners stay where they are.
    if (ScoreRunnerFrom(3)) return false;
    game::AddPlayLine({narration::Phrase(347), " ", g.Play.BatterNameText.View(), "!"});
    CreditAwardedSacrificeFly();
  }
  // Lead runner first: second has to be vacated before the runner from first moves onto it.
  if (c.RunnerOnBase[2] > 0) AdvanceRunnerFrom(2);
  if (c.RunnerOnBase[1] > 0) AdvanceRunnerFrom(1);
  SettleBases();
  return true;
}

HardCatch ChaseIntoFoulGround() {
  game::CurrentPlay& play = game::Game().Play;
  const int position = play.FielderPosition;
  const std::string_view name = play.FielderNameText.View();
  game::AddPlayLine({narration::Phrase(26)});
  // A fielding value of 9 raises the flag in 9 of 30 draws; the next line takes it away again half
  // the time from all but the catcher, leaving 15 in 100.
  if (R(30) <= game::FieldingValue(position)) play.HitPhraseFlag = 1;
  if (R(2) == 1 && position != 2) play.HitPhraseFlag = 0;
  const bool keen = R(50) <= game::FieldingValue(position);
  const bool lucky = R(30) == 1;
  if (play.HitPhraseFlag == 1 || keen || lucky) {
    game::AddPlayLine({name, " ", narration::Phrase(31)});
    play.ChasePhraseFlag = 1;
  }
  if (play.HitPhraseFlag != 1) return HardCatch::None;
  const bool reach = R(3) <= 2;
  const bool catcherReach = R(2) == 1;
  // Two in three are reaches; the catcher's extra draw brings him to five in six.
  if (reach || (position == 2 && catcherReach)) play.ReachInPhraseFlag = 1;
  HardCatch kind = play.ReachInPhraseFlag == 1 ? HardCatch::Reach : HardCatch::Dive;
  // A location above 29 leaves out the plate, so of the three foul spots this can happen at 30 and
  // 50.
  if (R(100) == 1 && position != 2 && play.HitLocation > 29) kind = HardCatch::FanInterference;
  const std::string_view place = PlaceLine();
  switch (kind) {
    case HardCatch::Dive:
      if (R(25) == 1) game::ReplacePlayLine({place});
      narration::DescribeFielderDives();
      break;
    case HardCatch::Reach:
      play.ReachInPhraseFlag = 1;
      game::ReplacePlayLine({place});
      game::AddPlayLine({name, " reaches in"});
      break;
    default:
      game::ReplacePlayLine({place});
      game::AddPlayLine({name, " reaches in"});
      // The out was credited before the telling, so the missed ball alters no count.
      game::AddPlayLine({"but can't make the play"});
      game::SetBobble(game::CurrentPlayLine(), position);
      game::AddPlayLine({".."});
      game::AddPlayLine({"but they are calling fan interference"});
      game::AddPlayLine({play.BatterNameText.View(), " is out!"});
      break;
  }
  return kind;
}

bool TellFoulCatch() {
  const game::GameCounts& c = game::Game().Counts;
  if (ChaseIntoFoulGround() == HardCatch::FanInterference) return true;
  narration::DescribeCatchForOut();
  if (R(50) != 1) return true;
  game::AddPlayLine({narration::Phrase(346)});
  const bool runnersOn = c.RunnerOnBase[1] > 0 || c.RunnerOnBase[2] > 0 || c.RunnerOnBase[3] > 0;
  // The award is made just when a runner is on and fewer than three are out; otherwise the left
  // side is already true and the play goes on.
  return !(runnersOn && c.Outs < 3) || AwardEveryRunnerABase();
}

void MarkCurrentLine() {
  game::CurrentPlay& play = game::Game().Play;
  // Moves the last mark to the newest line and adds none; with a count of zero nothing is written.
  if (play.MarkedLineCount >= 1) play.MarkedLines[play.MarkedLineCount] = play.PlayLineCount;
}

void TellFairNearLines() {
  game::CurrentPlay& play = game::Game().Play;
  game::AddPlayLine({play.FielderNameText.View(), " ", narration::Phrase(35)});
  if (R(5) == 1) game::ReplacePlayLine({PlaceLine()});
  if (play.FielderPosition == 2 && R(2) == 1) game::AddPlayLine({narration::Phrase(379)});
  play.PronounNext = 1;
  narration::DescribeFlyCatch();
  if (R(10) == 1) {
    game::ReplacePlayLine({"and puts it away for the out"});
    play.OutCallMerged = true;
  }
  if (R(1000) == 1) {
    game::AddPlayLine({narration::Phrase(45)});
    game::AddPlayLine({"now he caught it!"});
    game::AddPlayLine({"wow!"});
    MarkCurrentLine();
  }
}

std::string_view FielderFirstName(int position) {
  const store::PlayerRecord* fielder = game::FielderAt(position);
  return fielder != nullptr ? game::TrimmedText(fielder->FirstName.Raw()) : std::string_view();
}

// A routine pop-up juggled and held: a runner on third may still tag up.
void TellHeldBobble() {
  const game::GameState& g = game::Game();
  game::CurrentPlay& play = game::Game().Play;
  const bool rare = R(1000) == 1;
  const bool wet = R(100) == 1 && !play.InfieldFlyFlag && g.Weather.Precipitation.View().ends_with("Rain");
  if (!rare && !wet) return;
  game::ReplacePlayLine({narration::Phrase(45)});
  const bool juggled = R(3) == 1;
  if (play.TwoFieldersChaseFlag == 1 || juggled) game::ReplacePlayLine({"and ", play.FielderNameText.View(), " ", narration::Phrase(174)});
  game::SetBobble(game::CurrentPlayLine(), play.FielderPosition);
  game::AddPlayLine({"but he's got it!"});
  if (R(2) == 1) game::ReplacePlayLine({"but he held on!"});
  if (R(3) == 1) game::ReplacePlayLine({"now he has it!"});
  // Reopens the tag-up that ResolvePopOut cleared; LeavePopUpContinuation still closes it on an
  // infield fly, a third out or an empty third base.
  play.Continuation = game::ContinuationCode::FlyOutContinue;
}

void TellInfieldCatch() {
  game::CurrentPlay& play = game::Game().Play;
  constexpr int kBetweenFielders[] = {43, 56, 64};
  // A ball between two fielders is always called for; elsewhere it happens one time in four. The
  // called branch returns before TellHeldBobble, so that juggle cannot follow a call.
  const bool call = R(4) == 1 || game::OneOf(play.HitLocation, kBetweenFielders);
  const std::string_view name = play.FielderNameText.View();
  if (call) {
    TellCallingForIt();
    TellWindTricks(50);
    game::AddPlayLine({narration::Phrase(132)});
    if (play.MayDropInFlag == 1 && play.HitLocation > 10) game::ReplacePlayLine({name, " is under it"});
    play.PronounNext = 1;
    narration::DescribeFlyCatch();
    return;
  }
  const bool familiar = R(5) == 1 && game::HumanFielding();
  game::AddPlayLine({familiar ? FielderFirstName(play.FielderPosition) : name, " ", narration::Phrase(35)});
  narration::DescribeFlyCatch();
  TellHeldBobble();
}

}  // namespace

std::string_view PopUpDirection() {
  const game::CurrentPlay& play = game::Game().Play;
  const std::string_view direction = CaughtDirection(play.FielderPosition);
  // Infielders are placed by position alone. For a left fielder coming in, location 56 gives
  // phrase 11, while location 7 has no infield spot and falls back to the direction.
  if (play.FielderPosition <= 6) return direction;
  const std::string_view spot = InfieldSpot(play.HitLocation);
  return spot.empty() ? direction : spot;
}

int PopUpFoulTerritory() {
  const int park = store::Ballparks().CurrentPark;
  // The park number is checked before it indexes the table; the fallback of 3 gives
  // JudgeFoulGround's second draw three chances in seven.
  return store::IsParkNumber(park) ? store::Parks(park).FoulTerritory : 3;
}

bool TellPopUpCatch() {
  const game::CurrentPlay& play = game::Game().Play;
  const int location = play.HitLocation;
  // The same three locations as in JudgeFoulGround; keep the two lists alike, since it leaves the
  // flag at 0 for the others.
  if (location == 2 || location == 30 || location == 50) {
    if (play.FoulErrorFlag == 1) return TellFoulCatch();
    TellFairNearLines();
    return true;
  }
  TellInfieldCatch();
  return true;
}

}  // namespace zephra::engine
