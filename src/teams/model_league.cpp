/*
 * Makes next season's league files from an old league and a folder of new player data.
 * PrepareModelFolders checks the three folders with the user, and BuildModelLeague does the work
 * on whole tables in memory before it writes the new files. The source players are first all taken
 * off their teams, then matched by name key and birth year to the men on the old rosters, and then
 * given roster slots in record order. The old rosters must be read before they are emptied, and
 * the players are written last, with their new teams and cleared plans.
 */
#include "teams/model_league.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <system_error>
#include <utility>

#include "platform/dialogs.h"
#include "platform/text_helpers.h"
#include "store/files/file_error.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/league/league_players.h"
#include "store/league/player_groups.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/teams/manager_record.h"
#include "store/records/record_codec.h"
#include "store/records/record_file.h"
#include "store/records/players/player_record2.h"
#include "store/records/teams/daily_lineup_entries.h"
#include "store/records/teams/team_record.h"
#include "store/setup/data_folders.h"
#include "store/state/sides.h"
#include "teams/league_folders.h"

namespace zephra::teams {

namespace fs = std::filesystem;
using store::PlayerRecord;

namespace {

constexpr int kMigratedMark = 251;
// The comparison is strict: birth years 4 apart still match, 5 apart do not.
constexpr int kBirthYearsApart = 5;
constexpr int kCopyBlock = 256;  // extended records copied per read

// The numbers come out in rising order. MatchToOldTeams relies on this, since the first team to
// claim a player keeps him.
std::vector<int> TeamNumbers() {
  std::vector<int> numbers;
  for (int t = 1; t <= store::kMaxTeamNumber; ++t) {
    if (store::IsTeamNumber(t)) numbers.push_back(t);
  }
  return numbers;
}

// Season minus age stays about the same from year to year, so records of different seasons can be
// compared: 27 in 2024 and 28 in 2025 both give 1997.
int BirthYear(const PlayerRecord& p) { return p.Season - p.Age; }

std::vector<std::uint8_t> WholeFile(const fs::path& path) {
  std::optional<std::vector<std::uint8_t>> bytes = store::ReadWholeFile(path);
  if (!bytes) throw store::FileError(path, "Could not read");
  return std::move(*bytes);
}

// Records 1..count of a player file held whole; a short last record reads
// as zeros past the end.
PlayerRecord DecodePlayer(const std::vector<std::uint8_t>& file, int n) {
  PlayerRecord p{};
  const std::size_t start = static_cast<std::size_t>(n - 1) * store::kPlayerRecordLength;
  if (start < file.size()) {
    std::vector<std::uint8_t> bytes(store::kPlayerRecordLength, 0);
    const std::size_t size = std::min(store::kPlayerRecordLength, file.size() - start);
    std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(start), size, bytes.begin());
    store::DecodeRecord(bytes.data(), bytes.size(), p);
  }
  return p;
}

// The source's player count: the whole part of length / 1200 + 0.75.
int SourcePlayerCount(std::size_t length) {
  // Adding three quarters of a record before dividing counts a cut-off last record once a quarter
  // of it is there. With 1200-byte records, 2700 bytes give 3600 / 1200 = 3 players, while 2699
  // bytes give 2.
  const std::size_t count = (length + store::kPlayerRecordLength * 3 / 4) / store::kPlayerRecordLength;
  return static_cast<int>(std::min<std::size_t>(count, store::kMaxLeaguePlayers));
}

// The manager's plans for a player who joins a new roster start empty.
void ClearPlans(PlayerRecord& p) {
  p.BullpenSpot = 0;
  p.MopUp = 0;
  p.LongRelief = 0;
  for (int hand = 1; hand <= 2; ++hand) {
    p.SetupRank[hand] = 0;
    p.CloserRank[hand] = 0;
    p.PinchHitRank[hand] = 0;
    for (int position = 2; position <= 9; ++position) {
      p.DepthRank(position, hand) = 0;
      p.Field1001[position] = 0;
    }
  }
  for (int i = 1; i <= 10; ++i) {
    p.SavedLineupSpot[i] = 0;
    p.SavedLineupPosition[i] = 0;
  }
}

// The old league's team records: cleaned as saving them would, and each
// in-league team one season on with an empty roster.
std::vector<store::TeamRecord> NewTeams(const fs::path& oldFolder, const std::vector<int>& numbers) {
  store::RecordFile file(store::ResolveFileName(oldFolder, store::kTeamFile), store::kTeamRecordLength);
  // Indexed by team number, so there is one entry more than the highest number and entry 0 stays
  // unused.
  std::vector<store::TeamRecord> teams(store::kMaxTeamNumber + 1);
  for (int t : numbers) {
    store::TeamRecord& team = teams[static_cast<std::size_t>(t)];
    file.Read(t, team);
    // A team without a city counts as out of the league, and the later steps that test InLeague
    // then pass it over. Season and roster stay as read here, because OldRosters still needs the
    // old rosters.
    if (team.City.Str().empty()) team.InLeague = 0;
  }
  return teams;
}

// The men on the old in-league teams' rosters, by team number and slot.
std::vector<PlayerRecord> OldRosters(const fs::path& oldFolder, const std::vector<store::TeamRecord>& oldTeams,
                                     const std::vector<int>& numbers, std::vector<int>& teamOf) {
  const std::vector<std::uint8_t> file = WholeFile(store::ResolveFileName(oldFolder, store::kPlayerFile));
  const int count = SourcePlayerCount(file.size());
  std::vector<PlayerRecord> men;
  for (int t : numbers) {
    const store::TeamRecord& team = oldTeams[static_cast<std::size_t>(t)];
    if (team.InLeague != 1) continue;
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      const int n = team.Roster[slot];
      // Empty slots and numbers beyond the player file are skipped before decoding.
      if (n < 1 || n > count) continue;
      PlayerRecord p = DecodePlayer(file, n);
      // The player's own record must name the same team, so a roster entry left behind by a man
      // who has moved on does not count.
      if (p.Team != t) continue;
      men.push_back(p);
      // Runs in step with the list of men: entry i is the team of man i.
      teamOf.push_back(t);
    }
  }
  return men;
}

// Carries over the manager and lineup records of the in-league teams only. A team's lineups lie in
// the same file, a fixed offset of records after its manager record, so both are read and written
// as a pair.
void WriteManagers(const ModelFolders& folders, const std::vector<store::TeamRecord>& teams,
                   const std::vector<int>& numbers) {
  store::RecordFile from(store::ResolveFileName(folders.Old, store::kManagerFile), store::kManagerRecordLength);
  store::RecordFile to(folders.New / store::kManagerFile, store::kManagerRecordLength);
  auto manager = std::make_unique<store::ManagerRecord>();
  auto lineups = std::make_unique<store::TeamLineupRecord>();
  for (int t : numbers) {
    if (teams[static_cast<std::size_t>(t)].InLeague != 1) continue;
    from.Read(t, *manager);
    from.Read(t + store::kLineupRecordOffset, *lineups);
    // The rosters are filled anew, so an old slot number would point at a different man; the
    // second value of each daily entry is kept.
    store::ForEachDailyEntry(*manager, *lineups, [](std::uint8_t& slot, std::uint8_t&) { slot = 0; });
    to.Write(t, *manager);
    to.Write(t + store::kLineupRecordOffset, *lineups);
  }
}

// Encodes the players into one buffer and replaces the player file as a whole. The position in the
// span decides the record number, so the order must stay that of the source file for the rosters
// and the extended records to fit.
void WritePlayers(const ModelFolders& folders, std::span<const PlayerRecord> players) {
  std::vector<std::uint8_t> bytes(players.size() * store::kPlayerRecordLength, 0);
  for (std::size_t i = 0; i < players.size(); ++i) {
    store::EncodeRecord(players[i], bytes.data() + i * store::kPlayerRecordLength);
  }
  store::Files().Replace(folders.New / store::kPlayerFile, bytes);
  // The extended records go over unchanged, at the same numbers.
  store::RecordFile from(store::ResolveFileName(folders.Source, store::kPlayerFile2), store::kPlayerRecord2Length);
  std::unique_ptr<store::FileWriter> to = store::Files().OpenForWriting(folders.New / store::kPlayerFile2);
  const long count = static_cast<long>(players.size());
  // Record numbers start at 1. For 600 players the blocks start at 1, 257 and 513 and hold 256,
  // 256 and 88 records.
  for (long n = 1; n <= count; n += kCopyBlock) {
    const long records = std::min<long>(kCopyBlock, count - n + 1);
    const std::vector<std::uint8_t> block =
        from.ReadBytes(n, static_cast<std::size_t>(records) * store::kPlayerRecord2Length);
    to->WriteAt(static_cast<std::uint64_t>(n - 1) * store::kPlayerRecord2Length, block);
  }
}

}  // namespace

std::optional<ModelFolders> PrepareModelFolders(std::string_view oldText, std::string_view sourceText,
                                                std::string_view newText) {
  static constexpr std::pair<int, const char*> kMissing[] = {
      {0, "You must specify an 'Original' folder for the new league file!"},
      {1, "You must specify a folder to obtain data from!"},
      {2, "You must specify a folder for the new league file!"},
  };
  const std::string_view texts[] = {platform::RightTrimmed(oldText), platform::RightTrimmed(sourceText),
                                    platform::RightTrimmed(newText)};
  // The checks run in the order of the window's folders and stop at the first empty one, so the
  // user gets one message at a time.
  for (const auto& [index, message] : kMissing) {
    if (texts[index].empty()) {
      platform::Tell(message, "Missing folder");
      return std::nullopt;
    }
  }
  ModelFolders folders{fs::path(texts[0]), fs::path(texts[1]), store::WithTrailingSeparator(fs::path(texts[2]))};
  // Building still reads the old and source folders while it writes the new one, so the three must
  // not overlap. The test comes before the folder is created, and a refusal here leaves the disk
  // as it was.
  const fs::path made = CanonicalFolder(folders.New);
  if (made == CanonicalFolder(folders.Old) || made == CanonicalFolder(folders.Source)) {
    platform::Tell("The new league folder must differ from the original and data folders!", "Invalid folder");
    return std::nullopt;
  }
  std::error_code ec;
  if (fs::is_directory(folders.New, ec)) {
    // An existing but empty folder is taken without a question.
    if (!store::Files().FileNames(folders.New).empty()) {
      const std::string question = folders.New.string() + " already exists, overwrite?";
      if (!platform::Ask(question, question, platform::DialogIcon::Critical)) return std::nullopt;
    }
  } else if (!fs::create_directories(folders.New, ec)) {
    platform::Tell(folders.New.string() + " could not be created!", "Missing folder");
    return std::nullopt;
  }
  return folders;
}

std::string ModelKey(const PlayerRecord& p) {
  return p.FirstName.Str() + p.LastName.Str() + p.Bats.Str() + p.Throws.Str();
}

// Works in three steps whose order matters: settle the current team, remember it, then release the
// player. A migrated record on team t ends with OldTeamNumber t and Team 99. A second pass over
// the same records would overwrite the remembered team with 99, so run it once on freshly decoded
// players.
void ResetSourceTeams(std::span<PlayerRecord> source) {
  for (PlayerRecord& p : source) {
    if (p.TeamMigrated != kMigratedMark) {
      p.TeamMigrated = kMigratedMark;
      p.Team = p.OldTeamNumber;
    }
    const bool onTeam = store::IsTeamNumber(p.Team);
    // Numbers 1..99 are remembered even when they name no team; such a player still ends with team
    // 0 below.
    if ((p.Team >= 1 && p.Team <= store::kFreeAgentTeam) || onTeam) {
      p.OldTeamNumber = static_cast<std::uint8_t>(p.Team);
    }
    p.Team = static_cast<std::int16_t>(onTeam || p.Team == store::kFreeAgentTeam ? store::kFreeAgentTeam : 0);
  }
}

void MatchToOldTeams(std::span<PlayerRecord> source, std::span<const RosteredPlayer> rostered) {
  // Source free agents by key, each group in record order; others fall
  // under the empty key, which no rostered man has.
  auto groups = store::GroupPlayers(source, static_cast<int>(source.size()), [](const PlayerRecord& p) {
    return p.Team == store::kFreeAgentTeam ? ModelKey(p) : std::string();
  });
  // Without this, the group of players who are not free agents would stay in the map under the
  // empty key.
  groups.erase(std::string());
  for (const RosteredPlayer& man : rostered) {
    const std::string key = ModelKey(*man.Record);
    const auto group = key.empty() ? groups.end() : groups.find(key);
    if (group == groups.end()) continue;
    const int born = BirthYear(*man.Record);
    for (int n : group->second) {
      PlayerRecord& p = source[static_cast<std::size_t>(n) - 1];
      // The team is tested again because an earlier man with the same key may already have claimed
      // this player. Within one group, every free agent close enough in age joins, not just the
      // first.
      if (p.Team == store::kFreeAgentTeam && std::abs(born - BirthYear(p)) < kBirthYearsApart) {
        p.Team = static_cast<std::int16_t>(man.Team);
      }
    }
  }
}

void BuildModelLeague(const ModelFolders& folders) {
  const std::vector<int> numbers = TeamNumbers();
  std::vector<store::TeamRecord> teams = NewTeams(folders.Old, numbers);

  const fs::path sourceFile = store::ResolveFileName(folders.Source, store::kPlayerFile);
  const std::vector<std::uint8_t> sourceBytes = WholeFile(sourceFile);
  std::vector<PlayerRecord> source(static_cast<std::size_t>(SourcePlayerCount(sourceBytes.size())));
  for (std::size_t i = 0; i < source.size(); ++i) source[i] = DecodePlayer(sourceBytes, static_cast<int>(i) + 1);
  ResetSourceTeams(source);

  std::vector<int> teamOf;
  const std::vector<PlayerRecord> men = OldRosters(folders.Old, teams, numbers, teamOf);
  std::vector<RosteredPlayer> rostered;
  rostered.reserve(men.size());
  // These entries point into the list of old men, which must stay alive and unmoved until the
  // matching is done.
  for (std::size_t i = 0; i < men.size(); ++i) rostered.push_back({teamOf[i], &men[i]});
  MatchToOldTeams(source, rostered);

  // Only now may the old rosters go, as OldRosters has read them.
  for (int t : numbers) {
    store::TeamRecord& team = teams[static_cast<std::size_t>(t)];
    if (team.InLeague != 1) continue;
    team.Season = static_cast<std::int16_t>(team.Season + 1);
    for (int slot = 0; slot <= store::kRosterSlots; ++slot) team.Roster[slot] = 0;
  }
  // Each joins his team's lowest empty slot, in record order.
  std::vector<int> filled(teams.size(), 0);
  for (std::size_t i = 0; i < source.size(); ++i) {
    PlayerRecord& p = source[i];
    const int number = static_cast<int>(i) + 1;
    // Roster entries are 16-bit, so a record number above 32767 cannot be entered. Free agents and
    // players without a team drop out here too.
    if (!store::IsTeamNumber(p.Team) || number > std::numeric_limits<std::int16_t>::max()) continue;
    int& used = filled[static_cast<std::size_t>(p.Team)];
    if (used == store::kRosterSlots) continue;
    // The count goes up first, so a team's first player takes slot 1 and slot 0 stays empty.
    teams[static_cast<std::size_t>(p.Team)].Roster[++used] = static_cast<std::int16_t>(number);
    ClearPlans(p);
  }

  store::RecordFile teamFile(folders.New / store::kTeamFile, store::kTeamRecordLength);
  std::vector<std::pair<long, const store::TeamRecord*>> written;
  // Every team number is written, in the league or not, unlike the manager records.
  for (int t : numbers) written.emplace_back(t, &teams[static_cast<std::size_t>(t)]);
  teamFile.WriteEach(written);
  WriteManagers(folders, teams, numbers);
  WritePlayers(folders, source);
}

}  // namespace zephra::teams
