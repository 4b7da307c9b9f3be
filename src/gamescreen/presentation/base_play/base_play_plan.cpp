/*
 * Plans one line of a base play: it decides whether the line shows, records where the markers and
 * the ball stand, then settles where each should end. `PlanBasePlay` runs the passes in a fixed
 * order, from line corrections through the ball's target and the result's rules to the late
 * corrections, and a later pass overwrites an earlier one. Ends and targets live in the shared
 * animation state, where the step count and the moving pick them up once the plan returns true.
 */
#include <cmath>

#include "game/state.h"
#include "gamescreen/presentation/base_play/base_play.h"
#include "gamescreen/presentation/base_play/line_ends.h"
#include "gamescreen/presentation/markers/batter_marker.h"
#include "gamescreen/presentation/display_draws.h"
#include "gamescreen/presentation/markers/marker_names.h"
#include "gamescreen/presentation/shown_players.h"
#include "gamescreen/screen_table.h"
#include "store/eras_parks/park_tables.h"

// The planning of a base-play line: the ends the resolvers wrote, completed
// and corrected for the line, and where the ball goes.
namespace zephra::gamescreen {

using namespace line_ends;
using game::ResultCode;
using play::Base;

namespace {

constexpr double kFirstBasemanOff = 100;

bool Yes(std::string_view flag) { return flag == "Y"; }
bool Safe() { return Yes(game::Game().Play.RunnerSafe.View()); }
bool GoesOnGrounder() { return Yes(game::Game().Play.Throw.RunnerGoesOnGrounder.View()); }
bool Situation(game::BaseState s) { return game::Game().Counts.BaseSituation == s; }
int OnBase(int base) { return game::Game().Counts.RunnerOnBase[base]; }
// Compared with `OnBase` to see who moved: `OnBase(3) == StartedOn(2)` means the runner from
// second now holds third.
int StartedOn(int base) { return game::Game().Scoring.RunnerPlayerSlots[base]; }
int TargetBase(int i) { return game::Game().Play.Steal.RunnerTargetBase[i]; }

// `share` is the part of the way already covered, so `Between(Base(4), Base(1), 0.8)` lies 80
// percent of the way from home to first.
Point Between(Point from, Point to, double share) { return play::Blend(1 - share, from, share, to); }

int BatterRating() {
  const game::GameState& g = game::Game();
  const store::PlayerRecord* batter = ShownPlayer(g.Records.VideoBattingSide, g.Records.VideoBatterSlot);
  // Without a player record the rating is 0, which the formulas below treat as the slowest runner.
  return batter != nullptr ? batter->BaseRun : 0;
}

// The marker's place, the photo's in the "Player Photo" style.
Point BatterLabelPlace() {
  ScreenTable& t = GameScreen();
  const MarkerControls& m = BatterMarker(play::BatterBoxShown());
  const TwipsRect label = t.Get(m.Label).Rect;
  return {play::PhotoIcons() ? t.Get(m.Photo).Rect.Left : label.Left, label.Top};
}
double BatterPictureTop() { return GameScreen().Get(BatterMarker(play::BatterBoxShown()).Picture).Rect.Top; }

bool AnyLineAhead(int from, int to) {
  // Looks at the next three lines at most, leaving out the current one and staying inside the code
  // table.
  const int last = std::min(Line() + 3, game::kPlayLineCapacity);
  for (int line = Line() + 1; line <= last; ++line) {
    const int code = Cues().PlayMarkerCode[line];
    if (code >= from && code <= to) return true;
  }
  return false;
}

void LineCorrections() {
  const game::GameState& g = game::Game();
  const AnimationState& a = Animation();
  const ResultCode r = g.Play.Result;
  const int code = Code();
  if ((code == 128 || code == 129) && (r == ResultCode::Double || r == ResultCode::Triple) && !a.BatterReachedFirst) {
    // A rating of 6 puts the batter 13 to 16 percent of the way from first to second; each point
    // moves him 1.5 percent. The floor keeps him off the bag.
    const double share = std::max(0.03, 0.13 + 0.03 * Rnd() + 0.015 * (BatterRating() - 6));
    SetBatterEnd(Between(Base(1), Base(2), share));
  }
  if (code < 401 || code > 409) return;
  const int decided = g.Play.DecisionBase;
  if (r == ResultCode::FlyOut && decided >= 1 && decided <= 4 && !g.IsInternetClient && AnyLineAhead(101, 104)) {
    // With a throw to a base coming up, the runner is shown just off his base, 11 to 14 percent of
    // the way to the next.
    const double share = 0.11 + 0.03 * Rnd();
    SetRunnerEnd(decided, Between(Base(decided), Base(decided + 1), share));
  }
  if (r == ResultCode::Triple) {
    // The batter has rounded second and stands a little way toward third while the throw is still
    // to come.
    const double share = 0.13 + 0.03 * Rnd();
    if (AnyLineAhead(101, 104)) SetBatterEnd(Between(Base(2), Base(3), share));
  }
}

double PhotoOffset() {
  ScreenTable& t = GameScreen();
  // Measured on fielder 1 and applied to other markers too, so it relies on all of them having the
  // same gap between photo and picture.
  return t.Get(FielderMarker(1).Picture).Rect.Left - t.Get(FielderMarker(1).Photo).Rect.Left;
}

// The ball's target by the line's code; the fielders of a runners' line hold.
void TargetByCode() {
  const game::GameState& g = game::Game();
  AnimationState& a = Animation();
  ScreenTable& t = GameScreen();
  const int code = Code();
  const bool photo = play::PhotoIcons();
  // Codes without a branch below, such as 127 to 129, keep the target already stored.
  Point target{a.MoveTargetLeft, a.MoveTargetTop};
  if (code == kRunnersOnly) {
    for (int p = 1; p <= 9; ++p) {
      // Pins each fielder to where he is drawn now, so that no end left from before moves him.
      const TwipsRect picture = t.Get(FielderMarker(p).Picture).Rect;
      SetFielderEnd(p, {picture.Left, picture.Top});
    }
  } else if (code >= 91 && code <= 99) {
    // Codes 91 to 99 carry the fielder in the last digit and use his end, not his present place;
    // 93 goes to where fielder 3 will be.
    target = FielderEnd(code - 90);
  } else if (code >= 101 && code <= 103) {
    const int k = code - 100;
    target = {Base(k).Left + 87 * a.FieldScaleWidth, Base(k).Top};
    if (photo) target.Left += t.Get(FielderMarker(1).Photo).Rect.Width / 2;
    if (g.Play.Result == ResultCode::CatcherPickoff) SetFielderEnd(3, {Base(1).Left - kFirstBasemanOff, Base(1).Top});
    if (g.Play.Result == ResultCode::LineOut) {
      if (!ShownPlay().RunnerCaughtOffBase) {
        SetRunnerEnd(k, Base(k));
      } else {
        // A runner caught off base stops 5 to 25 percent of the way to the next one: a draw of 0.5
        // gives `r` 1.7, so 0.85 of his base and 0.15 of the next.
        const double r = 1.9 - 0.4 * Rnd();
        SetRunnerEnd(k, play::Blend(r / 2, Base(k), (2 - r) / 2, Base(k + 1)));
      }
    }
  } else if (code == 104) {
    const TwipsRect catcher = t.Get(FielderMarker(2).Picture).Rect;
    // Aims at the catcher's picture where it stands, not at home plate.
    target = {catcher.Left + catcher.Width / 2, catcher.Top};
    if (photo) target.Left -= PhotoOffset();
    if (Bunt() && GoesOnGrounder()) SetRunnerEnd(3, Base(4));
  } else if (code == 105) {
    const Point second = Base(2);
    const Point home = Base(4);
    // Works out to the midpoint between second and home, moved 120 left and 150 up.
    target = {0.5 * (second.Left - 100) + 0.5 * (home.Left - 100) - 20, 0.5 * (second.Top - 100) + 0.5 * home.Top - 100};
  } else if (code >= 107 && code <= 109) {
    target = {play::Spot(code - 100).Left - 20, play::Spot(code - 100).Top};
  } else if (code >= 300 && code <= 399) {
    // The tens digit is the fielder and the units digit the base: 352 sends fielder 5 and the ball
    // to the runner marker of second. Other units digits send the fielder to the stored target.
    const int fielder = (code - 300) / 10;
    const int base = code % 10;
    if (base >= 1 && base <= 3) {
      const TwipsRect runner = t.Get(RunnerMarker(base).Picture).Rect;
      target = {runner.Left - (photo ? PhotoOffset() : 0), runner.Top};
    }
    SetFielderEnd(fielder, target);
  } else if (code >= 400 && code <= 499) {
    // The units digit is the fielder who gets the ball, so 406 aims at fielder 6; a 0 leaves the
    // target alone.
    const int position = code % 10;
    if (position >= 1 && position <= 9) {
      const TwipsRect shape = t.Get(FielderMarker(position).Frame).Rect;
      target = {shape.Left - 10 - (photo ? PhotoOffset() : 0), shape.Top - 10};
    }
  }
  a.MoveTargetLeft = target.Left;
  a.MoveTargetTop = target.Top;
}

// Where a grounder's batter-runner is when the throw arrives, by how far
// the ball was hit and where.
double GrounderBatterShare(game::BallDepth depth) {
  const AnimationState& a = Animation();
  const Point first = Base(1);
  const Point home = Base(4);
  // The part of the way to first already run, less one display unit. It needs `BatterStartTop`
  // recorded beforehand, and first and home at different heights.
  const double ratio = (std::abs(a.BatterStartTop - home.Top) - a.DisplayValue) / std::abs(first.Top - home.Top);
  // Larger for the left side of the infield and smaller toward first, so the batter gets further
  // on a ball with a longer throw.
  double w = 1.0;
  switch (ShownPlay().HitLocation) {
    case 1: w = 0.5; break;
    case 2: w = 0.6; break;
    case 5: w = 0.9; break;
    case 56: w = 0.8; break;
    case 6: w = 0.7; break;
    case 64: w = 0.5; break;
    case 4: w = 0.4; break;
    case 43: w = 0.3; break;
    case 3: case 30: w = 0.2; break;
    default: break;
  }
  // With a ratio of 0.15, location 6 and medium depth, the share is 0.15 + 0.2 + 0.14 + 0.14, or
  // 0.63, plus up to 0.05 at random. `Short` depth would make it 0.70.
  double f = ratio + 0.2 + 0.2 * w + 0.05 * Rnd();
  if (depth == game::BallDepth::Short) {
    f += w * 0.3;
  } else if (depth == game::BallDepth::Long || depth == game::BallDepth::LongPlus) {
    f += w * 0.1;
  } else {
    f += w * 0.2;
  }
  return f;
}

void GroundBallFamily() {
  const game::GameState& g = game::Game();
  const AnimationState& a = Animation();
  const ResultCode r = g.Play.Result;
  const int code = Code();
  if (g.Play.ChanceResult != ResultCode::WackyEmptySingleOrGroundBall) {
    // A default for every runner, 85 percent of the way to the next base, which the rules further
    // on replace where they know better.
    for (int i = 1; i <= 3; ++i) SetRunnerEnd(i, Between(Base(i), Base(i + 1), 0.85));
    // The test against 0 keeps two empty bases from counting as a match.
    if (Bunt() && OnBase(3) != 0 && OnBase(3) == StartedOn(2)) SetRunnerEnd(2, Base(3));
    game::BallDepth d = ShownPlay().HitDepth;
    // A fast batter may have the depth shortened by one step, which moves him further along.
    // `Medium` is tested before `Long`, so a single pass cannot shorten twice.
    if (BatterRating() >= R(7) + 3) {
      if (R(3) == 1 && d == game::BallDepth::Medium) d = game::BallDepth::Short;
      if (R(3) == 1 && d == game::BallDepth::Long) d = game::BallDepth::Medium;
    }
    if (R(3) == 1) d = game::BallDepth::Short;
    // Comes last so that a double play overrides the random shortening.
    if (g.Scoring.DoublePlayRecorded) d = game::BallDepth::Medium;
    const bool plainRun = (Bunt() || r == ResultCode::GroundBall || r == ResultCode::GroundBallError) && code != 101 &&
                          code != kTrot;
    if (plainRun) {
      const bool hidden = !GameScreen().Get(BatterMarker(play::BatterBoxShown()).Label).Visible;
      const bool held = g.Play.Calls.PickoffAttempt || r == ResultCode::Pickoff || hidden || a.BatterReachedFirst;
      // An end at 0, 0 counts as not set; one that is already there is left as it is.
      if (!held && BatterEnd().Left == 0 && BatterEnd().Top == 0) {
        SetBatterEnd(Bunt() ? Between(Base(4), Base(1), 0.8) : Between(Base(4), Base(1), 0.5));
      }
    } else {
      if (code != kTrot && !a.BatterReachedFirst) SetBatterEnd(Between(Base(4), Base(1), GrounderBatterShare(d)));
      // After a throw to second on the line before, the batter is shown 80 percent of the way
      // down, whatever share was just computed.
      if (!a.BatterReachedFirst && Line() > 1 && Cues().PlayMarkerCode[Line() - 1] == 102) {
        SetBatterEnd(Between(Base(4), Base(1), 0.8));
      }
      if (r == ResultCode::GroundBall && OnBase(1) == g.Counts.CurrentBatter) {
        SetBatterEnd({Base(1).Left + 100, Base(1).Top - 100});
      }
    }
  }
  const PlayView& view = ShownPlay();
  // A larger Top means the batter is still short of first, so one who has passed the bag is not
  // pulled back to it.
  if (view.BangBangPlay && !a.BatterReachedFirst && !a.BatterOverrunShown && BatterPictureTop() > Base(1).Top) {
    SetBatterEnd(Base(1));
  }
  if (r == ResultCode::GroundBall && TargetBase(3) == 4 && Safe()) SetRunnerEnd(3, Base(4));
  if (view.UnassistedFlag == 1) SetFielderEnd(3, {Base(1).Left - kFirstBasemanOff, Base(1).Top});
}

void ResultRules() {
  const game::GameState& g = game::Game();
  const AnimationState& a = Animation();
  using RC = ResultCode;
  const RC r = g.Play.Result;
  if (r == RC::Strikeout || r == RC::StrikeoutError) {
    SetFielderEnd(3, {Base(1).Left - kFirstBasemanOff, Base(1).Top});
    // After a plain strikeout the batter stops 70 percent of the way to first; with the error he
    // gets there.
    SetBatterEnd(r == RC::StrikeoutError ? Base(1) : play::Blend(0.7, Base(1), 0.3, Base(4)));
  } else if (r == RC::RundownGroundBall) {
    for (int i = 1; i <= 3; ++i) {
      Point mid = Between(Base(i), Base(i + 1), 0.5);
      // Held in a variable because C++ does not fix the order in which two draws within one
      // expression are made. The difference moves the point by less than 100 either way.
      const double across = Rnd();
      mid.Left += 100 * (across - Rnd());
      const double down = Rnd();
      mid.Top += 100 * (down - Rnd());
      SetRunnerEnd(i, mid);
    }
    // Runs after the loop, so it replaces the midpoint the loop gave this runner.
    if (Situation(game::BaseState::SecondThird)) SetRunnerEnd(2, Base(2));
    if (Safe()) {
      if (Situation(game::BaseState::Second)) SetRunnerEnd(2, Base(2));
      if (Situation(game::BaseState::Third) || Situation(game::BaseState::SecondThird)) {
        SetRunnerEnd(3, {Base(3).Left, Base(3).Top - 200 * a.FieldScaleHeight});
      }
    }
  } else if (play::BangKind(r)) {
    SetRunnerEnd(1, Base(2));
    const bool loaded = Situation(game::BaseState::Loaded);
    // The runner from second moves up when he is seen on third, or when the bases behind him were
    // full and force him.
    if (OnBase(3) == StartedOn(2) || Situation(game::BaseState::FirstSecond) || loaded) SetRunnerEnd(2, Base(3));
    if (OnBase(4) == StartedOn(3) || loaded) SetRunnerEnd(3, Base(4));
  } else if (play::Any(r, {RC::GroundBall, RC::GroundBallError, RC::GoodBunt, RC::BadBunt, RC::OddBasesEmptyOut})) {
    GroundBallFamily();
  }
}

// The last line of the play with a throw to a base.
int LastThrowCode() {
  // Stays 0 when no line has a throw to a base, which matches none of the codes 101 to 104.
  int last = 0;
  for (int line = 1; line <= std::min(game::Game().Play.PlayLineCount, game::kPlayLineCapacity); ++line) {
    const int code = Cues().PlayMarkerCode[line];
    if (code >= 101 && code <= 104) last = code;
  }
  return last;
}

// A throwing error's throw sails past the base.
void WildThrow() {
  const game::GameState& g = game::Game();
  AnimationState& a = Animation();
  const int code = Code();
  // Applies when the play is finished, the line has no bobble and its code is that of the last
  // throw to a base.
  if (!g.Scoring.PlayFinished || code < 101 || code > 104) return;
  if (Cues().PlayBobblePosition[Line()] != 0 || code != LastThrowCode()) return;
  const double k = 2 + 2 * Rnd();
  // Adds 2 to 4 display units to the stored target, so it must follow `TargetByCode` and run once
  // per line.
  const double by = k * a.DisplayValue;
  const int fp = ShownPlay().FielderPosition;
  if (code == 101) a.MoveTargetLeft += by;
  if (code == 102 || code == 104) a.MoveTargetTop += by;
  // The ball carries on in the direction of the throw: leftward from the right side of the
  // infield, rightward from positions 5 and 6. Other fielders' throws to third are not moved.
  if (code == 103 && (fp == 3 || fp == 4)) a.MoveTargetLeft -= by;
  if (code == 103 && (fp == 5 || fp == 6)) a.MoveTargetLeft += by;
}

// In the "Player Photo" style a fielder at a base stands where the park
// puts that base's runner.
void PhotoFieldersAtBases() {
  if (!play::PhotoIcons()) return;
  const store::ParkTables& parks = store::Ballparks();
  if (!parks.Parks.Contains(parks.CurrentPark)) return;
  const store::ParkRecord& park = parks.Parks[parks.CurrentPark];
  ScreenTable& t = GameScreen();
  const TwipsRect picture = t.Get("ParkImage").Rect;
  for (int p = 1; p <= 6; ++p) {
    const Point end = FielderEnd(p);
    for (int j = 1; j <= 3; ++j) {
      // A fielder counts as being at a base when his end is within 100 of it on both axes, so this
      // has to run after the rules that set those ends.
      if (std::abs(end.Left - Base(j).Left) > 100 || std::abs(end.Top - Base(j).Top) > 100) continue;
      // The park stores the label's Left as a percentage of the picture: 60 on a picture 12000
      // wide is 7200, less the frame and half a photo.
      const double left = picture.Left + park.RunnerLabelLeft[j] / 100.0 * picture.Width -
                          t.Get(FielderMarker(p).Frame).Rect.Width - t.Get(FielderMarker(p).Photo).Rect.Width / 2;
      SetFielderEnd(p, {left, end.Top});
    }
  }
}

void LateCorrections() {
  const game::GameState& g = game::Game();
  const AnimationState& a = Animation();
  const PlayView& v = ShownPlay();
  const ResultCode r = g.Play.Result;
  const int code = Code();
  // Catches a bunting batter who would end under 60 percent of the way to first: with home at 8000
  // and first at 6000, a Top above 6800. A rating of 5 then gives him 80 percent.
  if (code != kRunnersOnly && Bunt() && code == 101 && BatterEnd().Top > 0.4 * Base(4).Top + 0.6 * Base(1).Top) {
    const double b = 0.65 + 0.03 * BatterRating();
    SetBatterEnd(play::Blend(b, Base(1), 1 - b, Base(4)));
  }
  if (g.Play.Continuation == game::ContinuationCode::StretchSingle && code == 102 && g.Play.BaseCoachAsked) {
    SetBatterEnd(Base(2));
  }
  const bool bang = v.BangBangPlay || play::BangKind(r);
  // Repeats the rule of the ground-ball family for the other results, which do not pass through
  // it.
  if (BatterPictureTop() > Base(1).Top && bang && !a.BatterOverrunShown && code != kTrot) SetBatterEnd(Base(1));
  if (v.FielderCoversBase) SetFielderEnd(1, {Base(1).Left - kFirstBasemanOff, Base(1).Top});
  // Placed here because the ball's target is final by now apart from this shift.
  WildThrow();
  if (r == ResultCode::Foul && Bunt()) {
    // On a bunted foul both corner infielders come in halfway to the plate.
    SetFielderEnd(5, Between(Base(3), Base(4), 0.5));
    SetFielderEnd(3, Between(Base(1), Base(4), 0.5));
  }
  PhotoFieldersAtBases();
  if (r == ResultCode::BadBunt && OnBase(3) == StartedOn(3)) SetRunnerEnd(3, Base(3));
  // After the bad-bunt rule, so a runner who goes on the grounder heads home even where that rule
  // held him at third.
  if (code != 0 && Bunt() && GoesOnGrounder()) SetRunnerEnd(3, Base(4));
}

}  // namespace

bool BasePlayCode(int code) {
  return code == kRunnersOnly || (code >= 91 && code <= 109) || (code >= 127 && code <= 129) ||
         (code >= 300 && code <= 499);
}

bool PlanBasePlay() {
  const game::GameState& g = game::Game();
  AnimationState& a = Animation();
  ScreenTable& t = GameScreen();
  const ResultCode r = g.Play.Result;
  const int code = Code();
  // The early returns come before anything is written, so a line that shows nothing leaves
  // markers, ends and flags as they were.
  if (r == ResultCode::Single && g.Play.BattedBallType == game::BattedBall::OffWall && code != kRunnersOnly) return false;
  if (g.ZoomTarget.View() != "N" || r == ResultCode::IntentionalWalk || r == ResultCode::CatcherInterference) {
    return false;
  }
  if (code == kRunnersOnly && r == ResultCode::GroundBallError) KeepBatterOnSecondAfter(Line());
  KeepBatterOnSecond(Line());
  a.PlayAnimationShown = true;
  const bool extraBases = r == ResultCode::Double || r == ResultCode::Triple || r == ResultCode::HomeRun;
  if (!a.BatterReachedFirst && !a.BatterOverrunShown && BatterEndIs(Base(1)) && !extraBases) {
    // Moves an end lying exactly on first slightly off the bag. Later passes may still set the bag
    // itself, and that is not adjusted again.
    SetBatterEnd({Base(1).Left - 25, Base(1).Top - 25});
  }
  LineCorrections();
  t.SetColors("Ball", t.Get("Ball").Fore, kWhite);
  t.Raise("BlackBall");
  t.Raise("Ball");
  // The starting places are recorded before the rules run; `GrounderBatterShare` reads the
  // batter's to see how far he has come.
  const Point batter = BatterLabelPlace();
  a.BatterStartLeft = batter.Left;
  a.BatterStartTop = batter.Top;
  for (int i = 1; i <= 3; ++i) {
    const TwipsRect picture = t.Get(RunnerMarker(i).Picture).Rect;
    a.RunnerStartLeft[i] = picture.Left;
    a.RunnerStartTop[i] = picture.Top;
  }
  for (int i = 1; i <= 3; ++i) {
    const int target = TargetBase(i);
    // A pickoff overrides an existing end and sends a runner without a target back to his own
    // base. Otherwise, as the next line shows, the target base just fills an end that is missing.
    if (g.Play.Calls.PickoffAttempt) SetRunnerEnd(i, target >= 1 && target <= 4 ? Base(target) : Base(i));
    if (target >= 1 && target <= 4 && !RunnerHasEnd(i)) SetRunnerEnd(i, Base(target));
  }
  for (int p = 1; p <= 9; ++p) {
    const TwipsRect picture = t.Get(FielderMarker(p).Picture).Rect;
    a.FielderStartLeft[p] = picture.Left;
    a.FielderStartTop[p] = picture.Top;
  }
  t.SetVisible("Ball", true);
  t.SetVisible("BlackBall", false);
  const TwipsRect ball = t.Get("Ball").Rect;
  a.MoveStartLeft = ball.Left;
  a.MoveStartTop = ball.Top;
  // Must precede the late corrections, which shift this target. The result's rules are skipped on
  // a runners' line, where they would overwrite the runners' given ends.
  TargetByCode();
  if (code != kRunnersOnly) ResultRules();
  LateCorrections();
  return true;
}

// The steps are counted after planning, when starts, ends and target are in place; a refused line
// moves nothing and leaves the step count alone.
void AnimateBattedBallPlay() {
  if (!PlanBasePlay()) return;
  Animation().AnimStepCount = BasePlayStepCount();
  MoveBasePlay();
}

}  // namespace zephra::gamescreen
