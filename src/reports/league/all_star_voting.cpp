/*
 * Scores the players of the selected teams, keeps a ballot of ten ranks for each position and
 * writes it as a report. Each player is placed at one position by games fielded, scored through
 * the shared cursor and stat-line state, and entered by replacing the tenth rank and sorting
 * again. Players and their teams sit in two parallel tables that must be changed together, while
 * scores are kept once, by player number.
 */
#include "reports/league/all_star_voting.h"

#include <string>

#include "narration/vocabulary/word_lists.h"
#include "reports/report_file_text.h"
#include "store/state/cursors.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/stats/award_score.h"
#include "store/stats/teams/combo_tables.h"
#include "store/stats/stat_line_results.h"

namespace zephra::reports {

namespace {

// Player 0, an empty rank, scores 0, as does a number outside the list, so empty ranks sort below
// positive scores.
long long ScoreOf(const AllStarVotingState& s, int player) {
  return player > 0 && player < static_cast<int>(s.AwardScores.size()) ? s.AwardScores[static_cast<std::size_t>(player)] : 0;
}

// The score must beat the tenth rank's, so an equal one stays out. The sort looks scores up by
// player number, so the player's entry in AwardScores has to be set before this call.
void Enter(AllStarVotingState& s, int position, int player, int team, double score) {
  if (score <= static_cast<double>(ScoreOf(s, s.AllStarBallot(10, position)))) return;
  s.AllStarBallot(10, position) = player;
  s.AllStarBallotTeams(10, position) = team;
  for (int i = 1; i <= 10; ++i) {
    for (int j = i; j <= 10; ++j) {
      if (ScoreOf(s, s.AllStarBallot(i, position)) < ScoreOf(s, s.AllStarBallot(j, position))) {
        std::swap(s.AllStarBallot(i, position), s.AllStarBallot(j, position));
        std::swap(s.AllStarBallotTeams(i, position), s.AllStarBallotTeams(j, position));
      }
    }
  }
}

std::string FullName(int player) {
  const store::PlayerRecord& p = store::PlayerTables().LeaguePlayers(player);
  return p.FirstName.Str() + " " + p.LastName.Str();
}

std::vector<std::string> VotingLines(const AllStarVotingState& s) {
  std::vector<std::string> lines{"Zephra Baseball All-Star Voting", ""};
  int mvpPosition = 0;
  // The MVP comes from the first ranks of positions 2 to 9; position 1 has its own award on the
  // same line. A tie stays with the lower position.
  for (int position = 2; position <= 9; ++position) {
    const int player = s.AllStarBallot(1, position);
    if (player == 0 || ScoreOf(s, player) <= 0) continue;
    if (mvpPosition == 0 || ScoreOf(s, player) > ScoreOf(s, s.AllStarBallot(1, mvpPosition))) mvpPosition = position;
  }
  if (mvpPosition != 0) {
    std::string line = "MVP: " + FullName(s.AllStarBallot(1, mvpPosition)) + " - " +
                       store::Teams(s.AllStarBallotTeams(1, mvpPosition)).City.Str() + "      ";
    if (s.AllStarBallot(1, 1) != 0) {
      line += std::string(kPitchingAwardName) + ": " + FullName(s.AllStarBallot(1, 1)) + " - " +
              store::Padded(store::Teams(s.AllStarBallotTeams(1, 1)).City);
    }
    lines.push_back(line);
    lines.emplace_back();
  }
  // Nine positions are listed at least, and the tenth only when the count asks for it.
  const int positions = std::max(9, std::min(10, s.AllStarPositionCount));
  for (int position = 1; position <= positions; ++position) {
    lines.emplace_back(narration::kPositionNames[static_cast<std::size_t>(position)]);
    for (int rank = 1; rank <= 10; ++rank) {
      const int player = s.AllStarBallot(rank, position);
      if (player == 0) continue;
      std::string line = store::Padded(store::PlayerTables().LeaguePlayers(player).ShortName) + " " +
                         store::Padded(store::Teams(s.AllStarBallotTeams(rank, position)).Abbreviation) + " ";
      const long long score = ScoreOf(s, player);
      if (score > 0) {
        const std::string text = store::FormatNumber(static_cast<double>(score), "##,###,##0");
        // Scores are padded on the left to 15 characters: "12,345" gets 9 spaces.
        line += std::string(text.size() < 15 ? 15 - text.size() : 0, ' ') + text;
      }
      lines.push_back(line);
    }
    lines.emplace_back();
  }
  return lines;
}

}  // namespace

AllStarVotingState& AllStarVotes() {
  static AllStarVotingState state;
  return state;
}

int AllStarPosition(int player) {
  const store::PlayerRecord& p = store::PlayerTables().LeaguePlayers(player);
  int best = 10;
  int most = 0;
  for (int position = 1; position <= 9; ++position) {
    if (p.Fielding(position, 2).G > most) {
      most = p.Fielding(position, 2).G;
      best = position;
    }
  }
  // The best position must hold at least a fifth of his games: with 100 games, 20 in the field
  // keep it and 19 give 10. Equal counts keep the lower position, and a player without fielding
  // games also gets 10.
  if (most < 0.2 * p.BattingExtra[2].G) best = 10;
  return best;
}

void AllStarVoting() {
  AllStarVotingState& s = AllStarVotes();
  store::LeaguePlayerTables& players = store::PlayerTables();
  store::Cursors& cursor = store::Cursor();
  cursor.StatSet = 2;
  s.AllStarBallot = {};
  s.AllStarBallotTeams = {};
  // One entry more than there are players, so a player's number is his index.
  s.AwardScores.assign(static_cast<std::size_t>(players.LeaguePlayerCount) + 1, 0);
  const auto& flags = store::Combos().TeamSelectFlags;
  const int count = std::min<int>(players.LeaguePlayerCount, static_cast<int>(players.Players.size()));
  for (int player = 1; player <= count; ++player) {
    const int team = players.LeaguePlayers(player).Team;
    if (!store::IsTeamNumber(team) || flags[team] != 1) continue;
    // While the builder is visible the league choice is ignored, and the team flags alone decide.
    if (!s.BuilderVisible && !s.AllStarLeagues[store::TeamLeagueByNumber(team)]) continue;
    const int position = AllStarPosition(player);
    // The scoring call takes no arguments: it works from the cursor, so slot, position and stat
    // set are put in place first and the result is read straight after. The cursor is not restored
    // at the end.
    cursor.PlayerSlot = player;
    cursor.CurrentPosition = position;
    cursor.StatSet = 2;
    store::CalcAwardScore();
    const double score = store::StatLines().AwardScore;
    s.AwardScores[static_cast<std::size_t>(player)] = store::Int(score);
    Enter(s, position, player, team, score);
  }
  // In ballot-only mode the ballots are filled for the caller and no report is written.
  if (!s.AllStarBallotOnly) WriteReportFile(VotingLines(s));
}

}  // namespace zephra::reports
