/*
 * Lends the reports' all-star voting to the league tools by installing one function in their
 * service table. A call loads the league's players if none are in memory, runs the vote on the
 * shared voting state and copies the result into a ballot of its own.
 */
#include "shell/all_star_service.h"

#include "reports/league/all_star_voting.h"
#include "reports/league/league_leaders.h"
#include "store/league/league_players.h"
#include "teams/league_tools/tool_services.h"

namespace zephra::shell {

namespace {

teams::AllStarBallot VoteOfLeague(int league) {
  if (store::PlayerTables().LeaguePlayerCount == 0) {
    store::ReadLeaguePlayers();
    store::ReadLeaguePlayers2();
  }
  reports::AllStarVotingState& votes = reports::AllStarVotes();
  // The vote runs on shared state, so its two display flags are copied here and put back after the
  // ballot is read; the other voting results stay as the vote left them.
  const reports::AllStarVotingState kept = votes;
  votes.AllStarBallotOnly = false;
  votes.BuilderVisible = true;
  reports::SelectFilterTeams(league);
  reports::AllStarVoting();
  teams::AllStarBallot ballot;
  for (int rank = 1; rank <= 10; ++rank) {
    for (int position = 1; position <= 10; ++position) {
      const int player = votes.AllStarBallot(rank, position);
      ballot.AllStarChoices(rank, position) = player;
      // An empty place or a player number beyond the score table scores 0 instead of indexing
      // outside it.
      ballot.AwardScores(rank, position) =
          player > 0 && player < static_cast<int>(votes.AwardScores.size()) ? static_cast<double>(votes.AwardScores[static_cast<std::size_t>(player)]) : 0;
    }
  }
  votes.AllStarBallotOnly = kept.AllStarBallotOnly;
  votes.BuilderVisible = kept.BuilderVisible;
  return ballot;
}

}  // namespace

void InstallAllStarVoting() { teams::LeagueToolServiceTable().AllStarVoting = VoteOfLeague; }

}  // namespace zephra::shell
