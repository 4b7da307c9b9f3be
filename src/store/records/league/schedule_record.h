#pragma once

#include <cstdint>

#include "store/records/fixed_text.h"
#include "store/records/indexed_array.h"

namespace zephra::store {

inline constexpr int kScheduleRecordLength = 200;
inline constexpr char kDefaultScheduleFile[] = "SKED.SKD";
// Games the schedule table holds.
inline constexpr int kScheduleCapacity = 10000;

// One scheduled game, record = game number. Status letters: "U" unplayed,
// "N" to be played next, "P" played, "D" deleted, "a" held as deleted in the
// file but kept, "X" deleted when the schedule is written.
struct ScheduleRecord {
  std::uint8_t VisitorTeam = 0;
  std::uint8_t HomeTeam = 0;
  Array1<FixedText<1>, 1, 2> ManagerType;  // "H" or "C", visitors first
  std::uint8_t LeagueCode = 0;
  std::uint8_t Month = 0;
  std::uint8_t Day = 0;
  std::int16_t Year = 0;
  FixedText<1> Status;
  std::int16_t ResultFormatYear = 0;
  FixedText<20> WinningPitcherText;
  FixedText<20> LosingPitcherText;
  FixedText<20> SavePitcherText;
  Array1<std::uint8_t, 1, 2> Runs;  // visitors, home
  Array1<std::uint8_t, 1, 2> Hits;
  Array1<std::uint8_t, 1, 2> Errors;
  Array1<FixedText<7>, 1, 2> TeamRecords;
  FixedText<11> BoxFile;
  Array1<std::uint8_t, 1, 2> HomeRuns;  // a played game's, visitors and home
  SpareBytes<2> Reserved105;
  FixedText<1> DayNightLetter;
  FixedText<1> LoadedStatus;
  FixedText<10> PlayedDate;  // a played game's: the computer's date, "MM-DD-YYYY"
  FixedText<58> Title;
  // Not set by the schedule; the played-games file keeps its "P"/"L" mark here.
  FixedText<1> PlayoffMark;
  FixedText<1> RainShortened;
  FixedText<16> InjuryNote;
  std::uint8_t GameOfDay = 0;
  std::int16_t Park = 0;
  std::uint8_t ParkMarker = 0;
  std::uint8_t InningsPlayed = 0;
};

template <class Io>
void Fields(Io& io, ScheduleRecord& r) {
  io(r.VisitorTeam, r.HomeTeam, r.ManagerType, r.LeagueCode, r.Month, r.Day, r.Year, r.Status,
     r.ResultFormatYear, r.WinningPitcherText, r.LosingPitcherText, r.SavePitcherText, r.Runs,
     r.Hits, r.Errors, r.TeamRecords, r.BoxFile, r.HomeRuns, r.Reserved105, r.DayNightLetter, r.LoadedStatus,
     r.PlayedDate, r.Title, r.PlayoffMark, r.RainShortened, r.InjuryNote, r.GameOfDay, r.Park,
     r.ParkMarker, r.InningsPlayed);
}

inline bool HasStatus(const ScheduleRecord& game, char status) { return game.Status.bytes[0] == status; }
inline void SetStatus(ScheduleRecord& game, char status) { game.Status.bytes[0] = status; }
inline char DayNight(const ScheduleRecord& game) { return game.DayNightLetter.bytes[0]; }
inline void SetDayNight(ScheduleRecord& game, char letter) { game.DayNightLetter.bytes[0] = letter; }

}  // namespace zephra::store
