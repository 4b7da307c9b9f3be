/*
 * Gathers the player records of many season packages into one catalog file, one package at a time
 * through a single temporary folder. Each package is unpacked, its in-league clubs are loaded,
 * stamped and saved back, and only then are its player records read from the saved file and
 * appended. The club table made while stamping decides which records are copied. The running
 * record count is handed from package to package, because it is also the number of the last
 * catalog record written.
 */
#include "tools/data/catalog/catalog_builder.h"

#include <algorithm>
#include <system_error>

#include "loading/team_load.h"
#include "platform/files/zip.h"
#include "platform/text_helpers.h"
#include "store/basics/numbers.h"
#include "store/files/file_names.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/record_file.h"
#include "store/records/teams/team_record.h"
#include "store/setup/active_league_scope.h"
#include "store/setup/edition.h"
#include "store/state/sides.h"
#include "store/team_load/repairs/player_record_repairs.h"
#include "teams/cursors_kept.h"
#include "tools/data/catalog/catalog_finishing.h"
#include "tools/data/catalog/catalog_names.h"
#include "tools/data/history/history_folders.h"
#include "tools/data/kit/club_walk.h"
#include "tools/data/kit/input_folders.h"
#include "tools/data/kit/tool_progress.h"
#include "tools/data/kit/tool_run.h"

namespace zephra::tools::data {

namespace fs = std::filesystem;

namespace {

constexpr std::uint8_t kOriginalTeamMarker = 99;
constexpr char kPackageTeams[] = "Teamdata";
// The skipped packages named in the closing message; a tree without packages
// would otherwise name every year.
constexpr std::size_t kSkippedShown = 12;

// A failed removal is ignored, as when the folder does not exist yet, but a failure to create the
// folder throws.
void EmptyFolder(const fs::path& folder) {
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  fs::create_directories(folder);
}

// Unpacks the package's two files into the emptied folder; why it cannot,
// or "" once both are there.
std::string Unpack(const fs::path& package, const fs::path& folder) {
  // Emptied before the package is even looked for, so a missing or broken package cannot leave the
  // previous one's files to be taken for its own.
  EmptyFolder(folder);
  if (!fs::exists(package)) return "missing";
  platform::Zip& zip = platform::CurrentZip();
  for (const char* entry : {kPackageTeams, store::kPlayerFile}) {
    const platform::UnzipReport report = zip.ExtractEntry(package, folder, entry);
    if (!report.Opened) return "does not unzip";
    // An archive that opens but yields no file for the entry is told apart from one that does not
    // open, so the closing message gives the right reason.
    if (report.Extracted == 0) return std::string("holds no ") + entry;
  }
  return "";
}

// An entry keeps its defaults unless its club is loaded, and InLeague false makes the copying step
// drop that club's records.
struct PackageClub {
  bool InLeague = false;
  std::string Abbreviation;
  int HomePark = 0;
};

// Each in-league club loaded, stamped with its catalog abbreviation and
// saved, so the package's records carry the team loader's fix-ups.
store::Array1<PackageClub, 1, store::kMaxTeamNumber> StampClubs(const fs::path& folder, int season,
                                                                std::vector<std::string>& lines) {
  store::Array1<PackageClub, 1, store::kMaxTeamNumber> clubs{};
  // The package is the active league while its clubs are stamped; the open
  // league is active again afterwards.
  const store::ActiveLeagueScope active(folder);
  const teams::CursorsKept cursors;
  store::LoadLeagueTeams(folder);
  for (const int team : InLeagueClubs()) {
    loading::LoadTeam(folder, team, 1);
    store::TeamRecord& record = store::Teams(team);
    // Worked out from the club's own city and abbreviation before the next line overwrites the
    // latter.
    const std::string abbreviation =
        CatalogAbbreviation(record.City.Str(), record.Abbreviation.Str(), team, season);
    record.Abbreviation.Set(abbreviation);
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      // Side 1 is the side the club was just loaded into and is saved from below, so stamps set
      // here reach the package's files only through that save.
      store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
      p.OriginalTeam.Set(abbreviation);
      p.OriginalTeamMarker = kOriginalTeamMarker;
    }
    loading::SaveTeam(folder, 1);
    clubs[team] = {true, abbreviation, record.HomePark};
    // Clubs numbered above 80 are stamped and copied like the others but get no line in the
    // abbreviations list.
    if (team <= 80) lines.push_back(platform::Padded(abbreviation, 3) + " " + platform::Padded(record.City.Str(), 15));
  }
  // Emptied only after the last club is loaded. The copying step that follows needs just the
  // player file and the returned table.
  store::WriteFileAtomically(folder / kPackageTeams, "");
  return clubs;
}

// The package's in-league records, stamped and finished, appended to the catalog.
int CopyRecords(const fs::path& folder, const store::Array1<PackageClub, 1, store::kMaxTeamNumber>& clubs,
                store::RecordFile& catalog, int count) {
  // Opened after the clubs were saved, so the records read here already hold what the loading
  // changed.
  const store::RecordFile players(folder / store::kPlayerFile, store::kPlayerRecordLength);
  std::vector<store::PlayerRecord> records;
  players.ReadAll(players.CountRecordsRounded(), records);
  std::vector<store::PlayerRecord> copied;
  for (store::PlayerRecord& p : records) {
    // The number must be migrated first, since it is then used as an index. The range check stands
    // before the table lookup for the same reason: an invalid team number is dropped without
    // touching the table.
    store::MigrateTeamNumber(p);
    if (!store::IsTeamNumber(p.Team) || !clubs[p.Team].InLeague) continue;
    p.HomePark = static_cast<std::int16_t>(clubs[p.Team].HomePark);
    p.OriginalTeam.Set(clubs[p.Team].Abbreviation);
    p.OriginalTeamMarker = kOriginalTeamMarker;
    // Comes after the team number is migrated, because the finishing makes that club the current
    // one for its corrections.
    FinishCatalogRecord(p);
    copied.push_back(p);
  }
  // Holds pointers into the copied records, so it is filled only when that vector has stopped
  // growing; a later push_back could move them.
  std::vector<std::pair<long, const store::PlayerRecord*>> placed;
  placed.reserve(copied.size());
  // Counted up before use, so catalog records are numbered from 1: with 500 records already
  // written, this package's first becomes 501.
  for (const store::PlayerRecord& p : copied) placed.emplace_back(++count, &p);
  catalog.WriteEach(placed);
  return count;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

}  // namespace

fs::path CatalogFile() { return HistoryCollectionFolder(kCatalogFolder) / "BBPlayer-Catalog"; }

// Starts from nothing on each call, so the result does not depend on an earlier catalog. A first
// season after the last one leaves an empty catalog and an empty abbreviations list.
CatalogBuilt BuildPlayerCatalog(const std::filesystem::path& league, const fs::path& packageFolder, int firstSeason, int lastSeason) {
  const fs::path catalogFolder = HistoryCollectionFolder(kCatalogFolder);
  fs::create_directories(catalogFolder);
  fs::create_directories(HistoryCollectionFolder(kCareerFolder));
  store::WriteFileAtomically(CatalogFile(), "");
  // The career collection's player file is emptied as well, so a rebuild of the catalog discards
  // the careers stored there.
  store::WriteFileAtomically(HistoryCollectionFolder(kCareerFolder) / "BBPlayer", "");
  store::RecordFile catalog(CatalogFile(), store::kPlayerRecordLength);
  const fs::path temp = ToolSeasonsFolder() / kTempPackageFolder;
  CatalogBuilt built;
  std::vector<std::string> abbreviations;
  for (int year = firstSeason; year <= lastSeason; ++year) {
    for (const std::string& name : SeasonPackageNames(year)) {
      Progress().Show("BaseballHistorProgressLabel", name);
      Progress().Yield();
      const std::string problem = Unpack(store::ResolveFileName(packageFolder, name), temp);
      if (!problem.empty()) {
        // A skipped package leaves the count alone, so the next good one continues without a gap
        // in the record numbers.
        built.Skipped.push_back(name + ": " + problem);
        continue;
      }
      const auto clubs = StampClubs(temp, year, abbreviations);
      built.Records = CopyRecords(temp, clubs, catalog, built.Records);
    }
  }
  store::WriteFileAtomically(catalogFolder / kCatalogAbbreviationsFile, Joined(abbreviations));
  // The open league's clubs again in the team table, as before the packages.
  if (!league.empty()) store::LoadLeagueTeams(league);
  return built;
}

void CreateBBPlayerCatalogCommandClick(const std::filesystem::path& league, platform::Talk& talk) {
  const CatalogBuilt built =
      BuildPlayerCatalog(league, InputFolder(InputSet::SeasonPackages), kFirstCatalogSeason, store::EditionYear - 1);
  std::string text = std::to_string(built.Records) + " Player Records In The Catalog!";
  if (!built.Skipped.empty()) {
    text += "\nPackages skipped:";
    // With 15 packages skipped, 12 are named and the last line counts the other 3; with 12 or
    // fewer that line is left out.
    const std::size_t shown = std::min(built.Skipped.size(), kSkippedShown);
    for (std::size_t i = 0; i < shown; ++i) text += "\n" + built.Skipped[i];
    if (built.Skipped.size() > shown) text += "\n... and" + store::Str(static_cast<std::int64_t>(built.Skipped.size() - shown)) + " more";
  }
  TellDone(talk, text);
}

}  // namespace zephra::tools::data
