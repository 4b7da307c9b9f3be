#pragma once

#include <cstdint>

#include "store/records/fixed_text.h"
#include "store/records/indexed_array.h"

namespace zephra::store {

inline constexpr char kDraftLogFile[] = "DRAFTLOG";
inline constexpr int kDraftLogRecordLength = 30000;

// Record 1 of the draft log: draft settings, the draft order by pick position
// and round, and each team's general manager kind. The former 80-team tables
// are kept so that an old log converts once. The rest of the slot is unused.
struct DraftLogRecord {
  std::uint8_t BatsFilter = 0;
  std::uint8_t ThrowsFilter = 0;
  std::uint8_t PlayersFilter = 0;
  std::uint8_t PaMinFilter = 0;
  std::uint8_t IpMinFilter = 0;
  std::uint8_t DraftMode = 0;
  std::uint8_t Rounds = 0;
  std::uint8_t DraftStyle = 0;
  std::uint8_t PauseMode = 0;
  std::uint8_t DisplayFilter = 0;
  SpareBytes<1> Reserved10;
  Array2<std::uint8_t, 1, 50, 1, 80> LegacyOrder;    // (round, position)
  Array2<std::int16_t, 1, 50, 1, 80> LegacyPicks;    // (round, position)
  Array1<std::uint8_t, 1, 80> LegacyGMKind;          // by team
  Array2<std::uint8_t, 1, 80, 1, 10> LegacyPreferences;  // (team, kind)
  std::uint8_t ConversionMark = 0;
  Array2<std::uint8_t, 1, 40, 1, 240> DraftOrder;    // (round, position): team number
  Array1<std::uint8_t, 1, 240> GMKind;               // by team: 0 human, 1 computer
};

template <class Io>
void Fields(Io& io, DraftLogRecord& r) {
  io(r.BatsFilter, r.ThrowsFilter, r.PlayersFilter, r.PaMinFilter, r.IpMinFilter, r.DraftMode,
     r.Rounds, r.DraftStyle, r.PauseMode, r.DisplayFilter, r.Reserved10, r.LegacyOrder,
     r.LegacyPicks, r.LegacyGMKind, r.LegacyPreferences, r.ConversionMark, r.DraftOrder, r.GMKind);
}

// The first 21842 bytes of record 2: the general managers' preferences, the
// picks made and the draft-age preferences.
struct DraftPreferences {
  Array2<std::uint8_t, 1, 240, 1, 10> Preferences;  // (team, kind) 0..10
  Array2<std::int16_t, 1, 40, 1, 240> DraftPicks;   // (round, position): player number
  std::uint8_t AgePrefMark = 0;
  Array1<std::uint8_t, 1, 240> DraftAgePreference;
  std::uint8_t PreferencesMark = 0;
};

template <class Io>
void Fields(Io& io, DraftPreferences& r) {
  io(r.Preferences, r.DraftPicks, r.AgePrefMark, r.DraftAgePreference, r.PreferencesMark);
}

// The conversion and initialisation the league opener applies: the former
// 80-team tables move once into the 240-team ones, and every team starts
// with the "Lean Young" age preference.
void UpgradeDraftLog(DraftLogRecord& log, DraftPreferences& preferences);

}  // namespace zephra::store
