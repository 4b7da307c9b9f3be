/*
 * Builds a player file of the greatest seasons from the catalog. After the user agrees and the
 * catalog proves large enough, each record is read and turned into an entry, PickGreatestSeasons
 * chooses among the entries, and the chosen records are read again and written out as free agents.
 * Entries stand in catalog order, so entry i belongs to record i + 1; the picks depend on that.
 * Valuing a season borrows the league's player table and side cursor, which AloneInLeague holds
 * for the duration.
 */
#include "tools/data/greatest/greatest_seasons.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/talk.h"
#include "ratings/league_player_ratings.h"
#include "ratings/state.h"
#include "store/basics/numbers.h"
#include "store/league/league_players.h"
#include "store/league/player_tables_aside.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/record_file.h"
#include "store/state/cursors.h"
#include "teams/cursors_kept.h"
#include "tools/data/catalog/catalog_builder.h"
#include "tools/data/greatest/greatest_picks.h"
#include "tools/data/kit/input_folders.h"
#include "tools/data/kit/record_count.h"
#include "tools/data/kit/tool_progress.h"
#include "tools/data/kit/tool_run.h"

namespace zephra::tools::data {

namespace fs = std::filesystem;

namespace {

constexpr std::uint8_t kOldFreeAgentTeam = 99;
constexpr std::uint8_t kTeamNumberValid = 251;
constexpr long kReadChunk = 512;

// The league's player table set aside while each catalog season is valued
// as its one player, and put back after.
class AloneInLeague {
 public:
  // The members are initialised before this body runs, so cursors_ is built before the side
  // changes.
  AloneInLeague() { store::Cursor().CurrentSide = 1; }
  AloneInLeague(const AloneInLeague&) = delete;
  AloneInLeague& operator=(const AloneInLeague&) = delete;

  // The salary value the ratings give r's real season.
  static int SalaryValue(const store::PlayerRecord& r) {
    // Static, yet it needs a living AloneInLeague: it overwrites slot 1 of the player table, which
    // would otherwise be a league player.
    store::PlayerTables().LeaguePlayers(1) = r;
    ratings::LeagueValueTables& values = ratings::LeagueValues();
    // Room has to exist before slot 1 is cleared, and the clearing must come before the ratings
    // run.
    values.MakeRoomFor(1);
    // A season the ratings cannot value scores nothing, not the last one's value.
    values.LeagueSalaryValues(1) = 0;
    return ratings::LeaguePlayerValues(1).Salary;
  }

 private:
  // Declaration order counts: members are destroyed in reverse, so aside_ is released before
  // cursors_.
  const teams::CursorsKept cursors_;
  const store::PlayerTablesAside aside_{std::vector<store::PlayerRecord>(1)};
};

SeasonEntry Entry(store::PlayerRecord& r, const GreatestCases& cases) {
  SeasonEntry e;
  e.Role = static_cast<std::int8_t>(SeasonRole(r, cases.EarlySeasonsLeftOut));
  e.Season = r.Season;
  // Seasons that cannot score skip the valuation and pass 0, which SeasonScore returns for them
  // anyway.
  e.Score = SeasonScore(r, SeasonScores(r.Season) ? AloneInLeague::SalaryValue(r) : 0, cases.Raised);
  e.Key = GreatestNameKey(r);
  return e;
}

// Every catalog season's entry, read a chunk at a time; a record whose
// first name is fixed is written back.
std::vector<SeasonEntry> ReadEntries(store::RecordFile& catalog, int count, const GreatestCases& cases) {
  std::vector<SeasonEntry> entries;
  entries.reserve(static_cast<std::size_t>(count));
  // Lives until the function returns, so every Entry call below finds the one-player table in
  // place.
  const AloneInLeague alone;
  // One buffer serves all chunks. It is never resized, so the pointers collected in wanted stay
  // valid.
  std::vector<store::PlayerRecord> chunk(static_cast<std::size_t>(kReadChunk));
  for (long first = 1; first <= count; first += kReadChunk) {
    // Record numbers start at 1 and the last chunk may be short: 1000 records are read as 1 to 512
    // and 513 to 1000.
    const long last = std::min<long>(count, first + kReadChunk - 1);
    std::vector<std::pair<long, store::PlayerRecord*>> wanted;
    for (long n = first; n <= last; ++n) wanted.emplace_back(n, &chunk[static_cast<std::size_t>(n - first)]);
    catalog.ReadEach(wanted);
    for (const auto& [n, r] : wanted) {
      // The fix comes before the entry is made, so the name key already holds the new first name.
      if (FixFirstName(cases.FirstNames, *r)) catalog.Write(n, *r);
      entries.push_back(Entry(*r, cases));
    }
    Progress().Yield();
  }
  return entries;
}

// The picked catalog records as free agents, numbered in picking order.
void WritePicks(const store::RecordFile& catalog, const std::vector<std::size_t>& picks) {
  std::vector<store::PlayerRecord> records(picks.size());
  std::vector<std::pair<long, store::PlayerRecord*>> wanted;
  // Turns the zero-based entry index back into the catalog's record number: pick 0 reads record 1.
  for (std::size_t i = 0; i < picks.size(); ++i) wanted.emplace_back(static_cast<long>(picks[i]) + 1, &records[i]);
  catalog.ReadEach(wanted);
  for (std::size_t i = 0; i < records.size(); ++i) {
    store::PlayerRecord& r = records[i];
    r.Team = store::kFreeAgentTeam;
    r.OldTeamNumber = kOldFreeAgentTeam;
    r.TeamMigrated = kTeamNumberValid;
    // Ids follow the picking order from 1, replacing whatever the catalog held; the 1001 picks the
    // quotas allow fit the 16-bit field.
    r.PlayerId = static_cast<std::int16_t>(i + 1);
  }
  const fs::path file = GreatestSeasonsFile();
  fs::create_directories(file.parent_path());
  store::RecordFile output(file, store::kPlayerRecordLength);
  // All records are encoded into one buffer, each at its own multiple of the record length, so a
  // single Replace call hands over the whole result.
  std::vector<std::uint8_t> bytes(records.size() * store::kPlayerRecordLength, 0);
  for (std::size_t i = 0; i < records.size(); ++i) {
    store::EncodeRecord(records[i], bytes.data() + i * store::kPlayerRecordLength);
  }
  output.Replace(bytes);
}

}  // namespace

fs::path GreatestSeasonsFile() { return ToolSeasonsFolder() / kGreatestSeasonsFolder / store::kPlayerFile; }

void CreateGreatestSeasons(platform::Talk& talk, const fs::path& catalogFile, int minimum, const GreatestCases& cases) {
  if (!talk.YesNo("Create BB-Baseball-1001 Greatest Individual Seasons?", "Confirm!")) return;
  const int count = CountRecords(catalogFile, store::kPlayerRecordLength);
  // Checked before the catalog is opened and before any output is written, so a short catalog
  // leaves an earlier result file as it was.
  if (count < minimum) {
    talk.Message("Missing Catalog!");
    return;
  }
  store::RecordFile catalog(catalogFile, store::kPlayerRecordLength);
  std::vector<SeasonEntry> entries = ReadEntries(catalog, count, cases);
  // Marks entries as taken while picking, which is why the list is not const and would need
  // rebuilding for a second pick.
  const std::vector<std::size_t> picks = PickGreatestSeasons(entries, kGreatestQuotas);
  WritePicks(catalog, picks);
  // Reports the picks actually made, which can be fewer than the quotas ask for when a role runs
  // out of eligible seasons.
  talk.Message("Done -" + store::Str(static_cast<std::int64_t>(picks.size())) + " Players!");
}

void Create100GreatestSeasonsCommandClick(platform::Talk& talk) { CreateGreatestSeasons(talk, CatalogFile(), kGreatestCatalogMinimum); }

}  // namespace zephra::tools::data
