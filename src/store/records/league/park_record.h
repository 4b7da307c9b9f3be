/*
 * Describes ballparks as fixed-length records and works out which file and record a park number
 * belongs to. Fields passes a ParkRecord's members on in the order that fixes their byte
 * positions. A park number belongs through IsParkNumber first, because ParkFileRecordOf does not
 * check its range. Once a record is loaded, EraPhoto picks one of its pictures.
 */
#pragma once

#include <cstdint>

#include "store/records/fixed_text.h"
#include "store/records/indexed_array.h"

namespace zephra::store {

inline constexpr char kParksFile[] = "PARKS";
inline constexpr char kUserParksFile[] = "Parks-User";
// The fields take 2331 bytes, which leaves 169 at the end of each slot.
inline constexpr int kParkRecordLength = 2500;
inline constexpr int kParkCount = 1000;
inline constexpr int kNeutralPark = 1;

// The seasons a park's yearly factors cover.
inline constexpr int kFirstFactorSeason = 1876;
inline constexpr int kLastFactorSeason = 2050;

// Yearly factors by (season, hand): 100 + the park's percentage effect,
// left-handed batters first, then right-handed.
using HandFactors = Array2<std::uint8_t, kFirstFactorSeason, kLastFactorSeason, 1, 2>;

// One ballpark: yearly factors, walls, weather, pictures and the label
// positions of the game screen.
struct ParkRecord {
  FixedText<20> ParkShortName;
  FixedText<20> ParkCity;
  // Index by the real season, not by an offset from 1876. There are 175 seasons with two hands
  // each, so a table takes 350 bytes. A factor of 110 means 10 percent more, 90 means 10 percent
  // less, and a byte tops out at 255.
  HandFactors HitFactors;
  HandFactors DoubleFactors;
  HandFactors TripleFactors;
  HandFactors HomeRunFactors;
  Array1<std::uint8_t, kFirstFactorSeason, kLastFactorSeason> InfieldErrorFactors;
  Array1<std::uint8_t, 3, 10> MonthTemperatures;  // March..October
  FixedText<30> DayPhoto;
  std::uint8_t PrecipitationClass = 0;
  std::uint8_t WindClass = 0;
  Array1<std::int16_t, 1, 5> WallDistances;  // LF, LCF, CF, RCF, RF
  Array1<std::uint8_t, 1, 5> WallHeights;
  std::uint8_t FoulTerritory = 0;
  std::uint8_t Surface = 0;
  std::int16_t FirstYear = 0;
  std::int16_t LastYear = 0;
  SpareBytes<64> SpareBlock;
  std::uint8_t Roof = 0;
  Array1<std::uint8_t, 1, 9> FielderLabelLeft;
  Array1<std::uint8_t, 1, 9> FielderLabelTop;
  Array1<std::uint8_t, 1, 3> RunnerLabelLeft;
  Array1<std::uint8_t, 1, 3> RunnerLabelTop;
  Array1<std::uint8_t, 1, 2> BatterLabelTop;
  Array1<std::uint8_t, 1, 2> BatterLabelLeft;
  Array1<std::uint8_t, 1, 5> FenceTopLabelLeft;
  Array1<std::uint8_t, 1, 5> FenceTopLabelTop;
  Array1<std::uint8_t, 1, 5> FenceBottomLabelLeft;
  Array1<std::uint8_t, 1, 5> FenceBottomLabelTop;
  std::uint8_t PhotoDefaultMarker = 0;
  FixedText<30> NightPhoto;
  std::uint8_t PhotoCopyMarker = 0;
  FixedText<30> AlternatePhoto;
  Array1<std::uint8_t, 1, 12> LayoutPositions;
  SpareBytes<1> SpareByte1;
  FixedText<30> ParkName;
  std::uint8_t ParkNameMarker = 0;
  std::int32_t Capacity = 0;
  SpareBytes<1> SpareByte2;
  FixedText<5> ParkDataSetId;
  Array1<std::uint8_t, 1, 3> LayoutOptions;
  SpareBytes<1> SpareByte3;
  Array1<std::uint8_t, 1, 2> OnDeckLabelLeft;  // road, home
  Array1<std::uint8_t, 1, 2> OnDeckLabelTop;
  std::uint8_t EraPhotoMarker = 0;
  Array1<FixedText<30>, 0, 11> EraPhotos;  // 3 x photo era + kind
  // Only eras 1 to 3 have years; era 0, the default, has no entry here.
  Array1<std::int16_t, 1, 3> EraFirstYears;
  Array1<std::int16_t, 1, 3> EraLastYears;
  SpareBytes<45> SpareTail;
};

template <class Io>
void Fields(Io& io, ParkRecord& r) {
  io(r.ParkShortName, r.ParkCity, r.HitFactors, r.DoubleFactors, r.TripleFactors, r.HomeRunFactors,
     r.InfieldErrorFactors, r.MonthTemperatures, r.DayPhoto, r.PrecipitationClass, r.WindClass, r.WallDistances,
     r.WallHeights, r.FoulTerritory, r.Surface, r.FirstYear, r.LastYear, r.SpareBlock, r.Roof,
     r.FielderLabelLeft, r.FielderLabelTop, r.RunnerLabelLeft, r.RunnerLabelTop, r.BatterLabelTop,
     r.BatterLabelLeft, r.FenceTopLabelLeft, r.FenceTopLabelTop, r.FenceBottomLabelLeft, r.FenceBottomLabelTop,
     r.PhotoDefaultMarker, r.NightPhoto, r.PhotoCopyMarker, r.AlternatePhoto, r.LayoutPositions, r.SpareByte1,
     r.ParkName, r.ParkNameMarker, r.Capacity, r.SpareByte2, r.ParkDataSetId, r.LayoutOptions, r.SpareByte3,
     r.OnDeckLabelLeft, r.OnDeckLabelTop, r.EraPhotoMarker, r.EraPhotos, r.EraFirstYears, r.EraLastYears,
     r.SpareTail);
}

// The kinds of park picture, and the photo eras (0 is the default era).
enum class ParkPhotoKind { Day = 0, Night = 1, Alternate = 2 };
inline constexpr int kPhotoEras = 4;

// Returns a reference into the record, so assigning to it changes the park. Era 2 at night is
// entry 3 * 2 + 1 = 7, and era 3 alternate is entry 11, the last one. The era must be 0 to 3,
// since it is not checked here.
inline FixedText<30>& EraPhoto(ParkRecord& park, int era, ParkPhotoKind kind) {
  return park.EraPhotos[3 * era + static_cast<int>(kind)];
}

// Where a park lives on disk: stock parks 1..200 and 701..1000 in "PARKS",
// user parks 201..700 in "Parks-User".
struct ParkFileRecord {
  bool UserFile = false;
  long Record = 0;
};

constexpr bool IsParkNumber(int park) { return park >= 1 && park <= kParkCount; }

// Both files count records from 1 and use 500 of them. Park 200 is stock record 200, 201 is user
// record 1, 700 is user record 500, 701 is stock record 201 and 1000 is stock record 500.
constexpr ParkFileRecord ParkFileRecordOf(int park) {
  if (park >= 201 && park <= 700) return {true, park - 200};
  if (park >= 701) return {false, park - 500};
  return {false, park};
}

}  // namespace zephra::store
