/*
 * Suggests a free agent for the team on the clock by judging its roster once and then keeping the
 * highest score in one pass over the league's players.
 */
#include "teams/draft/computer_pick/computer_pick.h"

#include "store/league/league_players.h"
#include "store/league/teams/team_numbers.h"
#include "teams/draft/computer_pick/candidate_score.h"
#include "teams/draft/draft_eligibility.h"
#include "teams/draft/draft_view.h"
#include "teams/draft/computer_pick/team_judgement.h"
#include "teams/state.h"

namespace zephra::teams {

int ComputerSuggestPlayer() {
  LeagueOpsState& ops = LeagueOps();
  ops.SuggestedPlayer = 0;
  if (ops.DraftTeam == 0) {
    CurrentDraftView().Beep();
    return 0;
  }
  // Must come before the scoring, which looks up positions and depth in the tables this call
  // fills.
  const TeamJudgement team = JudgeDraftingTeam(ops.DraftTeam);
  const GMPreferences prefs = PreferencesOf(ops.DraftTeam);
  store::LeaguePlayerTables& tables = store::PlayerTables();
  double best = 0;
  for (int k = 1; k <= tables.LeaguePlayerCount; ++k) {
    const store::PlayerRecord& p = tables.LeaguePlayers(k);
    // Players ruled out here are not scored, so they use up no random draws.
    if (p.Team != store::kFreeAgentTeam || !CheckEligibleToDraft(p)) continue;
    const double score = ScoreCandidate(team, prefs, k, p);
    if (score > best) {
      best = score;
      ops.SuggestedPlayer = k;
    }
  }
  return ops.SuggestedPlayer;
}

}  // namespace zephra::teams
