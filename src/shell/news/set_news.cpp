#include "shell/news/set_news.h"

#include <algorithm>

#include "game/run_flags.h"
#include "platform/dialogs.h"
#include "store/file_error.h"
#include "game/state.h"
#include "shell/main_window.h"
#include "shell/news/news_tables.h"
#include "shell/news/player_corrections.h"
#include "shell/news/team_grid.h"
#include "shell/placeholders.h"
#include "tools/player_id_correction.h"
#include "store/league/league_opening.h"
#include "store/league/league_players.h"
#include "store/league/league_team_loader.h"
#include "store/league/league_tables.h"
#include "store/league/league_teams.h"
#include "store/league/real_season_league.h"
#include "store/league/schedule.h"
#include "store/league/team_numbers.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/screen_state.h"
#include "store/setup/setup_state.h"
#include "store/stats/combo_player_scan.h"
#include "store/stats/combo_tables.h"
#include "store/team_load/player_record_repairs.h"

namespace zephra::shell {

namespace {

// In-league teams in team-number order.
template <class Visit>
void ForEachLeagueTeam(Visit visit) {
  for (const int team : store::kTeamNumbers) {
    if (store::Teams(team).InLeague == 1) visit(team);
  }
}

void DecideSeasonView(NewsState& news) {
  store::Screen().ShowTeamYears = false;
  news.StatSet = 1;
  int previousSeason = 0;
  bool first = true;
  ForEachLeagueTeam([&](int team) {
    const store::TeamRecord& t = store::Teams(team);
    if (!first && t.Season != previousSeason) store::Screen().ShowTeamYears = true;
    first = false;
    previousSeason = t.Season;
    if (t.Wins > 0 || t.Losses > 0) news.StatSet = 2;
  });
  if (store::League().LeagueRules.MixedEraYear == 0) store::Screen().ShowTeamYears = false;
  news.DisplayStatSet = news.StatSet;
  if (news.ShowRealStandings || news.ShowRealLeaders) news.DisplayStatSet = 1;
  if (store::League().LeagueRules.HideRealStats == 1) news.DisplayStatSet = 2;
}

// The per-player repairs of the player pass, each changed record written
// back at its number.
void RepairPlayers(store::RecordFile& players, store::RecordFile& players2) {
  store::LeaguePlayerTables& all = store::PlayerTables();
  const std::span<const store::PlayerRecord> records(all.Players.data(),
                                                     static_cast<std::size_t>(all.LeaguePlayerCount));
  if (const int teamless = TeamlessPlayer1972(records); teamless > 0) {
    store::PlayerRecord& p = all.LeaguePlayers(teamless);
    p.Team = kTeamOf1972Player;
    p.OldTeamNumber = kTeamOf1972Player;
    p.TeamMigrated = 251;
    players.Write(teamless, p);
  }
  for (int n = 1; n <= all.LeaguePlayerCount; ++n) {
    store::PlayerRecord& p = all.LeaguePlayers(n);
    if (store::MigrateTeamNumber(p)) players.Write(n, p);
    if (p.Team >= 1 && p.Team <= 99) p.OldTeamNumber = static_cast<std::uint8_t>(p.Team);
    if (ApplyEarlySeasonEstimates(p)) players.Write(n, p);
  }
  if (all.LeaguePlayerCount >= 10000) return;
  for (int n = 1; n <= all.LeaguePlayerCount; ++n) {
    store::PlayerRecord& p = all.LeaguePlayers(n);
    store::PlayerRecord2& p2 = all.LeaguePlayers2(n);
    if (ApplyFieldingCaps2018(p, p2)) {
      players.Write(n, p);
      players2.Write(n, p2);
    }
  }
}

void MarkRosterPlayers() {
  store::ComboTables& combos = store::Combos();
  combos.OnTeamRosterMarks.assign(store::PlayerTables().LeaguePlayerCount + 1, 0);
  for (const int team : store::kTeamNumbers) {
    for (const std::int16_t player : store::Teams(team).Roster) {
      if (player > 0 && player < static_cast<int>(combos.OnTeamRosterMarks.size())) {
        combos.OnTeamRosterMarks[player] = 1;
      }
    }
  }
}

void BuildPlayerTables(const NewsState& news) {
  store::LeaguePlayerTables& all = store::PlayerTables();
  MarkRosterPlayers();
  OneTimeCorrectFreeAgentParks();
  if (all.LeaguePlayerCount < 10000) store::ScanComboPlayers();
  BuildPlayerSortTables({news.DisplayStatSet, store::Setup().MainOpeningLeagueChoice,
                         store::LeagueTeamTables().SeasonLengthFactor});
}

}  // namespace

NewsState& NewsView() {
  static NewsState state;
  return state;
}

void LoadLeagueForNews() {
  const game::GameState& g = game::Game();
  store::LoadRecentLeagues();
  if (g.IsInternetHost || g.GameInProgress) return;
  store::ScreenState& screen = store::Screen();
  if (screen.RefreshSkipOnce) {
    screen.RefreshSkipOnce = false;
    return;
  }
  if (g.IsInternetClient || screen.RefreshBlocked) return;
  NewsState& news = NewsView();
  store::LoadSchedule();
  store::LoadLeagueTeams();
  DecideSeasonView(news);
  game::Run().NewsRefreshed = true;
  tools::CreateFreeAgents();
  store::OpenLeague();
  store::ReadLeaguePlayers();
  store::ReadLeaguePlayers2();
  store::LeaguePlayerTables& all = store::PlayerTables();
  news.LoadedPlayerCount = all.LeaguePlayerCount;
  const std::filesystem::path folder = store::Folders().LeagueFolder;
  store::RecordFile players(folder / store::kPlayerFile, store::kPlayerRecordLength);
  store::RecordFile players2(folder / store::kPlayerFile2, store::kPlayerRecord2Length);
  RepairPlayers(players, players2);
  store::LeagueTeamTables().SeasonLengthFactor =
      SeasonLengthFactorOf(std::span(all.Players.data(), static_cast<std::size_t>(all.LeaguePlayerCount)));
  store::DecideRealSeasonLeague();
  store::LoadLeagueTeams();
  bool anyTeam = false;
  ForEachLeagueTeam([&](int) { anyTeam = true; });
  News().BatterGrid.ClearData();
  News().PitcherGrid.ClearData();
  if (anyTeam) BuildPlayerTables(news);
  News().TeamGrid = BuildTeamGrid(news.DisplayStatSet, news.ShowRealStandings);
}

void SetNews() {
  if (CurrentMainWindow() == nullptr) return;
  try {
    LoadLeagueForNews();
  } catch (const store::FileError& error) {
    platform::CurrentDialogs().ShowMessage(error.what(), "League");
  }
  PaintNews();
  LoadCareerTot();
  SetPlayerPotentialCT();
}

}  // namespace zephra::shell
