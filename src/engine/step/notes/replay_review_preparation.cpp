#include "engine/review/replay_review.h"
#include "engine/step/play_notes.h"
#include "game/state.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

using store::RandomInt;

bool InternetGame() {
  const game::GameState& g = game::Game();
  return g.IsInternetHost || g.IsInternetClient;
}

// A steal call is disputed by the side it went against.
void OpenStealCall() {
  game::GameState& g = game::Game();
  game::PlayValues& play = g.Play;
  if (InternetGame() || RandomInt(5) != 1) return;
  if (play.ReviewPlayCode == std::string_view("STEAL-SAFE")) play.ReviewPlayerSlot = g.Counts.FieldingSide;
  if (play.ReviewPlayCode == std::string_view("STEAL-OUT")) play.ReviewPlayerSlot = g.Counts.BattingSide;
}

// An extra-base hit down a line may have been foul: the fielding side may
// dispute it.
void OpenFoulLineCall(bool reviewsAllowed) {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const int location = play.HitLocation;
  if (RandomInt(50) != 1 || !reviewsAllowed || location <= 29 || location % 10 != 0) return;
  std::string_view code;
  if (play.Result == game::ResultCode::Double) code = "FOUL-D";
  if (play.Result == game::ResultCode::Triple) code = "FOUL-T";
  if (play.Result == game::ResultCode::HomeRun && (location == 70 || location == 90)) code = "FOUL-HR";
  if (code.empty()) return;
  play.ReviewPlayCode = code;
  play.ReviewPlayerSlot = g.Counts.FieldingSide;
}

bool StillLeads(int side) {
  const game::GameCounts& c = game::Game().Counts;
  return c.TeamRuns[side] > c.TeamRuns[3 - side];
}

// Most calls are never looked at again, nor late calls that no longer
// decide who leads, nor any in an internet game or a quick zoom.
void CloseCall() {
  game::GameState& g = game::Game();
  game::PlayValues& play = g.Play;
  const int leader = g.Step.LeadingSideAtPlayStart;
  const bool lateAndSettled = g.Counts.Inning > 8 && (leader == 1 || leader == 2) && !StillLeads(leader);
  if (RandomInt(100) <= 20 || lateAndSettled || InternetGame() || !(g.ZoomTarget == std::string_view("N"))) {
    play.ReviewPlayCode.Clear();
  }
}

}  // namespace

void PrepareReplayReview() {
  game::GameState& g = game::Game();
  game::PlayValues& play = g.Play;
  const bool reviewsAllowed = store::League().LeagueRules.AllowReplayReviews == 1;
  OpenStealCall();
  OpenFoulLineCall(reviewsAllowed);
  CloseCall();
  play.ReviewOffered = false;
  if (reviewsAllowed && !play.ReviewPlayCode.Empty() && play.ReviewPlayerSlot != 0) DecideReplayChallenge();
  const bool sideKnown = play.ReviewPlayerSlot == 1 || play.ReviewPlayerSlot == 2;
  if (!sideKnown || g.Counts.Inning >= g.Counts.ScheduledInnings) play.ReviewOffered = false;
  if (play.ReviewOffered) OfferReplayChallenge();
}

}  // namespace zephra::engine
