/*
 * Turns the player catalog into the rookie file with two passes over one age-filtered list. The
 * first pass finds the rookie seasons by comparing each record with the latest earlier season
 * under the same key; the second scores those seasons by the merit of what followed. Neither pass
 * sorts, so the records must already be in season order. The button's tool checks the catalog for
 * gaps before handing the records on, so a stop there leaves the file as it was.
 */
#include "tools/data/rookies/rookies_file.h"

#include <algorithm>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/talk.h"
#include "platform/upper_case.h"
#include "store/basics/numbers.h"
#include "store/eras_parks/era_tables.h"
#include "store/records/record_file.h"
#include "store/setup/edition.h"
#include "store/setup/folders_state.h"
#include "teams/legacy/rookie_table.h"
#include "tools/data/catalog/catalog_builder.h"
#include "tools/data/kit/record_count.h"
#include "tools/data/kit/tool_run.h"

namespace zephra::tools::data {

namespace {

constexpr int kYoungestWritten = 15;
constexpr int kOldestWritten = 32;
constexpr int kRookieGap = 10;      // a same-key season fewer years back is no rookie season
constexpr int kPotentialYears = 15;  // seasons after the rookie one that score
constexpr int kFirstEraSeason = 1880;

// Applied before the rookie test, so a season outside the ages leaves no trace: a player first
// listed at 14 has his rookie season at 15.
bool Written(const store::PlayerRecord& r) { return r.Age >= kYoungestWritten && r.Age <= kOldestWritten; }

// The rookie test's key: both 15-character names upper-cased, then the hands.
std::string RookieKey(const store::PlayerRecord& r) {
  return platform::UpperCase(r.FirstName.Raw()) + platform::UpperCase(r.LastName.Raw()) + std::string(r.Bats.Raw()) +
         std::string(r.Throws.Raw());
}

// The potential pass's test: the names compared exactly.
bool SamePlayer(const store::PlayerRecord& a, const store::PlayerRecord& b) {
  // Stricter than the rookie key, which ignores case: a later season spelled in other capitals
  // still blocks a new rookie mark but adds nothing to the score.
  return a.FirstName == b.FirstName && a.LastName == b.LastName && a.Bats == b.Bats && a.Throws == b.Throws;
}

// Three outs to the inning, thirds kept: 451 outs give 150.33.
double Innings(const store::PlayerRecord& r) { return r.Pitching[1].Outs / 3.0; }

double LeagueRunsPerGame(int season) {
  const int last = store::EditionYear - 1;
  // A season on either side of the table takes the last one's figure, so 1875 does not fall back
  // to 1880.
  if (season < kFirstEraSeason || season > last) season = last;
  return store::EraTable(1, season).RunsPerGame;
}

bool FieldedWell(const store::PlayerRecord& r) {
  for (int position = 2; position <= 9; ++position) {
    // Both limits must be met at one position; 60 games at each of two positions do not add up.
    if (r.Fielding(position, 1).G > 99 && r.Range[position] > 7) return true;
  }
  return false;
}

bool Good(const store::PlayerRecord& r) {
  const store::BattingStatLine& b = r.SeasonBatting;
  const store::PitchingStatLine& p = r.Pitching[1];
  const int sb = r.BattingExtra[1].SB;
  // One passed limit is enough. The limits are whole numbers written one below the mark, so 500
  // at-bats plus walks pass and 499 do not.
  return b.AB + b.BB > 499 || b.H > 149 || b.BB > 59 || b.H + b.BB > 199 || b.HR > 19 || b.Doubles > 29 ||
         b.Doubles + b.Triples + b.HR > 49 || sb > 49 || sb + b.HR > 39 || FieldedWell(r) || p.W > 14 ||
         p.W + p.L > 24 || p.Sv > 19 || Innings(r) >= 150 || p.G > 49;
}

bool Great(const store::PlayerRecord& r) {
  const store::BattingStatLine& b = r.SeasonBatting;
  const store::PitchingStatLine& p = r.Pitching[1];
  const int sb = r.BattingExtra[1].SB;
  const double innings = Innings(r);
  // The 150 innings also guard the earned-run division below, which is reached only when this
  // holds and so never divides by zero.
  const bool aceWorkload = innings >= 150 && (p.Sv > 9 || p.GS > 24);
  // The 0.1 makes the division a floating one and keeps its divisor above zero; it also puts 140
  // hits in 400 at-bats just under .350, so they fail.
  return (b.AB + b.BB > 399 && b.H / (b.AB + 0.1) > 0.35) || b.H > 199 || b.BB > 99 || b.H + b.BB > 249 ||
         b.HR > 39 || (b.RBI > 119 && b.HR > 14) || (b.RBI > 99 && b.HR > 9 && sb > 49) || b.HR + sb > 59 ||
         (b.HR > 19 && sb > 19) || p.W > 19 || p.Sv > 29 ||
         (aceWorkload && p.ER * 9 / innings < 0.6 * LeagueRunsPerGame(r.Season));
}

int Potential(const std::vector<store::PlayerRecord>& written, std::size_t rookie) {
  const store::PlayerRecord& first = written[rookie];
  int score = 0;
  // Starts at the rookie season itself, so that one scores too, and ends at the first record past
  // the span: a 1950 rookie is read through 1965. A record out of season order would end the walk
  // early.
  for (std::size_t i = rookie; i < written.size() && written[i].Season <= first.Season + kPotentialYears; ++i) {
    const store::PlayerRecord& r = written[i];
    // The age test keeps out a younger namesake who appears in the same years.
    if (r.Age >= first.Age && SamePlayer(r, first)) score += SeasonMerit(r);
  }
  return score;
}

}  // namespace

int SeasonMerit(const store::PlayerRecord& r) {
  // Great counts only on top of good: 141 hits in 400 at-bats pass the average test, but with
  // nothing else to reach a good limit the season scores 0.
  if (!Good(r)) return 0;
  return Great(r) ? 2 : 1;
}

std::vector<store::PlayerRecord> RookieFileRecords(std::vector<store::PlayerRecord> catalog, int& rookies) {
  std::erase_if(catalog, [](const store::PlayerRecord& r) { return !Written(r); });
  std::vector<std::size_t> rookieSeasons;
  // The latest season written under each key: the records come in season
  // order, so it alone decides the rookie test.
  std::unordered_map<std::string, int> latest;
  rookies = 0;
  for (std::size_t i = 0; i < catalog.size(); ++i) {
    store::PlayerRecord& r = catalog[i];
    // An existing entry is left as it is, so `seen` still holds the earlier season for the test on
    // the next line.
    const auto [seen, added] = latest.try_emplace(RookieKey(r), r.Season);
    // After seasons in 1950 and 1955, one in 1964 is no rookie season but one in 1965 is, as if a
    // new player had taken the name.
    const bool rookie = added || seen->second <= r.Season - kRookieGap;
    // Moved forward only after the test; done before it, the record would be compared with itself.
    seen->second = std::max<int>(seen->second, r.Season);
    teams::MarkRookieSeason(r, rookie);
    if (!rookie) continue;
    r.Potential = 0;
    rookieSeasons.push_back(i);
    ++rookies;
  }
  for (const std::size_t i : rookieSeasons) {
    // The score is kept in one byte, so it is capped at 255 instead of wrapping round.
    catalog[i].Potential = static_cast<std::uint8_t>(std::min(Potential(catalog, i), 255));
  }
  return catalog;
}

std::vector<store::PlayerRecord> ReadCatalogSeasons(const std::filesystem::path& catalog) {
  std::vector<store::PlayerRecord> seasons;
  const store::RecordFile records(catalog, store::kPlayerRecordLength);
  if (records.Exists()) records.ReadAll(CountRecords(catalog, store::kPlayerRecordLength), seasons);
  return seasons;
}

RookiesWritten WriteLegacyRookies(std::vector<store::PlayerRecord> catalog, const std::filesystem::path& file) {
  RookiesWritten counts;
  const std::vector<store::PlayerRecord> written = RookieFileRecords(std::move(catalog), counts.Rookies);
  teams::WriteRookieFile(file, written);
  counts.Players = static_cast<int>(written.size());
  return counts;
}

void CreateLegacyRookiesCommandClick(platform::Talk& talk) {
  constexpr char kQuestion[] = "Create LegacyBaseballRookies.dat?";
  if (!talk.YesNoWith(platform::DialogIcon::Critical, kQuestion, kQuestion)) return;
  std::vector<store::PlayerRecord> catalog = ReadCatalogSeasons(CatalogFile());
  // Gathered before the catalog is moved into the writer.
  std::set<int> seasons;
  for (const store::PlayerRecord& r : catalog) seasons.insert(r.Season);
  for (int year = kFirstRookieCheckSeason; year <= store::EditionYear - 1; ++year) {
    // Asked once for each missing year, and a No leaves before anything is written. Seasons before
    // 1900 are not checked.
    if (!seasons.contains(year) && !talk.YesNo("Missing:" + store::Str(year) + " Missing!")) return;
  }
  const RookiesWritten counts =
      WriteLegacyRookies(std::move(catalog), store::Folders().ProgramFolder / teams::kRookieFile);
  TellDone(talk, "Players:" + store::Str(counts.Players) + "   Actual Rookies:" + store::Str(counts.Rookies));
}

}  // namespace zephra::tools::data
