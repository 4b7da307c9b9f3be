/*
 * Works out how likely the runners on first, second and third are to advance safely after a fly
 * ball, and leaves the results in SafeChance, indexed by base. The depth of the ball gives
 * starting values, which are then scaled and shifted for location, alignment, season, running
 * style, arm and speed. Additions and factors are mixed and rounded at each step, so changing
 * their order changes the results. The values are weights rather than strict percentages: they can
 * pass 100, and nothing here caps them.
 */
#include <algorithm>

#include "engine/outs/fly_balls/fly_out_steps.h"
#include "engine/runners/tag_up_steps.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_people.h"
#include "game/state.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/basics/random.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

using store::RandomInt;

int Times(int s, double factor) { return static_cast<int>(store::RoundHalfEven(s * factor)); }
// Rounds back to a whole number, since callers add fractions such as 7.5.
int Plus(int s, double more) { return static_cast<int>(store::RoundHalfEven(s + more)); }

// Third, second and first, as the table of depths lists them.
struct TagUpChances {
  // Brace initializers must keep this order, which is the reverse of the base index in SafeChance.
  int Third, Second, First;
};

bool Long(game::BallDepth depth) { return depth == game::BallDepth::Long || IsVeryDeep(depth); }

// A depth without a case leaves the values as they came in, which is whatever SafeChance held
// before.
void StartFromDepth(TagUpChances& s) {
  const game::CurrentPlay& play = game::Game().Play;
  switch (play.HitDepthDetail) {
    case game::BallDepth::Short:
      s = {50, 10, 0};
      break;
    case game::BallDepth::Medium:
      s = {75, 43, 0};
      break;
    case game::BallDepth::Long:
      s = {95, 68, 15};
      break;
    case game::BallDepth::LongPlus:
    case game::BallDepth::LongPlusPlus: {
      s.Third = 110 + RandomInt(20);
      s.Second = 85 + RandomInt(20);
      s.First = 20 + RandomInt(10);
      // A ball told as a deep one raises all three: a Third of 120 becomes 156 + 50 = 206.
      if (play.FlyDescribedFlag == 1 || play.WallPhraseFlag == 1 || play.TrackPhraseFlag == 1) {
        s.First = Times(s.First, 1.1) + 20;
        s.Second = Times(s.Second, 1.2) + 35;
        s.Third = Times(s.Third, 1.3) + 50;
      }
      break;
    }
    default:
      break;
  }
}

// Adjusts Second and First only. At location 90 a Second of 68 becomes 78 and First gains 6.
void ByLocation(TagUpChances& s) {
  switch (game::Game().Play.HitLocation) {
    case 7:
      s.Second = Times(s.Second, 0.95);
      s.First += 3;
      break;
    case 70:
      s.Second = Times(s.Second, 0.95);
      s.First += 6;
      break;
    case 8:
      s.First -= 6;
      break;
    case 9:
      s.Second = Times(s.Second, 1.1);
      s.First += 3;
      break;
    case 78:
      s.First -= 3;
      break;
    case 89:
      s.Second = Times(s.Second, 1.05);
      s.First -= 3;
      break;
    case 90:
      s.Second = Times(s.Second, 1.15);
      s.First += 6;
      break;
    default:
      break;
  }
}

int BattingTeamSeason() {
  const int team = store::Sides().SideTeam[game::Game().Counts.BattingSide];
  // An invalid team yields 0, which the caller's season test treats as an early season.
  return store::IsTeamNumber(team) ? store::Teams(team).Season : 0;
}

bool Conservative(int base) {
  const game::GameCounts& c = game::Game().Counts;
  // The base must be checked first, so that an empty one is never looked up as a player.
  return c.RunnerOnBase[base] != 0 &&
         store::Sides().SidePlayers2(c.BattingSide, c.RunnerOnBase[base]).ConservativeBaseRunning != 0;
}

int Arm() {
  const store::PlayerRecord* fielder = game::FielderAt(game::Game().Play.FielderPosition);
  return fielder != nullptr ? fielder->OutfieldArm : 0;
}

// The thrower's arm and the runner's speed for the runner on `base`.
int ArmAndSpeed(int base, int s) {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (g.Play.FielderPosition > 6) {
    const int a = Arm();
    // Arm 6.5 is neutral. Arm 4 adds 7.5, so 68 becomes 76 after rounding.
    s = Plus(s, 3 * (6.5 - a));
    if (a <= RandomInt(4)) s = Times(s, 1.3) + 25;
    // Uses a fresh draw and can stack on the line above: 60 becomes 103, then 159.
    if (a <= RandomInt(4) && s >= 30 + RandomInt(20)) s = Times(s, 1.3) + 25;
  }
  if (c.RunnerOnBase[base] != 0) {
    const int r = game::RunnerSpeed(base);
    // Speed 5.5 is neutral: 8 adds 5 and 3 takes 5 away.
    s = Plus(s, 2 * (r - 5.5));
    if (base == 3) {
      if (r >= 4 + RandomInt(4)) s = Times(s, 1.2) + 20;
      if (r >= 4 + RandomInt(4) && c.Outs == 2) s = Times(s, 1.2) + 20;
    }
  }
  // A runner going on the pitch must get back to tag.
  if (c.Outs <= 1 && (g.Play.Calls.HitAndRunOn || g.Play.Calls.RunAndHitOn)) {
    // Leaves a fifth, so 90 drops to 18. A result still above 20 is cut by a further random
    // factor.
    s = Times(s, 0.2);
    if (s > 20) s = Times(s, store::NextRandom());
  }
  return s;
}

// A pitcher at bat who seldom lifts a fly deep enough.
bool WeakPitcherBats() {
  const game::GameCounts& c = game::Game().Counts;
  const int side = c.BattingSide;
  const int spot = side >= 1 && side <= 2 ? c.BattingSpot[side] : 0;
  // Rejects a bad side or spot before the order is looked up; position 1 is the pitcher.
  if (spot < 1 || spot > 9 || c.BattingOrderPosition(side, spot) != 1) return false;
  const store::PlayerRecord& batter = game::Batter();
  const int flies = batter.Batting(1, 1).SF + batter.Batting(1, 2).SF;
  const int homers = batter.Batting(1, 1).HR + batter.Batting(1, 2).HR;
  return flies <= RandomInt(2) && homers == 0;
}

// The least chance for the runner on third at this depth. Zero means no floor, as the caller has
// already raised the values to at least 1.
int Floor(game::BallDepth depth) {
  switch (depth) {
    case game::BallDepth::Medium:
      return 40 + RandomInt(20);
    case game::BallDepth::Long:
      return 60 + RandomInt(20);
    case game::BallDepth::LongPlus:
    case game::BallDepth::LongPlusPlus:
      return 90 + RandomInt(20);
    default:
      return 0;
  }
}

bool ShortLeftWallPark() {
  const game::GameState& g = game::Game();
  const std::string_view key = g.Rules.ShortLeftWallParkKey.View();
  // An empty key would match the start of any park name, so it switches the rule off.
  if (key.empty()) return false;
  const std::string_view name = store::Parks(store::Ballparks().CurrentPark).ParkName.Raw();
  return name.substr(0, key.size()) == key;
}

}  // namespace

void ComputeTagUpSafeChances() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const game::CurrentPlay& play = g.Play;
  store::Array1<int, 1, 3>& chance = g.Play.Advance.SafeChance;
  TagUpChances s{chance[3], chance[2], chance[1]};
  const game::BallDepth depth = play.HitDepthDetail;
  StartFromDepth(s);
  ByLocation(s);
  // Outfielders playing in cut the long ball values of 95, 68 and 15 to 57, 41 and 9.
  if (play.Calls.Outfield == game::OutfieldAlignment::In) s = {Times(s.Third, 0.6), Times(s.Second, 0.6), Times(s.First, 0.6)};
  if (game::Batter().Season == 1964) s.Third += 30;
  // The cutoff is drawn anew on each call: seasons before 1930 qualify every time, those from 1970
  // on never, and the ones between sometimes.
  if (BattingTeamSeason() < 1930 + RandomInt(40)) {
    s.First = Plus(s.First, 7.5);
    if (play.FielderPosition != 7) s.Second += 15;
    s.Third += 15;
  }
  // Undoes earlier cuts on very deep balls, but the reductions further down still apply.
  if (IsVeryDeep(depth)) {
    s.Second = std::max(s.Second, play.FielderPosition == 9 ? 110 : 95);
    s.Third = std::max(s.Third, 130);
  }
  // First is halved, and halved again if still high: 110 becomes 55, then 28.
  s.First = Times(s.First, 0.5);
  if (s.First > 30 + RandomInt(20)) s.First = Times(s.First, 0.5);
  if (play.FielderPosition == 8) s.First = Times(s.First, 0.6);
  if (game::RunnerSpeed(2) <= RandomInt(2)) s.Second = Times(s.Second, 0.6);
  if (Conservative(1)) s.First = Times(s.First, 0.4);
  if (Conservative(2)) s.Second = Times(s.Second, 0.6);
  if (Conservative(3)) s.Third = Times(s.Third, 0.8);
  // The runner on first never gets the arm and speed step. On a medium ball it is reached on one
  // draw, and then only for third.
  if (Long(depth) || (depth == game::BallDepth::Medium && RandomInt(5) == 1)) {
    if (Long(depth) && s.Second > 0) s.Second = ArmAndSpeed(2, s.Second);
    if (s.Third > 0) s.Third = ArmAndSpeed(3, s.Third);
  }
  if (WeakPitcherBats()) s.Third = Times(s.Third, 0.7);
  if (play.WallCatchChance == 1) s = {s.Third + 50, s.Second + 50, s.First + 50};
  // Lifts a low Third: 50 becomes 65.
  if (s.Third <= 60 + RandomInt(30)) s.Third = Times(s.Third, 1.2) + 5;
  for (int* value : {&s.Third, &s.Second, &s.First}) {
    *value += RandomInt(5) - RandomInt(5);
    if (*value < 1) *value = 1;
  }
  const int floor = Floor(depth);
  // The draws are taken after the comparison, so the result can land slightly under the floor.
  if (s.Third < floor) s.Third = floor + RandomInt(10) - RandomInt(10);
  // Turns the order round to match the base index; the steps below work on the stored values.
  chance = {s.First, s.Second, s.Third};
  // A runner who reached his base on the play starts late.
  for (int base = 1; base <= 3; ++base) {
    if (c.RunnerOnBase[base] == 0 || c.RunnerOnBase[base] == g.Scoring.RunnerPlayerSlots[base]) continue;
    // Leaves roughly 60 to 80 percent, and a slow runner may then be halved as well.
    chance[base] = Times(chance[base], 0.6 + 0.2 * store::NextRandom());
    if (game::RunnerSpeed(base) <= 4 + RandomInt(3)) chance[base] = Times(chance[base], 0.5);
  }
  // Comes after the minimum of 1 and the floor, so it can go below both: a stored 1 for first or
  // second rounds to 0.
  if (play.FielderPosition == 7 && ShortLeftWallPark()) {
    chance[1] = Times(chance[1], 0.5);
    chance[2] = Times(chance[2], 0.5);
    chance[3] = Times(chance[3], 0.9);
  }
}

}  // namespace zephra::engine
