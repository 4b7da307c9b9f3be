/*
 * Turns bunts and run-advancing flies into sacrifice statistics for the batter and the pitcher.
 * For a fly, FlyRulesSeason picks the season whose rules apply, the rule table turns it into an
 * outcome, and the outcome either rewrites the at-bat as a sacrifice fly, leaves a sacrifice hit
 * pending or changes nothing. The fly credits take back an at-bat, so that at-bat must have been
 * counted first. Bunts skip the table and raise sacrifice hits directly.
 */
#include "engine/credits/sacrifice_credits.h"

#include <climits>
#include <optional>

#include "engine/credits/byte_counters.h"
#include "engine/credits/credit_guards.h"
#include "engine/credits/credit_parties.h"
#include "engine/runners/runner_advance.h"
#include "game/parts/box_score/scoresheet.h"
#include "game/state.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

// SacrificeHitPending credits no statistic here; it only sets a flag in the shared scoring state
// and marks the scoresheet.
enum class FlyScoring { Out, SacrificeFly, SacrificeHitPending };

// How a fly ball that advanced a runner counts, by season from the latest
// rule back: a run-scoring fly, and a fly that moved him to another base.
struct FlyRule {
  int fromSeason;
  FlyScoring runScored;
  FlyScoring otherAdvance;
};
// Rows must stay in descending order of season, since the first row not later than the season
// wins. A 1935 fly passes over 1954, 1940 and 1939 and stops at 1931, an ordinary out; a 1928 fly
// stops at 1926, where any advance leaves a sacrifice hit pending. The INT_MIN row catches every
// earlier season.
constexpr FlyRule kFlyRules[] = {
    {1954, FlyScoring::SacrificeFly, FlyScoring::Out},
    {1940, FlyScoring::Out, FlyScoring::Out},
    {1939, FlyScoring::SacrificeHitPending, FlyScoring::Out},
    {1931, FlyScoring::Out, FlyScoring::Out},
    {1926, FlyScoring::SacrificeHitPending, FlyScoring::SacrificeHitPending},
    {1908, FlyScoring::SacrificeHitPending, FlyScoring::Out},
    {INT_MIN, FlyScoring::Out, FlyScoring::Out},
};

// This must match the first row of kFlyRules: the season stands in for the league's modern rule
// and is also the threshold for awarded flies.
constexpr int kModernRulesSeason = 1954;
constexpr int kModernRulesOption = 1;

FlyScoring ScoringOfFly(int season, bool runScored) {
  for (const FlyRule& rule : kFlyRules) {
    if (season >= rule.fromSeason) return runScored ? rule.runScored : rule.otherAdvance;
  }
  return FlyScoring::Out;
}

// Without a current batter cell the notation is dropped, while the statistics still count.
void AppendToBatterCell(std::string_view notation) {
  if (game::ScoresheetCell* cell = game::CurrentBatterCell()) game::AppendAfterTrim(*cell, notation);
}

// Lowering AB undoes the at-bat that the fly out added. Every line that received that at-bat needs
// the same treatment, or its at-bats would disagree with the other splits.
void AtBatBecomesSacrificeFly(store::BattingStatLine& line) {
  LowerAboveZero(line.AB);
  RaiseByte(line.SF);
}

void CreditSacrificeFlyLines() {
  const auto p = CurrentParties("CreditSacrificeFly");
  if (!p) return;
  if (game::Game().PlayoffGame) {
    AtBatBecomesSacrificeFly(p->BatterPlayoffs().PlayoffBatting[p->PitcherHand]);
    AtBatBecomesSacrificeFly(p->PitcherPlayoffs().PlayoffAgainst[p->BatterHand]);
    AppendToBatterCell("/SF ");
    return;
  }
  store::PlayerRecord& batter = p->BatterRecord();
  store::PlayerRecord& pitcher = p->PitcherRecord();
  for (int set = 2; set <= 3; ++set) {
    AtBatBecomesSacrificeFly(batter.Batting(set, p->PitcherHand));
    AtBatBecomesSacrificeFly(pitcher.Against(set, p->BatterHand));
  }
  AppendToBatterCell("/SF ");
  // Only the batter has monthly at-bats to take back; the pitcher has no matching step.
  LowerMonthlyAtBats(batter);
  if (p->BattingSide == 2) AtBatBecomesSacrificeFly(batter.BattingHome);
  if (p->FieldingSide == 2) AtBatBecomesSacrificeFly(pitcher.AgainstHome);
  AtBatBecomesSacrificeFly(p->BatterRecord2().DayNightBatting[p->DayNight]);
  AtBatBecomesSacrificeFly(p->PitcherRecord2().DayNightAgainst[p->DayNight]);
  // The opponent tables hold separate arrays instead of batting lines, so the same exchange of an
  // at-bat for a sacrifice fly is written out by hand, and only for a nonzero opponent.
  if (p->BatterOpponent != 0) {
    store::PlayerRecord3& opponents = p->BatterRecord3();
    LowerAboveZero(opponents.OppAB[p->BatterOpponent]);
    RaiseByte(opponents.OppSF[p->BatterOpponent]);
  }
  if (p->PitcherOpponent != 0) {
    store::PlayerRecord3& opponents = p->PitcherRecord3();
    LowerAboveZero(opponents.OppABAgainst[p->PitcherOpponent]);
    RaiseByte(opponents.OppSFAllowed[p->PitcherOpponent]);
  }
}

}  // namespace

// Unlike the fly credit, this leaves at-bats and the scoresheet cell alone, so the caller must not
// have charged an at-bat for the bunt.
void CreditSacrificeBunt() {
  const auto p = CurrentParties("CreditSacrificeBunt");
  if (!p) return;
  if (game::Game().PlayoffGame) {
    RaiseByte(p->BatterPlayoffs().PlayoffBatting[p->PitcherHand].SH);
    RaiseByte(p->PitcherPlayoffs().PlayoffAgainst[p->BatterHand].SH);
    return;
  }
  store::PlayerRecord& batter = p->BatterRecord();
  store::PlayerRecord& pitcher = p->PitcherRecord();
  for (int set = 2; set <= 3; ++set) {
    RaiseByte(batter.Batting(set, p->PitcherHand).SH);
    RaiseByte(pitcher.Against(set, p->BatterHand).SH);
  }
  if (p->BattingSide == 2) RaiseByte(batter.BattingHome.SH);
  if (p->FieldingSide == 2) RaiseByte(pitcher.AgainstHome.SH);
  RaiseByte(p->BatterRecord2().DayNightBatting[p->DayNight].SH);
  RaiseByte(p->PitcherRecord2().DayNightAgainst[p->DayNight].SH);
  if (p->BatterOpponent != 0) RaiseByte(p->BatterRecord3().OppSH[p->BatterOpponent]);
  if (p->PitcherOpponent != 0) RaiseByte(p->PitcherRecord3().OppSHAllowed[p->PitcherOpponent]);
}

namespace {

// The season whose scoring rules apply to the batting team's fly; nothing
// (reported) when the side holds no team.
std::optional<int> FlyRulesSeason() {
  // The league option is tested before the team is looked up, so under the modern rule a side
  // without a valid team still gets a season, 1954.
  if (store::League().LeagueRules.SacrificeRule == kModernRulesOption) return kModernRulesSeason;
  const int side = game::Game().Counts.BattingSide;
  // The range test keeps a bad side from indexing SideTeam; team 0 then takes the reporting path
  // below.
  const int team = side >= 1 && side <= 2 ? store::Sides().SideTeam[side] : 0;
  if (!store::IsTeamNumber(team)) {
    ReportSkippedCredit("CreditSacrificeFly", "team number", team);
    return std::nullopt;
  }
  return store::Teams(team).Season;
}

}  // namespace

void CreditSacrificeFly() {
  game::GameState& g = game::Game();
  const std::optional<int> season = FlyRulesSeason();
  if (!season) return;
  switch (ScoringOfFly(*season, g.Counts.CurrentRunnerBase == 4)) {
    case FlyScoring::SacrificeFly:
      CreditSacrificeFlyLines();
      break;
    case FlyScoring::SacrificeHitPending:
      // CreditLeftOnBase reads this flag too, and charges the batter with no stranded runners
      // while it is set.
      g.Scoring.SacrificePending = true;
      AppendToBatterCell("/SH ");
      break;
    case FlyScoring::Out:
      break;
  }
}

// Limits the fly credit to one per play when several runners advance. The flag is set before the
// rules are consulted, so the first call uses up the chance even if it ends as an ordinary out;
// the order in which runners are reported therefore matters.
void CreditSacrificeFlyOnce() {
  game::CurrentPlay& play = game::Game().Play;
  if (play.SacrificeFlyCredited) return;
  play.SacrificeFlyCredited = true;
  CreditSacrificeFly();
}

// Bypasses the rule table, so a 1939 season gives no pending sacrifice hit here. It neither reads
// nor sets SacrificeFlyCredited.
void CreditAwardedSacrificeFly() {
  const std::optional<int> season = FlyRulesSeason();
  if (season && *season >= kModernRulesSeason) CreditSacrificeFlyLines();
}

}  // namespace zephra::engine
