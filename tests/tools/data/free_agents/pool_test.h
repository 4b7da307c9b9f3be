/*
 * Gives tests a folder with a player file of their own making: Stint builds a record, WritePlayers
 * numbers and stores a list of them, and the readers fetch them again from disk. The file is the
 * only link between the steps, so a check sees what the tested routine really wrote.
 */
#pragma once

#include <string>
#include <vector>

#include "store/league/league_players.h"
#include "store/records/players/player_record.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/data_tree_test.h"

// A league folder holding only a player file, written record by record.
namespace zephra::test {

class PoolTest : public DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    // Both shared folder settings point at the test's folder, so code that takes its path from the
    // store finds the same player file.
    store::Folders().LeagueFolder = folder_.Path();
    store::Folders().ProgramFolder = folder_.Path();
  }

  // One season stint of a player: team, batting games and at-bats split
  // between the two hands, fielding games at one position.
  static store::PlayerRecord Stint(const char* last, int team, int games, int age = 27) {
    store::PlayerRecord p;
    p.FirstName.Set("Joe");
    p.LastName.Set(last);
    p.Bats.Set("R");
    p.Throws.Set("R");
    p.Age = static_cast<std::uint8_t>(age);
    p.Season = 1950;
    p.League = 1;
    p.Team = static_cast<std::int16_t>(team);
    p.OldTeamNumber = static_cast<std::uint8_t>(team);
    p.TeamMigrated = 251;
    p.BattingExtra[1].G = static_cast<std::int16_t>(games);
    p.BattingExtra[1].R = static_cast<std::uint8_t>(games / 4);
    p.Batting(1, 1).AB = static_cast<std::int16_t>(games);
    p.Batting(1, 1).H = static_cast<std::int16_t>(games / 3);
    p.Batting(1, 2).AB = static_cast<std::int16_t>(2 * games);
    p.Batting(1, 2).H = static_cast<std::int16_t>(games / 2);
    p.SeasonBatting.AB = static_cast<std::int16_t>(3 * games);
    p.Fielding(6, 1).G = static_cast<std::uint8_t>(games);
    p.Fielding(6, 1).PO = static_cast<std::int16_t>(2 * games);
    p.InningsAtPosition[6] = static_cast<std::int16_t>(8 * games);
    // These values belong to a club stint and are set so that a test can see them cleared or reset
    // in a free agent.
    p.OriginalTeam.Set("BOS");
    p.InactiveFromMonth[1] = 6;
    p.InactiveFromDay[1] = 2;
    p.AvailableFromMonth = 5;
    p.AvailableFromDay = 1;
    return p;
  }

  // Record numbers start at 1 and PlayerId is set to match, on a copy, so the caller's list keeps
  // its ids. Records past the end of the list stay in an existing file.
  void WritePlayers(const std::vector<store::PlayerRecord>& players) {
    store::RecordFile file(folder_ / store::kPlayerFile, store::kPlayerRecordLength);
    for (std::size_t i = 0; i < players.size(); ++i) {
      store::PlayerRecord p = players[i];
      p.PlayerId = static_cast<std::int16_t>(i + 1);
      file.Write(static_cast<long>(i) + 1, p);
    }
  }
  store::PlayerRecord Stored(int n) const {
    return store::RecordFile(folder_ / store::kPlayerFile, store::kPlayerRecordLength).Read<store::PlayerRecord>(n);
  }
  int StoredCount() const {
    return store::RecordFile(folder_ / store::kPlayerFile, store::kPlayerRecordLength).CountRecordsWhole();
  }
  std::vector<int> FreeAgents() const {
    std::vector<int> numbers;
    for (int n = 1; n <= StoredCount(); ++n) {
      if (Stored(n).Team == 99) numbers.push_back(n);
    }
    return numbers;
  }
};

}  // namespace zephra::test
