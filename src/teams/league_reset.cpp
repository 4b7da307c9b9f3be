/*
 * Takes the open league back to the start of its season: player and team statistics, playoff
 * results, schedule results, box scores and game scores are cleared, while teams and planned games
 * stay. ZeroStats runs the steps in order and reports progress through an optional callback. The
 * steps work directly on the league's files and on the shared league tables, so a table is loaded
 * before it is changed and saved afterwards. The list of played games names the box score files
 * and is therefore emptied after they are deleted.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "platform/text_helpers.h"
#include "store/files/file_error.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/league/schedule/game_scores.h"
#include "store/league/teams/league_teams.h"
#include "store/league/schedule/playoffs.h"
#include "store/league/schedule/schedule.h"
#include "store/league/season_files.h"
#include "store/league/teams/team_reset.h"
#include "store/state/load_services.h"
#include "store/records/record_pass.h"
#include "store/state/sides.h"
#include "store/state/state.h"
#include "store/stats/season_clears.h"
#include "teams/cursors_kept.h"
#include "teams/empty_league_file.h"
#include "teams/stat_resets.h"
#include "teams/state.h"

namespace zephra::teams {

namespace {

namespace fs = std::filesystem;
using store::Folders;
using store::League;

// The statistics set that ZeroPlayerRecords is told to clear.
constexpr int kReplay = 2;

// Team numbers whose players carry replay statistics: the teams, the free
// agents and former players of every team (their +100 forms).
bool HoldsReplayStats(int team) { return (team >= 1 && team <= 280) || (team >= 301 && team <= 340); }

// Every player's replay set, in one pass over the three player files.
void ZeroPlayerFiles() {
  // Record n of the three files belongs to the same player, so the passes advance together. A
  // record outside the replay teams is still read and written back, just not zeroed.
  const fs::path& folder = Folders().LeagueFolder;
  store::RecordPass players(folder / store::kPlayerFile, store::kPlayerRecordLength);
  store::RecordPass extended(folder / store::kPlayerFile2, store::kPlayerRecord2Length);
  store::RecordPass opponents(folder / store::kPlayerFile3, store::kPlayerRecord3Length);
  const std::int64_t count = players.CountRecords(0.5);
  auto p = std::make_unique<store::PlayerRecord>();
  auto x = std::make_unique<store::PlayerRecord2>();
  auto o = std::make_unique<store::PlayerRecord3>();
  for (std::int64_t n = 1; n <= count; ++n) {
    players.Next(*p);
    extended.Next(*x);
    opponents.Next(*o);
    if (HoldsReplayStats(p->Team)) ZeroPlayerRecords(*p, *x, *o, kReplay);
    players.WriteBack(*p);
    extended.WriteBack(*x);
    opponents.WriteBack(*o);
  }
}

// The series' pairings and results of every bracket; seeds, formats, planned
// dates and options stay.
void ClearPlayoffResults() {
  store::LoadPlayoffs();
  store::LeagueTables& league = League();
  for (int b = 1; b <= store::kBracketCount; ++b) {
    store::PlayoffsRecord& bracket = league.Playoffs[b];
    // Series are numbered from 0 to 15 and their games from 1 to 7; GameEntry turns the pair into
    // one index.
    for (int s = 0; s <= 15; ++s) {
      bracket.SeriesTeamA[s] = 0;
      bracket.SeriesTeamB[s] = 0;
      bracket.SeriesNumbers81[s] = 0;
      bracket.SeriesWinsA[s] = 0;
      bracket.SeriesWinsB[s] = 0;
      bracket.NextGameMonth[s] = 0;
      bracket.NextGameDay[s] = 0;
      bracket.LastGameMonth[s] = 0;
      bracket.LastGameDay[s] = 0;
      for (int g = 1; g <= 7; ++g) {
        bracket.GameBoxFiles[store::GameEntry(s, g)].Set("");
        bracket.GameResults[store::GameEntry(s, g)].Set("");
      }
    }
  }
  store::SavePlayoffs();
}

// A roster keeps only the players whose records still name the team.
void DropDepartedPlayers() {
  // Brings the league's teams one after another into side 1, replacing what was loaded there. It
  // runs after ZeroPlayerFiles, so the players it loads and saves are the zeroed ones.
  store::LoadedSides& sides = store::Sides();
  for (int team : store::kTeamNumbers) {
    if (store::Teams(team).InLeague != 1) continue;
    store::LoadServiceTable().TeamFile(store::TeamFileCall::Load, team, 1);
    store::TeamRecord& record = store::Teams(team);
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      store::PlayerRecord& player = sides.SidePlayers(1, slot);
      // While team 30 is loaded, a player whose record says team 7 loses his place: the roster
      // entry becomes 0 and so does the team in the loaded slot.
      if (player.Team == team) continue;
      record.Roster[slot] = 0;
      player.Team = 0;
    }
    store::LoadServiceTable().TeamFile(store::TeamFileCall::Save, team, 1);
  }
}

void ClearScheduleResults() {
  store::LoadSchedule();
  store::LeagueTables& league = League();
  for (int g = 1; g <= league.ScheduleCount; ++g) {
    store::ScheduleRecord& game = league.Schedule[g];
    // Games with status D keep it; the others become unplayed, whatever state they were in.
    if (!store::HasStatus(game, 'D')) store::SetStatus(game, 'U');
    game.WinningPitcherText.Set("");
    game.LosingPitcherText.Set("");
    game.SavePitcherText.Set("");
    for (int side = 1; side <= 2; ++side) {
      game.Runs[side] = 0;
      game.Hits[side] = 0;
      game.Errors[side] = 0;
      game.TeamRecords[side].Set("");
    }
  }
  store::SaveScheduleRecord();
}

// A box score is deleted when it holds more than an empty file's few bytes.
void DeleteBoxScore(const std::string& baseName) {
  if (!store::IsBoxScoreBaseName(baseName)) return;
  const fs::path path = store::ResolveFileName(Folders().LeagueFolder, baseName + store::kBoxScoreExtension);
  std::error_code ec;
  // The status is taken without following links, so a link is left alone. A file of 10 bytes stays
  // and one of 11 goes; a missing file or a failed size query also ends here.
  if (!fs::is_regular_file(fs::symlink_status(path, ec)) || fs::file_size(path, ec) <= 10 || ec) return;
  // A false result without an error means the file was already gone, which is fine. A real error
  // throws and stops the reset.
  if (!fs::remove(path, ec) && ec) throw store::FileError(path, "Could not delete the box score");
}

// Must run before ClearPlayedGames, as the box file names come from the game scores.
void DeleteBoxScores(const ResetProgress& progress) {
  store::LoadGameScores();
  const store::LeagueTables& league = League();
  const std::string total = " " + std::to_string(league.GameScoreCount);
  for (int k = 1; k <= league.GameScoreCount; ++k) {
    if (progress) progress("Deleting Box " + std::to_string(k) + " Of" + total + "..");
    // Games are counted from 1 for the progress text but stored from 0, so box 1 is GameScores[0].
    DeleteBoxScore(std::string(platform::RightTrimmedText(league.GameScores[k - 1].Game.BoxFile.Raw())));
  }
}

// The second load brings the table in memory into line with the file just emptied; otherwise the
// old games would remain in it.
void ClearPlayedGames() {
  store::LoadGameScores();
  EmptyLeagueFile(store::kGameScoresFile);
  store::LoadGameScores();
  EmptyLeagueFile(store::kHighlightsFile);
  EmptyLeagueFile(store::kTempLeadersFile);
}

// Passed to UpdateRecord for the manager records; fields not named here or in ClearRecordBreakdown
// are left as they are.
void ZeroManagerCounters(store::ManagerRecord& m) {
  m.PlayoffWins = 0;
  m.PlayoffLosses = 0;
  store::ClearRecordBreakdown(m);
  m.CurrentMonth = 0;
  m.CurrentDay = 0;
}

// Every team slot, in the league or not; the files end up holding them all.
void ZeroTeamFiles() {
  const fs::path& folder = Folders().LeagueFolder;
  store::RecordFile teams(folder / store::kTeamFile, store::kTeamRecordLength);
  store::RecordFile managers(folder / store::kManagerFile, store::kManagerRecordLength);
  for (int t : store::kTeamNumbers) {
    store::TeamLineupRecord& lineups = store::TeamLineups(t);
    // Lineup records share the manager file, placed kLineupRecordOffset after the manager records.
    // They are cleared first because ZeroTeamRecords is then handed the same lineups.
    store::UpdateRecord(managers, t + store::kLineupRecordOffset, lineups, [](store::TeamLineupRecord& r) {
      for (std::uint8_t& wins : r.OpponentWins) wins = 0;
    });
    store::UpdateRecord(teams, t, store::Teams(t), [&](store::TeamRecord& r) { store::ZeroTeamRecords(r, lineups); });
    store::UpdateRecord(managers, t, store::Managers(t), ZeroManagerCounters);
  }
}

}  // namespace

void ZeroStats(const ResetProgress& progress) {
  const CursorsKept cursors;
  // The callback may be empty, in which case the reset runs silently.
  const auto show = [&](std::string_view text) {
    if (progress) progress(text);
  };
  show("Deleting Player Stats..");
  ZeroPlayerFiles();
  ZeroPlayoffStatsFile();
  // While a synchronization is in progress the playoff results are kept.
  if (!LeagueOps().SynchronizeInProgress) ClearPlayoffResults();
  DropDepartedPlayers();
  EmptyLeagueFile(store::kWinLossFile);
  show("Deleting Game Scores..");
  ClearScheduleResults();
  DeleteBoxScores(progress);
  ClearPlayedGames();
  show("Deleting Team Stats..");
  ZeroTeamFiles();
  // An empty text closes the progress messages.
  show("");
}

}  // namespace zephra::teams
