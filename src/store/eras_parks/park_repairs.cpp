/*
 * Brings park records from the files into a usable state in two stages. RepairParkAsRead and
 * RepairStockPark look at one record alone; CompletePark then fills what is still missing from
 * neighbouring values, the neutral park and a picture donor. Marker bytes in the record make the
 * name and picture copies happen once. IsEmptyParkSlot decides, at the end of CompletePark,
 * whether the record is reset to an empty slot.
 */
#include "store/eras_parks/park_repairs.h"

#include <cctype>
#include <string>

#include "store/files/file_names.h"
#include "store/eras_parks/park_defaults.h"
#include "store/setup/setup_markers.h"

namespace zephra::store {

namespace {

constexpr std::uint8_t kParkNameCopied = 123;
constexpr std::uint8_t kPhotosDefaulted = 99;
constexpr std::uint8_t kPhotosCopied = 222;

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// Picture names come from the park files and are joined to the pictures
// folder: anything but a plain file name is dropped.
void KeepPlainName(FixedText<30>& name) {
  const std::string text = name.Str();
  if (!text.empty() && !IsPlainFileName(text)) name.Set("");
}

// A wall value of 0 takes its neighbour's, outward from the left field line
// and then towards centre field.
template <class T>
void FillWallGaps(Array1<T, 1, 5>& wall) {
  // Each line sees the results of those before it, so the order matters: 0, 380, 0, 0, 330 becomes
  // 380, 380, 380, 380, 330. Five zeros stay zeros.
  if (wall[1] == 0) wall[1] = wall[2];
  if (wall[2] == 0) wall[2] = wall[1];
  if (wall[2] == 0) wall[2] = wall[3];
  if (wall[3] == 0) wall[3] = wall[2];
  if (wall[3] == 0) wall[3] = wall[4];
  if (wall[4] == 0) wall[4] = wall[3];
  if (wall[4] == 0) wall[4] = wall[5];
  if (wall[5] == 0) wall[5] = wall[4];
}

void SetBattingFactors(ParkRecord& park, int season, std::uint8_t value) {
  for (int hand = 1; hand <= 2; ++hand) {
    park.HitFactors(season, hand) = value;
    park.DoubleFactors(season, hand) = value;
    park.TripleFactors(season, hand) = value;
    park.HomeRunFactors(season, hand) = value;
  }
}

std::string DefaultPicture() {
  const std::string name = DefaultParkPhoto();
  return IsPlainFileName(name) ? name : std::string();
}

}  // namespace

void CopyShortNameOnce(ParkRecord& park) {
  // Without the marker, a later load would overwrite a changed park name with the short name
  // again.
  if (park.ParkNameMarker == kParkNameCopied) return;
  park.ParkNameMarker = kParkNameCopied;
  park.ParkName.Set(park.ParkShortName.Raw());
}

void RepairParkAsRead(ParkRecord& park) {
  CopyShortNameOnce(park);
  KeepPlainName(park.DayPhoto);
  KeepPlainName(park.NightPhoto);
  KeepPlainName(park.AlternatePhoto);
  for (FixedText<30>& photo : park.EraPhotos) KeepPlainName(photo);
}

void RepairStockPark(ParkRecord& park, int number) {
  if (number == kNeutralPark) park.LastYear = kLastFactorSeason;
  park.ParkName.Set(park.ParkName.Str());
  const std::string name = park.ParkName.Str();
  if ((number != kNeutralPark && name == "Neutral Park") || (number > 800 && name.empty())) {
    park.ParkName.Set("No Name");
  }
  for (std::uint8_t& factor : park.InfieldErrorFactors) {
    if (factor < 25) factor = 100;
  }
  if (StartsWith(park.ParkName.Str(), "No Name") || park.Roof > 2) park.Roof = 0;
  // A covered park keeps one temperature the whole season.
  const auto& t = park.MonthTemperatures;
  // Must see the temperatures before CompletePark fills them, since copied months could match by
  // accident. The checks for 0 keep a park without temperatures from matching.
  if (t[3] != 0 && t[7] != 0 && t[3] == t[5] && t[4] == t[9]) park.Roof = 1;
  FixedText<30>& defaultDay = EraPhoto(park, 0, ParkPhotoKind::Day);
  // A field of 30 equal characters, for one, has the same first and last four and counts as no
  // name.
  if (defaultDay.Raw().substr(0, 4) == defaultDay.Raw().substr(26, 4)) defaultDay.Set("");
}

void CompletePark(ParkRecord& park, const ParkRecord& neutral, const ParkRecord& pictureDonor) {
  if (park.FirstYear < kFirstFactorSeason) park.FirstYear = kFirstFactorSeason;
  if (park.LastYear < kFirstFactorSeason) park.LastYear = kFirstFactorSeason;
  if (park.PhotoDefaultMarker != kPhotosDefaulted) {
    park.PhotoDefaultMarker = kPhotosDefaulted;
    const std::string picture = DefaultPicture();
    park.DayPhoto.Set(picture);
    park.NightPhoto.Set(picture);
    park.AlternatePhoto.Set(picture);
  }
  if (park.PhotoCopyMarker != kPhotosCopied) {
    park.PhotoCopyMarker = kPhotosCopied;
    park.NightPhoto = park.DayPhoto;
    park.AlternatePhoto = park.DayPhoto;
  }
  for (int month = 3; month <= 9; ++month) {
    // With months 3 and 4 at 0 and 5 at 70, month 4 becomes 70, but month 3 was handled while 4
    // was still 0 and takes the neutral park's value below.
    if (park.MonthTemperatures[month] == 0) park.MonthTemperatures[month] = park.MonthTemperatures[month + 1];
  }
  for (int month = 3; month <= 10; ++month) {
    if (park.MonthTemperatures[month] == 0) park.MonthTemperatures[month] = neutral.MonthTemperatures[month];
  }
  FillWallGaps(park.WallDistances);
  FillWallGaps(park.WallHeights);
  for (int season = kFirstFactorSeason; season <= kLastFactorSeason; ++season) {
    // Both hands must be below 51: 50 and 50 are replaced by 100, while 50 and 90 are kept.
    if (park.HitFactors(season, 1) < 51 && park.HitFactors(season, 2) < 51) SetBattingFactors(park, season, 100);
  }
  if (park.DayPhoto.Str().size() < 6) park.DayPhoto = pictureDonor.DayPhoto;
  // Judged last, on the raised years; a name starting with NEUTRAL exempts a park that the test
  // would call empty.
  if (IsEmptyParkSlot(park) && !StartsWith(Upper(park.ParkName.Str()), "NEUTRAL")) ResetToEmptySlot(park, neutral);
}

bool IsEmptyParkSlot(const ParkRecord& park) {
  return Upper(park.ParkCity.Str()) == "ANYCITY" || (park.FirstYear == 1876 && park.LastYear == 1876);
}

}  // namespace zephra::store
