#pragma once

#include <cstdint>

#include "store/records/fixed_text.h"
#include "store/records/indexed_array.h"
#include "store/records/league/schedule_record.h"

namespace zephra::store {

inline constexpr char kGameScoresFile[] = "BBSCORES";
inline constexpr int kGameScoreRecordLength = 1000;

// One played game: record k is the k-th game played. It begins with the
// game's schedule record; the fields after it belong to the played game.
struct GameScoreRecord {
  ScheduleRecord Game;
  std::uint8_t ClearedMarker = 0;  // 99 once the fields below were cleared
  std::int16_t ScheduleGameNumber = 0;
  FixedText<75> Note;
  Array1<FixedText<50>, 1, 2> SideTexts;
  // Entry (w - 1) * 2 + side for w = 1..3.
  Array1<FixedText<60>, 1, 6> LineTexts;
  Array1<std::uint8_t, 1, 6> LineValues;
  SpareBytes<256> Reserved744;
};

template <class Io>
void Fields(Io& io, GameScoreRecord& r) {
  io(r.Game, r.ClearedMarker, r.ScheduleGameNumber, r.Note, r.SideTexts, r.LineTexts,
     r.LineValues, r.Reserved744);
}

inline int LineIndex(int w, int side) { return (w - 1) * 2 + side; }

inline bool IsPlayoffGame(const GameScoreRecord& score) { return score.Game.PlayoffMark.bytes[0] == 'P'; }

}  // namespace zephra::store
