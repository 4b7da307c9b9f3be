/*
 * Builds one team's records with fixed, predictable values, so tests can work out the expected
 * numbers from a player's position in the roster. The team's files are written first, then a loop
 * writes each player under the same number in five player files. That number also appears in the
 * team's roster, which ties the two halves together. Calls for several teams in one folder need
 * player ranges that don't overlap, or the later call rewrites the earlier team's players.
 */
#include "support/test_league.h"

#include <string>

#include "store/league/teams/league_teams.h"
#include "store/records/teams/manager_record.h"
#include "store/records/players/pitch_count_record.h"
#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"
#include "store/records/players/player_record3.h"
#include "store/records/players/playoff_stats_record.h"
#include "store/records/record_file.h"
#include "store/records/teams/team_lineup_record.h"
#include "store/records/teams/team_record.h"
#include "store/records/teams/team_sounds_record.h"

namespace zephra::test {

using namespace store;

void WriteTestTeam(const std::filesystem::path& folder, int team, int firstPlayer, int count) {
  TeamRecord record;
  record.City = "Testville";
  record.Nickname = "Testers";
  record.Abbreviation = "TST";
  record.Season = 1985;
  record.League = 1;
  record.HomePark = 3;
  record.InLeague = 1;
  record.Wins = 10;
  record.Losses = 8;
  // Roster slots count from 1: firstPlayer 101 with count 3 puts 101, 102 and 103 in slots 1 to 3.
  for (int k = 0; k < count; ++k) record.Roster[k + 1] = static_cast<std::int16_t>(firstPlayer + k);
  RecordFile(folder / kTeamFile, kTeamRecordLength).Write(team, record);
  RecordFile(folder / kTeamSoundsFile, kTeamSoundsRecordLength).Write(team, TeamSoundsRecord{});
  RecordFile managers(folder / kManagerFile, kManagerRecordLength);
  managers.Write(team, ManagerRecord{});
  // The lineup shares the manager file, kept apart from the manager record by the offset added to
  // the team number.
  managers.Write(team + kLineupRecordOffset, TeamLineupRecord{});

  RecordFile players(folder / kPlayerFile, kPlayerRecordLength);
  RecordFile players2(folder / kPlayerFile2, kPlayerRecord2Length);
  RecordFile players3(folder / kPlayerFile3, kPlayerRecord3Length);
  RecordFile pitchCounts(folder / kPitchCountFile, kPitchCountRecordLength);
  RecordFile playoffs(folder / kPlayoffStatsFile, kPlayoffStatsRecordLength);
  for (int k = 0; k < count; ++k) {
    const int number = firstPlayer + k;
    PlayerRecord player;
    player.LastName = "Player" + std::to_string(number);
    player.FirstName = "Test";
    player.ShortName = player.LastName.Str();
    // Players at k = 0, 3, 6 and so on bat left, the others right.
    player.Bats = k % 3 == 0 ? "L" : "R";
    player.Throws = "R";
    player.Age = 27;
    player.Season = 1985;
    player.League = 1;
    player.HomePark = 3;
    player.Team = static_cast<std::int16_t>(team);
    player.OldTeamNumber = static_cast<std::uint8_t>(team);
    player.TeamMigrated = 251;
    player.PlayerId = static_cast<std::int16_t>(number);
    player.SeasonBatting.AB = static_cast<std::int16_t>(300 + k);
    player.SeasonBatting.H = static_cast<std::int16_t>(80 + k);
    // The two splits add up to the season line above: for k = 2, 90 + 212 = 302 at-bats and 24 +
    // 58 = 82 hits. Change them together.
    player.Batting(1, 1).AB = 90;
    player.Batting(1, 1).H = 24;
    player.Batting(1, 2).AB = static_cast<std::int16_t>(210 + k);
    player.Batting(1, 2).H = static_cast<std::int16_t>(56 + k);
    player.BattingExtra[1].G = 120;
    // Every second player, starting with the second, also gets a pitching line; a team of one has
    // none. 500 outs are 166 2/3 innings, so 70 earned runs give an ERA of 3.78.
    if (k % 2 == 1) {
      player.Pitching[1].G = 30;
      player.Pitching[1].GS = 25;
      player.Pitching[1].Outs = 500;
      player.Pitching[1].ER = 70;
    }
    players.Write(number, player);
    PlayerRecord2 extended;
    extended.Nickname = "Tex";
    players2.Write(number, extended);
    players3.Write(number, PlayerRecord3{});
    PitchCountRecord counts;
    counts.PitchesOnDate(5, 1) = 90;
    pitchCounts.Write(number, counts);
    playoffs.Write(number, PlayoffStatsRecord{});
  }
}

}  // namespace zephra::test
