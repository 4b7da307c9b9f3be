/*
 * Settles whether a close call gets a replay review and then runs that review.
 * DecideReplayChallenge drops calls that the league rules or the situation close, then grants a
 * manager's, crew chief's or booth's review through flags in `Play`. OfferReplayChallenge asks for
 * the challenge, or skips the asking when there is no screen, and draws the outcome that
 * ApplyReplayOverturn or ApplyReplayUpheld carries out. It tests `ReviewPlayerSlot` but not
 * `ReviewOffered`.
 */
#include <string_view>

#include "engine/decisions/lineup_facts.h"
#include "engine/review/replay_review.h"
#include "game/decision_provider.h"
#include "game/game_view.h"
#include "game/helpers/game_flags.h"
#include "game/state.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

using store::RandomInt;

int ChallengesLeftOf(int side) { return side >= 1 && side <= 2 ? game::Game().Rules.ChallengesLeft[side] : 0; }

// Whether the call is closed to review; a closed call's code is emptied.
bool ClosedToReview(const store::LeagueRulesRecord& rules) {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::PlayValues& play = g.Play;
  const int column = game::LineScoreColumn(c.Inning);
  const bool defenceMisplayed =
      c.InningErrors(c.FieldingSide, column) > 0 || c.InningPassedBalls(c.FieldingSide, column) > 0;
  // With home-run-only reviews, another call loses its code here but is not reported closed; the
  // empty code then stops DecideReplayChallenge.
  if (rules.HrReviewsOnly == 1 && g.Play.Result != game::ResultCode::HomeRun) play.ReviewPlayCode.Clear();
  if (play.ReviewTaken) return true;
  if (play.InjuryThisStep || defenceMisplayed || g.Scoring.PlayFinished || rules.AllowReplayReviews != 1 ||
      c.Inning == 9 || (c.Inning == 10 && c.BattingSide == 2)) {
    play.ReviewPlayCode.Clear();
  }
  return false;
}

}  // namespace

void DecideReplayChallenge() {
  game::GameState& g = game::Game();
  game::PlayValues& play = g.Play;
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  play.ReviewOffered = false;
  if (ClosedToReview(rules)) return;
  const int side = play.ReviewPlayerSlot;
  if (side == 0 || play.ReviewPlayCode.Empty()) return;
  const int chance = play.ReviewOverturnChance;
  if (ChallengesLeftOf(side) >= 1) play.ReviewOffered = true;
  const int judged = RandomInt(39);
  // A computer side passes when the draw beats the chance: chance 20 loses the offer on a draw of
  // 25 and keeps it on 20.
  if (ComputerSide(side) && chance < judged) play.ReviewOffered = false;
  if (rules.CrewChiefReviews == 1) {
    const int a = RandomInt(2);
    const int b = RandomInt(69);
    // The crew chief steps in only for a side without challenges; chance 40 needs `b` of 35 or
    // less.
    if (ChallengesLeftOf(side) == 0 && a == 1 && chance >= b + 5) play.CrewChiefReview = true;
  }
  const int boothInning = rules.BoothReviewsInning;
  if (boothInning != 0 && g.Counts.Inning >= boothInning) {
    if (play.ReviewOffered) play.BoothReview = true;
    const int a = RandomInt(2);
    const int b = RandomInt(79);
    if (chance >= b + 5 && a == 1) play.BoothReview = true;
  }
  if (play.BoothReview) play.CrewChiefReview = false;
  // Either of these reviews opens the call even if the side has no challenge left or the computer
  // passed.
  if (play.BoothReview || play.CrewChiefReview) play.ReviewOffered = true;
  if (ComputerSide(side) && !play.CrewChiefReview && !play.BoothReview) play.ComputerChallenge = true;
  // While this stays set, ClosedToReview answers true at once.
  if (play.ReviewOffered) play.ReviewTaken = true;
}

namespace {

void DecideAndApply() {
  game::GameState& g = game::Game();
  // A draw equal to the chance still overturns: chance 30 reverses on 30 and stands on 31.
  g.Play.ReviewOverturned = RandomInt(100) <= g.Play.ReviewOverturnChance;
  if (g.Play.ReviewOverturned) {
    ApplyReplayOverturn();
  } else {
    ApplyReplayUpheld();
  }
}

bool BatterOnBase() {
  const game::GameCounts& c = game::Game().Counts;
  for (int base = 1; base <= 3; ++base) {
    // An empty base holds 0, so a batter of 0 must not match it.
    if (c.CurrentBatter != 0 && c.RunnerOnBase[base] == c.CurrentBatter) return true;
  }
  return false;
}

}  // namespace

void OfferReplayChallenge() {
  game::GameState& g = game::Game();
  if (g.Play.ReviewPlayerSlot == 0) return;
  g.Credits.LastCreditedBatter = 0;
  if (g.PlayWithoutScreen) {
    DecideAndApply();
    return;
  }
  if (game::Computer(1) && game::Computer(2)) return;
  game::GameView& view = game::CurrentGameView();
  view.RefreshGameScreen();
  if (BatterOnBase()) view.HideBatterOnBase();
  g.ReplayChallengeShown = true;
  g.Play.ChallengeMade = game::CurrentDecisionProvider().ChallengeCall();
  if (g.Play.ChallengeMade) {
    DecideAndApply();
  } else {
    view.ShowReplayRuling("Call Not Challenged.", false);
  }
  g.ReplayChallengeShown = false;
}

}  // namespace zephra::engine
