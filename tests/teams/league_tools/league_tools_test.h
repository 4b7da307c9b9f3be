/*
 * Gives the league tool tests an opened tiny league and short ways to read and edit its team and
 * player records. Reads go to the files in leagueFolder_ on each call, so they show what a tool
 * has written there and not what is still in memory. Edits read a record, change it and write it
 * back.
 */
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "store/league/open/league_opening.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/players/player_record.h"
#include "store/records/record_file.h"
#include "store/records/teams/team_record.h"
#include "support/fixtures/tiny_league_test.h"

// The tiny league opened, with helpers to read and change its files.
namespace zephra::test {

class LeagueToolsTest : public TinyLeagueTest {
 protected:
  void SetUp() override {
    TinyLeagueTest::SetUp();
    store::OpenLeague();
    store::LoadLeagueTeams();
  }

  std::filesystem::path File(const std::string& name) const { return leagueFolder_ / name; }

  store::PlayerRecord Player(int n) const {
    return store::RecordFile(File(store::kPlayerFile), store::kPlayerRecordLength).Read<store::PlayerRecord>(n);
  }
  void ChangePlayer(int n, const std::function<void(store::PlayerRecord&)>& edit) const {
    store::PlayerRecord p = Player(n);
    edit(p);
    store::RecordFile(File(store::kPlayerFile), store::kPlayerRecordLength).Write(n, p);
  }
  store::TeamRecord Team(int t) const {
    return store::RecordFile(File(store::kTeamFile), store::kTeamRecordLength).Read<store::TeamRecord>(t);
  }
  void ChangeTeam(int t, const std::function<void(store::TeamRecord&)>& edit) const {
    store::TeamRecord team = Team(t);
    edit(team);
    store::RecordFile(File(store::kTeamFile), store::kTeamRecordLength).Write(t, team);
    // The loaded copy is updated along with the file; a tool that works from memory would
    // otherwise miss the edit.
    store::Teams(t) = team;
  }
  static int PlayerCount() { return store::CountLeaguePlayers(); }
  // The first player on team t's roster.
  int FirstRostered(int t) const {
    const store::TeamRecord team = Team(t);
    for (int slot = 1; slot <= 100; ++slot) {
      if (team.Roster[slot] > 0) return team.Roster[slot];
    }
    // Zero means that none of the 100 slots holds a player; it is not a record number.
    return 0;
  }
  // Calling back() on an empty list is undefined, so the case without dialogs yields an empty
  // text.
  std::string LastMessage() const { return dialogs_.shown.empty() ? "" : dialogs_.shown.back().text; }
};

}  // namespace zephra::test
