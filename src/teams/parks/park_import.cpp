/*
 * Brings park data from another program folder into this one. The choice is checked before any
 * file is touched, then the layout file is replaced as raw bytes, and the parks are loaded,
 * changed in memory one by one, saved and loaded again. Loading first matters: categories that
 * were not chosen keep this program's values when the parks are saved. Each step reports its own
 * failure to the user and returns false, which ends the import.
 */
#include "teams/parks/park_import.h"

#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "store/eras_parks/park_layouts.h"
#include "store/eras_parks/park_loader.h"
#include "store/eras_parks/park_repairs.h"
#include "store/eras_parks/park_tables.h"
#include "store/files/file_error.h"
#include "store/files/file_layer.h"
#include "store/records/league/park_layout_record.h"
#include "store/records/league/park_record.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"

namespace zephra::teams {

namespace {

namespace fs = std::filesystem;

constexpr char kInvalidOption[] = "Invalid Option!";
constexpr std::uint8_t kEraPhotosSet = 77;  // "M"
// A layout file below this many bytes counts as not found.
constexpr std::size_t kShortestLayoutFile = 100;
constexpr int kRecordsPerFile = 500;

// The refusal of the choice, or an empty text.
std::string RefusalOf(const ParkImportChoice& choice) {
  if (!choice.Layouts && !choice.Photos && !choice.General && !choice.Factors) return "No Import Categories Selected!";
  // The years matter only to the factors, so without that category any range passes.
  if (!choice.Factors) return "";
  if (choice.StartYear < store::kFirstFactorSeason) return "Start Year Must Be 1876 Or Later!";
  if (choice.LastYear > store::kLastFactorSeason) return "Start Year Must Be 2050 Or Earlier!";
  // With the two checks above, this keeps both years inside the factor tables, which CopyFactors
  // indexes without a check of its own. Equal years pass and mean one season.
  if (choice.LastYear < choice.StartYear) return "Start Year Must Be Earlier Than Last Year!";
  return "";
}

// Copies the source layout file over this program's; false (told) when the
// source holds no layouts.
bool CopyLayouts(const fs::path& folder) {
  const fs::path source = folder / store::kParkLayoutsFile;
  const std::optional<std::vector<std::uint8_t>> bytes = store::ReadWholeFile(source);
  // A file that could not be read and one that is too short are refused alike, before this
  // program's file is touched.
  if (!bytes || bytes->size() < kShortestLayoutFile) {
    const std::string text = "Parklayouts file not found in " + source.string() + "!";
    platform::Tell(text, text);
    return false;
  }
  store::RecordFile(store::Folders().ProgramFolder / store::kParkLayoutsFile, store::kParkLayoutRecordLength)
      .Replace(*bytes);
  return true;
}

// The source parks by number, from the records where this program keeps them.
std::vector<store::ParkRecord> SourceParks(const fs::path& folder) {
  // A park's record lies in one of two files, so both are read whole and ParkFileRecordOf picks
  // the file and record for each number.
  std::vector<store::ParkRecord> stock;
  std::vector<store::ParkRecord> user;
  store::RecordFile(folder / store::kParksFile, store::kParkRecordLength).ReadAll(kRecordsPerFile, stock);
  store::RecordFile(folder / store::kUserParksFile, store::kParkRecordLength).ReadAll(kRecordsPerFile, user);
  // One entry more than there are parks, so that a park's number is its index; entry 0 stays
  // unused.
  std::vector<store::ParkRecord> parks(store::kParkCount + 1);
  for (int park = 1; park <= store::kParkCount; ++park) {
    const store::ParkFileRecord at = store::ParkFileRecordOf(park);
    // Records count from 1 and the vectors from 0.
    parks[park] = (at.UserFile ? user : stock)[static_cast<std::size_t>(at.Record - 1)];
    // Older editions keep the name in the short name's place.
    store::CopyShortNameOnce(parks[park]);
  }
  return parks;
}

// The source is taken by value because its era fields are filled in here before they are copied;
// the caller's record stays as it was.
void CopyPhotos(store::ParkRecord source, store::ParkRecord& target) {
  target.DayPhoto = source.DayPhoto;
  target.NightPhoto = source.NightPhoto;
  target.AlternatePhoto = source.AlternatePhoto;
  // Without the marker the source's era pictures are not used: every era gets the three general
  // pictures, and the years of all eras after the first are cleared. The first era keeps the
  // source's years.
  if (source.EraPhotoMarker != kEraPhotosSet) {
    for (int era = 0; era < store::kPhotoEras; ++era) {
      store::EraPhoto(source, era, store::ParkPhotoKind::Day) = source.DayPhoto;
      store::EraPhoto(source, era, store::ParkPhotoKind::Night) = source.NightPhoto;
      store::EraPhoto(source, era, store::ParkPhotoKind::Alternate) = source.AlternatePhoto;
    }
    for (int era = 1; era < store::kPhotoEras; ++era) {
      source.EraFirstYears[era] = 0;
      source.EraLastYears[era] = 0;
    }
  }
  // On both paths the era fields are now filled, so the target is marked as set whatever the
  // source's marker was.
  target.EraPhotoMarker = kEraPhotosSet;
  target.EraPhotos = source.EraPhotos;
  target.EraFirstYears = source.EraFirstYears;
  target.EraLastYears = source.EraLastYears;
}

// Name and city come along, so the park number takes on the source park's identity; pictures and
// factors are left to the other two categories.
void CopyGeneral(const store::ParkRecord& source, store::ParkRecord& target) {
  target.ParkName = source.ParkName;
  target.ParkCity = source.ParkCity;
  target.LastYear = source.LastYear;
  target.FirstYear = source.FirstYear;
  target.Roof = source.Roof;
  target.Surface = source.Surface;
  target.WindClass = source.WindClass;
  target.PrecipitationClass = source.PrecipitationClass;
  target.FoulTerritory = source.FoulTerritory;
  target.MonthTemperatures = source.MonthTemperatures;
  target.WallDistances = source.WallDistances;
  target.WallHeights = source.WallHeights;
}

// Both ends are included. The error factor has one value a season, the other four one per hand:
// 1990 to 1991 copies 2 x (1 + 4 x 2) = 18 values.
void CopyFactors(const store::ParkRecord& source, store::ParkRecord& target, int first, int last) {
  for (int season = first; season <= last; ++season) {
    target.InfieldErrorFactors[season] = source.InfieldErrorFactors[season];
    for (int hand = 1; hand <= 2; ++hand) {
      target.HitFactors(season, hand) = source.HitFactors(season, hand);
      target.DoubleFactors(season, hand) = source.DoubleFactors(season, hand);
      target.TripleFactors(season, hand) = source.TripleFactors(season, hand);
      target.HomeRunFactors(season, hand) = source.HomeRunFactors(season, hand);
    }
  }
}

// The park categories; false (told) when the source's first park is not the neutral park.
bool ImportParks(const ParkImportChoice& choice, const fs::path& folder) {
  const std::vector<store::ParkRecord> source = SourceParks(folder);
  // Tested before the first target is changed, so a refused folder leaves the parks in memory as
  // they were loaded.
  if (!source[store::kNeutralPark].ParkName.Str().starts_with("Neutral")) {
    platform::Tell("Invalid Park File In This Folder!", "Invalid File!");
    return false;
  }
  for (int park = 1; park <= store::kParkCount; ++park) {
    store::ParkRecord& target = store::Parks(park);
    if (choice.Photos) CopyPhotos(source[park], target);
    if (choice.General) CopyGeneral(source[park], target);
    // Parks 701..1000 keep their factors.
    if (choice.Factors && park <= 700) CopyFactors(source[park], target, choice.StartYear, choice.LastYear);
  }
  return true;
}

}  // namespace

bool ImportParkInformation(const ParkImportChoice& choice, const fs::path& folder) {
  if (const std::string refusal = RefusalOf(choice); !refusal.empty()) {
    platform::Tell(refusal, kInvalidOption);
    return false;
  }
  try {
    // The layout file must be in place before LoadParkLayouts below reads it.
    if (choice.Layouts && !CopyLayouts(folder)) return false;
    store::LoadParks();
    store::LoadParkLayouts();
    // With layouts alone the park files are not written.
    if (choice.Photos || choice.General || choice.Factors) {
      if (!ImportParks(choice, folder)) return false;
      store::SavePark();
      store::LoadParks();
    }
  } catch (const store::FileError& error) {
    // Only file errors end here as a message; any other exception passes to the caller.
    platform::Tell(error.what(), "File error!");
    return false;
  }
  platform::Tell("Import Complete!");
  return true;
}

}  // namespace zephra::teams
