/*
 * Finds the slot and mark bytes of a daily-lineup entry, whose year is split over two records.
 * Cell() checks the coordinates, picks the table pair by month and computes one index for both
 * tables; the two public functions each return one half of its result.
 */
#include "store/records/teams/team_lineup_record.h"

#include <stdexcept>

namespace zephra::store {

namespace {

struct LineupCell {
  std::uint8_t* slot;
  std::uint8_t* mark;
};

// Checks ranges, not the calendar: February 30 passes and has its own cell.
void CheckEntry(int month, int day, int entry, int game) {
  if (month < 1 || month > 12 || day < 1 || day > 31 || entry < 1 || entry > 10 || game < 1 || game > 2) {
    throw std::out_of_range("daily lineup date, entry or game outside its range");
  }
}

// Both tables of a season share one order: month fastest, then day, entry and game.
int Index(int firstMonth, int months, int month, int day, int entry, int game) {
  const int perEntry = months * 31;
  const int perGame = perEntry * 10;
  // July 4, entry 2, game 1 in the March to October table gives 4 + 3 x 8 + 1 x 248 + 0 = 276.
  return (month - firstMonth) + (day - 1) * months + (entry - 1) * perEntry + (game - 1) * perGame;
}

LineupCell Cell(ManagerRecord& manager, TeamLineupRecord& lineups, int month, int day, int entry, int game) {
  CheckEntry(month, day, entry, game);
  if (month >= 3 && month <= 10) {
    const int i = Index(3, 8, month, day, entry, game);
    return {&manager.DailyLineups[i], &manager.DailyLineupMarks[i]};
  }
  if (month <= 2) {
    const int i = Index(1, 2, month, day, entry, game);
    return {&lineups.JanFebLineups[i], &lineups.JanFebLineupMarks[i]};
  }
  // Only months 11 and 12 get here, as CheckEntry() has refused anything above 12.
  const int i = Index(11, 2, month, day, entry, game);
  return {&lineups.NovDecLineups[i], &lineups.NovDecLineupMarks[i]};
}

}  // namespace

std::uint8_t& DailyLineupSlot(ManagerRecord& manager, TeamLineupRecord& lineups, int month, int day,
                              int entry, int game) {
  return *Cell(manager, lineups, month, day, entry, game).slot;
}

std::uint8_t& DailyLineupMark(ManagerRecord& manager, TeamLineupRecord& lineups, int month, int day,
                              int entry, int game) {
  return *Cell(manager, lineups, month, day, entry, game).mark;
}

}  // namespace zephra::store
