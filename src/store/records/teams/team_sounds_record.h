#pragma once

#include <cstdint>

#include "store/records/fixed_text.h"
#include "store/records/indexed_array.h"

namespace zephra::store {

inline constexpr char kTeamSoundsFile[] = "BBTeamSounds";
inline constexpr int kTeamSoundsRecordLength = 30000;

inline constexpr int kSoundKinds = 31;    // kinds 0..30; 11..30 are stored but unused
inline constexpr int kSoundVariants = 10;  // variants 0..9

// A team's home-stadium sound files: record t of "BBTeamSounds".
struct TeamSoundsRecord {
  std::uint8_t Stamp = 0;  // 155 once the sound set-up has run for the team
  // (kind, variant), kind fastest; a blank name is no sound.
  Array2<FixedText<50>, 0, kSoundKinds - 1, 0, kSoundVariants - 1> Sounds;
};

template <class Io>
void Fields(Io& io, TeamSoundsRecord& r) {
  io(r.Stamp, r.Sounds);
}

}  // namespace zephra::store
