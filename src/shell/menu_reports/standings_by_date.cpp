/*
 * Shows the standings as they stood on a chosen day. The win-loss log is replayed into the shared
 * team records, the standings report is written from them, and the teams are then loaded again to
 * replace the rebuilt figures. Between the two loads the shared teams hold past records, so other
 * work on them must stay outside that stretch.
 */
#include "shell/menu_reports/standings_by_date.h"

#include "platform/dialogs.h"
#include "postgame/posting/win_loss_log.h"
#include "reports/report_file_text.h"
#include "reports/report_router.h"
#include "reports/standings_report.h"
#include "shell/main_window.h"
#include "store/league/season_files.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/record_codec.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "store/setup/screen_state.h"

namespace zephra::shell {

namespace {

constexpr int kDefaultCalendarYear = 2011;

// Zeroes the same fields that Take fills, so a team without a record up to the date stands at zero
// and not at its present record.
void Clear(store::TeamRecord& t) {
  t.Wins = t.Losses = t.Streak = 0;
  t.BattingTotals[2].R = 0;
  t.PitchingTotals[2].R = 0;
  t.HomeWins = t.HomeLosses = t.DivisionWins = t.DivisionLosses = 0;
  t.LastTen = {};
}

void Take(store::TeamRecord& t, const postgame::WinLossRecord& r) {
  t.Wins = r.Wins;
  t.Losses = r.Losses;
  t.Streak = r.Streak;
  t.BattingTotals[2].R = r.RunsScored;
  t.PitchingTotals[2].R = r.RunsAllowed;
  // The team record keeps these four counts in a byte each, so they must not exceed 255.
  t.HomeWins = static_cast<std::uint8_t>(r.HomeWins);
  t.HomeLosses = static_cast<std::uint8_t>(r.HomeLosses);
  t.DivisionWins = static_cast<std::uint8_t>(r.DivisionWins);
  t.DivisionLosses = static_cast<std::uint8_t>(r.DivisionLosses);
  t.LastTen = r.LastTen;
}

}  // namespace

int StandingsCalendarYear() {
  for (int team = 1; team <= 80; ++team) {
    const store::TeamRecord& t = store::Teams(team);
    if (t.InLeague != 1) continue;
    // The first in-league team alone decides; its season counts if it lies in 1851..2099,
    // otherwise the default is used.
    return t.Season > 1850 && t.Season < 2100 ? t.Season : kDefaultCalendarYear;
  }
  return kDefaultCalendarYear;
}

void RebuildStandingsAt(int month, int day) {
  for (const int team : store::kTeamNumbers) Clear(store::Teams(team));
  // Month and day become one comparable number: for June 15 it is 615, so July 4, 704, is left
  // out.
  const int target = month * 100 + day;
  const store::RecordFile file(store::Folders().LeagueFolder / store::kWinLossFile, postgame::kWinLossRecordLength);
  const std::vector<std::uint8_t> bytes = file.ReadWhole();
  const std::size_t length = postgame::kWinLossRecordLength;
  // Steps by the full record length but asks only for the written bytes, so a last record without
  // its trailing filler is still read.
  for (std::size_t at = 0; at + postgame::kWinLossWrittenBytes <= bytes.size(); at += length) {
    postgame::WinLossRecord r;
    store::DecodeRecord(bytes.data() + at, postgame::kWinLossWrittenBytes, r);
    if (r.Month * 100 + r.Day > target || !store::IsTeamNumber(r.Team)) continue;
    // The log holds running totals, which replace the earlier ones instead of being added. The
    // last fitting record in file order wins, so a team's records must stand in date order.
    Take(store::Teams(r.Team), r);
  }
}

void ShowStandingsByDate(int month, int day) {
  // Checks ranges, not the calendar: February 31 passes and, as 231, takes in everything through
  // February.
  if (month < 1 || month > 12 || day < 1 || day > 31) {
    platform::CurrentDialogs().ShowMessage("Please select a date to view!", "Please select a date to view!");
    return;
  }
  store::LoadLeagueTeams();
  RebuildStandingsAt(month, day);
  reports::StandingsRequest& request = reports::Standings();
  // Marks the request as by date while the report is written; it is reset at the end so that later
  // standings are not taken as by date.
  request.ByDateActive = true;
  request.ByDateMonth = month;
  request.ByDateDay = day;
  store::Screen().RefreshBlocked = false;
  reports::WriteReportFile({});
  reports::DisplayStandings();
  reports::StatReportXXX();
  // Brings back the stored team records before the news is painted.
  store::LoadLeagueTeams();
  PaintNews();
  request.ByDateActive = false;
}

}  // namespace zephra::shell
