/*
 * Answers the four tag-up questions for a computer manager: send the lead runner, throw on him,
 * send the trailing runner, cut the throw off. The functions weigh the stored safe chances against
 * score, inning and outs, most thresholds being blurred by random draws. Rules run from top to
 * bottom and a later one overrides an earlier one, so their order is their priority. They write
 * nothing to the game state themselves and only return a verdict, but they need DecisionBase, and
 * the trailing rules also TrailingBase, to be set beforehand.
 */
#include <cstdlib>

#include "engine/runners/single_steps.h"
#include "engine/runners/tag_up_steps.h"
#include "game/helpers/play_people.h"
#include "game/state.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

using store::RandomInt;

int Lead() { return game::Game().Play.DecisionBase; }
int LeadChance() { return game::Game().Play.Advance.SafeChance[Lead()]; }
int TrailChance() { return game::Game().Play.Advance.SafeChance[game::Game().Play.Advance.TrailingBase]; }

// The batting side trailing by at least `runs`.
bool Trails(int runs) { return FieldingLead() >= runs; }

// The hold by score and inning: the later, the smaller a deficit holds him.
bool HeldByScore(int s) {
  const game::GameCounts& c = game::Game().Counts;
  const int g = c.ScheduledInnings;
  const int batting = c.TeamRuns[c.BattingSide];
  const int fielding = c.TeamRuns[c.FieldingSide];
  if (c.Inning <= g - 4) return s <= 70 + RandomInt(6) && batting + 3 + RandomInt(4) <= fielding;
  if (c.Inning == g - 3) return s <= 72 + RandomInt(6) && batting + 2 + RandomInt(3) <= fielding;
  if (c.Inning == g - 2) return s <= 78 + RandomInt(6) && batting + 1 + RandomInt(3) <= fielding;
  if (c.Inning == g - 1) return s <= 80 + RandomInt(6) && batting + 1 + RandomInt(2) <= fielding;
  return s <= 82 + RandomInt(6) && batting + RandomInt(2) <= fielding;
}

}  // namespace

bool ComputerSendsTaggingRunner() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const game::CurrentPlay& play = g.Play;
  const int s = LeadChance();
  const int l = Lead();
  const int t = TryForExtraBaseTendency();
  const int k = c.ScheduledInnings;
  bool go = false;
  // Tendency 3 is neutral. With one out, tendency 5 and a draw of 2, the mark is 62 + 2 - 6 = 58.
  if (s >= (c.Outs == 1 ? 62 : 64) + RandomInt(5) - (3 * t - 9)) go = true;
  if (l == 2) {
    if (s > 56 + RandomInt(4) - (2 * t - 6)) go = true;
    // A catch in right field means a longer throw to third, so a smaller chance will do.
    if (play.FielderPosition == 9 && s > 50 + RandomInt(5) - (3 * t - 9)) go = true;
    if (c.Outs == 2 && s < 67 + RandomInt(7)) go = false;
  }
  if (c.Inning >= k - 1 && s < 54 + RandomInt(3) && Trails(3)) go = false;
  if (t == 0) go = false;
  if (HeldByScore(s)) go = false;
  if (c.Inning > 7 && s <= 90 + RandomInt(9) && Trails(2)) go = false;
  if (c.Outs == 2 && l == 2 && s <= 70 + RandomInt(10)) go = false;
  const int spot = c.BattingSpot[c.BattingSide];
  // A runner on third waits for the hitters when the batting spot stands at 2 to 4 and at least
  // one is out, unless his chance is very good.
  if (c.Inning < k && c.Outs > 0 && l == 3 && spot >= 2 && spot <= 4 && s <= 85 + RandomInt(14)) go = false;
  // With two out a fast runner on third gambles before the ninth: at tendency 3 a chance of 35 is
  // enough.
  if (l == 3 && c.Outs == 2 && c.Inning < 9 && s >= 44 - 3 * t && game::RunnerSpeed(3) >= 3 + RandomInt(4)) go = true;
  if (s < 100) {
    if (c.Inning >= k - 2 && Trails(3)) go = false;
    if (Trails(6)) go = false;
  }
  // Very deep balls and hard catches turn a hold back into a send, which is why they follow the
  // score rules. The deficit test after them can still cancel it when the chance is not high.
  if (play.HitDepthDetail == game::BallDepth::LongPlus && s > 50 + RandomInt(10)) go = true;
  if (play.HitDepthDetail == game::BallDepth::LongPlusPlus && s > 30 + RandomInt(10)) go = true;
  if (play.WallCatchChance == 1 && s > 30 + RandomInt(10)) go = true;
  if (play.TrackPhraseFlag == 1 && s > 50 + RandomInt(15)) go = true;
  if (s < 80 + RandomInt(15)) {
    if (Trails(4)) go = false;
    if (c.Inning >= k - 1 && Trails(3)) go = false;
  }
  // Repeated because the rules since the first test may have set `go` again; tendency 0 never
  // sends.
  if (t == 0) go = false;
  // The strictest test comes last for runners on first and second. A man on second with one out
  // and a chance of 70 passes the earlier marks but is held here, since 70 is under 75 plus the
  // draw.
  if (l <= 2) {
    if (c.Outs == 2 && s < 95 + RandomInt(5)) go = false;
    if (c.Outs < 2 && s < 75 + RandomInt(15)) go = false;
  }
  return go;
}

bool ComputerThrowsOnTaggingRunner() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int s = LeadChance();
  const int l = Lead();
  const int d = ThrowForRunnersTendency();
  const int k = c.ScheduledInnings;
  bool throws = false;
  // Tendency 3 is neutral and each step moves the mark by 7, so tendency 4 throws on a chance of
  // 90 because the mark is at least 91.
  if (s < 84 + RandomInt(5) + (7 * d - 21)) throws = true;
  if (d == 0) throws = false;
  // With nobody behind the lead runner, a throw gives no one else a base.
  if (l == 3 && c.RunnerOnBase[1] == 0 && c.RunnerOnBase[2] == 0) throws = true;
  if (l == 2 && c.RunnerOnBase[1] == 0) throws = true;
  if (l == 3 && c.RunnerOnBase[1] != 0 && c.Inning <= k - 2 && s > 70 + RandomInt(10)) throws = false;
  if (c.BattingSide == 2 && c.Inning >= k - 2 && s < 90 && FieldingLead() == 0) throws = true;
  if (d == 0) throws = false;
  // Stands after the tendency 0 test on purpose of order: late in a tied or one-run game even a
  // manager who never throws will do so.
  if (c.Inning >= k && s < 95 && (FieldingLead() == 1 || FieldingLead() == 0)) throws = true;
  return throws;
}

bool ComputerSendsTrailingTagger() {
  const game::GameCounts& c = game::Game().Counts;
  const int s = TrailChance();
  const int t = TryForExtraBaseTendency();
  // Each tendency step above 3 lowers the marks by 5. At tendency 4 a chance of 60 earns a send at
  // first, but in a close game from the middle innings on it falls below 75 plus a draw and he
  // stays.
  const int m = 5 * t - 15;
  bool go = false;
  if (s > 45 + RandomInt(10) - m) go = true;
  if (c.Outs < 2 && s > 50 + RandomInt(10) - m) go = true;
  if (Trails(3) && s < 75 + RandomInt(10)) go = false;
  if (t == 0) go = false;
  if (std::abs(FieldingLead()) < 4 && c.Inning >= 4 + RandomInt(2) && s < 75 + RandomInt(20)) go = false;
  if (FieldingLead() > 1 + RandomInt(2) && c.Inning >= 4 + RandomInt(2) && s < 80 + RandomInt(20)) go = false;
  return go;
}

bool ComputerCutsTagUpThrow() {
  const game::GameCounts& c = game::Game().Counts;
  const int s = LeadChance();
  bool cut = false;
  // Cutting pays when the trailing runner is clearly the easier out. With chances of 40 and 75 and
  // a draw of 5, 65 < 75 says cut; the tests below then keep the throw on a lead runner who can
  // still be caught, or when the game is late and close.
  if (TrailChance() + 20 + RandomInt(10) < s) cut = true;
  if (s < 70 + RandomInt(10)) cut = false;
  if (FieldingLead() < 0 && c.Inning > c.ScheduledInnings - 3 && s < 75 + RandomInt(10)) cut = false;
  if (c.Inning > 7 && (FieldingLead() == 1 || FieldingLead() == 0)) cut = false;
  return cut;
}

}  // namespace zephra::engine
