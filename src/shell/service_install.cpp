/*
 * Fills the service tables that let lower layers call functions of higher ones without including
 * them. Every entry is a plain function or a small lambda that adapts arguments or reads shared
 * state when it is called. Some tables are filled here, others by the install functions called
 * along the way. Code that calls through a table depends on this having run first. The adapters
 * also hold the range checks for team sides, leagues, positions and ordinals.
 */
#include "shell/service_install.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/outcome/find_pitch_result.h"
#include "engine/outcome/adjustments/matchup_projection.h"
#include "engine/outcome/pitch_model/pitch_count_model.h"
#include "engine/start/balance_inputs.h"
#include "engine/step/steal_chances.h"
#include "exchange/internet_play/internet_sends.h"
#include "game/parts/game_start_snapshot.h"
#include "game/run_flags.h"
#include "game/services.h"
#include "game/state.h"
#include "gamescreen/sounds/team_sounds.h"
#include "loading/derived_ratings.h"
#include "loading/team_fatigue.h"
#include "loading/team_load.h"
#include "manager/bench_availability.h"
#include "manager/default_settings.h"
#include "manager/lineups/saved_lineups.h"
#include "manager/screen_services.h"
#include "manager/state.h"
#include "manager/substitution_notes.h"
#include "narration/play_display/play_by_play.h"
#include "narration/reference/reference_tables.h"
#include "narration/state.h"
#include "narration/vocabulary/word_lists.h"
#include "narration/vocabulary/report_names.h"
#include "narration/reference/team_time_zone.h"
#include "postgame/game_done_flags.h"
#include "postgame/game_posting.h"
#include "reports/encyclopedia/tools/league_copy.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/live_frame.h"
#include "season/schedule_builder/schedule_order.h"
#include "season/schedule_builder/scheduling_teams.h"
#include "shell/all_star_service.h"
#include "shell/host_start_services.h"
#include "shell/internet_install.h"
#include "shell/main_window.h"
#include "shell/news/leader_orders.h"
#include "shell/news/news_tables.h"
#include "shell/second_screen_services.h"
#include "store/state/load_services.h"
#include "store/state/sides.h"
#include "teams/card/season_lines/replay_averages.h"
#include "teams/lineup_card/card_services.h"
#include "teams/league_tools/tool_services.h"
#include "teams/legacy/legacy_services.h"
#include "teams/lineup_card/card_state.h"
#include "teams/roster/roster_state.h"

namespace zephra::shell {

namespace {

// Saved lineup n onto `CurrentSide`'s card; false when the game in
// progress cannot use it and the card was left alone.
bool ApplySavedLineupNumber(int n) {
  // The number is set first because the apply step takes no argument and finds the lineup through
  // this shared state.
  manager::Lineups().SavedLineupNumber = n;
  manager::ApplySavedLineup();
  // Outside a game the answer is true whatever the usable flag says; the flag counts only while a
  // game is in progress.
  return !game::Game().GameInProgress || manager::Lineups().SavedLineupUsable;
}

// Positions run from 0 to 12, and any other number gives an empty text instead of reading past the
// table.
std::string PositionWord(const std::array<std::string_view, 13>& words, int position) {
  return position >= 0 && position <= 12 ? std::string(words[static_cast<std::size_t>(position)]) : std::string();
}

void InstallCardServices() {
  teams::CardServices& t = teams::CardServiceTable();
  t.NoteSubstitution = [](int side, int slot, const char* doing) { manager::NoteSubstitution(side, slot, doing); };
  t.ShowSubstitutionLines = narration::RefreshPlayByPlay;
  // The ordinal table is used for 1 to 999; other numbers come out as plain digits, so 1000 gives
  // "1000".
  t.OrdinalText = [](int n) { return n >= 1 && n <= 999 ? narration::Names().OrdinalTexts[n] : std::to_string(n); };
  t.PositionName = [](int position) { return PositionWord(narration::kPositionNames, position); };
  t.PositionAbbreviation = [](int position) { return PositionWord(narration::kPositionAbbreviations, position); };
  t.SendLineup = exchange::SendLineup;
  t.SendLineupOk = exchange::SendLineupOk;
  t.SendGameReady = exchange::SendGameReady;
  t.FixLineup = manager::FixLineup;
  // The wrapper is stored, not the manager's own routine, because the card passes a lineup number
  // and expects a yes or no.
  t.ApplySavedLineup = ApplySavedLineupNumber;
}

// The opening screen's replay averages: entries 0, 1, 2 and 4 of its
// league value tables.
teams::ReplayLeagueAverages ReplayAveragesOf(int league) {
  // The value tables are read for leagues 1 and 2 only; any other number gets default averages.
  if (league < 1 || league > 2) return {};
  const auto& values = News().TestValueTables;
  const auto at = static_cast<std::size_t>(league);
  return {values[0][at], values[1][at], values[2][at], values[4][at]};
}

void InstallRosterScreenServices() {
  manager::ScreenServices& r = manager::ScreenServiceTable();
  // These lambdas read the window state at the moment of the call, so the manager sees the current
  // value and not the one at start-up.
  r.RosterWindowVisible = [] { return teams::RosterScreen().WindowVisible; };
  r.RosterComputerLineupActive = [] { return teams::Card().ComputerLineupRequest; };
  r.LeagueResetToolsVisible = [] { return teams::LeagueTools().ResetToolsVisible; };
}

// The team file calls from below the load; a save or fatigue of a side that
// holds another team is refused, as the save's own check refuses it.
void ServeTeamFile(store::TeamFileCall call, int team, int side) {
  // A load skips the check below, since it is what puts the team on the side. The other calls need
  // the team to be there already: saving team 12 on side 1 does nothing while side 1 holds team 7.
  if (call == store::TeamFileCall::Load) return loading::LoadTeam(team, side);
  // The range test must stay in front, because `side` is then used as an index.
  if (side < 1 || side > store::kSideCount || store::Sides().SideTeam[side] != team) return;
  if (call == store::TeamFileCall::Save) return loading::SaveTeam(side);
  // Reached by any call that is neither a load nor a save.
  loading::UpdateTeamFatigue(side);
}

}  // namespace

// Runs the separate installers and fills the remaining entries itself. A new service that lower
// code calls must be stored here or in one of those installers before its first use.
void InstallServices() {
  InstallCardServices();
  InstallRosterScreenServices();
  teams::ReplayAverageServiceTable().ReplayAverages = ReplayAveragesOf;
  // The teams are gathered at each shuffle, not at installation, when no league need be open.
  teams::LegacyServiceTable().ShuffleSchedule = [] { season::ShuffleSchedule(season::GatherSchedulingTeams()); };
  teams::LegacyServiceTable().UnloadSortedSchedule = season::UnloadSortedSchedule;
  InstallLeaderServices();
  InstallSecondScreenServices();
  InstallHostStartServices();
  InstallInternetServices();
  InstallAllStarVoting();
  store::LoadServices& s = store::LoadServiceTable();
  s.TeamFile = ServeTeamFile;
  s.DefaultDerivedRatings = loading::DefaultDerivedRatings;
  s.SetTeamTimeZone = narration::SetTeamTimeZone;
  s.LoadReportNames = narration::LoadReportNames;
  teams::LeagueToolServiceTable().AddLeagueToEncyclopedia = reports::AddLeagueToEncyclopedia;
  // The return type is spelled out because a lambda without it would return a copy, and the
  // reference handed to the caller would then point at a dead temporary.
  s.PlayoffLinesAtGameStart = [](int side, int slot) -> const store::Array1<store::BattingStatLine, 1, 2>& {
    return game::GameStart().PlayoffStatsAtGameStart(side, slot);
  };

  game::GameServices& g = game::Services();
  g.FindPitchResult = engine::FindPitchResult;
  g.CalcMatchupProjection = engine::CalcMatchupProjection;
  g.CalcStealChances = engine::CalcStealChances;
  g.ActivateBBMAIN = ActivateBBMAIN;
  g.EnableMainWindow = EnableMainWindow;
  g.UpdateLivePlayList = season::UpdateLivePlayList;
  // Only clears the timer's flag; whatever runs on the timer has to look at it.
  g.StopAutoPlay = [] { season::RunState().AutoPlayTimerOn = false; };
  g.AvailableRelievers = [](int side) {
    // The availability is rebuilt for this side before its count is read, so the answer does not
    // come from an earlier call.
    manager::BuildBenchAvailability(side);
    return static_cast<int>(manager::Bench().AvailableRelieverCount[side]);
  };
}

}  // namespace zephra::shell
