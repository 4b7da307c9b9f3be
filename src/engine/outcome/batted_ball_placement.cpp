#include "engine/outcome/batted_ball_placement.h"

#include "engine/frame/play_people.h"
#include "engine/outcome/fielder_choice.h"
#include "engine/outcome/matchup_players.h"
#include "store/formulas/side_fatigue_tables.h"
#include "store/formulas/side_fielding_tables.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

double Rnd() { return store::NextRandom(); }
bool IsPopUp(ResultCode r) { return r == ResultCode::PopOut || r == ResultCode::PopOutError; }

// The neighbouring hole or line of each fielder's position: (position, which).
constexpr int kSideCodes[10][2] = {{0, 0}, {1, 1}, {2, 2}, {43, 30}, {64, 43}, {50, 56}, {56, 64}, {70, 78}, {78, 89}, {89, 90}};

void ManualPlacement() {
  CurrentPlay& play = Game().Play;
  const ManualEntryState& m = Game().Manual;
  play.FielderPosition = m.ManualEntryFielder;
  play.HitLocation = m.ManualEntryLocation;
  if (m.ManualEntryLocation != 0) return;
  play.HitLocation = m.ManualEntryFielder;
  if (m.ManualEntryFielder >= 3 && m.ManualEntryFielder <= 9 && OneIn(2)) {
    play.HitLocation = kSideCodes[m.ManualEntryFielder][store::RandomInt(2) - 1];
  }
}

// A line drive goes to the outfield half the time, more often when the
// infielders catch more in the replay than in reality, less when the outfielders do.
void LineDriveFielder() {
  const GameCounts& c = Game().Counts;
  double t = 500;
  for (int pos = 1; pos <= 9; ++pos) {
    const store::PlayerRecord* f = PlayerAt(c.FieldingSide, c.Fielders(c.FieldingSide, pos));
    if (f == nullptr) continue;
    const store::FieldingStatLine& real = f->Fielding(pos, 1);
    const store::FieldingStatLine& replay = f->Fielding(pos, 2);
    if (real.G < 4 || real.PO < 4 || replay.G < 4 || replay.PO < 4) continue;
    const double e = (static_cast<double>(replay.PO) / replay.G) / (static_cast<double>(real.PO) / real.G);
    const bool outfield = pos >= 7;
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
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  if (g.Outcome.BatterHand != 1 || !play.Calls.BuntOn || play.BuntKind != BuntKind::ForHit || g.Manual.ManualEntryOn) {
    return false;
  }
  play.DragBuntOn = 0;
  const int threshold = play.Result == ResultCode::GoodBunt ? 30 : 10;
  if (store::RandomInt(100) > threshold) return false;
  play.DragBuntOn = 1;
  play.FielderPosition = 4;
  play.HitLocation = OneIn(4) ? 30 : 43;
  return true;
}

// False when the drag bunt ended the placement.
bool ChooseFielder() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  switch (play.Result) {
    case ResultCode::PopOut:
    case ResultCode::PopOutError:
      ChooseInfielder();
      return true;
    case ResultCode::FlyOut:
    case ResultCode::FlyOutError:
      ChooseOutfielder();
      return true;
    case ResultCode::LineOut:
      LineDriveFielder();
      return true;
    case ResultCode::GroundBall:
    case ResultCode::GoodBunt:
    case ResultCode::BadBunt:
    case ResultCode::BangBang:
    case ResultCode::HitRunner:
    case ResultCode::RundownGroundBall:
      break;
    default:
      return true;
  }
  ChooseInfielder();
  if (play.Result == ResultCode::BadBunt && play.FielderPosition == 5 && g.Counts.BaseSituation == BaseState::Second &&
      OneIn(2)) {
    play.FielderPosition = store::RandomInt(2);
  }
  if (play.Result == ResultCode::GroundBall && play.FielderPosition == 1 && Occupied(g.Counts.BaseSituation, 3) &&
      OneIn(3)) {
    play.FielderPosition = play.HitLocation = store::RandomInt(4) + 2;
  }
  return !DragBunt();
}

int RestMark() {
  const GameCounts& c = Game().Counts;
  return Game().Players.PitcherRestMarks(c.FieldingSide, c.CurrentPitcher);
}

// A tired pitcher: past his limit (`atLimit`: at it already), or on short rest.
bool TiredPitcher(bool atLimit) {
  const GameState& g = Game();
  const GameCounts& c = g.Counts;
  const int thrown = g.PitchesThrown(c.FieldingSide, c.CurrentPitcher);
  const int limit = store::FatigueTables().PitchLimitToday(c.FieldingSide, c.CurrentPitcher);
  return (atLimit ? thrown >= limit : thrown > limit) || RestMark() <= -store::RandomInt(2);
}

void ChooseDepth() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  const ChanceTable& t = g.Outcome.Chances;
  const store::PlayerRecord& b = Batter();
  BallDepth& depth = play.HitDepth;
  const int roll = store::RandomInt(100);
  depth = roll <= 10 ? BallDepth::Short : roll <= 20 ? BallDepth::Long : BallDepth::Medium;
  const int hand = g.Outcome.BatterHand;
  if (((hand == 1 && play.FielderPosition == 3) || (hand == 2 && play.FielderPosition == 5)) && OneIn(5)) {
    depth = BallDepth::Long;
  }
  if (TiredPitcher(false)) {
    if (OneIn(3)) depth = BallDepth::Long;
    if (depth == BallDepth::Short && OneIn(2) && RestMark() <= -store::RandomInt(2)) depth = BallDepth::Long;
  }
  if (depth == BallDepth::Long && t.HomeRunChance == 0 && OneIn(4)) depth = BallDepth::Medium;
  if (depth == BallDepth::Long && t.HitChance < store::RandomInt(250) && OneIn(4)) depth = BallDepth::Medium;
  if (depth == BallDepth::Short && t.HomeRunChance > store::RandomInt(50) + 20 && OneIn(4)) depth = BallDepth::Long;
  const double eraDoublePlays = EraRow(1, b.Season).DoublePlayRate;
  if (OneIn(3) && b.Season > 1939 && b.SeasonBatting.AB >= store::RandomInt(100) + 50 && !play.Calls.BuntOn &&
      eraDoublePlays > 0) {
    const double r = (b.BattingExtra[1].GIDP / (b.SeasonBatting.AB + 1.0) * 1000) / eraDoublePlays;
    if (r > 1 - 0.25 * Rnd()) depth = BallDepth::Long;
    if (r < 1 - 0.25 * Rnd()) depth = BallDepth::Short;
  }
  if (play.Result == ResultCode::GroundBallError && depth == BallDepth::Short && store::RandomInt(10) <= 8) {
    depth = BallDepth::Long;
  }
  if (b.Season < 1921 && OneIn(4)) depth = BallDepth::Long;
  if (play.Calls.BuntOn) depth = BallDepth::Short;
}

int FieldingValueOf(int position) {
  const GameCounts& c = Game().Counts;
  if (position < 1 || position > 9) return 0;
  const int slot = c.Fielders(c.FieldingSide, position);
  if (!store::PerSlot<int>::Contains(c.FieldingSide, slot)) return 0;
  return store::FieldingTables().FieldingValues(c.FieldingSide, slot)[position];
}

void ChooseLocation() {
  CurrentPlay& play = Game().Play;
  const ResultCode result = play.Result;
  const int fielder = play.FielderPosition;
  play.HitLocation = fielder;
  const int v = FieldingValueOf(fielder);
  bool toSide = false;
  if (OneIn(10)) toSide = true;
  if (v >= store::RandomInt(10) && store::RandomInt(100) <= 30) toSide = true;
  if (store::RandomInt(100) <= 30) toSide = true;
  if (result == ResultCode::GroundBall && store::RandomInt(100) <= 35) toSide = true;
  if (result == ResultCode::GroundBall && fielder == 3 && store::RandomInt(10) <= 5) toSide = false;
  if (IsPopUp(result) && OneIn(2)) toSide = true;
  if (fielder >= 7 && fielder <= 9 && OneIn(5)) toSide = true;

  if (toSide && fielder >= 1 && fielder <= 9) {
    if (fielder >= 3) play.HitLocation = kSideCodes[fielder][OneIn(2) ? 0 : 1];
    if (fielder == 2 && IsPopUp(result) && OneIn(2)) play.HitLocation = 20;
    if (fielder == 3 && IsPopUp(result) && OneIn(2)) play.HitLocation = 30;
    if (fielder == 4 && result == ResultCode::PopOut && OneIn(4)) play.HitLocation = 30;
    if (fielder == 5 && IsPopUp(result) && OneIn(2)) play.HitLocation = 50;
    if (fielder == 6 && result == ResultCode::PopOut && OneIn(5)) play.HitLocation = 50;
  }

  if (OneIn(3) && v < store::RandomInt(5)) play.HitLocation = fielder;
  const bool hard = result == ResultCode::LineOut || (result == ResultCode::GroundBall && play.HitDepth == BallDepth::Long);
  if (OneIn(3) && hard && v < store::RandomInt(5)) play.HitLocation = fielder;
  if (OneIn(3) && v < store::RandomInt(3)) play.HitLocation = fielder;
}

// How often the batter's fly balls carry deep: his sacrifice flies per at-bat, or his power before 1954.
double DeepFlyFactor() {
  const GameState& g = Game();
  const store::PlayerRecord& b = Batter();
  const store::BattingStatLine& total = b.SeasonBatting;
  double f = (total.SF + 0.1) / (total.AB + 1.0) * 1.5;
  if (b.Season < 1960 + store::RandomInt(30)) f *= 1.5;
  const LineCounts real = BothHands(b.Batting, 1);
  const LineCounts replay = BothHands(b.Batting, 2);
  if (replay.AtBats > 20 && replay.AtBats > 0.1 * real.AtBats) {
    const double realRate = real.SacrificeFlies / (real.AtBats + 1);
    const double replayRate = replay.SacrificeFlies / (replay.AtBats + 1);
    if (realRate > 0) {
      if (replayRate / realRate > 1 + 0.03 * Rnd()) {
        f *= 0.5;
      } else if (replayRate / realRate < 1 - 0.03 * Rnd()) {
        f *= 1.5;
      }
    }
  }
  f *= g.Balance.SacFlyFactor;
  if (b.Season <= 1953) f = (0.5 * total.HR + 0.5 * total.Doubles + 0.1 * total.H) / (total.AB + 1.0) + 0.01;
  return f;
}

void ChooseDistance() {
  GameState& g = Game();
  BallDepth& d = g.Play.HitDepthDetail;
  const store::PlayerRecord& b = Batter();
  const store::BattingStatLine& total = b.SeasonBatting;
  const double h = g.Outcome.Chances.HomeRunChance;
  const double f = DeepFlyFactor();
  const auto is = [&](BallDepth depth) { return d == depth; };

  const int roll = store::RandomInt(100);
  d = roll <= 30 ? BallDepth::Short : roll <= 60 ? BallDepth::Long : BallDepth::Medium;
  if (TiredPitcher(false)) {
    if (OneIn(4)) d = BallDepth::Long;
    if (is(BallDepth::Short) && OneIn(4) && RestMark() <= -store::RandomInt(2)) d = BallDepth::Long;
  }
  if (OneIn(2) && total.AB >= store::RandomInt(20) + 20) {
    if (600 * f > 4 * Rnd()) d = BallDepth::Long;
    if (h > 25 * Rnd()) d = BallDepth::Long;
    if (is(BallDepth::Long) && 1.5 * Rnd() > 600 * f) d = BallDepth::Short;
  }
  if (b.Season < 1930 + store::RandomInt(24)) {
    if (OneIn(5) && (h > 50 * Rnd() || OneIn(10))) d = BallDepth::Long;
    if (is(BallDepth::Long) && h > 10 * Rnd() && OneIn(4)) d = BallDepth::LongPlus;
  }
  if (OneIn(3) && b.Season > 1953 && is(BallDepth::Long) && total.AB >= 100 + store::RandomInt(100)) {
    if (2 * Rnd() > f && h < store::RandomInt(10) && OneIn(3)) d = BallDepth::Medium;
    if (h > store::RandomInt(50) + 10 && OneIn(4)) d = BallDepth::LongPlus;
    if (TiredPitcher(true) && OneIn(4) && h > store::RandomInt(50) + 10) d = BallDepth::LongPlus;
    if (f == 0 && h == 0 && store::RandomInt(10) <= 8) d = BallDepth::Medium;
  }
  if (is(BallDepth::LongPlus) && (h == 0 || 2 * Rnd() >= 600 * f)) d = BallDepth::Long;
  if (OneIn(4) && (is(BallDepth::Medium) || (is(BallDepth::Short) && OneIn(3))) && f > 1 + 5 * Rnd()) {
    d = BallDepth::Long;
  }
  if (is(BallDepth::Long) && 2 * Rnd() > f && total.AB >= 100 + store::RandomInt(100) && (h == 0 || 2 * Rnd() > 600 * f)) {
    if (OneIn(2) || (store::RandomInt(10) <= 9 && total.SF <= store::RandomInt(2))) {
      d = BallDepth::Medium;
      if (OneIn(3)) d = BallDepth::Short;
    }
  }
  if (Rnd() > f && (h == 0 || 2 * Rnd() > 600 * f)) {
    if (h == 0 && f == 0 && store::RandomInt(10) <= 9) {
      d = is(BallDepth::Long) ? BallDepth::Medium : is(BallDepth::Medium) ? BallDepth::Short : d;
    }
    if (is(BallDepth::Long) && OneIn(2)) d = BallDepth::Medium;
    if (is(BallDepth::Medium) && OneIn(2)) d = BallDepth::Short;
  }
  if (IsLong(d)) {
    const double hr = total.HR / (total.AB + 1.0);
    const double doubles = total.Doubles / (total.AB + 1.0);
    if (hr < 0.006 * Rnd() && store::RandomInt(10) <= 9 && total.SF < store::RandomInt(3)) d = BallDepth::Medium;
    if (hr < 0.006 * Rnd() && doubles < 0.006 * Rnd() && store::RandomInt(10) <= 9 && total.SF < store::RandomInt(2)) {
      d = BallDepth::Medium;
    }
    if (hr < 0.004 * Rnd() && doubles < 0.004 * Rnd() && store::RandomInt(10) <= 9 && total.SF == 0) {
      d = BallDepth::Medium;
    }
  }
}

// A bunt or squeeze at the catcher is fielded by whoever charges: the
// corners when they play in.
void BuntAtTheCatcher() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  const ResultCode r = play.Result;
  const bool bunt = r == ResultCode::GroundBall || r == ResultCode::GoodBunt || r == ResultCode::BadBunt;
  if (!play.Calls.BuntOn || !(Occupied(g.Counts.BaseSituation, 3) || play.Calls.SqueezeOn) ||
      play.FielderPosition != 2 || !bunt) {
    return;
  }
  play.HitLocation = 2;
  const int roll = store::RandomInt(10);
  play.FielderPosition = roll <= 2 ? 3 : roll <= 4 ? 5 : 1;
  if (store::RandomInt(10) <= 7) {
    const InfieldAlignment infield = play.Calls.Infield;
    if (infield == InfieldAlignment::Corners || infield == InfieldAlignment::In) {
      play.FielderPosition = OneIn(2) ? 5 : 3;
    } else if (infield == InfieldAlignment::InThird) {
      play.FielderPosition = 5;
    }
  }
}

}  // namespace

void ChooseBattedBallPlacement() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  if (g.Manual.ManualEntryOn && play.FielderPosition > 0) {
    ManualPlacement();
    return;
  }
  if (!ChooseFielder()) return;
  ChooseDepth();
  ChooseLocation();
  ChooseDistance();
  if (play.Result == ResultCode::GroundBall && play.FielderPosition == 2 && !play.Calls.BuntOn) {
    play.HitDepth = BallDepth::Short;
    play.HitLocation = 2;
  }
  play.ChanceResult = play.Result;
  if (play.Result != ResultCode::GroundBall && play.Calls.Outfield == OutfieldAlignment::In && IsLong(play.HitDepthDetail)) {
    play.HitDepthDetail = BallDepth::Medium;
  }
  BuntAtTheCatcher();
}

}  // namespace zephra::engine
