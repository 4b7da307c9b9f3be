#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "store/records/indexed_array.h"
#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"
#include "store/records/record_codec.h"
#include "store/records/record_file.h"

// The four files of an encyclopedia under DataRoot, their record numbering
// and the rules every reader and writer of them follows.
namespace zephra::store {

inline constexpr int kEncyclopediaSlots = 50;
inline constexpr char kExtensionSuffix[] = "-2";
inline constexpr char kTeamSeasonSuffix[] = "-Team";
// The career byte of an encyclopedia whose career file was built from its
// present player seasons.
inline constexpr std::uint8_t kCareerFileCurrentMark = 44;
// The last byte of a player season, and byte 88 of a team season, on a
// record that holds playoff statistics.
inline constexpr std::uint8_t kPlayoffCopyMark = 251;
inline constexpr std::uint8_t kTeamUpgradedMark = 251;
inline constexpr int kFirstEncyclopediaSeason = 1876;
inline constexpr int kLastEncyclopediaSeason = 2100;

struct EncyclopediaPaths {
  std::filesystem::path Players;    // PlayerRecord, 1200
  std::filesystem::path Extension;  // PlayerRecord2, 5000, parallel to Players
  std::filesystem::path Teams;      // TeamRecord, 1000
  std::filesystem::path Career;     // CareerRecord, 1200
};

// The setup's current encyclopedia, 1..50 (a stored 0 is 1).
int CurrentEncyclopediaNumber();
// The trimmed name of encyclopedia 1..50.
std::string EncyclopediaName(int number);
// The encyclopedia's career byte (entry number - 1 of the setup's flags).
std::uint8_t& CareerFileCurrent(int number);

// The files of the encyclopedia called name, each an existing file of that
// name in any letter case or else the name as written; nothing when the
// name is not one plain file name, so no file outside DataRoot is reached.
std::optional<EncyclopediaPaths> EncyclopediaFilesNamed(std::string_view name);
std::optional<EncyclopediaPaths> CurrentEncyclopediaFiles();

// Records of an encyclopedia file: the whole part of (length / record
// length + 0.5), since the last record may be shorter than its slot.
int EncyclopediaRecordCount(const RecordFile& file);

// A record written before the 16-bit team number existed takes its old one.
void ApplyTeamNumberUpgrade(PlayerRecord& player);
// A live player season: team 1..80, 99, 101..180 or 201..240.
bool IsLivePlayerSeason(const PlayerRecord& player);
// Deletes a player season so that the upgrade cannot give it a team again.
void MarkPlayerSeasonDeleted(PlayerRecord& player);

// Records 1..count of file, read a block at a time so a large encyclopedia
// never sits in memory whole; visit(n, record) for each in file order.
template <class T, class Visit>
void ForEachRecordInBlocks(const RecordFile& file, int count, Visit visit) {
  constexpr int kBlock = 512;
  const std::size_t length = file.RecordLength();
  const std::size_t size = PackedSize<T>();
  T record{};
  for (int first = 1; first <= count; first += kBlock) {
    const int n = std::min(kBlock, count - first + 1);
    const std::vector<std::uint8_t> bytes = file.ReadBytes(first, static_cast<std::size_t>(n) * length);
    for (int i = 0; i < n; ++i) {
      const std::size_t start = static_cast<std::size_t>(i) * length;
      record = T{};
      DecodeRecord(bytes.data() + start, std::min(size, bytes.size() - start), record);
      visit(first + i, record);
    }
  }
}

// One player season to append: the record and its extended record.
struct PlayerSeasonEntry {
  PlayerRecord Player;
  const PlayerRecord2* Extension = nullptr;
};

// Appends the seasons to the player-season file and their extended records
// at the same numbers of the extension file, from count + 1 on, each in one
// write; returns the number of the first.
int AppendPlayerSeasons(const EncyclopediaPaths& paths, std::span<const PlayerSeasonEntry> seasons);

// Seasons summary tables by season year, as the last summary counted them.
struct EncyclopediaSeasonCounts {
  Array1<int, kFirstEncyclopediaSeason, kLastEncyclopediaSeason> Players{};
  Array1<int, kFirstEncyclopediaSeason, kLastEncyclopediaSeason> Teams{};
  bool Loaded = false;
};
EncyclopediaSeasonCounts& EncSeasonCounts();

// Counts the current encyclopedia's live player seasons and in-league team
// seasons by year into EncSeasonCounts.
void CountEncyclopediaSeasons();

// The player seasons of a player-season file, decoded once and kept until
// the file changes (its length or time), another file is asked for, or the
// caches are forgotten. A missing file is created empty.
const std::vector<PlayerRecord>& CachedPlayerSeasons(const std::filesystem::path& players);

// Forgets what the file set keeps of the current encyclopedia.
void ForgetEncyclopediaFileCaches();

// Forgets what every reader keeps of the current encyclopedia, for code that
// changes it or opens another: the file set's caches, the opening screen's
// career totals (it repaints at once), and, by a new generation, the caches
// kept above the store (the player card's index of history names).
void ForgetEncyclopediaCaches();
// The opening screen reloads its career totals at its next refresh.
void ForgetOpeningScreenCareers();
// Counts the forgettings: a cache of the encyclopedia kept elsewhere holds
// the generation it was built in and rebuilds when that has passed.
int EncyclopediaCacheGeneration();

}  // namespace zephra::store
