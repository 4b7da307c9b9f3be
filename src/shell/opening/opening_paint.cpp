/*
 * Gathers from the league in memory what the opening screen is to show, without drawing the window
 * itself. BuildOpeningPaint works in stages, raising Reach before each point where it may return,
 * so the caller can tell which fields were filled. It also loads the playoffs and the address book
 * on the way, and may correct and save the setup's leader view. A league that could not be read
 * takes the separate, shorter path of UnreadLeaguePaint.
 */
#include "shell/opening/opening_paint.h"

#include <cctype>

#include "game/state.h"
#include "shell/news/news_tables.h"
#include "shell/news/league_read_guard.h"
#include "shell/news/set_news.h"
#include "shell/opening/next_game_date.h"
#include "shell/opening/season_switch.h"
#include "shell/snapshot/panel_paint.h"
#include "store/files/file_error.h"
#include "store/files/file_names.h"
#include "store/league/address_book.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/schedule/playoffs.h"
#include "store/league/teams/team_numbers.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/edition.h"
#include "store/setup/folders_state.h"
#include "store/setup/screen_state.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"

namespace zephra::shell {

namespace {

// The setup keeps the chosen view as a position in the list that starts with these names, so
// reordering them changes what a saved choice opens. The 13 names take positions 0 to 12 and the
// first team city follows at 13.
constexpr const char* kFixedViews[] = {"Snapshot",      "Leaders",      "Batting",       "Pitching",     "Team Statistics",
                                       "Team Batting",  "Team Pitching", "Team Fielding", "Home Runs",    "High - Player",
                                       "High - Team",   "Playoffs",     "All-Time"};

// The league's name: the address book's, past its last folder separator.
std::string LeagueName() {
  // One closing separator is dropped before the search, or the name would come out empty:
  // "Leagues\1927\" becomes "Leagues\1927" and then "1927". A name without a separator is kept
  // whole.
  std::string name = store::AddressBooks().AddressBook.LeagueName.Str();
  if (name.size() > 1) {
    if (name.back() == '\\' || name.back() == '/') name.pop_back();
    const std::size_t separator = name.find_last_of("/\\");
    if (separator != std::string::npos) name = name.substr(separator + 1);
  }
  return name;
}

// Reads the playoff tables as they stand, so LoadPlayoffs has to run first. One team on either
// side of any series is enough.
bool AnyBracketTeam() {
  const store::LeagueTables& league = store::League();
  for (int b = 1; b <= store::kBracketCount; ++b) {
    for (int s = 1; s <= 15; ++s) {
      if (league.Playoffs[b].SeriesTeamA[s] > 0 || league.Playoffs[b].SeriesTeamB[s] > 0) return true;
    }
  }
  return false;
}

// Blank entries and those of three characters or fewer, such as "C:\", are left out. Text and
// folder are added together, so one list index serves both.
void AddRecentLeagues(OpeningPaint& paint) {
  for (int i = 1; i <= store::kMaxSavedRecentLeagues; ++i) {
    const std::string& entry = store::DataTree().RecentLeagues[i];
    if (entry.find_first_not_of(' ') == std::string::npos || entry.size() <= 3) continue;
    paint.RecentTexts.push_back(RecentListText(entry));
    paint.RecentFolders.push_back(entry);
  }
}

}  // namespace

std::vector<std::string> LeaderViewNames() {
  std::vector<std::string> views(std::begin(kFixedViews), std::end(kFixedViews));
  std::vector<std::string> cities;
  for (const int team : store::kTeamNumbers) {
    if (store::Teams(team).InLeague != 1) continue;
    // Takes the whole fixed-length field, not the trimmed text, with zero bytes turned to blanks.
    // City entries therefore keep their trailing blanks, and code comparing them with a trimmed
    // city must allow for that.
    std::string city(store::Teams(team).City.bytes.data(), store::Teams(team).City.bytes.size());
    for (char& c : city) c = c == '\0' ? ' ' : c;
    cities.push_back(city);
  }
  // Each place takes the smallest text of those after it, by exchange.
  for (std::size_t i = 0; i < cities.size(); ++i) {
    for (std::size_t j = i + 1; j < cities.size(); ++j) {
      if (cities[j] < cities[i]) std::swap(cities[i], cities[j]);
    }
  }
  views.insert(views.end(), cities.begin(), cities.end());
  return views;
}

OpeningPaint UnreadLeaguePaint(const std::string& text) {
  OpeningPaint paint;
  paint.CopyrightLabel = "   " + std::to_string(store::EditionYear) + " Edition   ";
  const std::filesystem::path& folder = store::Folders().LeagueFolder;
  // A folder kept with its closing separator has an empty file name, so the name is then taken
  // from its parent path: "Seasons/1927/" gives "1927".
  const std::filesystem::path name = folder.has_filename() ? folder.filename() : folder.parent_path().filename();
  paint.CurrentLabel = " " + name.string() + " ";
  paint.PlayerDirLabel = " League Folder: " + folder.string() + " ";
  paint.CurrentLabelTip = paint.PlayerDirLabel;
  AddRecentLeagues(paint);
  // Reach stays at its default of Full, and NoTeams makes the failure text take the place of the
  // standings.
  paint.NoTeams = true;
  paint.NoTeamsText = text;
  return paint;
}

std::optional<OpeningPaint> BuildOpeningPaint(const OpeningSize& size) {
  const game::GameState& g = game::Game();
  // A game in progress stops the paint altogether only when its window is visible or an autosave
  // is running; otherwise the heading, and for others than the internet host the frame, is still
  // built.
  if (g.GameInProgress && (g.GameWindowVisible || g.AutoSaveInProgress)) return std::nullopt;
  if (ActiveLeagueUnread()) return UnreadLeaguePaint(UnreadLeagueText());
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  const NewsState& news = NewsView();
  OpeningPaint paint;
  paint.LegacyBadges = rules.LegacySeasonNumber >= 1;
  const NextGameDate next = FindNextGameDate();
  // With the next game on April 5 the replay caption reads " Replay Leaders - Apr 5 "; once no
  // game is left it ends in "Final".
  paint.LeadersCaption = news.ShowRealLeaders ? " Real Leaders " : " Replay Leaders - " + next.Short + " ";
  paint.CopyrightLabel = "   " + std::to_string(store::EditionYear) + " Edition   ";
  paint.Reach = OpeningReach::Heading;
  // The host's internet game keeps the heading alone; a connection with no
  // game holds nothing back.
  if (g.IsInternetHost && g.GameInProgress) return paint;
  store::LoadPlayoffs();
  // Must follow LoadPlayoffs, whose tables it looks through.
  paint.PlayoffBracket = AnyBracketTeam();
  paint.HideRealStatsBadge = rules.HideRealStats == 1;
  paint.Reach = OpeningReach::Frame;
  // RefreshBlocked is set while a roster opened from this screen is showing, so a paint in that
  // time ends with the frame.
  if (g.GameInProgress || store::Screen().RefreshBlocked) return paint;
  paint.Reach = OpeningReach::Full;
  paint.UserCreatedBadge = rules.UserCreatedLeague != 0;
  paint.AlternateRealityBadge = rules.AlternateRealityRatings == 1;
  const std::string folder = store::Folders().LeagueFolder.string();
  AddRecentLeagues(paint);
  paint.PlayerDirLabel = " League Folder: " + folder + " ";
  const store::TeamRecord& first = store::Teams(1);
  // LeagueName reads the address book, so it is loaded first, by the season of team 1 and whether
  // that team is in the league.
  store::LoadAddressBook(first.Season, first.InLeague == 1);
  paint.CurrentLabel = " " + LeagueName() + " ";
  paint.CurrentLabelTip = paint.PlayerDirLabel;
  paint.ProjectionBadge = store::IsProjectionLeague(folder);
  bool anyTeam = false;
  for (const int team : store::kTeamNumbers) anyTeam = anyTeam || store::Teams(team).InLeague == 1;
  paint.NoTeams = !anyTeam;
  if (paint.NoTeams) {
    paint.NoTeamsText = "\rThis league only contains free agents.\r\rTo install a new season select "
                        "Install\\Season.\rTo create or import teams select Rosters. ";
  }
  paint.LeaderViews = LeaderViewNames();
  store::SetupRecord& setup = store::Setup();
  // The saved choice may come from a league with more teams. With 8 teams there are 13 + 8 = 21
  // views, positions 0 to 20, so a saved 24 falls back to 0, and the setup file is written at once
  // to match.
  if (setup.MainLeaderPictureChoice >= paint.LeaderViews.size()) {
    setup.MainLeaderPictureChoice = 0;
    store::SaveSetupFile();
  }
  paint.LeaderView = setup.MainLeaderPictureChoice;
  if (!paint.NoTeams) PaintSnapshotPanel({size.Width, size.Height}, paint.LeaderView);
  paint.GamesView = setup.MainStandingsPictureChoice;
  // A repaint skipped before the team table was first built has no
  // standings to show yet.
  if (!paint.NoTeams && News().TeamGrid.Cols() > 2) {
    StandingsInputs in;
    in.Width = size.Width;
    in.Height = size.Height;
    in.WindowAspect = size.WindowAspect;
    in.Page = size.Page;
    in.ShowRealStandings = news.ShowRealStandings;
    in.ShowTeamYears = store::Screen().ShowTeamYears;
    in.NextGameDateShort = next.Short;
    // The sort is done on a copy and needs column 2, which the test for more than two columns
    // assures.
    store::GridTable grid = News().TeamGrid;
    grid.SortDescending(2);
    paint.Standings = BuildStandings(in, grid);
    for (const DivisionBlock& block : paint.Standings.Blocks) {
      // A block without a leader logo still adds an empty entry, since DivisionLogos is looked up
      // by block position.
      paint.DivisionLogos.push_back(block.LeaderLogo ? StandingsLogoOf(block.Leader) : StandingsLogo{});
    }
  }
  paint.LeagueLogo = LeagueLogoPicture();
  return paint;
}

}  // namespace zephra::shell
