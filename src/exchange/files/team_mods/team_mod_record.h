/*
 * Defines the team settings a mod file stores and the order in which their bytes are read and
 * written. TeamModRecord holds the values, and Fields hands them to whichever Io it is given, so
 * one list can serve both directions. The position of each value follows from the widths before
 * it.
 */
#pragma once

#include <cstdint>

#include "store/records/fixed_text.h"
#include "store/records/indexed_array.h"

namespace zephra::exchange::files {

// A ".BBM" file holds one record at record 1, addressed with this length.
inline constexpr int kTeamModRecordLength = 10000;
inline constexpr std::uint8_t kAlternateNicknameValid = 99;  // "c"

// A team's identity and presentation settings as a mod file carries them:
// 341 packed bytes.
struct TeamModRecord {
  store::FixedText<15> City;
  store::FixedText<15> Nickname;
  store::FixedText<3> Abbreviation;
  std::int16_t FirstYear = 0;
  std::int16_t LastYear = 0;
  // Nine bytes that building leaves empty and applying ignores. They hold the place before
  // HomeForeColor, which starts at byte 46 counted from 0.
  store::Array1<store::FixedText<3>, 1, 3> ReservedTexts;
  std::int32_t HomeForeColor = 0;
  std::int32_t HomeBackColor = 0;
  std::int32_t RoadForeColor = 0;
  std::int32_t RoadBackColor = 0;
  std::int32_t ThirdColor = 0;
  store::FixedText<50> FontName;
  std::uint8_t ReservedByte = 0;
  store::FixedText<20> LogoFile;
  store::FixedText<30> RoadUniform;
  store::FixedText<30> HomeUniform;
  store::FixedText<30> ManagerPhoto;
  store::FixedText<40> VictorySong;
  store::Array1<store::FixedText<3>, 1, 6> Aka;
  // Applying takes AlternateNickname only when this equals kAlternateNicknameValid.
  std::uint8_t AlternateNicknameMarker = 0;
  store::FixedText<15> AlternateNickname;
  store::FixedText<40> ReservedText;
};

template <class Io>
void Fields(Io& io, TeamModRecord& r) {
  // Keep the order of this list: moving, adding or dropping an entry shifts the values behind it
  // in existing files.
  io(r.City, r.Nickname, r.Abbreviation, r.FirstYear, r.LastYear, r.ReservedTexts, r.HomeForeColor, r.HomeBackColor,
     r.RoadForeColor, r.RoadBackColor, r.ThirdColor, r.FontName, r.ReservedByte, r.LogoFile, r.RoadUniform,
     r.HomeUniform, r.ManagerPhoto, r.VictorySong, r.Aka, r.AlternateNicknameMarker, r.AlternateNickname,
     r.ReservedText);
}

}  // namespace zephra::exchange::files
