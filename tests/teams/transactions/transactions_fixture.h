/*
 * Gives each test a small league on disk with one team loaded, and short ways to change and reload
 * it. Changes made through Player and Daily stay in memory until they are saved, while files
 * changed directly need LoadLeagueTeams or Load before memory shows them.
 */
#pragma once

#include <string>

#include "loading/team_load.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/records/teams/daily_lineup_entries.h"
#include "store/records/record_file.h"
#include "store/records/teams/team_record.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "support/recording/recording_dialogs.h"
#include "support/fixtures/store_test.h"
#include "support/test_league.h"
#include "teams/transactions/transactions_state.h"

namespace zephra::teams {

// Two teams of a league on disk: team 5 ("Testville", "TST", players
// 1..12 in slots 1..12) and team 6 ("Othertown", "OTH", players 13..24),
// team 5 loaded into side 1.
class TransactionsTest : public test::StoreTest {
 protected:
  static constexpr int kTeam = 5;
  static constexpr int kOther = 6;

  void SetUp() override {
    StoreTest::SetUp();
    Transactions() = {};
    ForgetLoads();
    store::Folders().LeagueFolder = folder_.Path();
    store::Folders().ProgramFolder = folder_.Path();
    test::WriteTestTeam(folder_.Path(), kTeam, 1, 12);
    test::WriteTestTeam(folder_.Path(), kOther, 13, 12);
    store::RecordFile teams(folder_.Path() / store::kTeamFile, store::kTeamRecordLength);
    store::TeamRecord other;
    teams.Read(kOther, other);
    other.City = "Othertown";
    other.Abbreviation = "OTH";
    teams.Write(kOther, other);
    // Comes after team 6 has been renamed in the file, so the teams in memory carry the new name;
    // loading side 1 builds on that.
    store::LoadLeagueTeams();
    Load(1, kTeam);
  }
  void TearDown() override {
    Transactions() = {};
    ForgetLoads();
    StoreTest::TearDown();
  }

  // The load records outlive a single test, so they are cleared before and after each one to keep
  // a team from counting as already loaded.
  static void ForgetLoads() {
    for (DashboardLoad& load : DashboardTeamLoads()) load = {};
  }
  // Cursor and side are set before the call, and side and team stay current afterwards, which
  // later commands without a side argument rely on.
  static void Load(int side, int team) {
    store::Cursor().CurrentSide = side;
    store::Cursor().CurrentTeam = team;
    store::Sides().SideTeam[side] = team;
    loading::LoadTeam(store::Cursor().CurrentTeam, store::Cursor().CurrentSide);
  }
  static void Save(int side, int team) {
    store::Cursor().CurrentSide = side;
    store::Cursor().CurrentTeam = team;
    store::Sides().SideTeam[side] = team;
    loading::SaveTeam(store::Cursor().CurrentSide);
  }
  // The reference points into the loaded side, so after a Load the same slot may hold another
  // player.
  static store::PlayerRecord& Player(int side, int slot) { return store::Sides().SidePlayers(side, slot); }
  static std::uint8_t& Daily(int team, int month, int day, int entry, int game) {
    return store::DailyLineupSlot(store::Managers(team), store::TeamLineups(team), month, day, entry, game);
  }
  std::string LastText() const { return dialogs_.shown.empty() ? std::string() : dialogs_.shown.back().text; }

  test::RecordingDialogs dialogs_;
};

}  // namespace zephra::teams
