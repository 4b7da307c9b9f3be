/*
 * Turns an encyclopedia's name from the setup into its four file paths, then counts, appends and
 * caches the seasons in those files. The player and extension files are joined by record number
 * alone, so both must be written at the same numbers. The counts and decoded seasons live in
 * statics here; code that changes an encyclopedia calls the forgetting routines, which also
 * advance the generation that outside caches compare.
 */
#include "store/stats/careers/encyclopedia_files.h"

#include <fstream>
#include <system_error>

#include "store/files/file_names.h"
#include "store/basics/numbers.h"
#include "store/records/players/career_record.h"
#include "store/records/teams/team_record.h"
#include "store/stats/careers/career_records.h"
#include "store/setup/folders_state.h"
#include "store/setup/screen_state.h"
#include "store/setup/setup_state.h"

namespace zephra::store {

namespace {

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

int CurrentEncyclopediaNumber() {
  const int stored = Setup().CurrentEncyclopedia;
  return stored < 1 || stored > kEncyclopediaSlots ? 1 : stored;
}

std::string EncyclopediaName(int number) {
  return InRange(number, 1, kEncyclopediaSlots) ? Setup().EncyclopediaNames[number].Str() : std::string();
}

// Returns a reference into the setup, so assigning to it changes the stored flag. Out-of-range
// numbers are clamped: 0 reaches entry 0 and 60 reaches entry 49.
std::uint8_t& CareerFileCurrent(int number) {
  return Setup().CareerEncyclopediaFlags[std::clamp(number, 1, kEncyclopediaSlots) - 1];
}

std::optional<EncyclopediaPaths> EncyclopediaFilesNamed(std::string_view name) {
  if (!IsPlainFileName(name)) return std::nullopt;
  const std::filesystem::path& root = Folders().DataRoot;
  const std::string base(name);
  return EncyclopediaPaths{ResolveFileName(root, base), ResolveFileName(root, base + kExtensionSuffix),
                           ResolveFileName(root, base + kTeamSeasonSuffix),
                           ResolveFileName(root, kCareerFilePrefix + base)};
}

std::optional<EncyclopediaPaths> CurrentEncyclopediaFiles() {
  return EncyclopediaFilesNamed(EncyclopediaName(CurrentEncyclopediaNumber()));
}

int EncyclopediaRecordCount(const RecordFile& file) {
  const double records = static_cast<double>(file.ByteLength()) / static_cast<double>(file.RecordLength());
  // With 1200-byte records, 2900 bytes give 2.42 and count as 2, while 3000 bytes give 2.5 and
  // count as 3.
  return static_cast<int>(Int(records + 0.5));
}

void ApplyTeamNumberUpgrade(PlayerRecord& player) {
  // The mark makes this a one-time step, so a team changed later is not overwritten by the old
  // number. A record whose old number is 0 keeps its team and stays unmarked.
  if (player.TeamMigrated == kTeamUpgradedMark || player.OldTeamNumber == 0) return;
  player.Team = player.OldTeamNumber;
  player.TeamMigrated = kTeamUpgradedMark;
}

bool IsLivePlayerSeason(const PlayerRecord& player) {
  const int t = player.Team;
  return InRange(t, 1, 80) || t == 99 || InRange(t, 101, 180) || InRange(t, 201, 240);
}

void MarkPlayerSeasonDeleted(PlayerRecord& player) {
  player.Team = 0;
  player.OldTeamNumber = 0;
  player.TeamMigrated = kTeamUpgradedMark;
}

int AppendPlayerSeasons(const EncyclopediaPaths& paths, std::span<const PlayerSeasonEntry> seasons) {
  RecordFile players(paths.Players, kPlayerRecordLength);
  RecordFile extension(paths.Extension, kPlayerRecord2Length);
  // Taken before anything is written, and from the player file alone; the extension file follows
  // this numbering whatever its own length.
  const int first = EncyclopediaRecordCount(players) + 1;
  if (seasons.empty()) return first;
  // Must outlive extensionRecords, which holds pointers to it until WriteEach has run.
  const PlayerRecord2 blank{};
  std::vector<std::pair<long, const PlayerRecord*>> playerRecords;
  std::vector<std::pair<long, const PlayerRecord2*>> extensionRecords;
  for (std::size_t i = 0; i < seasons.size(); ++i) {
    const long n = first + static_cast<long>(i);
    playerRecords.emplace_back(n, &seasons[i].Player);
    // A season without an extended record still gets a blank one, or its number could show data
    // that is not its own.
    extensionRecords.emplace_back(n, seasons[i].Extension != nullptr ? seasons[i].Extension : &blank);
  }
  players.WriteEach(playerRecords);
  extension.WriteEach(extensionRecords);
  return first;
}

EncyclopediaSeasonCounts& EncSeasonCounts() {
  static EncyclopediaSeasonCounts counts;
  return counts;
}

void CountEncyclopediaSeasons() {
  EncyclopediaSeasonCounts& counts = EncSeasonCounts();
  counts = EncyclopediaSeasonCounts{};
  // Set before the paths are checked, so an encyclopedia without a usable name counts as loaded
  // with all zeros.
  counts.Loaded = true;
  const std::optional<EncyclopediaPaths> paths = CurrentEncyclopediaFiles();
  if (!paths) return;
  const RecordFile players(paths->Players, kPlayerRecordLength);
  ForEachRecordInBlocks<PlayerRecord>(players, EncyclopediaRecordCount(players), [&](int, PlayerRecord& p) {
    // Changes only the decoded copy, and must come before the team test, which would otherwise
    // judge the number from before the upgrade. Team 99 passes IsLivePlayerSeason but is not
    // counted here.
    ApplyTeamNumberUpgrade(p);
    if (p.Team == 0 || p.Team == 99 || p.Team > 240) return;
    if (InRange(p.Season, kFirstEncyclopediaSeason, kLastEncyclopediaSeason)) ++counts.Players[p.Season];
  });
  const RecordFile teams(paths->Teams, kTeamRecordLength);
  ForEachRecordInBlocks<TeamRecord>(teams, EncyclopediaRecordCount(teams), [&](int, const TeamRecord& t) {
    if (InRange(t.Season, 1880, kLastEncyclopediaSeason) && t.InLeague == 1) ++counts.Teams[t.Season];
  });
}

namespace {

struct PlayerSeasonCache {
  std::filesystem::path Path;
  std::uintmax_t Length = 0;
  std::filesystem::file_time_type Time{};
  bool Loaded = false;
  std::vector<PlayerRecord> Seasons;
};

PlayerSeasonCache& SeasonCache() {
  static PlayerSeasonCache cache;
  return cache;
}

}  // namespace

// The reference points into the one shared cache, so a later call that reloads, or a forgetting,
// replaces the contents under whoever still holds it. Element 0 is record 1, and the records are
// as decoded, without ApplyTeamNumberUpgrade.
const std::vector<PlayerRecord>& CachedPlayerSeasons(const std::filesystem::path& players) {
  PlayerSeasonCache& cache = SeasonCache();
  std::error_code error;
  if (!std::filesystem::exists(players, error)) {
    // Append mode creates the file but would not empty one that appeared since the check.
    std::ofstream created(players, std::ios::binary | std::ios::app);
  }
  const std::uintmax_t length = std::filesystem::file_size(players, error);
  const std::filesystem::file_time_type time = std::filesystem::last_write_time(players, error);
  if (cache.Loaded && cache.Path == players && cache.Length == length && cache.Time == time) return cache.Seasons;
  cache = PlayerSeasonCache{players, error ? 0 : length, time, true, {}};
  const RecordFile file(players, kPlayerRecordLength);
  const int count = EncyclopediaRecordCount(file);
  cache.Seasons.reserve(static_cast<std::size_t>(std::max(0, count)));
  ForEachRecordInBlocks<PlayerRecord>(file, count, [&](int, const PlayerRecord& p) { cache.Seasons.push_back(p); });
  return cache.Seasons;
}

void ForgetEncyclopediaFileCaches() {
  EncSeasonCounts() = EncyclopediaSeasonCounts{};
  SeasonCache() = PlayerSeasonCache{};
}

namespace {

int& Generation() {
  static int generation = 0;
  return generation;
}

}  // namespace

// Clears the flag only; the old entries stay in CareerTotals until they are read again.
void ForgetOpeningScreenCareers() {
  CareerTotalsLoaded() = false;
  Screen().RefreshSkipOnce = false;
  Screen().RefreshBlocked = false;
}

void ForgetEncyclopediaCaches() {
  ForgetOpeningScreenCareers();
  ForgetEncyclopediaFileCaches();
  // Only ever advanced, not reset with the caches: a cache built at generation 3 sees 4 after this
  // and knows it is stale.
  ++Generation();
}

int EncyclopediaCacheGeneration() { return Generation(); }

}  // namespace zephra::store
