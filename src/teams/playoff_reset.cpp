/*
 * Zeroes playoff statistics, either for one slot of a loaded side or for the whole playoff file of
 * the league. Both ways go through ZeroPlayoffRecord, so they clear the same fields.
 */
#include "store/records/record_pass.h"
#include "store/state/sides.h"
#include "store/state/state.h"
#include "teams/stat_lines_reset.h"
#include "teams/stat_resets.h"

namespace zephra::teams {

void ZeroPlayoffRecord(store::PlayoffStatsRecord& r) {
  for (int hand = 1; hand <= 2; ++hand) {
    r.PlayoffBatting[hand] = store::BattingStatLine{};
    r.PlayoffAgainst[hand] = store::BattingStatLine{};
  }
  ZeroCounters(r.PlayoffBattingExtra);
  ZeroCounters(r.PlayoffPitching);
  for (store::FieldingStatLine& line : r.PlayoffFielding) {
    // Games started outlive the reset: a line with GS 12 keeps the 12 and loses its other figures.
    const std::uint8_t started = line.GS;
    line = store::FieldingStatLine{};
    line.GS = started;
  }
  r.PlayoffLeftOnBase = 0;
  r.PlayoffPassedBalls = 0;
  r.PlayoffStolenVsCatcher = 0;
  r.PlayoffCaughtStealingVsCatcher = 0;
  r.PlayoffCaughtStealingVsPitcher = 0;
  r.PlayoffStolenVsPitcher = 0;
}

void ZeroPlayoffs(int side, int slot) {
  if (!store::PerSlot<store::PlayoffStatsRecord>::Contains(side, slot)) return;
  ZeroPlayoffRecord(store::Sides().SidePlayoffStats(side, slot));
}

void ZeroPlayoffStatsFile() {
  store::RecordPass pass(store::Folders().LeagueFolder / store::kPlayoffStatsFile,
                         store::kPlayoffStatsRecordLength);
  const std::int64_t count = pass.CountRecords(0.9);
  store::PlayoffStatsRecord record;
  for (std::int64_t n = 1; n <= count; ++n) {
    // Reading and writing back go in pairs, one record at a time. The one buffer is reused, and
    // fields ZeroPlayoffRecord leaves alone return to the file as read.
    pass.Next(record);
    ZeroPlayoffRecord(record);
    pass.WriteBack(record);
  }
}

}  // namespace zephra::teams
