/*
 * Writes and reads the historical player file, and repairs a player's potential from his rookie
 * record. Reading keeps only the marked rookie seasons and indexes them by season, so that a
 * search can be limited to a span of years. The repair changes the table as well as the player, so
 * when two players match the same rookie, the order in which they are handled matters.
 */
#include "teams/legacy/rookie_table.h"

#include <algorithm>

#include "store/files/file_names.h"
#include "store/records/record_codec.h"
#include "store/records/record_file.h"

namespace zephra::teams {

namespace {

int IndexOr0(const std::map<int, int>& bySeason, int season) {
  const auto it = bySeason.find(season);
  return it == bySeason.end() ? 0 : it->second;
}

// Neither age nor season is compared, so namesakes with the same hands count as one person.
bool SamePerson(const store::PlayerRecord& a, const store::PlayerRecord& b) {
  return a.FirstName == b.FirstName && a.LastName == b.LastName && a.Bats == b.Bats && a.Throws == b.Throws;
}

// The cap falls in steps: 20 at age 28, 8 at 29 and 0 from 32 on.
int AgeCap(int age) {
  if (age >= 32) return 0;
  if (age == 31) return 4;
  if (age == 30) return 6;
  if (age == 29) return 8;
  return 20;
}

}  // namespace

bool IsRookieSeason(const store::PlayerRecord& r) { return r.OriginalTeam.Str() == kRookieSeasonMark; }

void MarkRookieSeason(store::PlayerRecord& r, bool rookie) { r.OriginalTeam.Set(rookie ? kRookieSeasonMark : ""); }

void WriteRookieFile(const std::filesystem::path& file, std::span<const store::PlayerRecord> records) {
  std::string bytes;
  bytes.reserve(records.size() * store::kPlayerRecordLength);
  for (const store::PlayerRecord& r : records) {
    const std::vector<std::uint8_t> record = store::EncodeRecord(r);
    bytes.append(record.begin(), record.end());
  }
  store::WriteFileAtomically(file, bytes);
}

RookieTable ReadRookieTable(const std::filesystem::path& file) {
  RookieTable table;
  const store::RecordFile rookies(file, store::kPlayerRecordLength);
  if (!rookies.Exists()) return table;
  // The length is rounded to whole records: 2500 bytes at 1200 a record give 2.
  const int count = static_cast<int>(static_cast<double>(rookies.ByteLength()) / store::kPlayerRecordLength + 0.5);
  for (int n = 1; n <= count; ++n) {
    store::PlayerRecord r = rookies.Read<store::PlayerRecord>(n);
    if (!IsRookieSeason(r)) continue;
    table.Rookies.push_back(r);
    // The index counts the rookies kept, so it is not the record number in the file.
    const int index = static_cast<int>(table.Rookies.size());
    table.FirstOfSeason.try_emplace(r.Season, index);
    table.LastOfSeason[r.Season] = index;
  }
  return table;
}

void ApplyRookiePotential(store::PlayerRecord& p, RookieTable& table) {
  const int season = p.Season;
  const int age = p.Age;
  // If the season 15 years back has no rookies, the 0 becomes 1 and the search starts at the head
  // of the table.
  const int first = std::max(1, IndexOr0(table.FirstOfSeason, season - 15));
  const int last = std::min(IndexOr0(table.LastOfSeason, season), static_cast<int>(table.Rookies.size()));
  for (int i = first; i <= last; ++i) {
    store::PlayerRecord& rookie = table.Rookies[static_cast<std::size_t>(i) - 1];
    if (!SamePerson(rookie, p)) continue;
    const int age32Season = season - age + 32;
    int potential = 0;
    if (age32Season == season) {
      potential = rookie.Potential;
    } else if (age32Season > season && age > 14) {
      // The potential shrinks in a straight line towards the season he turns 32. At 26 in 1990,
      // with a 1986 rookie potential of 20, a is 10 and b is 4, giving 20 * 6 / 10 = 12. Past 32
      // it stays 0.
      const int a = std::max(1, age32Season - rookie.Season);
      const int b = season - rookie.Season;
      potential = static_cast<int>(rookie.Potential * static_cast<double>(a - b) / a + 0.5);
    }
    p.Potential = static_cast<std::uint8_t>(std::clamp(potential, 0, 255));
    // Lowered after use, so this player still gets the full value and a later match at most 25.
    // The search goes on, and a further match would replace the result.
    rookie.Potential = std::min<std::uint8_t>(rookie.Potential, 25);
  }
  // The cap stands outside the loop, so it also binds a player without a match.
  p.Potential = static_cast<std::uint8_t>(std::min<int>(p.Potential, AgeCap(age)));
}

}  // namespace zephra::teams
