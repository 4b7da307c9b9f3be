/*
 * Checks a league folder's files before they are used and answers with text: empty for a pass,
 * otherwise the first fault or the name of the first file that cannot be written. The record check
 * goes from file lengths to contents, so rosters are followed into the player file only once the
 * lengths have passed. The schedule check likewise tests the schedule's length before it looks up
 * the teams of each game.
 */
#include "store/league/open/league_file_check.h"

#include <vector>

#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/league/league_rules_record.h"
#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"
#include "store/league/season_files.h"
#include "store/records/league/game_score_record.h"
#include "store/records/teams/manager_record.h"
#include "store/records/league/news_record.h"
#include "store/records/players/pitch_count_record.h"
#include "store/records/players/player_record3.h"
#include "store/records/players/playoff_stats_record.h"
#include "store/records/league/playoffs_record.h"
#include "store/records/teams/team_sounds_record.h"
#include "store/records/record_file.h"
#include "store/records/league/schedule_record.h"
#include "store/records/teams/team_record.h"

namespace zephra::store {

namespace fs = std::filesystem;

namespace {

// The team records a league can hold: teams 1..240.
constexpr int kTeamRecordsRead = 240;

std::string Counted(std::uint64_t n, const char* what) { return std::to_string(n) + " " + what; }

// The fault of a file's length, or empty: it must be there (when required)
// and hold whole records.
std::string LengthProblem(const fs::path& path, std::string_view name, std::size_t length, bool required) {
  const std::optional<std::uint64_t> size = Files().FileSize(path);
  // Only an absent file is missing: one of zero bytes holds zero whole records and passes.
  if (!size) return required ? std::string(name) + " is missing" : std::string();
  if (*size % length != 0) {
    return std::string(name) + " is cut or damaged: " + Counted(*size, "bytes") + " is no whole number of " +
           std::to_string(length) + "-byte records";
  }
  return {};
}

// The rules record is written as its packed fields, within its slot.
std::string RulesProblem(const fs::path& path) {
  const std::optional<std::uint64_t> size = Files().FileSize(path);
  if (!size) return std::string(kRulesFile) + " is missing";
  // A shorter file would leave fields without data, and a longer one holds more than the single
  // slot. Both end lengths pass.
  if (*size < PackedSize<LeagueRulesRecord>() || *size > static_cast<std::uint64_t>(kRulesRecordLength)) {
    return std::string(kRulesFile) + " is cut or damaged: " + Counted(*size, "bytes") + " is no rules record";
  }
  return {};
}

// The team whose roster may hold the player, as the team load reads it.
int PlayersTeam(const PlayerRecord& p) { return p.TeamMigrated != 251 ? p.OldTeamNumber : p.Team; }

// Expects the lengths of the team and player files to have been checked. Each roster slot leads to
// a player record, which must in turn name the same team.
std::string RosterProblem(const fs::path& folder) {
  std::vector<TeamRecord> teams;
  RecordFile(ResolveFileName(folder, kTeamFile), kTeamRecordLength).ReadAll(kTeamRecordsRead, teams);
  // Players are read one at a time, just those on a roster, while the team records above are read
  // in one go.
  const RecordFile players(ResolveFileName(folder, kPlayerFile), kPlayerRecordLength);
  const long count = players.CountRecordsWhole();
  for (int t : kTeamNumbers) {
    // The vector is indexed by team number less one and was read for 1..240, so a higher number
    // has no entry to look at.
    if (t > kTeamRecordsRead) continue;
    const TeamRecord& team = teams[static_cast<std::size_t>(t - 1)];
    if (team.InLeague != 1) continue;
    if (!team.City.Readable() || !team.Nickname.Readable()) {
      return std::string(kTeamFile) + " record " + std::to_string(t) + " holds an unreadable team name";
    }
    for (int slot = 1; slot <= 100; ++slot) {
      const int number = team.Roster[slot];
      // Zero marks an empty slot, and gaps are allowed: the slots after it are still checked.
      if (number == 0) continue;
      const std::string where = "team " + std::to_string(t) + ", roster slot " + std::to_string(slot);
      // Tested before the read, so that no record outside the file is asked for. With 1200 players
      // held, number 1200 is read and 1201 is reported as lacking.
      if (number < 0 || number > count) {
        return std::string(kPlayerFile) + " lacks player " + std::to_string(number) + " of " + where + " (it holds " +
               Counted(static_cast<std::uint64_t>(count), "players") + ")";
      }
      const PlayerRecord p = players.Read<PlayerRecord>(number);
      const int owner = PlayersTeam(p);
      // The record may name the team itself or its number plus 100: for team 7, an owner of 7 or
      // 107 passes, while 8 or 207 is a fault.
      if (owner != t && owner != t + 100) {
        return std::string(kPlayerFile) + " record " + std::to_string(number) + " is not the player of " + where;
      }
      if (!p.LastName.Readable() || !p.FirstName.Readable()) {
        return std::string(kPlayerFile) + " record " + std::to_string(number) + ", the player of " + where +
               ", holds an unreadable name";
      }
    }
  }
  return {};
}

// "BBPLAYER2" may be missing (a league that never wrote it); present, it
// holds whole slots, the last one possibly only its packed record.
std::string ExtendedPlayersProblem(const fs::path& path) {
  const std::optional<std::uint64_t> size = Files().FileSize(path);
  if (!size) return {};
  // The bytes left after the last whole slot. None, or exactly one packed record, passes; any
  // other remainder means that the last record was cut.
  const std::uint64_t tail = *size % kPlayerRecord2Length;
  if (tail == 0 || tail == PackedSize<PlayerRecord2>()) return {};
  return std::string(kPlayerFile2) + " is cut or damaged: " + Counted(*size, "bytes") + " is no whole number of " +
         std::to_string(kPlayerRecord2Length) + "-byte records";
}

}  // namespace

std::string UnwritableLeagueFile(const fs::path& folder) {
  // The files a league's games and rosters write.
  static constexpr const char* kWritten[] = {kTeamFile,        kPlayerFile,     kPlayerFile2,      kPlayerFile3,
                                             kManagerFile,     kPitchCountFile, kGameScoresFile,   kRulesFile,
                                             kDefaultScheduleFile, kNewsFile,   kTeamSoundsFile,   kPlayoffStatsFile,
                                             kPlayoffsFile,    kWinLossFile};
  // The order of the list decides which file is named when several cannot be written.
  for (const char* name : kWritten) {
    const fs::path path = ResolveFileName(folder, name);
    // The size is asked first, so a file that does not exist is passed over and not reported as
    // unwritable.
    if (Files().FileSize(path) && !Files().CanWrite(path)) return path.filename().string();
  }
  return {};
}

std::string LeagueRecordFilesProblem(const fs::path& folder) {
  const fs::path teams = ResolveFileName(folder, kTeamFile);
  const fs::path players = ResolveFileName(folder, kPlayerFile);
  // With just one of the two present the check goes on, and the absent one is reported as missing
  // unless the rules record fails first.
  if (!Files().FileSize(teams) && !Files().FileSize(players)) return {};
  std::string problem = RulesProblem(ResolveFileName(folder, kRulesFile));
  // Each step runs only while no fault has been found. This keeps the first fault as the answer
  // and keeps RosterProblem away from team and player files that are missing or cut.
  if (problem.empty()) problem = LengthProblem(teams, kTeamFile, kTeamRecordLength, true);
  if (problem.empty()) problem = LengthProblem(players, kPlayerFile, kPlayerRecordLength, true);
  if (problem.empty()) problem = RosterProblem(folder);
  if (problem.empty()) problem = ExtendedPlayersProblem(ResolveFileName(folder, kPlayerFile2));
  return problem;
}

std::string ScheduleFileProblem(const fs::path& folder, std::string_view name) {
  const fs::path path = ResolveFileName(folder, name);
  std::string problem = LengthProblem(path, name, kScheduleRecordLength, false);
  // A missing schedule leaves the problem empty, so this return serves both a length fault and a
  // pass.
  if (!problem.empty() || !Files().FileSize(path)) return problem;
  const RecordFile schedule(path, kScheduleRecordLength);
  std::vector<ScheduleRecord> games;
  schedule.ReadAll(schedule.CountRecordsWhole(), games);
  const RecordFile teamFile(ResolveFileName(folder, kTeamFile), kTeamRecordLength);
  // The count bounds the lookups below: teams 1..held are at 0..held-1.
  const int held = teamFile.CountRecordsWhole();
  std::vector<TeamRecord> teams;
  teamFile.ReadAll(held, teams);
  for (std::size_t n = 0; n < games.size(); ++n) {
    for (const int team : {games[n].VisitorTeam, games[n].HomeTeam}) {
      const std::string game = " of game " + std::to_string(n + 1) + " of " + std::string(name);
      // Must precede the lookup. With 60 records held, team 60 is read at index 59 and team 61 is
      // reported here.
      if (team > held) {
        return std::string(kTeamFile) + " is cut short: it lacks team " + std::to_string(team) + game;
      }
      // A game between blank rows names no team; a team whose slot holds
      // no club could never be played, and the day view would show it blank.
      if (team > 0 && teams[static_cast<std::size_t>(team - 1)].City.Str().empty()) {
        return std::string(name) + " names an empty team slot: team " + std::to_string(team) + game;
      }
    }
  }
  return {};
}

}  // namespace zephra::store
