/*
 * Changes the current encyclopedia's player-season, team-season and career files in place, one
 * tool at a time. A typical tool asks its questions, resolves the file paths, scans the records in
 * blocks while collecting record numbers with altered copies, and writes those back after the
 * scan. The compress and clean tools instead rebuild the whole player-season file through a keep
 * function that picks the survivors. Deletion marks a record where it stands, so the numbers of
 * the others hold until a rebuild renumbers them. Tools that take live seasons out end in one
 * shared step that marks the careers stale, saves the setup file and drops the caches.
 */
#include "reports/encyclopedia/tools/maintenance.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>

#include "platform/dialogs.h"
#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "store/basics/grid_table.h"
#include "store/basics/numbers.h"
#include "store/records/players/career_record.h"
#include "store/records/record_file.h"
#include "store/records/teams/team_record.h"
#include "store/setup/setup_file.h"
#include "store/stats/careers/encyclopedia_files.h"

namespace zephra::reports {

namespace {

// RenamePlayer scans at most this many career records, from record 1; a longer career file is left
// as it is past that point.
constexpr int kRenamedCareers = 35000;

// What every tool that removes player seasons does after it: the careers
// are stale and the seasons are counted afresh.
void SeasonsRemoved() {
  // The byte changes before the save, since the save is what carries it into the setup file.
  store::CareerFileCurrent(store::CurrentEncyclopediaNumber()) = 0;
  store::SaveSetupFile();
  store::ForgetEncyclopediaCaches();
}

// A tool's question that can cost data: the stop sign, its own text as title.
bool Warned(std::string_view question) { return platform::Ask(question, question, platform::DialogIcon::Critical); }

// Both questions of a tool.
bool Confirmed(std::string_view first, std::string_view second) { return Warned(first) && Warned(second); }

// Both sides are trimmed and upper-cased, so "smith " matches "SMITH"; used on names and on club
// abbreviations alike.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return platform::UpperCase(platform::Trimmed(a)) == platform::UpperCase(platform::Trimmed(b));
}

bool IsPlayoffCopy(const store::PlayerRecord& p) { return p.VelocityMarker == store::kPlayoffCopyMark; }

// Returns the records in the order of numbers. The vector has its full size before any pointer
// into it is taken, because growing it later would leave the pointers in placed dangling.
std::vector<store::PlayerRecord> ReadNumbers(const store::RecordFile& file, const std::vector<long>& numbers) {
  std::vector<store::PlayerRecord> records(numbers.size());
  std::vector<std::pair<long, store::PlayerRecord*>> placed;
  for (std::size_t i = 0; i < numbers.size(); ++i) placed.push_back({numbers[i], &records[i]});
  file.ReadEach(placed);
  return records;
}

// Record i goes to file position numbers[i], so both vectors must be of equal length; callers push
// to the two together or read one from the other. The pairs hold pointers, so records must stay
// unchanged until WriteEach is done.
template <class T>
void WriteAt(store::RecordFile& file, const std::vector<long>& numbers, const std::vector<T>& records) {
  if (numbers.empty()) return;
  std::vector<std::pair<long, const T*>> placed;
  for (std::size_t i = 0; i < numbers.size(); ++i) placed.push_back({numbers[i], &records[i]});
  file.WriteEach(placed);
}

// Rebuilds the player-season file from a ".bak" copy of it with the records
// `keep` chooses, numbered from 1 in the old order; the extended records
// follow their seasons. `upgraded` writes each kept record with the
// upgrade rule applied.
template <class Keep>
void RebuildPlayerSeasons(const store::EncyclopediaPaths& paths, bool upgraded, Keep keep) {
  store::RecordFile players(paths.Players, store::kPlayerRecordLength);
  store::RecordFile extension(paths.Extension, store::kPlayerRecord2Length);
  const std::vector<std::uint8_t> old = players.ReadWhole();
  const int count = store::EncyclopediaRecordCount(players);
  store::RecordFile backup(paths.Players.string() + ".bak", store::kPlayerRecordLength);
  // The backup is written before either file is replaced, so the old seasons are on disk when the
  // change begins.
  backup.Replace(old);

  std::vector<store::PlayerRecord> records(static_cast<std::size_t>(count));
  const std::size_t size = store::PackedSize<store::PlayerRecord>();
  for (int n = 1; n <= count; ++n) {
    const std::size_t start = static_cast<std::size_t>(n - 1) * store::kPlayerRecordLength;
    // The smaller size guards a last record that ends early, so decoding never reads past the old
    // bytes.
    store::DecodeRecord(old.data() + start, std::min(size, old.size() - start), records[n - 1]);
  }
  // keep sees the records as stored, without the upgrade, and must return one flag per record,
  // since each number up to count is looked up in its answer.
  const std::vector<bool> kept = keep(records);

  std::vector<std::uint8_t> out;
  for (int n = 1; n <= count; ++n) {
    if (!kept[n - 1]) continue;
    const std::size_t start = static_cast<std::size_t>(n - 1) * store::kPlayerRecordLength;
    const std::size_t at = out.size();
    out.resize(at + store::kPlayerRecordLength, 0);
    // The raw bytes are copied even when the record is upgraded, so bytes that the encoding below
    // does not write survive.
    std::memcpy(out.data() + at, old.data() + start, std::min<std::size_t>(store::kPlayerRecordLength, old.size() - start));
    if (upgraded) {
      store::PlayerRecord p = records[n - 1];
      store::ApplyTeamNumberUpgrade(p);
      store::EncodeRecord(p, out.data() + at);
    }
  }
  // The extended records follow in step, read a block at a time: the file
  // is four times the size of the seasons.
  const std::uint64_t extensionLength = extension.ByteLength();
  std::vector<std::uint8_t> outExtension;
  if (extensionLength > 0) {
    constexpr int kBlock = 256;
    // Rounds up, so a partly written last record counts as a slot: two full records and one byte
    // give 3.
    const long slots = static_cast<long>((extensionLength + store::kPlayerRecord2Length - 1) / store::kPlayerRecord2Length);
    outExtension.reserve(static_cast<std::size_t>(std::ranges::count(kept, true)) * store::kPlayerRecord2Length);
    // With 600 seasons the blocks start at 1, 257 and 513 and hold 256, 256 and 88 records.
    for (int first = 1; first <= count; first += kBlock) {
      const int n = std::min(kBlock, count - first + 1);
      const std::vector<std::uint8_t> block =
          first <= slots ? extension.ReadBytes(first, static_cast<std::size_t>(n) * store::kPlayerRecord2Length)
                         : std::vector<std::uint8_t>{};
      for (int i = 0; i < n; ++i) {
        if (!kept[static_cast<std::size_t>(first + i - 1)]) continue;
        const std::size_t from = static_cast<std::size_t>(i) * store::kPlayerRecord2Length;
        const std::size_t to = outExtension.size();
        outExtension.resize(to + store::kPlayerRecord2Length, 0);
        // A season whose extended record lies beyond the bytes read keeps the zeroed one, so
        // record n of both files still belongs to the same season.
        if (from < block.size()) {
          std::memcpy(outExtension.data() + to, block.data() + from,
                      std::min<std::size_t>(store::kPlayerRecord2Length, block.size() - from));
        }
      }
    }
  }
  // Replaced last, once all reading from both files is over. An empty extended file stays empty.
  players.Replace(out);
  if (extensionLength > 0) extension.Replace(outExtension);
}

// Playing time of a season for the partial-season pass, stat set 2.
int PlayingTime(const store::PlayerRecord& p) {
  // At-bats and walks from both hand lines plus batters faced and outs: 300 + 30, 100 + 10 and a
  // pitching line of 20 and 15 make 475.
  int time = 0;
  for (int hand = 1; hand <= 2; ++hand) time += p.Batting(2, hand).AB + p.Batting(2, hand).BB;
  return time + p.Pitching[2].BF + p.Pitching[2].Outs;
}

// The separator after every part keeps neighbours from running together: "Al", "Lee" and "AlL",
// "ee" give different keys.
std::string Key(std::initializer_list<std::string_view> parts) {
  std::string key;
  for (std::string_view part : parts) {
    key.append(part);
    key.push_back('\x1f');
  }
  return key;
}

std::string Number(int n) { return std::to_string(n); }

}  // namespace

bool DeleteFoundRecords(const std::vector<std::int32_t>& found, bool fromPlayerSeasons) {
  // The caches are dropped on every call, even when nothing is deleted.
  store::ForgetEncyclopediaCaches();
  if (found.empty() || !fromPlayerSeasons) {
    platform::Tell("No records found to delete!");
    return false;
  }
  if (!Confirmed("Delete all found records?", "Confirm..Delete all found records?")) return false;
  const std::optional<store::EncyclopediaPaths> paths = store::CurrentEncyclopediaFiles();
  if (!paths) return false;
  store::RecordFile file(paths->Players, store::kPlayerRecordLength);
  const int count = store::EncyclopediaRecordCount(file);
  // The set removes repeats and sorts: found numbers 7, 3, 7 and 0 become 3 and 7. Numbers outside
  // 1..count name no record and are skipped.
  std::set<long> unique;
  for (const std::int32_t n : found) {
    if (n >= 1 && n <= count) unique.insert(n);
  }
  const std::vector<long> numbers(unique.begin(), unique.end());
  std::vector<store::PlayerRecord> records = ReadNumbers(file, numbers);
  for (store::PlayerRecord& p : records) store::MarkPlayerSeasonDeleted(p);
  WriteAt(file, numbers, records);
  SeasonsRemoved();
  return true;
}

double YearOfText(const std::string& text) { return store::Val(text); }

std::string DeleteYearCaption(const std::string& text) { return "Delete " + store::KeyText(YearOfText(text)) + "?"; }

bool DeleteEntireYear(const std::string& yearText, const platform::BusyPointer& busy) {
  // Not cut to a whole number: "1998.5" names no season and must not delete 1998.
  const double year = YearOfText(yearText);
  // Text without a leading number gives 0 and is refused here. A fraction such as 1998.5 passes,
  // but no whole season equals it.
  if (year < 1876 || year > 2050) {
    platform::Tell("Enter A Valid Year!", "Invalid Choice!");
    return false;
  }
  if (!Confirmed("Delete all found records for " + std::string(platform::Trimmed(yearText)) + "?",
                 "Please Confirm. Delete all found records?")) {
    return false;
  }
  const std::optional<store::EncyclopediaPaths> paths = store::CurrentEncyclopediaFiles();
  if (!paths) return false;
  platform::SetBusy(busy, true);
  store::RecordFile players(paths->Players, store::kPlayerRecordLength);
  std::vector<long> numbers;
  std::vector<store::PlayerRecord> deleted;
  store::ForEachRecordInBlocks<store::PlayerRecord>(
      players, store::EncyclopediaRecordCount(players), [&](int n, const store::PlayerRecord& record) {
        if (record.Season != year) return;
        store::PlayerRecord p = record;
        store::MarkPlayerSeasonDeleted(p);
        p.FranchiseCode = "";
        numbers.push_back(n);
        deleted.push_back(p);
      });
  WriteAt(players, numbers, deleted);

  store::RecordFile teams(paths->Teams, store::kTeamRecordLength);
  std::vector<long> teamNumbers;
  std::vector<store::TeamRecord> teamSeasons;
  store::ForEachRecordInBlocks<store::TeamRecord>(
      teams, store::EncyclopediaRecordCount(teams), [&](int n, const store::TeamRecord& record) {
        if (record.Season != year) return;
        store::TeamRecord t = record;
        // A team season is taken out by clearing its year and abbreviation; the record itself
        // stays, so later ones keep their numbers.
        t.Season = 0;
        t.Abbreviation = "";
        teamNumbers.push_back(n);
        teamSeasons.push_back(t);
      });
  WriteAt(teams, teamNumbers, teamSeasons);
  SeasonsRemoved();
  platform::SetBusy(busy, false);
  platform::Tell("Year Deleted!");
  return true;
}

// Works in two passes: the first groups the seasons by player and sizes them up, the second
// rereads just the records to cut. Grouping by age and hands as well as name keeps apart namesakes
// who differ in either.
bool DeletePartialSeasons(const EncyclopediaProgress& progress, const platform::BusyPointer& busy) {
  constexpr char kTitle[] = "Delete Partial Seasons?";
  if (!platform::Ask("Delete partial season records for players who appeared with more than one team?", kTitle) ||
      !platform::Ask("Please confirm? Process may take several minutes.", kTitle)) {
    return false;
  }
  const std::optional<store::EncyclopediaPaths> paths = store::CurrentEncyclopediaFiles();
  if (!paths) return false;
  platform::SetBusy(busy, true);
  if (progress) progress("Please wait..");
  store::RecordFile file(paths->Players, store::kPlayerRecordLength);

  // Each season's playing time and abbreviation, grouped by the player's
  // names, season, age, hands and kind, the groups in file order.
  struct Entry {
    int Number;
    int Time;
    std::string Abbreviation;
  };
  std::unordered_map<std::string, std::vector<Entry>> groups;
  store::ForEachRecordInBlocks<store::PlayerRecord>(
      file, store::EncyclopediaRecordCount(file), [&](int n, const store::PlayerRecord& record) {
        store::PlayerRecord p = record;
        store::ApplyTeamNumberUpgrade(p);
        const std::string age = Number(p.Age), season = Number(p.Season);
        const std::string key = Key({p.FirstName.Raw(), p.LastName.Raw(), season, age, p.Bats.Raw(), p.Throws.Raw(),
                                     IsPlayoffCopy(p) ? "P" : "R"});
        groups[key].push_back({n, PlayingTime(p), std::string(p.FranchiseCode.Raw())});
      });
  std::vector<long> cut;
  for (const auto& [key, entries] : groups) {
    if (entries.size() < 2) continue;
    for (const Entry& j : entries) {
      // A season without playing time is left alone, even beside a fuller one.
      if (j.Time <= 0) continue;
      // A season is cut when another with a different abbreviation has strictly more time. With
      // BOS 150, NYA 250 and CHN 400 the first two go; with BOS 200 and NYA 200 both stay.
      const bool shorter = std::ranges::any_of(
          entries, [&](const Entry& i) { return i.Time > j.Time && i.Abbreviation != j.Abbreviation; });
      if (shorter) cut.push_back(j.Number);
    }
  }
  // The map yields its groups in no fixed order, so sorting puts the numbers back in file order.
  std::ranges::sort(cut);
  std::vector<store::PlayerRecord> records = ReadNumbers(file, cut);
  for (store::PlayerRecord& p : records) {
    store::ApplyTeamNumberUpgrade(p);
    store::MarkPlayerSeasonDeleted(p);
    p.FranchiseCode = "";
    p.BattingExtra[1].G = 0;
    p.Batting(1, 1).AB = 0;
    p.Batting(1, 2).AB = 0;
    p.Pitching[1].G = 0;
    p.Pitching[1].Outs = 0;
    p.Pitching[1].BF = 0;
  }
  WriteAt(file, cut, records);
  // With nothing cut, the career byte and the setup file are left as they were.
  if (!cut.empty()) SeasonsRemoved();
  if (progress) progress("");
  platform::SetBusy(busy, false);
  platform::Tell("Deletion Complete!", "");
  return true;
}

// Record numbers held from before this call, such as a list of found records, may no longer name
// the same seasons afterwards.
bool CompressEncyclopedia(const platform::BusyPointer& busy) {
  store::ForgetEncyclopediaCaches();
  const std::optional<store::EncyclopediaPaths> paths = store::CurrentEncyclopediaFiles();
  if (!paths) return false;
  platform::SetBusy(busy, true);
  RebuildPlayerSeasons(*paths, true, [](const std::vector<store::PlayerRecord>& records) {
    std::vector<bool> kept(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
      store::PlayerRecord p = records[i];
      // The live test runs on an upgraded copy, matching the upgraded form in which the rebuild
      // writes the kept records.
      store::ApplyTeamNumberUpgrade(p);
      kept[i] = store::IsLivePlayerSeason(p);
    }
    return kept;
  });
  platform::SetBusy(busy, false);
  platform::Tell("Compression Complete!");
  return true;
}

bool CleanEncyclopedia(const EncyclopediaProgress& progress, const platform::BusyPointer& busy) {
  if (!platform::Ask("Clean Encyclopdia And Remove Duplicate Listings?", "Clean Encyclopdia And Remove Duplicate Listings?")) {
    return false;
  }
  if (progress) progress(" Cleaning Please Wait..");
  platform::SetBusy(busy, true);
  store::ForgetEncyclopediaCaches();
  const std::optional<store::EncyclopediaPaths> paths = store::CurrentEncyclopediaFiles();
  if (!paths) return false;
  // Set from inside the keep function, which runs before RebuildPlayerSeasons returns; it decides
  // below whether the careers are stale.
  bool removed = false;
  RebuildPlayerSeasons(*paths, false, [&removed](const std::vector<store::PlayerRecord>& records) {
    // Everything starts as kept, and only the loser of a pair of duplicates is cleared. Seasons
    // that are not live skip the comparison and so stay in the file until a compress drops them.
    std::vector<bool> kept(records.size(), true);
    // The listing kept so far for each key: its index and at-bats plus outs.
    std::unordered_map<std::string, std::pair<std::size_t, int>> best;
    for (std::size_t i = 0; i < records.size(); ++i) {
      store::PlayerRecord p = records[i];
      store::ApplyTeamNumberUpgrade(p);
      if (!store::IsLivePlayerSeason(p)) continue;
      const int figure = p.Batting(2, 1).AB + p.Batting(2, 2).AB + p.Pitching[2].Outs;
      // The abbreviation is part of the key, so a player's seasons with two clubs in one year are
      // not duplicates, and the last part separates a playoff copy from the regular season.
      const std::string key =
          Key({p.LastName.Raw(), p.FirstName.Raw(), Number(p.Season), p.FranchiseCode.Raw(), IsPlayoffCopy(p) ? "P" : "R"});
      const auto [at, fresh] = best.try_emplace(key, i, figure);
      if (fresh) continue;
      removed = true;
      // Only a strictly larger figure wins. Records 4, 9 and 12 with figures 120, 300 and 300: 9
      // displaces 4, then 12 loses the tie and 9 stays.
      if (figure > at->second.second) {
        kept[at->second.first] = false;
        at->second = {i, figure};
      } else {
        kept[i] = false;
      }
    }
    return kept;
  });
  if (removed) SeasonsRemoved();
  if (progress) progress("");
  platform::SetBusy(busy, false);
  platform::Tell("Clean Complete!");
  return true;
}

bool EraseEncyclopedia() {
  store::ForgetEncyclopediaCaches();
  const std::string name = store::EncyclopediaName(store::CurrentEncyclopediaNumber());
  if (!Confirmed("Delete the entire encyclopedia: " + name + "?",
                 "Confirm...Delete the entire encyclopedia: " + name + "?")) {
    return false;
  }
  const std::optional<store::EncyclopediaPaths> paths = store::CurrentEncyclopediaFiles();
  if (!paths) return false;
  // Unlike the rebuild, this makes no backup copy before it empties the files.
  store::RecordFile(paths->Players, store::kPlayerRecordLength).Replace({});
  store::RecordFile(paths->Teams, store::kTeamRecordLength).Replace({});
  store::RecordFile(paths->Career, store::kCareerRecordLength).Replace({});
  SeasonsRemoved();
  return true;
}

bool RenamePlayer(const PlayerRename& r, const platform::BusyPointer& busy) {
  const std::string first(platform::Trimmed(r.FirstName)), last(platform::Trimmed(r.LastName));
  const std::string newFirst(platform::Trimmed(r.NewFirstName)), newLast(platform::Trimmed(r.NewLastName));
  // Checked in this order, and the first empty name stops the tool with its message. The values
  // are already trimmed, so blanks alone count as empty.
  const std::pair<const std::string*, const char*> checks[] = {
      {&first, "You Must Specify A First Name!"},
      {&last, "You Must Specify A Last Name!"},
      {&newFirst, "You Must Specify A New First Name!"},
      {&newLast, "You Must Specify A New Last Name!"},
  };
  for (const auto& [text, message] : checks) {
    if (text->empty()) {
      platform::Tell(message);
      return false;
    }
  }
  if (!Warned("Confirm: Change All Players With '" + first + " " + last + "' to '" + newFirst + " " + newLast + "'")) {
    return false;
  }
  const std::optional<store::EncyclopediaPaths> paths = store::CurrentEncyclopediaFiles();
  if (!paths) return false;
  platform::SetBusy(busy, true);
  store::RecordFile players(paths->Players, store::kPlayerRecordLength);
  std::vector<long> numbers;
  std::vector<store::PlayerRecord> renamed;
  store::ForEachRecordInBlocks<store::PlayerRecord>(
      players, store::EncyclopediaRecordCount(players), [&](int n, const store::PlayerRecord& p) {
        // Both names must match. The new ones are stored as typed after trimming, so a rename can
        // also change just the letter case.
        if (!SameIgnoringCase(p.FirstName.Str(), first) || !SameIgnoringCase(p.LastName.Str(), last)) return;
        numbers.push_back(n);
        renamed.push_back(p);
        renamed.back().FirstName = newFirst;
        renamed.back().LastName = newLast;
      });
  WriteAt(players, numbers, renamed);

  store::RecordFile careers(paths->Career, store::kCareerRecordLength);
  std::vector<long> careerNumbers;
  std::vector<store::CareerRecord> careerRecords;
  // The career records are renamed alongside the seasons, so the two files keep agreeing on the
  // name and the career byte is left alone.
  store::ForEachRecordInBlocks<store::CareerRecord>(
      careers, std::min(store::EncyclopediaRecordCount(careers), kRenamedCareers),
      [&](int n, const store::CareerRecord& c) {
        if (!SameIgnoringCase(c.FirstName.Str(), first) || !SameIgnoringCase(c.LastName.Str(), last)) return;
        careerNumbers.push_back(n);
        careerRecords.push_back(c);
        careerRecords.back().FirstName = newFirst;
        careerRecords.back().LastName = newLast;
      });
  WriteAt(careers, careerNumbers, careerRecords);
  store::ForgetEncyclopediaCaches();
  platform::SetBusy(busy, false);
  platform::Tell("Modification Complete!");
  return true;
}

bool ChangeAbbreviation(const AbbreviationChange& change, const platform::BusyPointer& busy) {
  const std::string current(platform::Trimmed(change.OldText));
  const std::string changeTo(platform::Trimmed(change.NewText));
  // A blank new abbreviation would blank every matching one.
  if (current.empty() || changeTo.empty()) {
    platform::Tell("You Must Specify A New Abbreviation!");
    return false;
  }
  if (!Warned("Confirm: Change All Players And Teams With '" + current + "' to '" + changeTo + "?")) return false;
  const std::optional<store::EncyclopediaPaths> paths = store::CurrentEncyclopediaFiles();
  if (!paths) return false;
  platform::SetBusy(busy, true);
  const double first = store::Val(change.FirstYearText), last = store::Val(change.LastYearText);
  // Zero at either end leaves that end open: 1950 and 0 take 1950 and every later season, and 0
  // and 1960 take all up to 1960.
  const auto inRange = [&](int season) { return (first == 0 || first <= season) && (last == 0 || last >= season); };

  store::RecordFile players(paths->Players, store::kPlayerRecordLength);
  std::vector<long> numbers;
  std::vector<store::PlayerRecord> changed;
  store::ForEachRecordInBlocks<store::PlayerRecord>(
      players, store::EncyclopediaRecordCount(players), [&](int n, const store::PlayerRecord& p) {
        if (!SameIgnoringCase(p.FranchiseCode.Str(), current) || !inRange(p.Season)) return;
        numbers.push_back(n);
        changed.push_back(p);
        changed.back().FranchiseCode = change.NewText;
      });
  WriteAt(players, numbers, changed);

  store::RecordFile teams(paths->Teams, store::kTeamRecordLength);
  std::vector<long> teamNumbers;
  std::vector<store::TeamRecord> teamSeasons;
  store::ForEachRecordInBlocks<store::TeamRecord>(
      teams, store::EncyclopediaRecordCount(teams), [&](int n, const store::TeamRecord& t) {
        if (!inRange(t.Season) || !SameIgnoringCase(t.Abbreviation.Str(), current)) return;
        teamNumbers.push_back(n);
        teamSeasons.push_back(t);
        teamSeasons.back().Abbreviation = change.NewText;
      });
  WriteAt(teams, teamNumbers, teamSeasons);
  store::ForgetEncyclopediaCaches();
  platform::SetBusy(busy, false);
  if (numbers.empty() && teamNumbers.empty()) {
    platform::Tell("No matches found!");
  } else {
    platform::Tell("Changes Made:\n\nTeams: " + Number(static_cast<int>(teamNumbers.size())) +
                   "\nPlayers: " + Number(static_cast<int>(numbers.size())));
  }
  return true;
}

}  // namespace zephra::reports
