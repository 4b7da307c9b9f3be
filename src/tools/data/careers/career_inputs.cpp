/*
 * Gathers the raw material for career lines in one CareerInputs. ReadCareerInputs runs first and
 * loads the people, the statistics rows and the catalog. AddLastSeason then turns the catalog's
 * records of one season into rows of the same shape, filed under the key of the person they match
 * or of a new person. IndexCatalog works from the catalog alone and fills the season index and the
 * park lookup that the season builder uses to find a home park.
 */
#include "tools/data/careers/career_inputs.h"

#include <cstdlib>
#include <optional>

#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "store/basics/numbers.h"
#include "store/files/file_names.h"
#include "store/records/record_file.h"
#include "tools/data/kit/tool_run.h"

namespace zephra::tools::data {

namespace fs = std::filesystem;

namespace {

using platform::TrimmedUpper;

constexpr int kOutfieldItems = 6;
constexpr const char* kPositionCodes[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};

// A missing file throws ToolStop, so callers get a reader that already stands past the header; the
// reader is moved out of the optional.
CsvRows OpenRows(const fs::path& folder, const char* name, int items) {
  std::optional<CsvRows> rows = CsvRows::Open(store::ResolveFileName(folder, name), items);
  if (!rows) throw ToolStop("The file " + (folder / name).string() + " is missing!");
  rows->SkipHeader();
  return std::move(*rows);
}

int Whole(const CsvRows& rows, int column) { return static_cast<int>(store::RoundHalfEven(rows.Number(column))); }

// Each file read here must hold the player id in item 1, the season in item 2 and the league code
// in item 5; `read` takes the rest of the row. Rows are appended, so a player's list keeps the
// file's order.
template <class Line, class Read>
void ReadSeasonRows(const fs::path& folder, const char* name, int items, Read read,
                    std::unordered_map<std::string, std::vector<SeasonRow<Line>>>& into) {
  CsvRows rows = OpenRows(folder, name, items);
  while (rows.Next()) {
    Line line = read(rows);
    std::string id = rows.Item(1);
    into[id].push_back({Whole(rows, 2), rows.Item(5), std::move(line)});
  }
}

// Years between the record's age and the age the birth year gives, the year's sign ignored: age 30
// in 2000 against a birth year of 1969 is |30 - 31| = 1.
int BirthYearGap(const store::PlayerRecord& r, const PersonLine& person, int last) {
  return std::abs(r.Age - (last - std::abs(person.BirthYear)));
}

// The person the season-`last` record stands for, scanned from the last
// person to the first by each rule in turn; -1 when nobody fits.
int FindPerson(const std::vector<PersonLine>& people, store::PlayerRecord& r, int last) {
  // The people added from the catalog stand at the end of the list, so this backward scan tries
  // them before the database's own.
  const auto scan = [&people](const auto& fits) {
    for (int i = static_cast<int>(people.size()) - 1; i >= 0; --i) {
      if (fits(people[static_cast<std::size_t>(i)])) return i;
    }
    return -1;
  };
  std::string lastName = TrimmedUpper(r.LastName.Str());
  const std::string first = TrimmedUpper(r.FirstName.Str());
  const std::string bats = r.Bats.Str();
  const std::string throws = r.Throws.Str();
  // Holds lastName by reference, so a second scan after the suffix is cut compares the shortened
  // name.
  const auto sameNames = [&](const PersonLine& p) {
    return TrimmedUpper(p.First) == first && TrimmedUpper(p.Last) == lastName && p.Bats == bats && p.Throws == throws;
  };
  int found = scan(sameNames);
  if (found >= 0) return found;
  const std::string trimmed = r.LastName.Str();
  for (const char* suffix : {"JR.", "SR.", "III"}) {
    // Cuts four characters, the suffix and the one before it: "Smith Jr." becomes "Smith". The
    // record itself is changed, so if nobody fits, the new person is made with the short name too.
    if (lastName.size() >= 4 && lastName.ends_with(suffix)) {
      r.LastName.Set(trimmed.substr(0, trimmed.size() - 4));
      lastName = TrimmedUpper(r.LastName.Str());
      found = scan(sameNames);
      if (found >= 0) return found;
      break;
    }
  }
  // For a switch hitter the first name no longer counts: last name, bats and an age within one
  // year are enough.
  if (bats == "S") {
    found = scan([&](const PersonLine& p) {
      return TrimmedUpper(p.Last) == lastName && p.Bats == bats && BirthYearGap(r, p, last) <= 1;
    });
    if (found >= 0) return found;
  }
  // The loosest rule comes last, since it ignores both first name and batting hand; tried earlier,
  // it could take a relative or namesake ahead of an exact match.
  return scan([&](const PersonLine& p) {
    return TrimmedUpper(p.Last) == lastName && p.Throws == throws && BirthYearGap(r, p, last) <= 1;
  });
}

// The key joins names, age and hands and serves where a database id would, as the id his
// statistics rows are filed under. The birth year is taken from the age, so BirthYearGap gives 0
// for the same record.
PersonLine NewPerson(const store::PlayerRecord& r, int last) {
  PersonLine p;
  p.Key = platform::Padded(r.LastName.Str(), 15) + platform::Padded(r.FirstName.Str(), 15) + store::Str(r.Age) +
          r.Bats.Str() + r.Throws.Str();
  p.BirthYear = last - r.Age;
  p.First = r.FirstName.Str();
  p.Last = r.LastName.Str();
  p.Given = p.Last;
  p.Bats = r.Bats.Str();
  p.Throws = r.Throws.Str();
  return p;
}

void AddRows(CareerInputs& inputs, const std::string& id, const store::PlayerRecord& r, int last) {
  const store::BattingStatLine& bat = r.SeasonBatting;
  const store::BattingExtraLine& extra = r.BattingExtra[1];
  // A record with no trip to the plate adds no batting row, though it can still add pitching and
  // fielding rows.
  if (bat.AB + bat.BB + bat.HBP + bat.SH + bat.SF > 0) {
    BattingRow b;
    b.Id = id;
    b.G = extra.G, b.AB = bat.AB, b.R = extra.R, b.H = bat.H, b.Doubles = bat.Doubles, b.Triples = bat.Triples;
    b.HR = bat.HR, b.RBI = bat.RBI, b.SB = extra.SB, b.CS = extra.CS, b.BB = bat.BB, b.K = bat.K;
    b.IBB = bat.IBB, b.HBP = bat.HBP, b.SH = bat.SH, b.SF = bat.SF, b.GIDP = extra.GIDP;
    inputs.Batting[id].push_back({last, "", b});
  }
  const store::PitchingStatLine& pit = r.Pitching[1];
  if (pit.G > 0) {
    // What the pitcher allowed is kept in a batting line of its own, so hits, home runs, walks and
    // strikeouts come from there and the rest from the pitching line.
    const store::BattingStatLine& against = r.SeasonAgainst;
    PitchingRow p;
    p.Id = id;
    p.W = pit.W, p.L = pit.L, p.G = pit.G, p.GS = pit.GS, p.CG = pit.CG, p.ShO = pit.ShO, p.Sv = pit.Sv;
    p.Outs = pit.Outs, p.ER = pit.ER, p.WP = pit.WP, p.BK = pit.BK, p.BF = pit.BF, p.GF = pit.GF, p.R = pit.R;
    p.GIDP = pit.GIDPInduced;
    p.H = against.H, p.HR = against.HR, p.BB = against.BB, p.K = against.K, p.IBB = against.IBB;
    p.HBP = against.HBP, p.SH = against.SH, p.SF = against.SF;
    inputs.Pitching[id].push_back({last, "", p});
  }
  // The codes written here are those PositionOf turns back into 1 to 9, so the two lists must
  // agree. Passed balls go with the catcher's row, k = 2, alone.
  for (int k = 1; k <= 9; ++k) {
    const store::FieldingStatLine& f = r.Fielding(k, 1);
    if (f.G == 0) continue;
    inputs.Fielding[id].push_back(
        {last, "", FieldingRow{kPositionCodes[k - 1], static_cast<double>(f.G), static_cast<double>(f.PO),
                               static_cast<double>(f.A), static_cast<double>(f.E), static_cast<double>(f.DP),
                               k == 2 ? static_cast<double>(r.PassedBalls[1]) : 0.0}});
  }
}

}  // namespace

// Both the index and the later park lookup must build their key here, for example "1950,SMITH", or
// the names would not meet.
std::string CatalogParkKey(int season, std::string_view lastName) {
  return std::to_string(season) + "," + TrimmedUpper(lastName);
}

void NormalisePerson(PersonLine& person) {
  // Must come before the next test, which would otherwise turn "B" into "R".
  if (person.Bats == "B") person.Bats = "S";
  if (person.Bats != "L" && person.Bats != "R" && person.Bats != "S") person.Bats = "R";
  if (person.Throws != "L" && person.Throws != "R") person.Throws = "R";
  const std::string& f = person.First;
  // Keeps characters 0-1 and 3-4, dropping the space and whatever follows the second full stop.
  if (f.size() >= 5 && f[1] == '.' && f[2] == ' ' && f[4] == '.') person.First = f.substr(0, 2) + f.substr(3, 2);
}

int DebutYear(const PersonLine& person) {
  if (person.Debut.size() < 4) return 0;
  const std::string year = person.Debut.substr(person.Debut.size() - 4);
  // The digit test keeps std::stoi from throwing on a date that does not end in a year;
  // "4/15/1947" gives 1947.
  for (const char c : year) {
    if (c < '0' || c > '9') return 0;
  }
  return std::stoi(year);
}

CareerInputs ReadCareerInputs(const fs::path& folder, const fs::path& catalogFile) {
  CareerInputs inputs;
  inputs.People = ReadPeopleFile(folder);
  for (PersonLine& person : inputs.People) NormalisePerson(person);
  ReadSeasonRows<BattingRow>(folder, "batting.csv", kBattingItems, ReadBattingRow, inputs.Batting);
  ReadSeasonRows<PitchingRow>(folder, "pitching.csv", kPitchingItems, ReadPitchingRow, inputs.Pitching);
  ReadSeasonRows<FieldingRow>(folder, "fielding.csv", kFieldingItems, ReadFieldingRow, inputs.Fielding);
  ReadSeasonRows<FieldingRow>(folder, "FieldingOfSplit.csv", kFieldingItems, ReadFieldingRow, inputs.OutfieldSplit);
  CsvRows outfield = OpenRows(folder, "fieldingOF.csv", kOutfieldItems);
  while (outfield.Next()) {
    inputs.OutfieldGames[outfield.Item(1)].push_back(
        {Whole(outfield, 2), outfield.Number(4), outfield.Number(5), outfield.Number(6)});
  }
  const store::RecordFile catalog(catalogFile, store::kPlayerRecordLength);
  if (!catalog.Exists()) throw ToolStop("The catalog " + catalogFile.string() + " is missing!");
  catalog.ReadAll(catalog.CountRecordsRounded(), inputs.Catalog);
  return inputs;
}

void AddLastSeason(CareerInputs& inputs, int last) {
  // The record is a copy because FindPerson may shorten its last name; the catalog keeps the full
  // one.
  for (store::PlayerRecord record : inputs.Catalog) {
    if (record.Season != last) continue;
    int person = FindPerson(inputs.People, record, last);
    if (person < 0) {
      // Once added, he is found by a later record of the same season with the same names and
      // hands, so both file their rows under one key.
      inputs.People.push_back(NewPerson(record, last));
      person = static_cast<int>(inputs.People.size()) - 1;
    }
    AddRows(inputs, inputs.People[static_cast<std::size_t>(person)].Key, record, last);
  }
}

void IndexCatalog(CareerInputs& inputs) {
  for (std::size_t i = 0; i < inputs.Catalog.size(); ++i) {
    const store::PlayerRecord& r = inputs.Catalog[i];
    const int number = static_cast<int>(i + 1);
    if (r.Season >= kFirstCatalogIndexSeason && r.Season <= kLastCatalogIndexSeason) {
      // Record numbers count from 1, which leaves 0 free to mean that the season has no record.
      if (inputs.CatalogFirst[r.Season] == 0) inputs.CatalogFirst[r.Season] = number;
      inputs.CatalogLast[r.Season] = number;
    }
    // try_emplace leaves an existing entry alone, so the first record of a season and name decides
    // the park.
    inputs.FirstParkBySeasonName.try_emplace(CatalogParkKey(r.Season, r.LastName.Str()), r.HomePark);
  }
}

}  // namespace zephra::tools::data
