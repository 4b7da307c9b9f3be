#include "store/eras_parks/park_loader.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/dialogs.h"
#include "store/files/file_error.h"
#include "store/setup/folders_state.h"
#include "store/eras_parks/default_park_layout.h"
#include "store/eras_parks/park_defaults.h"
#include "store/eras_parks/park_pick_list.h"
#include "store/eras_parks/park_repairs.h"
#include "store/eras_parks/park_tables.h"
#include "store/records/record_file.h"
#include "store/records/write_if_changed.h"

namespace zephra::store {

namespace {

constexpr int kRecordsPerFile = 500;
constexpr std::uint64_t kShortestUserFile = 1500;
constexpr std::uint8_t kEraPhotosSet = 77;
// Park 10's factors of these seasons are neutral.
constexpr int kNeutralizedPark = 10;
constexpr char kMessageTitle[] = "Ballparks";

RecordFile ParkFile(bool user) {
  return RecordFile(Folders().ProgramFolder / (user ? kUserParksFile : kParksFile), kParkRecordLength);
}

// The park numbers of a park file's records 1..500, in record order.
std::vector<int> ParkNumbersOfFile(bool user) {
  std::vector<int> numbers;
  for (int park = 1; park <= kParkCount; ++park) {
    if (ParkFileRecordOf(park).UserFile == user) numbers.push_back(park);
  }
  return numbers;
}

// A stock park as read, repaired.
void ReadStockPark(ParkTables& parks, int number, const ParkRecord& record) {
  ParkRecord& park = parks.Parks[number];
  park = record;
  RepairParkAsRead(park);
  RepairStockPark(park, number);
}

// A user park as read, repaired; one that holds no park, or read from a file
// too short to hold parks, is made an empty slot. True when it was.
bool ReadUserPark(ParkTables& parks, int number, const ParkRecord& record, bool tooShort) {
  ParkRecord& park = parks.Parks[number];
  park = record;
  RepairParkAsRead(park);
  park.ParkCity.Set(park.ParkCity.Str());
  if (!tooShort && !IsEmptyParkSlot(park)) return false;
  ResetToEmptySlot(park, parks.Parks[kNeutralPark]);
  return true;
}

bool UserFileTooShort(const RecordFile& file) { return file.ByteLength() < kShortestUserFile; }

void LoadStockParks(ParkTables& parks) {
  std::vector<ParkRecord> records;
  ParkFile(false).ReadAll(kRecordsPerFile, records);
  const std::vector<int> numbers = ParkNumbersOfFile(false);
  for (std::size_t i = 0; i < numbers.size(); ++i) ReadStockPark(parks, numbers[i], records[i]);
}

// User parks that hold no park are made empty slots and written back at once.
void LoadUserParks(ParkTables& parks) {
  RecordFile file = ParkFile(true);
  const bool tooShort = UserFileTooShort(file);
  std::vector<ParkRecord> records;
  file.ReadAll(kRecordsPerFile, records);
  const std::vector<int> numbers = ParkNumbersOfFile(true);
  std::vector<int> emptied;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (ReadUserPark(parks, numbers[i], records[i], tooShort)) emptied.push_back(numbers[i]);
  }
  for (const int number : emptied) file.Write(ParkFileRecordOf(number).Record, parks.Parks[number]);
}

void SetNeutralPark(ParkRecord& park) {
  SetNeutralParkValues(park);
  park.Roof = 0;
  park.Capacity = 50000;
}

// Photo eras: an era never ends before it starts; the first time, every era
// takes the park's three pictures. Returns whether the pictures were set.
bool CompletePhotoEras(ParkRecord& park) {
  for (int era = 1; era < kPhotoEras; ++era) {
    if (park.EraLastYears[era] < park.EraFirstYears[era]) park.EraLastYears[era] = park.EraFirstYears[era];
  }
  if (park.EraPhotoMarker == kEraPhotosSet) return false;
  park.EraPhotoMarker = kEraPhotosSet;
  for (int era = 0; era < kPhotoEras; ++era) {
    EraPhoto(park, era, ParkPhotoKind::Day) = park.DayPhoto;
    EraPhoto(park, era, ParkPhotoKind::Night) = park.NightPhoto;
    EraPhoto(park, era, ParkPhotoKind::Alternate) = park.AlternatePhoto;
  }
  for (int era = 1; era < kPhotoEras; ++era) {
    park.EraFirstYears[era] = 0;
    park.EraLastYears[era] = 0;
  }
  return true;
}

// Completes a park from its neighbours; park 10's factors of its early
// seasons are neutral.
void CompleteParkAtLoad(ParkTables& parks, int number) {
  ParkRecord& park = parks.Parks[number];
  CompletePark(park, parks.Parks[kNeutralPark], parks.Parks[3]);
  if (number != kNeutralizedPark) return;
  for (int season = 1901; season <= 1937; ++season) {
    for (int hand = 1; hand <= 2; ++hand) {
      park.HitFactors(season, hand) = 100;
      park.DoubleFactors(season, hand) = 100;
      park.TripleFactors(season, hand) = 100;
      park.HomeRunFactors(season, hand) = 100;
    }
    park.InfieldErrorFactors[season] = 100;
  }
}

// What SavePark does to a park before it is written.
void PrepareParkForSave(ParkTables& parks, int number) {
  if (number == kNeutralPark) SetNeutralParkValues(parks.Parks[number]);
  CopyShortNameOnce(parks.Parks[number]);
}

// The stock park whose layout record is the default layout of a new
// picture: the one of the shipped data, else the neutral park.
void ChooseReferencePark(const ParkTables& parks) {
  int reference = kNeutralPark;
  for (int park = 1; park <= kParkCount && reference == kNeutralPark; ++park) {
    if (!ParkFileRecordOf(park).UserFile && parks.Parks[park].ParkName.Str() == kReferenceParkName) reference = park;
  }
  LayoutChoice().DefaultLayoutPark = reference;
}

void WriteParkFile(const ParkTables& parks, bool user) {
  std::vector<ParkRecord> records;
  records.reserve(kRecordsPerFile);
  for (const int number : ParkNumbersOfFile(user)) records.push_back(parks.Parks[number]);
  RecordFile file = ParkFile(user);
  WriteRecordsIfChanged<ParkRecord>(file, records);
}

}  // namespace

void LoadParks() {
  ParkTables& parks = Ballparks();
  LoadStockParks(parks);
  // A park file that cannot be written is reported; the parks stay loaded.
  try {
    LoadUserParks(parks);
  } catch (const FileError& error) {
    platform::CurrentDialogs().ShowMessage(error.what(), kMessageTitle);
  }
  SetNeutralPark(parks.Parks[kNeutralPark]);
  BuildParkList();
  ChooseReferencePark(parks);
  for (int number = 1; number <= kParkCount; ++number) CompleteParkAtLoad(parks, number);
  bool picturesSet = false;
  for (ParkRecord& park : parks.Parks) picturesSet = CompletePhotoEras(park) || picturesSet;
  if (!picturesSet) return;
  try {
    SavePark();
  } catch (const FileError& error) {
    platform::CurrentDialogs().ShowMessage(error.what(), kMessageTitle);
  }
}

void LoadParkRecords(bool user, int first, int last) {
  first = std::max(first, 1);
  last = std::min(last, kRecordsPerFile);
  if (first > last) return;
  ParkTables& parks = Ballparks();
  RecordFile file = ParkFile(user);
  const bool tooShort = user && UserFileTooShort(file);
  const std::vector<int> ofFile = ParkNumbersOfFile(user);
  const std::vector<int> numbers(ofFile.begin() + (first - 1), ofFile.begin() + last);
  std::vector<ParkRecord> records(numbers.size());
  std::vector<std::pair<long, ParkRecord*>> reads;
  for (int record = first; record <= last; ++record) reads.emplace_back(record, &records[record - first]);
  file.ReadEach(reads);
  bool picturesSet = false;
  try {
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      if (!user) {
        ReadStockPark(parks, numbers[i], records[i]);
      } else if (ReadUserPark(parks, numbers[i], records[i], tooShort)) {
        file.Write(first + static_cast<long>(i), parks.Parks[numbers[i]]);
      }
    }
    if (std::ranges::find(numbers, kNeutralPark) != numbers.end()) SetNeutralPark(parks.Parks[kNeutralPark]);
    UpdateParkList(numbers);
    for (const int number : numbers) CompleteParkAtLoad(parks, number);
    for (const int number : numbers) picturesSet = CompletePhotoEras(parks.Parks[number]) || picturesSet;
    if (!picturesSet) return;
    std::vector<std::pair<long, const ParkRecord*>> writes;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      PrepareParkForSave(parks, numbers[i]);
      writes.emplace_back(first + static_cast<long>(i), &parks.Parks[numbers[i]]);
    }
    file.WriteEachChanged(writes);
  } catch (const FileError& error) {
    platform::CurrentDialogs().ShowMessage(error.what(), kMessageTitle);
  }
}

void SavePark() {
  ParkTables& parks = Ballparks();
  for (int number = 1; number <= kParkCount; ++number) PrepareParkForSave(parks, number);
  WriteParkFile(parks, false);
  WriteParkFile(parks, true);
}

void SelectParkConfiguration(int homeSeason) {
  ParkTables& parks = Ballparks();
  parks.ParkImageEra = 0;
  if (!IsParkNumber(parks.CurrentPark)) return;
  const ParkRecord& park = parks.Parks[parks.CurrentPark];
  for (int era = kPhotoEras - 1; era >= 1; --era) {
    if (park.EraFirstYears[era] <= homeSeason && homeSeason <= park.EraLastYears[era]) parks.ParkImageEra = era;
  }
}

}  // namespace zephra::store
