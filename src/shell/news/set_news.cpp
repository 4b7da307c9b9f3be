/*
 * Reloads the active league and rebuilds the tables behind the opening screen. `SetNews` and
 * `RefreshNewsForLeaders` both reach `ReloadLeague` through `ReadLeagueGuarded`. A reload always
 * reads the schedule and teams, but reads and repairs the players only when `TablesCurrent` finds
 * that the files, the players in memory or the view differ from those of the last build. That
 * comparison rests on `BuiltFrom` in the state `NewsView` holds, which is set once a build is
 * complete.
 */
#include "shell/news/set_news.h"

#include "game/run_flags.h"
#include "game/state.h"
#include "gamescreen/sounds/game_sounds.h"
#include "platform/dialogs.h"
#include "season/autoplay/autoplay_state.h"
#include "season/schedule_builder/in_league_team_count.h"
#include "shell/main_window.h"
#include "shell/news/career_totals_load.h"
#include "shell/news/league_read_guard.h"
#include "shell/news/news_tables.h"
#include "shell/news/player_corrections.h"
#include "shell/news/player_pass.h"
#include "shell/news/team_grid.h"
#include "shell/news/user_created_league.h"
#include "shell/opening/opening_pickers.h"
#include "shell/repairs/league_repairs.h"
#include "shell/snapshot/teams/team_view_keys.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_players.h"
#include "store/league/player_write_generation.h"
#include "store/league/open/league_summary.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/open/real_season_league.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/record_file.h"
#include "store/records/teams/team_record.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/screen_state.h"
#include "store/setup/setup_state.h"
#include "store/stats/careers/career_records.h"
#include "store/stats/teams/combo_player_scan.h"
#include "store/stats/teams/combo_tables.h"
#include "store/stats/run_estimate_table.h"

namespace zephra::shell {

namespace {

// In-league teams in team-number order.
template <class Visit>
void ForEachLeagueTeam(Visit visit) {
  for (const int team : store::kTeamNumbers) {
    if (store::Teams(team).InLeague == 1) visit(team);
  }
}

// Chooses the stat set from the loaded teams: one win or loss anywhere means replay results exist,
// and the view moves to set 2. Teams must be loaded first.
void DecideSeasonView(NewsState& news) {
  store::Screen().ShowTeamYears = false;
  news.StatSet = 1;
  int previousSeason = 0;
  bool first = true;
  ForEachLeagueTeam([&](int team) {
    const store::TeamRecord& t = store::Teams(team);
    // Comparing neighbours is enough: if any two teams differ in season, some adjacent pair does
    // too.
    if (!first && t.Season != previousSeason) store::Screen().ShowTeamYears = true;
    first = false;
    previousSeason = t.Season;
    if (t.Wins > 0 || t.Losses > 0) news.StatSet = 2;
  });
  if (store::League().LeagueRules.MixedEraYear == 0) store::Screen().ShowTeamYears = false;
  news.DisplayStatSet = news.StatSet;
  if (news.ShowRealStandings || news.ShowRealLeaders) news.DisplayStatSet = 1;
  // Last, so it wins over the two switches above. With replay games played, real standings turn
  // the view from 2 to 1, and hidden real stats turn it back to 2.
  if (store::League().LeagueRules.HideRealStats == 1) news.DisplayStatSet = 2;
}

// Gathers what the player tables depend on, for comparison with the last build. Anything new that
// changes those tables has to be added here, or stale ones will pass as current.
TablesSource SourceNow(const NewsState& news) {
  TablesSource source;
  source.Folder = store::Folders().LeagueFolder;
  source.Files = LeagueFileStamps(source.Folder);
  const store::LeaguePlayerTables& all = store::PlayerTables();
  // Kept as an address to compare, so a player table that has moved in memory counts as changed.
  source.Players = all.Players.data();
  source.PlayerReads = store::PlayerWriteGeneration();
  source.PlayerRows = all.Players.size();
  source.PlayerCount = all.LeaguePlayerCount;
  source.DisplayStatSet = news.DisplayStatSet;
  source.LeagueChoice = store::Setup().MainOpeningLeagueChoice;
  return source;
}

void MarkRosterPlayers() {
  store::ComboTables& combos = store::Combos();
  // One extra entry, since player numbers start at 1 and index the marks directly.
  combos.OnTeamRosterMarks.assign(store::PlayerTables().LeaguePlayerCount + 1, 0);
  for (const int team : store::kTeamNumbers) {
    for (const std::int16_t player : store::Teams(team).Roster) {
      // Roster slots can hold zero or a number beyond the player count; either would mark a wrong
      // entry or write outside the vector.
      if (player > 0 && player < static_cast<int>(combos.OnTeamRosterMarks.size())) {
        combos.OnTeamRosterMarks[player] = 1;
      }
    }
  }
}

// Steps 12 to 14 of the load: the players read and repaired, the season's
// length and whether it replays one real season.
void ReadAndRepairPlayers(NewsState& news) {
  // Both tables are read before the repairs, which use the two records of a player side by side.
  store::ReadLeaguePlayers();
  store::ReadLeaguePlayers2();
  store::LeaguePlayerTables& all = store::PlayerTables();
  news.LoadedPlayerCount = all.LeaguePlayerCount;
  const std::filesystem::path folder = store::Folders().LeagueFolder;
  store::RecordFile players(folder / store::kPlayerFile, store::kPlayerRecordLength);
  store::RecordFile players2(folder / store::kPlayerFile2, store::kPlayerRecord2Length);
  const FlyBallSums flyBalls = RepairPlayersAtRead(players, players2);
  EstimateEarlySeasons(players);
  RebuildSeasonTotals();
  news.LeagueFlyBallShare = FlyBallShare(flyBalls);
  store::OpenLeague();
  SetParkNumbers2019();
  EstimateDoublePlaysForNewCount();
  CorrectSalaries2022();
  RemoveDuplicateFreeAgentPitchers();
  // Taken after the repairs above, because a span keeps the address and count it was made with.
  const std::span<const store::PlayerRecord> records(all.Players.data(),
                                                     static_cast<std::size_t>(all.LeaguePlayerCount));
  // Stored for `BuildPlayerTables`, which passes it on to the player rows, so this step has to
  // come first.
  store::LeagueTeamTables().SeasonLengthFactor = SeasonLengthFactorOf(records);
  CapFielding2018(players, players2);
  store::Summary().RealSeasonReplayLeague = store::IsRealSeasonLeague(records);
}

void BuildPlayerTables(const NewsState& news) {
  store::LeaguePlayerTables& all = store::PlayerTables();
  MarkRosterPlayers();
  store::OpenLeague();
  CorrectFreeAgentParksOnce();
  // The same limit of 10,000 players as for the 2018 fielding caps; larger leagues skip the scan.
  if (all.LeaguePlayerCount < 10000) store::ScanComboPlayers();
  BuildOpeningTeamList();
  BuildOpeningPlayerGrid();
  BuildPlayerSortTables({news.DisplayStatSet, store::Setup().MainOpeningLeagueChoice,
                         store::LeagueTeamTables().SeasonLengthFactor});
  RebuildFreeAgentFielding();
  store::OpenLeague();
  MarkUserCreatedLeague(News().ImportedPlayers);
}

}  // namespace

// Size and write time of the four league files stand in for their contents, so a change made by
// another program is noticed without reading them.
std::array<TablesSource::FileStamp, 4> LeagueFileStamps(const std::filesystem::path& folder) {
  const char* files[] = {store::kPlayerFile, store::kPlayerFile2, store::kTeamFile, store::kRulesFile};
  std::array<TablesSource::FileStamp, 4> stamps{};
  for (std::size_t i = 0; i < stamps.size(); ++i) {
    const std::filesystem::path path = store::ResolveFileName(folder, files[i]);
    stamps[i] = {store::Files().FileSize(path), store::Files().WriteTime(path)};
  }
  return stamps;
}

// Created at the first call and kept for the whole run, so the last build's stamp survives between
// visits to the screen.
NewsState& NewsView() {
  static NewsState state;
  return state;
}

namespace {

// Before the first build `BuiltFrom` is empty, which counts as stale.
bool TablesCurrent() {
  const NewsState& news = NewsView();
  return news.BuiltFrom.has_value() && *news.BuiltFrom == SourceNow(news);
}

// The load's steps from the schedule on; the players and their tables only
// when they are stale.
void ReloadLeague() {
  NewsState& news = NewsView();
  gamescreen::StopEffectSounds();
  store::LoadSchedule();
  store::LoadLeagueTeams();
  season::InLeagueTeamCount() = 0;
  // Has to run between loading the teams, whose records it reads, and `TablesCurrent`, whose
  // comparison includes the `DisplayStatSet` chosen here.
  DecideSeasonView(news);
  CorrectFreeAgentPool();
  CorrectPitcherRoles();
  game::Run().NewsRefreshed = true;
  if (!TablesCurrent()) {
    store::ClearFieldingSums(store::RunEstimates());
    store::OpenLeague();
    ReadAndRepairPlayers(news);
    store::LoadLeagueTeams();
    // Cleared before the team check, so a league without teams shows empty tables instead of the
    // previous league's rows.
    ClearPlayerSortTables();
    Pickers() = {};
    bool anyTeam = false;
    ForEachLeagueTeam([&](int) { anyTeam = true; });
    if (anyTeam) BuildPlayerTables(news);
    // Stamped after the build, because the repairs write to the files and may alter the player
    // count. A stamp taken earlier would no longer match and would force a rebuild every time.
    news.BuiltFrom = SourceNow(news);
  }
  // Rebuilt on every reload, outside the stale check: the teams were just read again, and
  // `ShowRealStandings` is not itself part of the comparison.
  News().TeamGrid = BuildTeamGrid(news.DisplayStatSet, news.ShowRealStandings);
  BuildTeamViewKeys();
  // Last, so it is reached only once the whole reload has run through.
  ForgetUnreadLeague();
}

}  // namespace

void LoadLeagueForNews() {
  const game::GameState& g = game::Game();
  // With the game window showing, nothing at all is touched. With a game in progress but its
  // window hidden, the recent leagues are still loaded and the autoplay timer stopped before the
  // second test returns.
  if (g.GameInProgress && g.GameWindowVisible) return;
  store::LoadRecentLeagues();
  season::RunState().AutoPlayTimerOn = false;
  // An internet game in progress holds the load; an open connection with no
  // game does not: games imported, a day's run or another league made the
  // active one between games show at once.
  if (g.GameInProgress) return;
  store::ScreenState& screen = store::Screen();
  // Tested before `RefreshBlocked`, so the one-time skip is used up even while refreshes are
  // blocked.
  if (screen.RefreshSkipOnce) {
    screen.RefreshSkipOnce = false;
    return;
  }
  if (screen.RefreshBlocked) return;
  // Each activation of the main window would read it again, and tell again.
  if (ActiveLeagueUnread()) return;
  ReloadLeague();
}

// True means the leader lists may go on with the tables in memory, including during a game, when
// nothing is reloaded. An unread league gives a message and false.
bool RefreshNewsForLeaders() {
  // As the opening screen's load: a game in progress holds it, a connection alone does not.
  if (game::Game().GameInProgress) return true;
  if (ActiveLeagueUnread()) {
    platform::CurrentDialogs().ShowMessage(UnreadLeagueText(), "League");
    return false;
  }
  // Current tables skip the reload altogether; otherwise the result is that of the guarded read.
  return TablesCurrent() || ReadLeagueGuarded(ReloadLeague);
}

void SetNews() {
  if (CurrentMainWindow() == nullptr) return;
  // The result is not needed here: the screen is painted either way, and `ActiveLeagueUnread`
  // below decides whether to go on.
  ReadLeagueGuarded(LoadLeagueForNews);
  PaintNews();
  // Nothing more is read from or written to a league that could not be read.
  if (ActiveLeagueUnread()) return;
  // Comes after the first paint, so the screen does not wait for the career totals. They are
  // loaded only if not yet in memory, while the potentials are set each time.
  const bool read = ReadLeagueGuarded([] {
    if (!store::CareerTotalsLoaded()) LoadCareerTot();
    SetPlayerPotentialCT();
  });
  // The screen was painted before this read failed, so it is painted again to reflect the failure.
  if (!read) PaintNews();
}

}  // namespace zephra::shell
