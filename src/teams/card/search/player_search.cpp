/*
 * Searches the league's player file by name, games and position, and opens the card for a chosen
 * line of the result. SearchPlayers reads the file into its own vector, adjusts and filters the
 * records there, and fills three lists that share one index. OpenSearchedPlayer uses that index to
 * take the player's number and copy, puts the copy and the show function into the static
 * PendingCard, and passes ShowPending to ShowLeaguePlayerCard. The pending card has to be set
 * before that call, since ShowPending takes no arguments.
 */
#include "teams/card/search/player_search.h"

#include <algorithm>
#include <unordered_set>

#include "narration/vocabulary/word_lists.h"
#include "platform/text_helpers.h"
#include "store/state/cursors.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "teams/card/league_player_card.h"
#include "teams/roster/info_row.h"

namespace zephra::teams {

namespace {

constexpr int kFirstSeason = 1800;
constexpr int kLastSeason = 2050;
constexpr std::size_t kNameWidth = 25;

// Both the typed name and the record's name pass through here, so blanks around them and the case
// of a to z do not matter. Other characters stay as they are.
std::string Upper(std::string_view text) {
  std::string out(platform::Trimmed(text));
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

// The last `width` characters of the text after `width` blanks.
std::string RightAligned(const std::string& text, std::size_t width) {
  const std::string padded = std::string(width, ' ') + text;
  // With width 3, "7" becomes two blanks and 7, while "1234" loses its front and becomes "234".
  return padded.substr(padded.size() - width);
}

bool Kept(int team) { return store::IsTeamNumber(team) || team == store::kFreeAgentTeam; }

std::unordered_set<int> RosterMarks() {
  std::unordered_set<int> marked;
  for (const int team : store::kTeamNumbers) {
    const store::TeamRecord& t = store::Teams(team);
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      // A slot of 0 or less holds no player and would put a false number into the set.
      if (t.Roster[slot] > 0) marked.insert(t.Roster[slot]);
    }
  }
  return marked;
}

bool Matches(const store::PlayerRecord& p, const PlayerSearchRequest& r, const std::string& first, const std::string& last) {
  if (r.MinimumGames > 0 && r.MinimumGames > p.BattingExtra[1].G) return false;
  if (r.MinimumPitched > 0 && r.MinimumPitched > p.Pitching[1].G) return false;
  if (r.Position >= 1 && r.Position <= 9 && p.Fielding(r.Position, 1).G == 0) return false;
  if (!first.empty() && !Upper(p.FirstName.Str()).starts_with(first)) return false;
  if (!last.empty() && !Upper(p.LastName.Str()).starts_with(last)) return false;
  // Applies whatever was asked for, so a record without a team, without a name or with a season
  // outside 1800 to 2050 is not listed.
  if (p.Team == 0 || p.Season > kLastSeason || p.Season < kFirstSeason) return false;
  return !(p.FirstName.Str().empty() && p.LastName.Str().empty());
}

// Side 1, slot 1 takes the search's copy of the player before the card shows.
struct PendingCard {
  store::PlayerRecord Player;
  void (*Show)() = nullptr;
};

PendingCard& Pending() {
  static PendingCard pending;
  return pending;
}

// Runs as the show step, when side 1, slot 1 already holds the copy from the league's files.
// Replacing it here makes the card show the club the search settled on, and the side's team and
// the current team must be set to match.
void ShowPending() {
  const PendingCard& pending = Pending();
  store::Sides().SidePlayers(1, 1) = pending.Player;
  store::Sides().SideTeam[1] = pending.Player.Team;
  store::Cursor().CurrentTeam = pending.Player.Team;
  pending.Show();
}

}  // namespace

std::string PlayerSearchLine(const store::PlayerRecord& p, int position, const std::string& club, int games) {
  std::string name = std::string(platform::RightTrimmedText(p.LastName.Raw())) + "," +
                     std::string(platform::RightTrimmedText(p.FirstName.Raw()));
  // Pads a short name and cuts a long one to 25 characters, so the columns after it line up.
  name.resize(kNameWidth, ' ');
  return RightAligned(std::string(narration::kPositionAbbreviations[static_cast<std::size_t>(position)]), 3) + "  " +
         name + " " + std::to_string(p.Season) + "  " + club + " G: " + RightAligned(std::to_string(games), 3);
}

PlayerSearchResult SearchPlayers(const PlayerSearchRequest& request) {
  PlayerSearchResult result;
  const std::string first = Upper(request.First);
  const std::string last = Upper(request.Last);
  const std::unordered_set<int> marked = RosterMarks();
  const store::RecordFile file(store::Folders().LeagueFolder / store::kPlayerFile, store::kPlayerRecordLength);
  std::vector<store::PlayerRecord> players;
  file.ReadAll(file.CountRecordsRounded(), players);
  for (std::size_t i = 0; i < players.size(); ++i) {
    store::PlayerRecord& p = players[i];
    // The number is the record's place in the file counted from 1, and it is what the rosters
    // hold; records are skipped without disturbing it.
    const int number = static_cast<int>(i) + 1;
    if (!Kept(p.Team)) continue;
    // A player whose club does not have him on a roster becomes a free agent. This comes before
    // the club text is made, so his line says "FA*".
    if (store::IsTeamNumber(p.Team) && !marked.contains(number)) p.Team = store::kFreeAgentTeam;
    if (!Matches(p, request, first, last)) continue;
    const int position = PrimaryPosition(p);
    // The larger of games pitched and batting games: 35 and 40 show as 40.
    const int games = std::max<int>(p.Pitching[1].G, p.BattingExtra[1].G);
    const std::string club = store::IsTeamNumber(p.Team) ? std::string(store::Teams(p.Team).Abbreviation.Raw()) : "FA*";
    result.Lines.push_back(PlayerSearchLine(p, position, club, games));
    for (int pos = 1; pos <= 9; ++pos) {
      if (p.Fielding(pos, 1).G == 0) p.Range[pos] = 0;
    }
    result.Numbers.push_back(number);
    result.Players.push_back(p);
  }
  return result;
}

bool OpenSearchedPlayer(const PlayerSearchResult& result, int line, void (*show)()) {
  // Lines count from 0, so -1 for no selection is turned away here.
  if (line < 0 || line >= static_cast<int>(result.Numbers.size())) return false;
  const int number = result.Numbers[static_cast<std::size_t>(line)];
  store::PlayerRecord player = result.Players[static_cast<std::size_t>(line)];
  if (store::IsTeamNumber(player.Team) && store::Teams(player.Team).InLeague == 0) player.Team = store::kFreeAgentTeam;
  CorrectShownHomePark(player);
  // The card looks the player up by number in the league tables, which may hold fewer records than
  // the search read from the file.
  if (store::PlayerTables().Players.size() < static_cast<std::size_t>(number)) store::ReadLeaguePlayers();
  Pending() = {player, show};
  gamescreen::PlayerWindowRequest options;
  options.CardForLeaguePlayer = true;
  options.SinglePlayerCard = true;
  // One game pitched is not enough for the pitching page, so a fielder who pitched once opens on
  // batting.
  options.PitchingPage = player.Pitching[1].G > 1;
  options.BattingPage = !options.PitchingPage;
  // The league's copy gets the same park correction as the pending copy, before his value is taken
  // from it.
  return ShowLeaguePlayerCard(number, options, ShowPending, CorrectShownHomePark);
}

}  // namespace zephra::teams
