/*
 * Sets up and tells a grounder or bunt where the batter and the ball reach first almost together.
 * ResolveBangPlay settles the placement, depth and result in that order, offers a review, starts
 * the play description, and hands over to ResolveBangSafe or ResolveBangOut according to SafeCall.
 * When they return and the game goes on, one runner may still try for home before the bases are
 * settled. The functions outside the unnamed namespace serve those two resolvers and share their
 * choices through play fields such as FielderPosition, RelayPosition and Result.
 */
#include <string_view>

#include "engine/credits/at_bat_credits.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/grounders/field_positions.h"
#include "engine/outcome/batted_ball_placement.h"
#include "engine/outs/throws/bang_steps.h"
#include "engine/outs/out_resolvers.h"
#include "game/helpers/crowd_reactions.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrase_builders.h"
#include "narration/phrases/phrase_draw.h"
#include "narration/play_commentary.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

int R(int n) { return store::RandomInt(n); }

constexpr int kSafeCall = 40;
constexpr int kOutCall = 50;
constexpr int kRunnerToHome = 104;
constexpr int kTakesItHimself = 90;  // + position: the fielder runs to first

// Both codes mean safe because ResolveBangSafe changes a grounder's Single to BangBangSafe, and
// CallRaceToBag asks again after that.
bool SafeCall() {
  const game::ResultCode r = game::Game().Play.Result;
  return r == game::ResultCode::Single || r == game::ResultCode::BangBangSafe;
}

// A close play is mostly short; a slow batter's is always short.
void SetDepth() {
  game::CurrentPlay& play = game::Game().Play;
  const int fielder = play.FielderPosition;
  play.HitDepth = R(10) <= 7 ? game::BallDepth::Short : game::BallDepth::Medium;
  // A second baseman's ball to a batter of speed 8 is short on 70 percent of first draws and on 70
  // percent of the rest, so 91 percent in all. Speed 4 or less is within every R(4) + 3 and so
  // always short.
  const bool shortBall = play.Calls.BuntOn || fielder == kPitcher ||
                         (fielder >= kPitcher && fielder <= kSecondBase && R(10) <= 7) ||
                         game::BatterSpeed() <= R(4) + 3;
  if (shortBall) play.HitDepth = game::BallDepth::Short;
}

// Now and then a slow batter is thrown out from right field.
void MayGoDeepToRight() {
  game::CurrentPlay& play = game::Game().Play;
  const int a = R(10);
  const int b = R(500);
  const int c = R(135);
  // The draw of 1 in 135 must come up, and the batter's speed must not exceed a; at speed 3 that
  // holds for 8 draws of a in 10. The 1 in 500 draw lets a faster one through.
  if (play.Calls.BuntOn || c != 1 || (game::BatterSpeed() > a && b != 1)) return;
  play.HitPhraseFlag = 0;
  play.HitDepth = game::BallDepth::LongPlus;
  play.FielderPosition = 9;
  play.HitLocation = 9;
}

// A bunt along a foul line the fielder lets roll, hoping it goes foul.
void MayLetItRoll() {
  game::CurrentPlay& play = game::Game().Play;
  const bool alongLine = play.HitLocation == 30 || play.HitLocation == 50;
  if (!play.Calls.BuntOn || play.Result != game::ResultCode::Single || !alongLine || R(3) != 1) return;
  play.LetItRollFlag = true;
  const std::string_view name = game::FielderName(play.FielderPosition);
  game::AddPlayLine({name, R(10) <= 3 ? " lets it roll" : " is letting it roll"});
  const int line = game::CurrentPlayLine();
  game::SetBallEnd(line, 1);
  game::SetMarkerCode(line, game::marker::kStandard);
  game::AddPlayLine({R(10) <= 3 ? "the ball stayed fair" : "it stayed fair"});
}

void OfferReview() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  // Third must have been empty and a draw of 1 to 4 in 10 come up. The side hurt by the call gets
  // the offer, so safe or out has to be decided before this runs.
  if (game::Occupied(g.Counts.BaseSituation, 3) || play.InfieldHitThrowFlag || play.NoThrowFlag == 1 || R(10) > 4) return;
  const bool out = !SafeCall();
  play.ReviewPlayCode = out ? std::string_view("BANGBANG-OUT") : std::string_view("BANGBANG-SAFE");
  play.ReviewPlayerSlot = out ? g.Counts.BattingSide : g.Counts.FieldingSide;
}

// Starts the description that later steps extend with a comma and a runner's move, so it has to be
// written before the resolvers run. On an out, a position outside 1 to 9 falls back to the empty
// first entry.
void DescribeTheClosePlay() {
  game::GameState& g = game::Game();
  const game::CurrentPlay& play = g.Play;
  constexpr std::string_view kPlaces[] = {"",      "the pitcher", "the catcher", "first",       "second",
                                          "third", "short",       "left field",  "center field", "right field"};
  game::FixedLine<120>& d = g.Scoring.PlayDescription;
  d = play.PlayBatterName.View();
  if (!SafeCall()) {
    const int fielder = play.FielderPosition;
    d += " grounded to ";
    d += kPlaces[fielder >= 1 && fielder <= 9 ? fielder : 0];
  } else {
    d += play.Calls.BuntOn ? " bunted for a single" : " singled on the infield";
  }
}

// The batter's name in the calls: now and then his first name for the
// human manager's own batter.
void ChooseCallName() {
  game::CurrentPlay& play = game::Game().Play;
  const std::string_view first = game::BatterFirstName();
  const bool byFirst = game::HumanBatting() && R(3) == 1 && !first.empty();
  play.CallBatterName = byFirst ? first : play.BatterNameText.View();
}

void TellTheBatterRunning() {
  game::CurrentPlay& play = game::Game().Play;
  const int fielder = play.FielderPosition;
  if (fielder >= kPitcher && fielder <= kShortstop && !play.LetItRollFlag && R(3) == 1) game::AddPlayLine({narration::Phrase(158)});
  ChooseCallName();
  if (play.LetItRollFlag) return;
  const std::string_view name = play.CallBatterName.View();
  if (R(3) == 1 && game::BatterSpeed() >= R(2) + 8) {
    game::AddPlayLine({name, " ", narration::Phrase(249)});
    play.SpeedToldFlag = true;
  }
  if (R(5) == 1 && game::BatterSpeed() < R(4)) {
    game::AddPlayLine({name, " ", narration::Phrase(250)});
    play.SpeedToldFlag = true;
  }
}

// Whether the runner is quick enough to be sent: 7 to 9 or better.
bool QuickEnough(int speed) { return speed >= R(3) + 7; }

// The runner who reached third from second tries to score while the
// first baseman holds the ball. He runs only while the inning goes on.
void RunnerTriesToScore(int fromSecond) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  game::CurrentPlay& play = g.Play;
  // fromSecond is who stood on second before the play, so the match shows this runner took third
  // on it. Zero means second was empty, and without that test an empty third would match.
  const bool setUp = c.Inning < c.ScheduledInnings && fromSecond != 0 && c.RunnerOnBase[3] == fromSecond &&
                     !game::Occupied(c.BaseSituation, 3) && c.Outs < 3;
  if (!setUp || R(100) > 5) return;
  const int speed = game::RunnerSpeed(3);
  if (!QuickEnough(speed)) return;
  if (c.Outs != 2 && !(R(10) == 1 && QuickEnough(speed))) return;
  const int five = R(5);
  const int seven = R(7);
  const int tenth = R(10);
  // Speed 8 passes when five is 1 to 3, a bar of 6 to 8; failing that it needs a tenth of 1 and a
  // seven of 5 or less.
  if (speed < five + 5 && !(tenth == 1 && speed >= seven + 3)) return;
  const std::string_view name = game::RunnerName(3);
  game::AddPlayLine({name, " is trying to score!"});
  game::SetMarkerCode(game::CurrentPlayLine(), kRunnerToHome);
  // The path index is 2, though he is on third now, because he began the play on second.
  game::SetPathPoint(game::CurrentPlayLine(), 2, 4);
  // Each R(10) is a fresh draw: speed 8 is safe on 0.7 plus 0.3 times 0.8 times 0.8, about 89
  // percent.
  const bool safe = R(10) <= 7 || (R(10) <= 8 && R(10) <= speed);
  play.RunnerSafe = safe ? std::string_view("Y") : std::string_view("N");
  if (!safe) {
    g.Scoring.PlayDescription += ", ";
    g.Scoring.PlayDescription += name;
    g.Scoring.PlayDescription += " out at home";
    game::AddPlayLine({"he's out!"});
    // The receiver at first is now the thrower. He must be copied before RelayPosition becomes the
    // catcher.
    play.FielderPosition = play.RelayPosition;
    play.RelayPosition = kCatcher;
    RecordOutOnBase(3, kCatcher, play.FielderPosition);
    return;
  }
  game::AddPlayLine({"he's safe!"});
  AppendNotation(",2H ");
  ScoreAndKeepRunnerFrom(3);
}

}  // namespace

void MarkThrowToFirst(int line) {
  game::SetThrowTarget(line, kFirstBase, 1);
  game::Game().Play.Cues.PlayThrowLeft(line, kFirstBase) -= 100;
  game::SetMarkerCode(line, game::marker::kThrowToFirst);
}

// Marks the newest line, so the caller must already have added the one saying he takes it; the
// call lines follow from CallRaceToBag. A first baseman, position 3, gets marker 93.
void TakeItToFirstHimself() {
  game::CurrentPlay& play = game::Game().Play;
  const int position = play.FielderPosition;
  play.UnassistedFlag = 1;
  const int line = game::CurrentPlayLine();
  game::SetMarkerCode(line, kTakesItHimself + position);
  game::SetThrowTarget(line, position, 1);
  play.Cues.PlayThrowLeft(line, position) -= 100;
  CallRaceToBag();
}

bool TellItWillBeClose() {
  if (R(5) != 1) return false;
  game::AddPlayLine({narration::Phrase(114)});
  const int fielder = game::Game().Play.FielderPosition;
  if (fielder >= kPitcher && fielder <= kShortstop && R(2) == 1) game::ReplacePlayLine({narration::Phrase(156)});
  return true;
}

void MayCallItALongThrow() {
  const game::CurrentPlay& play = game::Game().Play;
  if (play.HitLocation == 50 && play.HitDepth != game::BallDepth::Short && R(2) == 1) game::ReplacePlayLine({narration::Phrase(248)});
}

// upTo out of n is the plain chance: 5 percent for (20, 1), 20 percent for (10, 2). Past that, one
// time in five his range must reach a bar of 2 to 10; a missing pitcher rates 0 and cannot.
bool PitcherTakesItHimself(int n, int upTo) {
  const store::PlayerRecord* pitcher = game::FielderAt(kPitcher);
  const int rating = pitcher != nullptr ? pitcher->Range[kPitcher] : 0;
  const int alone = R(n);
  const int needed = R(9) + 1;
  const int sometimes = R(5);
  return alone <= upTo || (sometimes == 1 && rating >= needed);
}

// A draw decides two of the locations, so asking twice in one play can give two answers; the
// callers ask once and keep the receiver.
bool PitcherCovers() {
  switch (game::Game().Play.HitLocation) {
    case 43: return true;
    case 3: return R(2) == 1;
    case 30: return R(3) <= 2;
    default: return false;
  }
}

void CallRaceToBag() {
  game::CurrentPlay& play = game::Game().Play;
  // Clears the extra sounds of the lines so far, so the call's own is the one left. Lines count
  // from 1.
  for (int line = 1; line <= play.PlayLineCount && line <= game::kPlayLineCapacity; ++line) game::SetExtraSound(line, 0);
  game::AddPlayLine({narration::Phrase(297)});
  const int a = R(10);
  const int b = R(5);
  const int c = R(2);
  if (a == 1 || (c == 1 && game::FieldingValue(play.FielderPosition) > b + 5)) {
    game::AddPlayLine({game::FielderName(play.FielderPosition), " ", narration::Phrase(300)});
  }
  const int line = game::CurrentPlayLine();
  game::SetThrowTarget(line, kFirstBase, 1);
  play.Cues.PlayThrowLeft(line, kFirstBase) -= 100;
  if (SafeCall()) {
    game::AddPlayLine({"safe!"});
    game::SetCrowdReactionByTeam();
    game::SetExtraSound(game::CurrentPlayLine(), kSafeCall);
    return;
  }
  game::AddPlayLine({"out!"});
  game::SetCrowdReaction();
  game::SetExtraSound(game::CurrentPlayLine(), kOutCall);
  game::MarkPlayLine();
}

void ResolveBangPlay() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const game::GameCounts& c = g.Counts;
  const bool bunt = play.Calls.BuntOn;
  const int fromSecond = c.RunnerOnBase[2];
  play.ThrowToCoverFlag = false;
  play.FielderCoversBase = false;
  if (play.PlayBatterName.View().size() < 2) play.PlayBatterName = play.BatterNameText.View();
  play.LetItRollFlag = false;
  play.PlayFielderPosition = play.FielderPosition;
  CreditAtBat();
  g.Scoring.SacrificePending = false;
  if (!bunt) {
    // Placement runs with the result as a plain grounder and the narration with BangBang; the coin
    // flip below then turns half of them into singles. A bunt keeps the result it came with.
    play.Result = game::ResultCode::GroundBall;
    ChooseBattedBallPlacement();
  }
  SetDepth();
  MayGoDeepToRight();
  if (!bunt) {
    play.Result = game::ResultCode::BangBang;
    narration::DescribeGrounderStart();
  }
  MayLetItRoll();
  if (bunt && !play.LetItRollFlag) narration::DescribeFieldsBall();
  if (!bunt && R(2) == 1) play.Result = game::ResultCode::Single;
  OfferReview();
  DescribeTheClosePlay();
  if (play.HitPhraseFlag == 1) {
    narration::DescribeFielderDives();
  } else if (!bunt) {
    narration::DescribeFieldsBall();
  }
  TellTheBatterRunning();
  const int line = game::CurrentPlayLine();
  if (c.BattingSide == 2 && play.PlayCrowdSounds[line] == 0) game::SetLineCrowd(line, game::sound::kHomeCheer, 0.6);
  if (SafeCall()) {
    ResolveBangSafe();
  } else {
    ResolveBangOut();
  }
  // The review was offered before ResolveBangSafe could set either flag, so it is taken back here.
  if (play.NoThrowFlag == 1 || play.InfieldHitThrowFlag) {
    play.ReviewPlayCode.Clear();
    play.ReviewPlayerSlot = 0;
  }
  if (g.GameOver) return;
  RunnerTriesToScore(fromSecond);
  SettleBases();
}

}  // namespace zephra::engine
