/*
 * Collects clubs, players and playoff records in memory, and puts them on disk only when `Write`
 * is called, so changes made later need another `Write`. Players are numbered from 1 in the order
 * they are added, and that number links roster slots, both player files and the playoff file.
 */
#include "support/season_folder.h"

#include "store/league/teams/team_numbers.h"
#include "store/records/league/league_rules_record.h"
#include "store/records/teams/manager_record.h"
#include "store/records/players/player_record2.h"
#include "store/records/record_file.h"

namespace zephra::test {

using namespace store;

SeasonFolder::SeasonFolder(std::filesystem::path folder, int season) : folder_(std::move(folder)), season_(season) {
  std::filesystem::create_directories(folder_);
}

TeamRecord& SeasonFolder::Club(int team, const std::string& abbreviation, int wins, int losses) {
  TeamRecord& club = clubs_[team];
  club.City = "City" + std::to_string(team);
  club.Nickname = "Nine";
  club.Abbreviation = abbreviation;
  club.Season = static_cast<std::int16_t>(season_);
  club.InLeague = 1;
  club.League = 1;
  club.Wins = static_cast<std::int16_t>(wins);
  club.Losses = static_cast<std::int16_t>(losses);
  club.RealWins = 77;
  return club;
}

// Held apart from the club because the manager record that carries these is only built in `Write`.
void SeasonFolder::PlayoffRecord(int team, int wins, int losses) {
  playoffWins_[team] = static_cast<std::int16_t>(wins);
  playoffLosses_[team] = static_cast<std::int16_t>(losses);
}

int SeasonFolder::Player(const std::string& last, const std::string& first, int team) {
  PlayerRecord p;
  p.LastName = last;
  p.FirstName = first;
  p.ShortName = last;
  p.Bats = "R";
  p.Throws = "R";
  p.Age = 28;
  p.Season = static_cast<std::int16_t>(season_);
  p.League = 1;
  p.Team = static_cast<std::int16_t>(team);
  p.TeamMigrated = 251;
  p.BattingExtra[2].G = 100;
  p.Batting(2, 1).AB = 150;
  p.Batting(2, 2).AB = 250;
  p.Fielding(6, 2).G = 90;
  p.Fielding(6, 2).GS = 85;
  players_.push_back(p);
  // Grows in step with `players_`, so one number finds a man in both.
  playoffs_.emplace_back();
  const int number = static_cast<int>(players_.size());
  const int club = ClubOfTeamNumber(team);
  // Any other team number stays on the player's record but puts him on no roster.
  if (IsTeamNumber(club) && team == club) {
    for (int slot = 1; slot <= 100; ++slot) {
      // 0 marks a free slot, which works because player numbers start at 1. The first free one is
      // taken; a full roster is left as it is.
      if (clubs_[club].Roster[slot] != 0) continue;
      clubs_[club].Roster[slot] = static_cast<std::int16_t>(number);
      break;
    }
  }
  return number;
}

// The reference points into a vector, so adding another player can invalidate it. Number 0 throws.
PlayerRecord& SeasonFolder::PlayerAt(int number) { return players_.at(static_cast<std::size_t>(number - 1)); }
PlayoffStatsRecord& SeasonFolder::PlayoffAt(int number) { return playoffs_.at(static_cast<std::size_t>(number - 1)); }

void SeasonFolder::Write() {
  RecordFile teams(folder_ / kTeamFile, kTeamRecordLength);
  RecordFile managers(folder_ / kManagerFile, kManagerRecordLength);
  // Every team number gets a record, with default values for clubs that were never set up.
  for (const int t : kTeamNumbers) {
    teams.Write(t, clubs_[t]);
    ManagerRecord manager;
    manager.PlayoffWins = playoffWins_[t];
    manager.PlayoffLosses = playoffLosses_[t];
    managers.Write(t, manager);
  }
  LeagueRulesRecord rules;
  rules.StandingsOneDivision = oneDivision_ ? 1 : 0;
  RecordFile(folder_ / kRulesFile, kRulesRecordLength).Write(1, rules);
  RecordFile players(folder_ / kPlayerFile, kPlayerRecordLength);
  RecordFile extended(folder_ / kPlayerFile2, kPlayerRecord2Length);
  RecordFile playoffs(folder_ / kPlayoffStatsFile, kPlayoffStatsRecordLength);
  for (std::size_t i = 0; i < players_.size(); ++i) {
    const long n = static_cast<long>(i) + 1;
    players.Write(n, players_[i]);
    // The values follow the player number so that a reader can tell the records apart: player 3
    // gets "Ext3", 3 poor plays and 703 outs.
    PlayerRecord2 x;
    x.Nickname = "Ext" + std::to_string(n);
    x.PoorPlays(6, 2) = static_cast<std::int16_t>(n);
    x.OutsAtPosition(6, 2) = static_cast<std::int16_t>(700 + n);
    extended.Write(n, x);
    playoffs.Write(n, playoffs_[i]);
  }
}

}  // namespace zephra::test
