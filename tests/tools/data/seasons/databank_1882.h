#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "game/state.h"
#include "season/autoplay/autoplay_run.h"
#include "season/autoplay/autoplay_state.h"
#include "store/basics/random.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/schedule.h"
#include "store/setup/setup_state.h"
#include "support/game_balance.h"
#include "support/source_folders.h"

// The shipped tables of the 1882 season as the historical import reads
// them, and a schedule text of its American Association.
namespace zephra::tools::data::test_1882 {

inline std::filesystem::path DatabankFile(const std::string& name) {
  return test::SourceFolder() / "data/sources/baseballdatabank" / name;
}

// "Teams.csv" and the 1882 player tables copied into the input folder under
// the names the tool reads.
inline void CopyTables(const std::filesystem::path& input) {
  std::filesystem::create_directories(input);
  std::filesystem::copy_file(DatabankFile("Teams.csv"), input / "teams.csv");
  for (const char* name : {"People", "Batting", "Pitching", "Fielding"}) {
    std::filesystem::copy_file(DatabankFile(std::string(name) + "1882.csv"), input / (std::string(name) + ".csv"));
  }
}

// Each of the six clubs meeting each other once in May: 30 games, two a day.
inline std::string Schedule() {
  const char* ids[] = {"BL2", "CN2", "LS2", "PH4", "PT1", "SL4"};
  std::string schedule;
  int day = 2;
  for (int v = 0; v < 6; ++v) {
    for (int h = 0; h < 6; ++h) {
      if (v == h) continue;
      schedule += "188205" + std::string(day < 10 ? "0" : "") + std::to_string(day) + ",0,Tue," + ids[v] +
                  ",AA,1," + ids[h] + ",AA,1,d,,\n";
      if (h % 2 == 1) ++day;
    }
  }
  return schedule;
}

inline void WriteSchedule(const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << Schedule();
}

// The open league's schedule read, its first game marked and played by the
// computer with a fixed seed: the game ends, is posted, and its lines hold.
inline void PlayFirstGame() {
  store::LoadSchedule();
  store::LeagueTables& league = store::League();
  ASSERT_EQ(league.ScheduleCount, 30);
  league.LeagueRules.AutoplayDisplayChoice = 0;
  store::Setup().ComputerGameMode = 0;
  store::SetStatus(league.Schedule[1], 'N');
  store::SeedRandom(1882);
  season::RunState().TimerContinuation = false;
  season::PlayCommandChosen();
  ASSERT_EQ(game::Game().CurrentScheduleGame, 1);
  const store::ScheduleRecord& played = league.Schedule[1];
  EXPECT_TRUE(store::HasStatus(played, 'P'));
  EXPECT_NE(played.Runs[1], played.Runs[2]);
  for (const std::string& fault : test::GameBalanceFaults()) ADD_FAILURE() << fault;
}

}  // namespace zephra::tools::data::test_1882
