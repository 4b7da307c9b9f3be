/*
 * Moves careers between the encyclopedia's fixed-slot file and memory, and picks out those that
 * belong to the league's players. MatchCareerTotals groups the careers it is given by name, tests
 * each candidate against the player, and puts a tidied copy into the shared CareerTotals table.
 * That table counts players from 1, while the returned indexes count from 0, so player p + 1 owns
 * matched[p].
 */
#include "store/stats/careers/career_file.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <unordered_map>

#include "store/records/record_file.h"
#include "store/stats/careers/career_records.h"

namespace zephra::store {

namespace {

constexpr std::uint8_t kPlayoffCareer = 251;
constexpr std::uint8_t kCountersKept = 222;
constexpr std::uint8_t kSeasonsKept = 77;
constexpr std::uint8_t kTeamCodeWritten = 99;
constexpr int kEarliestBirthYear = 1880;

std::string Upper(std::string text) {
  // The cast to unsigned char is needed because toupper is undefined for a negative char, which an
  // accented letter can be.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The line break keeps the two names apart, so that "AB" with "C" and "A" with "BC" give different
// keys.
std::string NameKey(const std::string& last, const std::string& first) { return Upper(last) + '\n' + Upper(first); }

bool HasTeamCode(const CareerRecord& career) {
  return career.CheckByte == kTeamCodeWritten && !career.TeamCode.Str().empty();
}

int BirthYearOf(const PlayerRecord& player) { return player.Season - player.Age; }

// Names are already equal when this runs. A player aged 30 in 1995 gives birth year 1965, so
// careers born 1963 to 1967 pass.
bool SameCareer(const PlayerRecord& player, const CareerRecord& career) {
  return career.PlayoffMark != kPlayoffCareer && !HasTeamCode(career) && career.Bats == player.Bats &&
         career.Throws == player.Throws && std::abs(career.BirthYear - BirthYearOf(player)) <= 2;
}

}  // namespace

std::vector<CareerRecord> ReadCareerFile(const std::filesystem::path& path, int maxRecords) {
  const RecordFile file(path, kCareerRecordLength);
  std::vector<CareerRecord> careers;
  if (!file.Exists()) return careers;
  file.ReadAll(std::min(file.CountRecordsRounded(), maxRecords), careers);
  return careers;
}

void WriteCareerFile(const std::filesystem::path& path, std::span<const CareerRecord> careers) {
  std::vector<std::uint8_t> bytes;
  if (!careers.empty()) {
    // Only the last career goes without slot padding: three careers take 2 * 1200 bytes plus one
    // packed record. The zero fill supplies the gaps between the others.
    bytes.assign((careers.size() - 1) * kCareerRecordLength + PackedSize<CareerRecord>(), 0);
    for (std::size_t i = 0; i < careers.size(); ++i) EncodeRecord(careers[i], bytes.data() + i * kCareerRecordLength);
  }
  RecordFile(path, kCareerRecordLength).Replace(bytes);
}

void TidyCareerCopy(CareerRecord& career) {
  // Each mark is set along with its clearing, so tidying a second time changes nothing and keeps
  // counters filled since.
  if (career.RecordMark != kCountersKept) {
    career.RecordMark = kCountersKept;
    career.BattersFaced = career.PitchingExtra = career.WildPitches = career.Balks = career.IntentionalWalks = 0;
    for (int i = 1; i <= 2; ++i) {
      career.PoorPlays[i] = 0;
      career.FieldOuts[i] = 0;
    }
    career.ReachedOnInterference = 0;
  }
  if (career.LayoutMark != kSeasonsKept) {
    career.LayoutMark = kSeasonsKept;
    for (int season = kEarliestBirthYear; season <= kLastCareerSeason; ++season) career.Seasons[season] = 0;
  }
}

std::vector<int> MatchCareerTotals(std::span<const PlayerRecord> players, std::span<const CareerRecord> careers) {
  std::vector<CareerRecord>& totals = CareerTotals();
  // Rebuilds the whole table, dropping earlier matches; the extra entry leaves number 0 empty.
  totals.assign(players.size() + 1, CareerRecord{});
  std::vector<int> matched(players.size(), -1);
  // Careers by name, each list in file order, so a league of many players
  // walks only the careers of his name.
  std::unordered_map<std::string, std::vector<int>> byName;
  for (std::size_t i = 0; i < careers.size(); ++i) {
    byName[NameKey(careers[i].LastName.Str(), careers[i].FirstName.Str())].push_back(static_cast<int>(i));
  }
  for (std::size_t p = 0; p < players.size(); ++p) {
    const PlayerRecord& player = players[p];
    if (BirthYearOf(player) < kEarliestBirthYear) continue;
    const auto named = byName.find(NameKey(player.LastName.Str(), player.FirstName.Str()));
    if (named == byName.end()) continue;
    for (const int i : named->second) {
      if (!SameCareer(player, careers[static_cast<std::size_t>(i)])) continue;
      CareerRecord& copy = totals[p + 1];
      // The copy is tidied, not the source, so the caller's careers stay as they were read.
      copy = careers[static_cast<std::size_t>(i)];
      TidyCareerCopy(copy);
      matched[p] = i;
      break;
    }
  }
  return matched;
}

}  // namespace zephra::store
