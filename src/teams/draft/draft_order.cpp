/*
 * Edits and prints the draft grid, held in two shared tables: `DraftOrder` has the team due in
 * each cell and `DraftPicks` the pool player taken there, with 0 for empty in both. The tables are
 * indexed round first, while the cell functions take position first, so the arguments are easily
 * swapped. Preparing, entering a team, clearing and drawing at random change the data in memory
 * and then call `WriteDraftLog`. The text builders only read it. In a cell's text and in a click
 * on it, a pick already made takes precedence over the team alone.
 */
#include "teams/draft/draft_order.h"

#include <algorithm>

#include "narration/vocabulary/word_lists.h"
#include "platform/dialogs.h"
#include "store/league/draft_log_file.h"
#include "store/league/open/league_services.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/random.h"
#include "teams/draft/pool/draft_players.h"

namespace zephra::teams {

namespace {

store::DraftLogRecord& Log() { return store::League().DraftLog; }
auto& Picks() { return store::League().DraftPrefs.DraftPicks; }
int Rounds() { return std::min<int>(Log().Rounds, kDraftRounds); }

// The team picking at `position` of `round` when the team at `position` of
// round 1 is given for every round: reversed in even rounds of a loop draft.
int PositionInRound(int position, int round, int teams) {
  // With 12 teams in a loop draft, position 3 becomes 12 + 1 - 3 = 10 in round 2 and stays 3 in
  // round 3.
  return Log().DraftStyle == kLoopStyle && round % 2 == 0 ? teams + 1 - position : position;
}

void FillEveryRound(int position, int team, int teams) {
  for (int round = 2; round <= Rounds(); ++round) {
    const int at = PositionInRound(position, round, teams);
    // A position beyond the team count can mirror to below 1, as 14 with 12 teams gives -1, and
    // then has no cell. Cells with a pick already made keep their team.
    if (at < 1 || at > kDraftPositions || Picks()(round, at) != 0) continue;
    Log().DraftOrder(round, at) = static_cast<std::uint8_t>(team);
  }
}

std::string PadTo(std::string line, std::size_t column) {
  // `column` counts from 1 and must not be 0, as the unsigned subtraction would wrap. Padding to
  // 35 leaves 34 characters, so the next text starts in column 35; a longer line is not cut.
  if (line.size() < column - 1) line.resize(column - 1, ' ');
  return line;
}

std::string RightIn(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string ResultEntry(int position, int round) {
  const int team = Log().DraftOrder(round, position);
  std::string entry = RightIn(std::to_string(position), 3) + " " +
                      (store::IsTeamNumber(team) ? store::Teams(team).Abbreviation.Str() : "") + " ";
  const int player = Picks()(round, position);
  if (player > 0) {
    const store::PlayerRecord& p = PoolPlayer(player);
    entry += p.FirstName.Str() + " " + p.LastName.Str() + " " + GridPositionText(p);
  }
  return entry;
}

}  // namespace

std::vector<int> LeagueTeamOrder() {
  std::vector<int> teams;
  for (int team : store::kTeamNumbers) {
    if (store::Teams(team).InLeague == 1) teams.push_back(team);
  }
  // An exchange sort that swaps when a later city is smaller, as the lists always ordered them.
  for (std::size_t i = 0; i < teams.size(); ++i) {
    for (std::size_t j = i + 1; j < teams.size(); ++j) {
      // Equal cities are not swapped with each other, yet they can change places around a smaller
      // one: cities B, B, A of teams 1, 2, 3 end as 3, 2, 1. A stable sort would list them
      // differently.
      if (store::Teams(teams[j]).City.Raw() < store::Teams(teams[i]).City.Raw()) std::swap(teams[i], teams[j]);
    }
  }
  return teams;
}

std::vector<std::string> ListedTeamNames(const std::vector<int>& teams) {
  std::vector<std::string> names;
  for (int team : teams) names.push_back(store::Teams(team).City.Str());
  std::vector<std::string> rows = names;
  for (std::size_t i = 0; i < teams.size(); ++i) {
    // Counted in `names`, which stays unchanged; counting in `rows` would miss the second of a
    // pair once the first has its suffix.
    if (std::count(names.begin(), names.end(), names[i]) > 1) rows[i] += " (Team " + std::to_string(teams[i]) + ")";
  }
  return rows;
}

void PrepareDraftOrder() {
  store::ReadDraftLog();
  if (Log().DraftStyle == 0 || Log().DraftStyle > 2) Log().DraftStyle = kStandardStyle;
  store::SetDraftWindowSetupDefaults();
  store::WriteDraftLog();
}

std::string DraftOrderCellText(int position, int round) {
  const int player = Picks()(round, position);
  const int team = Log().DraftOrder(round, position);
  if (player > 0) {
    const store::PlayerRecord& p = PoolPlayer(player);
    const int picking = store::IsTeamNumber(team) ? team : 0;
    return (picking != 0 ? store::Teams(picking).Abbreviation.Str() : "") + " - " + p.ShortName.Str() + " " +
           GridPositionText(p);
  }
  return store::IsTeamNumber(team) ? store::Teams(team).City.Str() : "";
}

bool DraftOrderCellClick(int position, int round, int chosenTeam) {
  if (position < 1 || position > kDraftPositions || round < 1 || round > kDraftRounds) return false;
  const int player = Picks()(round, position);
  if (player > 0) {
    const std::string name = PoolPlayer(player).ShortName.Str();
    if (!platform::Ask("Cancel This Selection?", name + " was selected here!")) return false;
    CancelDraftPick(round, position);
    return true;
  }
  if (chosenTeam == 0) {
    platform::Tell("You must select a team to enter.");
    return false;
  }
  Log().DraftOrder(round, position) = static_cast<std::uint8_t>(chosenTeam);
  if (round == 1 && platform::Ask("Fill this selection for every round?")) {
    FillEveryRound(position, chosenTeam, static_cast<int>(LeagueTeamOrder().size()));
  }
  store::WriteDraftLog();
  return true;
}

bool ClearDraftGrid() {
  if (!platform::Ask("Clear Draft Grid?")) return false;
  for (int round = 1; round <= Rounds(); ++round) {
    for (int position = 1; position <= kDraftPositions; ++position) {
      Log().DraftOrder(round, position) = 0;
      Picks()(round, position) = 0;
    }
  }
  store::WriteDraftLog();
  return true;
}

bool RandomDraftOrder() {
  const std::vector<int> teams = LeagueTeamOrder();
  const int n = static_cast<int>(teams.size());
  for (int round = 1; round <= Rounds(); ++round) {
    for (int position = 1; position <= std::min(n, kDraftPositions); ++position) {
      if (Picks()(round, position) != 0) {
        platform::Tell("The draft has already begun!");
        return false;
      }
    }
  }
  if (!platform::Ask("Create random draft order?")) return false;
  for (auto& entry : Log().DraftOrder) entry = 0;
  std::vector<bool> drawn(static_cast<std::size_t>(n) + 1, false);
  for (int position = 1; position <= std::min(n, kDraftPositions); ++position) {
    // Draws are used as 1 to n, so entry 0 of `drawn` stays unused. A repeated draw is thrown
    // away; since at most n positions are filled, an undrawn team is left each time and the loop
    // can end.
    int draw = store::RandomInt(n);
    while (drawn[static_cast<std::size_t>(draw)]) draw = store::RandomInt(n);
    drawn[static_cast<std::size_t>(draw)] = true;
    const auto team = static_cast<std::uint8_t>(teams[static_cast<std::size_t>(draw) - 1]);
    // Fills all 40 rounds rather than `Rounds()`, so rounds added to the draft later already have
    // their teams.
    for (int round = 1; round <= kDraftRounds; ++round) Log().DraftOrder(round, PositionInRound(position, round, n)) = team;
  }
  store::WriteDraftLog();
  return true;
}

std::vector<std::string> DraftResultsLines() {
  const int teams = static_cast<int>(LeagueTeamOrder().size());
  std::vector<std::string> lines = {"Draft Grid", ""};
  // Rounds up to whole groups of three: 3 rounds give 1.99 and one group, 4 give 2.32 and two.
  const int groups = static_cast<int>(Rounds() / 3.0 + 0.99);
  for (int group = 0; group < groups; ++group) {
    const int first = 1 + 3 * group;
    lines.emplace_back();
    std::string header = "    Round " + std::to_string(first);
    header = PadTo(header, 35) + "    Round " + std::to_string(first + 1);
    // Padding to 69 with five blanks puts "Round" in column 74, the same column as the
    // abbreviation of an entry that starts in 70 behind its four-character position.
    header = PadTo(header, 69) + "     Round " + std::to_string(first + 2);
    lines.push_back(header);
    for (int position = 1; position <= std::min(teams, kDraftPositions); ++position) {
      bool anyPick = false;
      for (int round = first; round <= std::min(first + 2, kDraftRounds); ++round) anyPick |= Picks()(round, position) > 0;
      std::string line;
      if (anyPick) {
        static constexpr std::size_t kColumns[] = {1, 35, 70};
        for (int k = 0; k < 3 && first + k <= kDraftRounds; ++k) {
          line = PadTo(line, kColumns[k]) + ResultEntry(position, first + k);
        }
      }
      // Pushed even when blank, so a position without picks still keeps its row in the group.
      lines.push_back(line);
    }
  }
  return lines;
}

}  // namespace zephra::teams
