/*
 * Fills the team, player and season lists of the quick pickers and carries out a choice made in
 * them. The two build functions store texts and record numbers side by side in the one Pickers
 * object, and the click functions turn a list index back into a team or player number through it.
 * The lists are therefore only as fresh as the last build, and have to be built again when the
 * league's teams or players change. Seasons are read from disk on each call and chosen by folder
 * name instead.
 */
#include "shell/opening/opening_pickers.h"

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <system_error>

#include "game/game_view.h"
#include "game/state.h"
#include "gamescreen/substitutions/substitution_state.h"
#include "shell/main_menu_checks.h"
#include "shell/main_window.h"
#include "shell/news/set_news.h"
#include "shell/opening/opening_clicks.h"
#include "shell/opening/season_switch.h"
#include "store/files/file_names.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/players/player_record.h"
#include "store/setup/data_folders.h"
#include "store/setup/folders_state.h"
#include "store/setup/screen_state.h"
#include "teams/card/league_player_card.h"

namespace zephra::shell {

namespace {

constexpr int kFreeAgent = 99;
constexpr std::size_t kSeasonDigits = 4;

// The two ranges leave out 99, the free agents' number, which callers have to test separately.
bool IsLeagueTeamNumber(int team) { return (team >= 1 && team <= 80) || (team >= 201 && team <= 240); }

std::filesystem::path SeasonsFolder() { return store::Folders().DataRoot / store::kSeasonsFolderName; }

// The season is put in front only when the city does not already start with it: season 1927 with
// "Springfield" and "Hawks" gives "1927 Springfield Hawks", while the city "1927 Springfield" gets
// no second year. A nickname that is empty or equal to the city is dropped.
std::string TeamEntry(const store::TeamRecord& t) {
  const std::string city = t.City.Str();
  const std::string season = std::to_string(t.Season);
  std::string entry;
  if (city.substr(0, kSeasonDigits) != season) entry = season + " ";
  entry += city;
  const std::string nickname = t.Nickname.Str();
  if (!nickname.empty() && nickname != city) entry += " " + nickname;
  return entry;
}

}  // namespace

// The lists live in a function static, so they start empty on first use and last for the program's
// run.
OpeningPickerLists& Pickers() {
  static OpeningPickerLists lists;
  return lists;
}

void BuildOpeningTeamList() {
  OpeningPickerLists& lists = Pickers();
  std::vector<int> teams;
  for (const int team : store::kTeamNumbers) {
    if (store::Teams(team).InLeague == 1) teams.push_back(team);
  }
  // Each place takes the smallest city of those after it, by exchange.
  for (std::size_t i = 0; i < teams.size(); ++i) {
    for (std::size_t j = i + 1; j < teams.size(); ++j) {
      if (store::Teams(teams[j]).City.Str() < store::Teams(teams[i]).City.Str()) std::swap(teams[i], teams[j]);
    }
  }
  lists.TeamNumbers = teams;
  lists.TeamTexts.clear();
  for (const int team : teams) lists.TeamTexts.push_back(TeamEntry(store::Teams(team)));
}

void BuildOpeningPlayerGrid() {
  OpeningPickerLists& lists = Pickers();
  store::LeaguePlayerTables& all = store::PlayerTables();
  std::vector<int> numbers;
  std::vector<std::string> texts;
  for (int n = 1; n <= all.LeaguePlayerCount; ++n) {
    const store::PlayerRecord& p = all.LeaguePlayers(n);
    // A player whose team is neither 99 nor a league team number is left out, which also keeps
    // such a number from reaching Teams below.
    if (p.Team != kFreeAgent && !IsLeagueTeamNumber(p.Team)) continue;
    const std::string team = p.Team == kFreeAgent ? "FA" : store::Teams(p.Team).Abbreviation.Str();
    numbers.push_back(n);
    texts.push_back(p.LastName.Str() + "," + p.FirstName.Str() + "  " + team);
  }
  // Positions are sorted rather than the texts, so numbers and texts can be copied out in the same
  // order. The stable sort leaves players with equal texts in record order, and since the whole
  // text is compared, first name and team decide between equal last names.
  std::vector<std::size_t> order(numbers.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return texts[a] < texts[b]; });
  lists.PlayerNumbers.clear();
  lists.PlayerTexts.clear();
  for (const std::size_t i : order) {
    lists.PlayerNumbers.push_back(numbers[i]);
    lists.PlayerTexts.push_back(texts[i]);
  }
}

std::vector<std::string> SeasonPickerEntries() {
  std::vector<std::string> names;
  std::error_code error;
  // With the error code passed in, a Seasons folder that cannot be opened gives an empty list
  // instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(SeasonsFolder(), error)) {
    if (entry.is_directory(error)) names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

void PlayerPickerClick(int listIndex, void (*openCard)()) {
  const OpeningPickerLists& lists = Pickers();
  if (listIndex < 0 || listIndex >= static_cast<int>(lists.PlayerNumbers.size())) return;
  const int player = lists.PlayerNumbers[static_cast<std::size_t>(listIndex)];
  // The list may still hold numbers from before a reload, so the number is checked against the
  // players loaded now before the record is read.
  if (player > NewsView().LoadedPlayerCount || player > static_cast<int>(store::PlayerTables().Players.size())) {
    game::CurrentGameView().Beep();
    return;
  }
  const store::PlayerRecord& p = store::PlayerTables().LeaguePlayers(player);
  // Both tests must hold: 30 games pitched with 60 at-bats opens the pitching page, but 30 games
  // with 450 at-bats, or only 9 games, opens the batting page.
  const bool pitcher = p.Pitching[1].G > 9 && p.SeasonBatting.AB < 200;
  gamescreen::PlayerWindowRequest card;
  card.ViewPlayerKind = pitcher ? 'P' : 'B';
  card.PitchingPage = pitcher;
  card.BattingPage = !pitcher;
  // The next reload is skipped only when the card was really shown; otherwise the flag would
  // swallow a later one.
  if (teams::ShowLeaguePlayerCard(player, card, openCard)) store::Screen().RefreshSkipOnce = true;
}

// The index is checked before the internet question, so a click outside the list asks nothing.
// Unlike a standings label click, this one does not set RefreshSkipOnce.
void TeamPickerClick(int listIndex, void (*openRoster)()) {
  const OpeningPickerLists& lists = Pickers();
  if (listIndex < 0 || listIndex >= static_cast<int>(lists.TeamNumbers.size())) return;
  if (!InternetDropAccepted()) return;
  OpenTeamRoster(lists.TeamNumbers[static_cast<std::size_t>(listIndex)], false, openRoster);
}

// The name is tested before it is joined, because appending an absolute path with "/" would
// replace the Seasons folder instead of extending it. SetNews runs only after ChooseLeague
// succeeds, so a refused switch leaves the screen as it is.
bool SeasonPickerClick(const std::string& chosen) {
  // The text can be typed, so it must name a folder right in the Seasons folder.
  if (!store::IsPlainFileName(chosen)) return false;
  // Kept with its separator, as the recent list keeps leagues.
  const std::filesystem::path folder = SeasonsFolder() / chosen / "";
  if (!ChooseLeague(folder.string())) return false;
  SetNews();
  return true;
}

std::string SeasonPickerText(std::string_view current) {
  if (!current.empty()) return std::string(current);
  std::filesystem::path league = store::Folders().LeagueFolder;
  if (!league.has_filename()) league = league.parent_path();  // a folder kept with its separator
  // Only a league directly inside the Seasons folder counts: "Seasons/1927/" gives "1927", while a
  // folder one level deeper gives an empty text.
  if (league.parent_path() != SeasonsFolder()) return std::string();
  return league.filename().string();
}

}  // namespace zephra::shell
