#pragma once

#include <cstdint>

#include "store/records/fixed_text.h"
#include "store/records/indexed_array.h"
#include "store/records/teams/manager_record.h"

namespace zephra::store {

// Actual daily lineups of two winter months: entry (month, day, batting-order
// entry 1..10, game 1..2), month fastest. See DailyLineupSlot().
using WinterLineupTable = Array1<std::uint8_t, 0, 2 * 31 * 10 * 2 - 1>;
// One byte per roster slot 0..100; entry 0 unused.
using SlotBytesFromZero = Array1<std::uint8_t, 0, 100>;

// A team's lineup record: record t + 80 of "BBManager".
struct TeamLineupRecord {
  SlotBytes VsRightSpecialist;  // "Limit Pitching Vs LHB"
  SlotBytes VsLeftSpecialist;   // "Limit Pitching Vs RHB"
  SpareBytes<300> Field200;
  SlotBytes TargetGames;
  SlotBytes TargetStarts;
  std::uint8_t TargetsStamp = 0;
  Array1<std::int16_t, 1, 100> TargetAtBats;
  SlotBytes TargetInnings;
  std::uint8_t RegularFringeStamp = 0;
  SlotBytes Regular;  // "Always Active If Available"
  SlotBytes Fringe;   // "Only Activate In Emergencies"
  std::int16_t WinterLineupStamp = 0;
  WinterLineupTable JanFebLineups;
  WinterLineupTable JanFebLineupMarks;
  WinterLineupTable NovDecLineups;
  WinterLineupTable NovDecLineupMarks;
  std::uint8_t LineupNamesStamp = 0;
  Array1<FixedText<15>, 1, 10> LineupNames;  // 1..5 vs left-handers, 6..10 vs right-handers
  Array1<std::int16_t, 1, 1000> VsPitcherIds;  // opposing pitchers with a chosen lineup; 0 = free
  Array1<std::uint8_t, 1, 1000> VsPitcherLineup;  // saved lineup 1..10; 0 = no preference
  std::uint8_t OpponentWinsStamp = 0;
  Array1<std::uint8_t, 1, 240> OpponentWins;  // by opponent team number
  std::uint8_t ColorCopyStamp = 0;
  std::int32_t HomeForeColorCopy = 0;
  std::int32_t HomeBackColorCopy = 0;
  std::int32_t RoadForeColorCopy = 0;
  std::int32_t RoadBackColorCopy = 0;
  FixedText<20> LogoFileCopy;
  std::uint8_t AlternateNicknameStamp = 0;
  FixedText<20> AlternateNickname;
  std::uint8_t PermanentEPCStamp = 0;
  Array1<std::int16_t, 0, 100> PermanentEPC;
  std::uint8_t FlagTablesStamp = 0;  // 123 when the five tables below are filled
  SlotBytesFromZero DeactivateOverTargetAB;
  SlotBytesFromZero DeactivateOverTargetIP;
  SlotBytesFromZero ConservativeBaseRunning;
  SlotBytesFromZero InjuryExempt;
  SlotBytesFromZero NoComputerGMActivate;
  SpareBytes<9000> Field10323;
};

template <class Io>
void Fields(Io& io, TeamLineupRecord& r) {
  io(r.VsRightSpecialist, r.VsLeftSpecialist, r.Field200, r.TargetGames, r.TargetStarts,
     r.TargetsStamp, r.TargetAtBats, r.TargetInnings, r.RegularFringeStamp, r.Regular, r.Fringe,
     r.WinterLineupStamp, r.JanFebLineups, r.JanFebLineupMarks, r.NovDecLineups,
     r.NovDecLineupMarks, r.LineupNamesStamp, r.LineupNames, r.VsPitcherIds, r.VsPitcherLineup,
     r.OpponentWinsStamp, r.OpponentWins, r.ColorCopyStamp, r.HomeForeColorCopy,
     r.HomeBackColorCopy, r.RoadForeColorCopy, r.RoadBackColorCopy, r.LogoFileCopy,
     r.AlternateNicknameStamp, r.AlternateNickname, r.PermanentEPCStamp, r.PermanentEPC,
     r.FlagTablesStamp, r.DeactivateOverTargetAB, r.DeactivateOverTargetIP,
     r.ConservativeBaseRunning, r.InjuryExempt, r.NoComputerGMActivate, r.Field10323);
}

// The roster slot (0 = none) of batting-order entry 1..10 in game 1..2 of
// the team's actual lineup on a date; months 3..10 live in the manager
// record, the winter months in the lineup record.
std::uint8_t& DailyLineupSlot(ManagerRecord& manager, TeamLineupRecord& lineups, int month, int day,
                              int entry, int game);
// The mark of the same entry: 1 on a pitcher's entry makes him that game's starter.
std::uint8_t& DailyLineupMark(ManagerRecord& manager, TeamLineupRecord& lineups, int month, int day,
                              int entry, int game);

}  // namespace zephra::store
