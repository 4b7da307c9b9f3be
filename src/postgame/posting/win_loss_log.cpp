/*
 * Logs how both teams stand after a game. AppendWinLossRecords looks up the next free record once,
 * before writing, and places the two StandingOfSide records from there, so visitors and home team
 * lie next to each other.
 */
#include "postgame/posting/win_loss_log.h"

#include <vector>

#include "postgame/posting/append_record.h"
#include "store/league/teams/league_teams.h"
#include "store/league/season_files.h"
#include "store/basics/numbers.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"

namespace zephra::postgame {

namespace {

// This is 32/40, the share of a record slot that the packed bytes fill: three records end at byte
// 112, or 2.8 slots.
constexpr double kWinLossFraction = 0.8;
constexpr int kSeasonSet = 2;

}  // namespace

WinLossRecord StandingOfSide(int side, int month, int day) {
  const int team = store::Sides().SideTeam[side];
  WinLossRecord r;
  r.Month = store::ClampToByte(month);
  r.Day = store::ClampToByte(day);
  r.Team = store::ClampToInt16(team);
  // A team number out of range gives a record with only date and team filled in and the rest zero.
  if (team < 1 || team > store::kMaxTeamNumber) return r;
  const store::TeamRecord& t = store::Teams(team);
  r.Wins = t.Wins;
  r.Losses = t.Losses;
  r.Streak = t.Streak;
  r.RunsScored = t.BattingTotals[kSeasonSet].R;
  r.RunsAllowed = t.PitchingTotals[kSeasonSet].R;
  r.HomeWins = t.HomeWins;
  r.HomeLosses = t.HomeLosses;
  r.DivisionWins = t.DivisionWins;
  r.DivisionLosses = t.DivisionLosses;
  r.LastTen = t.LastTen;
  return r;
}

int AppendWinLossRecords(int month, int day) {
  store::RecordFile file(store::Folders().LeagueFolder / store::kWinLossFile, kWinLossRecordLength);
  const int first = NextAppendRecord(file.ByteLength(), kWinLossRecordLength, kWinLossFraction);
  for (int side = 1; side <= 2; ++side) {
    const std::vector<std::uint8_t> bytes = store::EncodeRecord(StandingOfSide(side, month, day));
    file.WriteBytes(first + side - 1, bytes);
  }
  return first;
}

}  // namespace zephra::postgame
