/*
 * Supplies the all-star ballot for a panel that may be repainted often, keeping one finished count
 * in a function-local static. Each run first sets the league choices, team flags and position
 * count in the shared voting state, then either copies the kept ballot back or counts again and
 * keeps the result. The flags and choices are thus fresh on both paths, while the ballots and
 * scores come from the copy whenever its key still fits.
 */
#include "shell/snapshot/players/panel_ballot.h"

#include <cstdint>
#include <vector>

#include "reports/league/all_star_voting.h"
#include "store/league/league_tables.h"
#include "store/league/player_write_generation.h"
#include "store/league/teams/team_numbers.h"
#include "store/state/cursors.h"
#include "store/stats/teams/combo_tables.h"

namespace zephra::shell {

namespace {

struct KeptBallot {
  bool Valid = false;
  std::uint64_t Generation = 0;
  int LeagueChoice = 0;
  int PositionCount = 0;
  decltype(reports::AllStarVotingState::AllStarBallot) Ballot{};
  decltype(reports::AllStarVotingState::AllStarBallotTeams) BallotTeams{};
  std::vector<long long> Scores;
};

KeptBallot& Kept() {
  static KeptBallot kept;
  return kept;
}

}  // namespace

void ForgetPanelBallot() { Kept() = KeptBallot{}; }

void RunPanelBallot(int leagueChoice) {
  reports::AllStarVotingState& votes = reports::AllStarVotes();
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  auto& flags = store::Combos().TeamSelectFlags;
  flags = {};
  votes.AllStarPositionCount = 9;
  for (int league = 1; league <= 2; ++league) {
    const bool chosen = leagueChoice == 0 || leagueChoice == league;
    votes.AllStarLeagues[league] = chosen;
    if (!chosen) continue;
    for (const int team : store::kTeamNumbers) {
      if (store::TeamLeagueByNumber(team) == league) flags[team] = 1;
    }
    flags[league == 1 ? store::kComboLeagueOneTeam : store::kComboLeagueTwoTeam] = 1;
    // One chosen league with the DH is enough for ten positions: with both leagues chosen and only
    // league 2 using it, the count is still 10.
    if (rules.UseDHByLeague[league] == 1) votes.AllStarPositionCount = 10;
  }
  KeptBallot& kept = Kept();
  // Read before the count, so a player write during it leaves the kept ballot outdated and the
  // next call counts again. The position count is part of the key because a change of the DH rule
  // need not touch a player record.
  const std::uint64_t generation = store::PlayerWriteGeneration();
  if (kept.Valid && kept.Generation == generation && kept.LeagueChoice == leagueChoice &&
      kept.PositionCount == votes.AllStarPositionCount) {
    // Other windows count their own ballots in the same state.
    votes.AllStarBallot = kept.Ballot;
    votes.AllStarBallotTeams = kept.BallotTeams;
    votes.AwardScores = kept.Scores;
    store::Cursor().StatSet = 2;
    return;
  }
  // The panel only reads the ballot: the voting report stays as it was.
  const bool ballotOnly = votes.AllStarBallotOnly;
  votes.AllStarBallotOnly = true;
  reports::AllStarVoting();
  votes.AllStarBallotOnly = ballotOnly;
  kept = {true, generation, leagueChoice, votes.AllStarPositionCount, votes.AllStarBallot, votes.AllStarBallotTeams,
          votes.AwardScores};
}

}  // namespace zephra::shell
