#pragma once

#include <cstdint>

#include "store/league/league_tables.h"
#include "store/records/league/schedule_record.h"

namespace zephra::test {

// One scheduled game as the schedule tests need it.
struct ScheduledGame {
  int visitor = 1;
  int home = 2;
  int month = 4;
  int day = 1;
  char status = 'U';
  const char* managers = "CC";
  char dayNight = 'N';
  int gameOfDay = 1;
};

// Adds the game as the next entry of the schedule in memory; returns its number.
inline int AddScheduledGame(const ScheduledGame& game) {
  store::LeagueTables& league = store::League();
  const int n = ++league.ScheduleCount;
  store::ScheduleRecord& r = league.Schedule[n];
  r = store::ScheduleRecord{};
  r.VisitorTeam = static_cast<std::uint8_t>(game.visitor);
  r.HomeTeam = static_cast<std::uint8_t>(game.home);
  r.Month = static_cast<std::uint8_t>(game.month);
  r.Day = static_cast<std::uint8_t>(game.day);
  store::SetStatus(r, game.status);
  r.ManagerType[1].bytes[0] = game.managers[0];
  r.ManagerType[2].bytes[0] = game.managers[1];
  store::SetDayNight(r, game.dayNight);
  r.GameOfDay = static_cast<std::uint8_t>(game.gameOfDay);
  return n;
}

inline char StatusOf(int n) { return store::League().Schedule[n].Status.bytes[0]; }

}  // namespace zephra::test
