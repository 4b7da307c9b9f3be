/*
 * Decides how a plate appearance ends by holding one draw of 1..1000 against the cumulative
 * thresholds in `Outcome.Chances`, which therefore have to rise in the order they are tested. A
 * number above the last threshold goes to `SplitBallInPlay`, which uses `GroundBallShare`, the
 * fielders' putout pace and the pitcher's condition. The result is left in `Play.Result`, where
 * `ApplyWalkOffConversions` later shortens it if needed. Many conditions draw as they are tested,
 * so reordering them changes the sequence of draws.
 */
#include "engine/outcome/plate_appearance_draw.h"

#include <algorithm>

#include "game/helpers/matchup_players.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

// Late means from the ninth on, whatever `ScheduledInnings` holds.
bool HomeBatsLate() {
  const game::GameCounts& c = game::Game().Counts;
  return c.BattingSide == 2 && c.Inning >= 9;
}

bool Tied() {
  const game::GameCounts& c = game::Game().Counts;
  return c.TeamRuns[1] == c.TeamRuns[2];
}

bool RunnerOn(int base) { return game::Occupied(game::Game().Counts.BaseSituation, base); }

// A home run of the dead-ball era by a fast man with little power became
// an inside-the-park triple.
bool DeadBallTriple(const store::PlayerRecord& b) {
  const int run = b.BaseRun;
  const int homeRuns = b.SeasonBatting.HR;
  // Speed has to pass two separate draws of 5..10: a rating of 7 passes each half the time, both a
  // quarter of the time. More than five home runs always fail.
  return store::RandomInt(3) == 1 && b.Season <= store::RandomInt(10) + 1905 && run >= store::RandomInt(6) + 4 &&
         homeRuns <= store::RandomInt(5) && run >= store::RandomInt(6) + 4 &&
         (store::RandomInt(10) == 1 || (homeRuns < 6 && run >= store::RandomInt(4) + 5));
}

// The replay putouts per game of the fielder at a position against his
// real ones, when both samples are large enough.
bool PutoutPace(int position, double& q) {
  const game::GameCounts& c = game::Game().Counts;
  const store::PlayerRecord* f = game::PlayerAt(c.FieldingSide, c.Fielders(c.FieldingSide, position));
  if (f == nullptr) return false;
  const store::FieldingStatLine& real = f->Fielding(position, 1);
  const store::FieldingStatLine& replay = f->Fielding(position, 2);
  // On false `q` is left untouched, so callers test the result first. Example: 300 real putouts in
  // 150 games are 2.0, 50 replay putouts in 19 games are 50/20 = 2.5, and `q` is 1.25.
  if (real.G <= 20 || replay.G <= 2 || real.PO <= 3 || replay.PO <= store::RandomInt(5) + 5) return false;
  q = (replay.PO / (replay.G + 1.0)) / (static_cast<double>(real.PO) / real.G);
  return true;
}

bool PastLimit() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  return store::FatigueTables().PitchLimitToday(c.FieldingSide, c.CurrentPitcher) <
         g.PitchesThrown(c.FieldingSide, c.CurrentPitcher);
}

int RestMark() {
  const game::GameCounts& c = game::Game().Counts;
  return game::Game().Players.PitcherRestMarks(c.FieldingSide, c.CurrentPitcher);
}

// A ball in play that is no clean hit.
game::ResultCode SplitBallInPlay(int r) {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const store::PlayerRecord& b = game::Batter();
  const bool dive = store::League().LeagueRules.DiveAndRiskyPlayOptions == 1;
  // The caller passes only numbers above `StrikeoutChance`, so without the dive option this is
  // never true. With it, speed 8 adds 2.24: over a threshold of 300, the numbers 301 and 302
  // qualify.
  if (r <= g.Outcome.Chances.StrikeoutChance + 0.28 * b.BaseRun * (dive ? 1 : 0)) {
    return c.Inning >= 9 && RunnerOn(3) && !RunnerOn(2) ? game::ResultCode::GroundBall : game::ResultCode::InfieldChance;
  }
  if (dive && r >= 901 && r <= 906) {
    if (c.BattingSide == 2 && c.Inning >= c.ScheduledInnings && Tied() && c.BaseSituation != game::BaseState::Empty) {
      return store::RandomInt(2) == 1 ? game::ResultCode::LineOut : game::ResultCode::Single;
    }
    return game::ResultCode::OutfieldChance;
  }
  // A chance of 5 takes the numbers 990..1000; even a chance of 0 leaves 1000 itself.
  if (r >= 1000 - 2 * g.Play.InfieldHitChance) {
    g.Play.BangBangPlay = true;
    return game::ResultCode::BangBang;
  }
  if (store::RandomInt(100) < GroundBallShare()) return game::ResultCode::GroundBall;
  const int s = store::RandomInt(100);
  game::ResultCode result = s <= 12 ? game::ResultCode::PopOut : s <= 22 ? game::ResultCode::LineOut : game::ResultCode::FlyOut;

  double q = 0;
  // Draws an outfielder, positions 7..9. If his putouts run ahead of his real pace, some fly balls
  // go elsewhere; the branch below does the same for pop-ups and infielders 3..6. Being an `else`,
  // it cannot turn a ball just changed here back again.
  if (result == game::ResultCode::FlyOut && PutoutPace(store::RandomInt(3) + 6, q) && q > 1 + 0.1 * store::NextRandom() &&
      store::RandomInt(100) <= 15) {
    result = store::RandomInt(41) <= 12 ? game::ResultCode::PopOut : game::ResultCode::LineOut;
  } else if (result == game::ResultCode::PopOut && PutoutPace(store::RandomInt(4) + 2, q) &&
             q > 1 + 0.05 * store::NextRandom() && store::RandomInt(100) <= 15) {
    result = game::ResultCode::FlyOut;
  }

  if (PastLimit() && store::RandomInt(10) == 1) result = game::ResultCode::FlyOut;
  // A positive rest mark favours pop-ups and a negative one fly balls, so at most one of these two
  // steps can apply.
  if (result == game::ResultCode::FlyOut && RestMark() >= store::RandomInt(2) && store::RandomInt(10) == 1) {
    result = game::ResultCode::PopOut;
  }
  if (result == game::ResultCode::PopOut && RestMark() <= -store::RandomInt(2) && store::RandomInt(10) == 1) {
    result = game::ResultCode::FlyOut;
  }
  // Counted after all the changes, so only a final pop-up adds to the count.
  if (result == game::ResultCode::PopOut) ++g.Play.PopUpCount;
  return result;
}

}  // namespace

// Code 100 is neutral, and a code outside the table also gives 0; 101 adds 14 points to the
// ground-ball share.
double BatterTypeShift(int stored) {
  static constexpr double kShift[5] = {0, 14, 7, -7, -14};
  return stored >= 100 && stored <= 104 ? kShift[stored - 100] : 0;
}

double PitcherTypeShift(int stored) {
  static constexpr double kShift[9] = {0, 28, 21, 14, 7, -7, -14, -21, -28};
  return stored >= 100 && stored <= 108 ? kShift[stored - 100] : 0;
}

double LeagueGroundBallShare() {
  const double flyOutShare = game::Game().Balance.LeagueFlyOutShare;
  double share = 47;
  // A fly-out share of 0.41 gives 47; 0.5 gives about 38.5. Shares outside 0.2..0.7 are ignored
  // and leave 47.
  if (flyOutShare > 0.2 && flyOutShare < 0.7) share = 0.41 / flyOutShare * 47;
  return std::clamp(share, 30.0, 65.0);
}

// Draws anew on each call, so two calls in the same situation can differ.
double GroundBallShare() {
  const game::GameState& g = game::Game();
  const store::PlayerRecord& b = game::Batter();
  double share = LeagueGroundBallShare();
  if (g.Play.Calls.HitAndRunOn) share += 3.33 * b.HitAndRun;
  // The draw gives 1931..1970: seasons up to 1931 always lose the 5 points, later ones less and
  // less often, and those after 1970 never.
  if (b.Season <= store::RandomInt(40) + 1930) share -= 5;
  share += BatterTypeShift(b.BatterGB) + PitcherTypeShift(game::Pitcher().PitcherType);

  const double realDoublePlays = b.BattingExtra[1].GIDP;
  const double replayDoublePlays = b.BattingExtra[2].GIDP;
  if (b.Season > 1939 && realDoublePlays >= store::RandomInt(3)) {
    const double seasonAtBats = b.SeasonBatting.AB;
    const double replayAtBats = game::BothHands(b.Batting, 2).AtBats;
    const double a = realDoublePlays / (seasonAtBats + 1);
    const double pace = replayDoublePlays / (replayAtBats + 1);
    if (a > 0 && realDoublePlays >= store::RandomInt(3) && replayDoublePlays >= store::RandomInt(3) &&
        seasonAtBats > store::RandomInt(50) + 50 && replayAtBats > 0.1 * seasonAtBats + 20) {
      // Steers double plays back to the real pace. With 15 in 500 at-bats against 10 in 200
      // replayed, `q` is about 1.66 and a share of 47 falls to 39.3.
      const double q = pace / a;
      if (q > 1 + 0.3 * store::NextRandom()) {
        share = 0.9 * share - 3;
      } else if (q < 1 - 0.3 * store::NextRandom()) {
        share = 1.1 * share + 3;
      }
    }
  }
  double q = 0;
  if (PutoutPace(store::RandomInt(3) + 6, q)) {
    // Outfielders ahead of their putout pace bring more grounders, those behind it fewer.
    if (q > 1 + 0.05 * store::NextRandom()) {
      share += 3;
    } else if (q < 1 - 0.05 * store::NextRandom()) {
      share -= 3;
    }
  }
  if (PastLimit()) share -= 10;
  share += 5 * RestMark();
  if (store::League().LeagueRules.DiveAndRiskyPlayOptions == 1) share *= 1.07;
  return std::clamp(share, 15.0, 85.0);
}

void DrawPlateAppearance() {
  game::GameState& g = game::Game();
  const game::ChanceTable& t = g.Outcome.Chances;
  game::ResultCode& result = g.Play.Result;
  result = game::ResultCode::GroundBall;
  g.Play.ConvertedHomeRun = 0;
  const bool pitchByPitch = g.PitchByPitchMode == 1;
  for (;;) {
    const int r = store::RandomInt(1000);
    if (r <= t.HomeRunChance) {
      const store::PlayerRecord& b = game::Batter();
      g.Outcome.BatterEraSeason = b.Season;
      result = game::ResultCode::HomeRun;
      if (DeadBallTriple(b)) {
        result = game::ResultCode::Triple;
        g.Play.ConvertedHomeRun = 1;
      }
    } else if (r <= t.TripleChance) {
      result = game::ResultCode::Triple;
      if (HomeBatsLate() && Tied() && RunnerOn(2)) result = RunnerOn(3) ? game::ResultCode::Single : game::ResultCode::Double;
    } else if (r <= t.DoubleChance) {
      result = HomeBatsLate() && Tied() && RunnerOn(3) ? game::ResultCode::Single : game::ResultCode::Double;
    } else if (r <= t.HitChance) {
      result = game::ResultCode::Single;
    } else if (r <= t.WalkChance) {
      // In pitch-by-pitch mode walks and strikeouts come from the count, so these numbers are
      // drawn again, as are 18 in 100 hit batsmen.
      if (pitchByPitch) continue;
      result = game::ResultCode::Walk;
    } else if (r <= t.HitByPitchChance) {
      if (pitchByPitch && store::RandomInt(100) <= 18) continue;
      result = game::ResultCode::HitByPitch;
    } else if (r <= t.StrikeoutChance) {
      if (pitchByPitch) continue;
      result = game::ResultCode::Strikeout;
    } else {
      result = SplitBallInPlay(r);
    }
    return;
  }
}

void ApplyWalkOffConversions() {
  const game::GameCounts& c = game::Game().Counts;
  game::ResultCode& result = game::Game().Play.Result;
  if (!HomeBatsLate()) return;
  // The batter is not counted among the runners: trailing 4 to 5 with two on, 5 < 4 + 2 holds. A
  // triple first becomes a double, which the next line can shorten to a single.
  if (c.TeamRuns[1] < c.TeamRuns[2] + game::RunnerCount(c.BaseSituation)) {
    if (result == game::ResultCode::Triple) result = game::ResultCode::Double;
    if (result == game::ResultCode::Double && RunnerOn(3)) result = game::ResultCode::Single;
  }
  if (Tied() && RunnerOn(3) && (result == game::ResultCode::Triple || result == game::ResultCode::Double)) {
    result = game::ResultCode::Single;
  }
}

}  // namespace zephra::engine
