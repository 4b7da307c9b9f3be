/*
 * Decides who fields a batted ball, where it goes and how deep it is, and writes the answers into
 * the current play. The fielder comes first because location and depth depend on him; a manual
 * entry or a successful drag bunt ends the work early. Depth and distance are each drawn at random
 * and then passed through a series of overrides, where a later rule wins over an earlier one. Two
 * depths are kept: HitDepth, used with ground balls, and HitDepthDetail, built from the batter's
 * sacrifice flies and power.
 */
#include "engine/outcome/batted_ball_placement.h"

#include "engine/outcome/fielder_choice.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_people.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/formulas/side_fielding_tables.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

double Rnd() { return store::NextRandom(); }
bool IsPopUp(game::ResultCode r) { return r == game::ResultCode::PopOut || r == game::ResultCode::PopOutError; }

// The neighbouring hole or line of each fielder's position: (position, which).
constexpr int kSideCodes[10][2] = {{0, 0}, {1, 1}, {2, 2}, {43, 30}, {64, 43}, {50, 56}, {56, 64}, {70, 78}, {78, 89}, {89, 90}};

void ManualPlacement() {
  game::CurrentPlay& play = game::Game().Play;
  const game::ManualEntryState& m = game::Game().Manual;
  play.FielderPosition = m.ManualEntryFielder;
  play.HitLocation = m.ManualEntryLocation;
  // An entered location is taken as it stands. Without one the ball goes to the fielder's own
  // number or, for positions 3 to 9, half the time to one of his side codes: fielder 6 gives 6, 56
  // or 64.
  if (m.ManualEntryLocation != 0) return;
  play.HitLocation = m.ManualEntryFielder;
  if (m.ManualEntryFielder >= 3 && m.ManualEntryFielder <= 9 && game::OneIn(2)) {
    play.HitLocation = kSideCodes[m.ManualEntryFielder][store::RandomInt(2) - 1];
  }
}

// A line drive goes to the outfield half the time, more often when the
// infielders catch more in the replay than in reality, less when the outfielders do.
void LineDriveFielder() {
  const game::GameCounts& c = game::Game().Counts;
  double t = 500;
  for (int pos = 1; pos <= 9; ++pos) {
    const store::PlayerRecord* f = game::PlayerAt(c.FieldingSide, c.Fielders(c.FieldingSide, pos));
    if (f == nullptr) continue;
    const store::FieldingStatLine& real = f->Fielding(pos, 1);
    const store::FieldingStatLine& replay = f->Fielding(pos, 2);
    // The minimums also keep the divisions below from having a zero divisor.
    if (real.G < 4 || real.PO < 4 || replay.G < 4 || replay.PO < 4) continue;
    const double e = (static_cast<double>(replay.PO) / replay.G) / (static_cast<double>(real.PO) / real.G);
    const bool outfield = pos >= 7;
    // The factors of all fielders multiply. One infielder at 1.05 lifts t from 500 to 650, an
    // outfielder at 1.05 lowers it to 350. Three infielders above 1.02 give about 1098, which
    // always sends the ball to the outfield. The pitcher and catcher count as infielders here.
    if (e > 1.02) {
      t *= outfield ? 0.7 : 1.3;
    } else if (e > 1) {
      t *= outfield ? 0.9 : 1.1;
    } else if (e >= 0.98 && e < 1) {
      t *= outfield ? 1.1 : 0.9;
    } else if (e < 0.98) {
      t *= outfield ? 1.3 : 0.7;
    }
  }
  if (store::RandomInt(1000) <= t) {
    ChooseOutfielder();
  } else {
    ChooseInfielder();
  }
}

// A left-handed batter's bunt for a hit dragged toward second base; true
// when it ends the placement.
bool DragBunt() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  if (g.Outcome.BatterHand != 1 || !play.Calls.BuntOn || play.BuntKind != game::BuntKind::ForHit || g.Manual.ManualEntryOn) {
    return false;
  }
  play.DragBuntOn = 0;
  // A good bunt is dragged in 30 of 100 draws, a ground ball or bad bunt in 10.
  const int threshold = play.Result == game::ResultCode::GoodBunt ? 30 : 10;
  if (store::RandomInt(100) > threshold) return false;
  play.DragBuntOn = 1;
  play.FielderPosition = 4;
  play.HitLocation = game::OneIn(4) ? 30 : 43;
  return true;
}

// False when the drag bunt ended the placement.
bool ChooseFielder() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  switch (play.Result) {
    case game::ResultCode::PopOut:
    case game::ResultCode::PopOutError:
      ChooseInfielder();
      return true;
    case game::ResultCode::FlyOut:
    case game::ResultCode::FlyOutError:
      ChooseOutfielder();
      return true;
    case game::ResultCode::LineOut:
      LineDriveFielder();
      return true;
    case game::ResultCode::GroundBall:
    case game::ResultCode::GoodBunt:
    case game::ResultCode::BadBunt:
    case game::ResultCode::BangBang:
    case game::ResultCode::HitRunner:
    case game::ResultCode::RundownGroundBall:
      break;
    default:
      // Other results keep the fielder that was already set in the play.
      return true;
  }
  ChooseInfielder();
  if (play.Result == game::ResultCode::BadBunt && play.FielderPosition == 5 && g.Counts.BaseSituation == game::BaseState::Second &&
      game::OneIn(2)) {
    // The draw gives position 1 or 2, so the pitcher or the catcher takes the ball instead of the
    // third baseman.
    play.FielderPosition = store::RandomInt(2);
  }
  if (play.Result == game::ResultCode::GroundBall && play.FielderPosition == 1 && game::Occupied(g.Counts.BaseSituation, 3) &&
      game::OneIn(3)) {
    // The ball moves from the pitcher to one of positions 3 to 6. ChooseLocation sets the location
    // again afterwards.
    play.FielderPosition = play.HitLocation = store::RandomInt(4) + 2;
  }
  // The drag bunt is tried last, so it replaces whichever fielder was chosen. The caller then
  // stops, and the location set for the drag is not overwritten.
  return !DragBunt();
}

int RestMark() {
  const game::GameCounts& c = game::Game().Counts;
  return game::Game().Players.PitcherRestMarks(c.FieldingSide, c.CurrentPitcher);
}

// A tired pitcher: past his limit (`atLimit`: at it already), or on short rest.
bool TiredPitcher(bool atLimit) {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int thrown = g.PitchesThrown(c.FieldingSide, c.CurrentPitcher);
  const int limit = store::FatigueTables().PitchLimitToday(c.FieldingSide, c.CurrentPitcher);
  // A rest mark of -1 counts as tired half the time, -2 or lower always, 0 or higher never. The
  // draw is repeated on each call, so two calls for the same pitcher can disagree.
  return (atLimit ? thrown >= limit : thrown > limit) || RestMark() <= -store::RandomInt(2);
}

void ChooseDepth() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const game::ChanceTable& t = g.Outcome.Chances;
  const store::PlayerRecord& b = game::Batter();
  game::BallDepth& depth = play.HitDepth;
  const int roll = store::RandomInt(100);
  // The starting split is 10% Short, 10% Long and 80% Medium.
  depth = roll <= 10 ? game::BallDepth::Short : roll <= 20 ? game::BallDepth::Long : game::BallDepth::Medium;
  const int hand = g.Outcome.BatterHand;
  if (((hand == 1 && play.FielderPosition == 3) || (hand == 2 && play.FielderPosition == 5)) && game::OneIn(5)) {
    depth = game::BallDepth::Long;
  }
  if (TiredPitcher(false)) {
    if (game::OneIn(3)) depth = game::BallDepth::Long;
    if (depth == game::BallDepth::Short && game::OneIn(2) && RestMark() <= -store::RandomInt(2)) depth = game::BallDepth::Long;
  }
  if (depth == game::BallDepth::Long && t.HomeRunChance == 0 && game::OneIn(4)) depth = game::BallDepth::Medium;
  if (depth == game::BallDepth::Long && t.HitChance < store::RandomInt(250) && game::OneIn(4)) depth = game::BallDepth::Medium;
  if (depth == game::BallDepth::Short && t.HomeRunChance > store::RandomInt(50) + 20 && game::OneIn(4)) depth = game::BallDepth::Long;
  const double eraDoublePlays = game::EraRow(1, b.Season).DoublePlayRate;
  // The check for a positive era rate also guards the division below.
  if (game::OneIn(3) && b.Season > 1939 && b.SeasonBatting.AB >= store::RandomInt(100) + 50 && !play.Calls.BuntOn &&
      eraDoublePlays > 0) {
    // This compares his double-play grounders per 1000 at-bats with the era's rate. With 15 in 499
    // at-bats he has 30; against an era rate of 25, r is 1.2 and the ball is Long.
    const double r = (b.BattingExtra[1].GIDP / (b.SeasonBatting.AB + 1.0) * 1000) / eraDoublePlays;
    if (r > 1 - 0.25 * Rnd()) depth = game::BallDepth::Long;
    // Below 0.75 the ball is always Short. Between 0.75 and 1 both tests may succeed, and then
    // Short wins because it comes second.
    if (r < 1 - 0.25 * Rnd()) depth = game::BallDepth::Short;
  }
  if (play.Result == game::ResultCode::GroundBallError && depth == game::BallDepth::Short && store::RandomInt(10) <= 8) {
    depth = game::BallDepth::Long;
  }
  if (b.Season < 1921 && game::OneIn(4)) depth = game::BallDepth::Long;
  // This stands last so that a bunt is Short whatever the rules above chose.
  if (play.Calls.BuntOn) depth = game::BallDepth::Short;
}

int FieldingValueOf(int position) {
  const game::GameCounts& c = game::Game().Counts;
  // An invalid position or an empty slot counts as value 0, the weakest fielder. ChooseLocation
  // then sends more balls straight at him.
  if (position < 1 || position > 9) return 0;
  const int slot = c.Fielders(c.FieldingSide, position);
  if (!store::PerSlot<int>::Contains(c.FieldingSide, slot)) return 0;
  return store::FieldingTables().FieldingValues(c.FieldingSide, slot)[position];
}

void ChooseLocation() {
  game::CurrentPlay& play = game::Game().Play;
  const game::ResultCode result = play.Result;
  const int fielder = play.FielderPosition;
  play.HitLocation = fielder;
  const int v = FieldingValueOf(fielder);
  bool toSide = false;
  // The tests pile up, so one success is enough to send the ball to the side.
  if (game::OneIn(10)) toSide = true;
  if (v >= store::RandomInt(10) && store::RandomInt(100) <= 30) toSide = true;
  if (store::RandomInt(100) <= 30) toSide = true;
  if (result == game::ResultCode::GroundBall && store::RandomInt(100) <= 35) toSide = true;
  // Half of the ground balls to position 3 go back to him. The two tests that follow cannot undo
  // this, since they concern pop-ups and outfielders.
  if (result == game::ResultCode::GroundBall && fielder == 3 && store::RandomInt(10) <= 5) toSide = false;
  if (IsPopUp(result) && game::OneIn(2)) toSide = true;
  if (fielder >= 7 && fielder <= 9 && game::OneIn(5)) toSide = true;

  if (toSide && fielder >= 1 && fielder <= 9) {
    // Positions 1 and 2 have no side codes. Only a pop-up can give the catcher another location,
    // 20.
    if (fielder >= 3) play.HitLocation = kSideCodes[fielder][game::OneIn(2) ? 0 : 1];
    if (fielder == 2 && IsPopUp(result) && game::OneIn(2)) play.HitLocation = 20;
    if (fielder == 3 && IsPopUp(result) && game::OneIn(2)) play.HitLocation = 30;
    if (fielder == 4 && result == game::ResultCode::PopOut && game::OneIn(4)) play.HitLocation = 30;
    if (fielder == 5 && IsPopUp(result) && game::OneIn(2)) play.HitLocation = 50;
    if (fielder == 6 && result == game::ResultCode::PopOut && game::OneIn(5)) play.HitLocation = 50;
  }

  // A weak fielder gets more balls straight at him, while a value of 5 or more is never affected.
  // With value 0 and a line drive all three tests depend on the one-in-three draw alone, so a side
  // location survives in 8 of 27 cases.
  if (game::OneIn(3) && v < store::RandomInt(5)) play.HitLocation = fielder;
  const bool hard = result == game::ResultCode::LineOut || (result == game::ResultCode::GroundBall && play.HitDepth == game::BallDepth::Long);
  if (game::OneIn(3) && hard && v < store::RandomInt(5)) play.HitLocation = fielder;
  if (game::OneIn(3) && v < store::RandomInt(3)) play.HitLocation = fielder;
}

// How often the batter's fly balls carry deep: his sacrifice flies per at-bat, or his power before 1954.
double DeepFlyFactor() {
  const game::GameState& g = game::Game();
  const store::PlayerRecord& b = game::Batter();
  const store::BattingStatLine& total = b.SeasonBatting;
  // The added 0.1 keeps the rate above zero for a batter without sacrifice flies. Five in 499
  // at-bats give 5.1 / 500 * 1.5 = 0.0153.
  double f = (total.SF + 0.1) / (total.AB + 1.0) * 1.5;
  // This always applies through 1960 and never from 1990; in between it gets rarer with each
  // season.
  if (b.Season < 1960 + store::RandomInt(30)) f *= 1.5;
  const game::LineCounts real = game::BothHands(b.Batting, 1);
  const game::LineCounts replay = game::BothHands(b.Batting, 2);
  if (replay.AtBats > 20 && replay.AtBats > 0.1 * real.AtBats) {
    const double realRate = real.SacrificeFlies / (real.AtBats + 1);
    const double replayRate = replay.SacrificeFlies / (replay.AtBats + 1);
    if (realRate > 0) {
      // A batter more than 3% ahead of his real rate is always halved, and one more than 3% behind
      // always gets 1.5. Inside that band the draw decides.
      if (replayRate / realRate > 1 + 0.03 * Rnd()) {
        f *= 0.5;
      } else if (replayRate / realRate < 1 - 0.03 * Rnd()) {
        f *= 1.5;
      }
    }
  }
  f *= g.Balance.SacFlyFactor;
  // Through 1953 this replaces everything computed above, including the balance factor. With 20
  // home runs, 30 doubles and 150 hits in 499 at-bats, f is 40 / 500 + 0.01 = 0.09.
  if (b.Season <= 1953) f = (0.5 * total.HR + 0.5 * total.Doubles + 0.1 * total.H) / (total.AB + 1.0) + 0.01;
  return f;
}

void ChooseDistance() {
  game::GameState& g = game::Game();
  game::BallDepth& d = g.Play.HitDepthDetail;
  const store::PlayerRecord& b = game::Batter();
  const store::BattingStatLine& total = b.SeasonBatting;
  const double h = g.Outcome.Chances.HomeRunChance;
  const double f = DeepFlyFactor();
  const auto is = [&](game::BallDepth depth) { return d == depth; };

  const int roll = store::RandomInt(100);
  d = roll <= 30 ? game::BallDepth::Short : roll <= 60 ? game::BallDepth::Long : game::BallDepth::Medium;
  if (TiredPitcher(false)) {
    if (game::OneIn(4)) d = game::BallDepth::Long;
    if (is(game::BallDepth::Short) && game::OneIn(4) && RestMark() <= -store::RandomInt(2)) d = game::BallDepth::Long;
  }
  if (game::OneIn(2) && total.AB >= store::RandomInt(20) + 20) {
    // The factor 600 brings f to the scale of the draw. An f of 0.0153 gives 9.18, above any draw
    // here, so the ball becomes Long; the test two lines down cannot turn it back.
    if (600 * f > 4 * Rnd()) d = game::BallDepth::Long;
    if (h > 25 * Rnd()) d = game::BallDepth::Long;
    if (is(game::BallDepth::Long) && 1.5 * Rnd() > 600 * f) d = game::BallDepth::Short;
  }
  if (b.Season < 1930 + store::RandomInt(24)) {
    if (game::OneIn(5) && (h > 50 * Rnd() || game::OneIn(10))) d = game::BallDepth::Long;
    // LongPlus is reached only from Long, both here and in the block below.
    if (is(game::BallDepth::Long) && h > 10 * Rnd() && game::OneIn(4)) d = game::BallDepth::LongPlus;
  }
  if (game::OneIn(3) && b.Season > 1953 && is(game::BallDepth::Long) && total.AB >= 100 + store::RandomInt(100)) {
    if (2 * Rnd() > f && h < store::RandomInt(10) && game::OneIn(3)) d = game::BallDepth::Medium;
    if (h > store::RandomInt(50) + 10 && game::OneIn(4)) d = game::BallDepth::LongPlus;
    if (TiredPitcher(true) && game::OneIn(4) && h > store::RandomInt(50) + 10) d = game::BallDepth::LongPlus;
    if (f == 0 && h == 0 && store::RandomInt(10) <= 8) d = game::BallDepth::Medium;
  }
  // LongPlus needs some home-run chance and a lucky draw against f. From f = 1 / 300 on, the draw
  // no longer takes it away.
  if (is(game::BallDepth::LongPlus) && (h == 0 || 2 * Rnd() >= 600 * f)) d = game::BallDepth::Long;
  if (game::OneIn(4) && (is(game::BallDepth::Medium) || (is(game::BallDepth::Short) && game::OneIn(3))) && f > 1 + 5 * Rnd()) {
    d = game::BallDepth::Long;
  }
  if (is(game::BallDepth::Long) && 2 * Rnd() > f && total.AB >= 100 + store::RandomInt(100) && (h == 0 || 2 * Rnd() > 600 * f)) {
    if (game::OneIn(2) || (store::RandomInt(10) <= 9 && total.SF <= store::RandomInt(2))) {
      d = game::BallDepth::Medium;
      if (game::OneIn(3)) d = game::BallDepth::Short;
    }
  }
  // With no home-run chance only the first draw matters. Otherwise an f of 1 / 300 or more skips
  // this block, since 600 * f is then at least 2.
  if (Rnd() > f && (h == 0 || 2 * Rnd() > 600 * f)) {
    if (h == 0 && f == 0 && store::RandomInt(10) <= 9) {
      d = is(game::BallDepth::Long) ? game::BallDepth::Medium : is(game::BallDepth::Medium) ? game::BallDepth::Short : d;
    }
    // The second test sees the result of the first, so a Long ball ends Long half the time, Medium
    // a quarter and Short a quarter.
    if (is(game::BallDepth::Long) && game::OneIn(2)) d = game::BallDepth::Medium;
    if (is(game::BallDepth::Medium) && game::OneIn(2)) d = game::BallDepth::Short;
  }
  if (game::IsLong(d)) {
    const double hr = total.HR / (total.AB + 1.0);
    const double doubles = total.Doubles / (total.AB + 1.0);
    // Only batters with little power are pulled back. A home-run rate of 0.006 or more, such as 3
    // in 499 at-bats, passes all three tests untouched, as do three or more sacrifice flies.
    if (hr < 0.006 * Rnd() && store::RandomInt(10) <= 9 && total.SF < store::RandomInt(3)) d = game::BallDepth::Medium;
    if (hr < 0.006 * Rnd() && doubles < 0.006 * Rnd() && store::RandomInt(10) <= 9 && total.SF < store::RandomInt(2)) {
      d = game::BallDepth::Medium;
    }
    if (hr < 0.004 * Rnd() && doubles < 0.004 * Rnd() && store::RandomInt(10) <= 9 && total.SF == 0) {
      d = game::BallDepth::Medium;
    }
  }
}

// A bunt or squeeze at the catcher is fielded by whoever charges: the
// corners when they play in.
void BuntAtTheCatcher() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const game::ResultCode r = play.Result;
  const bool bunt = r == game::ResultCode::GroundBall || r == game::ResultCode::GoodBunt || r == game::ResultCode::BadBunt;
  if (!play.Calls.BuntOn || !(game::Occupied(g.Counts.BaseSituation, 3) || play.Calls.SqueezeOn) ||
      play.FielderPosition != 2 || !bunt) {
    return;
  }
  // The ball stays in front of the plate while the fielder changes, so location and fielder differ
  // on purpose from here on.
  play.HitLocation = 2;
  const int roll = store::RandomInt(10);
  // Without a charging alignment the pitcher takes 60% of these balls and each corner 20%.
  play.FielderPosition = roll <= 2 ? 3 : roll <= 4 ? 5 : 1;
  // The alignment decides in 70% of cases. With Corners or In, each corner ends up with 41% and
  // the pitcher with 18%; with InThird the third baseman gets 76%.
  if (store::RandomInt(10) <= 7) {
    const game::InfieldAlignment infield = play.Calls.Infield;
    if (infield == game::InfieldAlignment::Corners || infield == game::InfieldAlignment::In) {
      play.FielderPosition = game::OneIn(2) ? 5 : 3;
    } else if (infield == game::InfieldAlignment::InThird) {
      play.FielderPosition = 5;
    }
  }
}

}  // namespace

void ChooseBattedBallPlacement() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  // A manual entry needs a fielder already set in the play. It leaves both depths untouched.
  if (g.Manual.ManualEntryOn && play.FielderPosition > 0) {
    ManualPlacement();
    return;
  }
  if (!ChooseFielder()) return;
  ChooseDepth();
  ChooseLocation();
  ChooseDistance();
  // A ground ball to the catcher without a bunt is always Short and in front of him, whatever the
  // draws above gave.
  if (play.Result == game::ResultCode::GroundBall && play.FielderPosition == 2 && !play.Calls.BuntOn) {
    play.HitDepth = game::BallDepth::Short;
    play.HitLocation = 2;
  }
  play.ChanceResult = play.Result;
  // Outfielders playing in turn a long ball into a Medium one; ground balls keep their distance.
  if (play.Result != game::ResultCode::GroundBall && play.Calls.Outfield == game::OutfieldAlignment::In && game::IsLong(play.HitDepthDetail)) {
    play.HitDepthDetail = game::BallDepth::Medium;
  }
  // This runs last because it looks for position 2 and then changes the fielder. If it ran
  // earlier, ChooseLocation would place the ball by the new fielder.
  BuntAtTheCatcher();
}

}  // namespace zephra::engine
