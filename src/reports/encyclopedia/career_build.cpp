/*
 * Rebuilds the career table of the current encyclopedia from its season records. BuildCareerEnc
 * walks the player file beside its extended records and hands each pair to CareerBuilder, which
 * looks for a career under the same name and a close birth year, adds the season to it or opens a
 * new one. The totals come from the replay statistics. Record order matters, because a matching
 * season can change the birth year that later seasons are compared with. The result goes to the
 * career file, then to the shared CareerTable, and then the setup is marked and saved.
 */
#include "reports/encyclopedia/career_build.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "platform/dialogs.h"
#include "store/basics/display_random.h"
#include "store/basics/numbers.h"
#include "store/records/record_file.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/stats/careers/career_file.h"
#include "store/stats/careers/encyclopedia_files.h"

namespace zephra::reports {

namespace {

constexpr int kReplay = 2;
constexpr std::uint8_t kCheckByte = 99;
constexpr std::uint8_t kRecordMark = 222;
constexpr std::uint8_t kLayoutMark = 77;
constexpr int kBattersFacedCap = 30000;
constexpr char kWaitText[] = "Building career database, please wait..";

// A sum stops at its field's range instead of wrapping.
template <class Field>
void Add(Field& field, long long value) {
  const long long sum = static_cast<long long>(field) + value;
  field = static_cast<Field>(std::clamp<long long>(sum, std::numeric_limits<Field>::min(),
                                                   std::numeric_limits<Field>::max()));
}

template <class Field>
void SetCapped(Field& field, long long value) {
  field = static_cast<Field>(
      std::clamp<long long>(value, std::numeric_limits<Field>::min(), std::numeric_limits<Field>::max()));
}

// Takes a season when its team code lies in one of three ranges and it has replay games as batter
// or pitcher. Code 99 is in none of them, so those records are passed over.
bool Taken(const store::PlayerRecord& p) {
  const int t = p.Team;
  const bool team = (t >= 1 && t <= 80) || (t >= 101 && t <= 180) || (t >= 201 && t <= 240);
  return team && (p.BattingExtra[kReplay].G > 0 || p.Pitching[kReplay].G > 0);
}

// Changes just a to z; other bytes stay as they are, whatever the locale.
std::string Upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

bool IsPlayoffCopy(const store::PlayerRecord& p) { return p.VelocityMarker == store::kPlayoffCopyMark; }

// The line break keeps last and first name apart, so "AB" + "C" and "A" + "BC" do not share a key.
// The last letter gives playoff copies careers of their own.
std::string Key(const store::PlayerRecord& p) {
  return Upper(p.LastName.Str()) + '\n' + Upper(p.FirstName.Str()) + (IsPlayoffCopy(p) ? "\nP" : "\nR");
}

// An age outside 17 to 55 is replaced by 32: in 1975, age 25 gives 1950, while age 60 gives 1943.
int BirthYearOfAge(int season, int age) { return age >= 17 && age <= 55 ? season - age : season - 32; }

// Whether the entry is this season's career, with the season's birth year
// and age settled as the walk over the entries goes.
bool Matches(store::PlayerRecord& p, store::CareerRecord& entry) {
  const std::string r = p.LastName.Str() + " " + p.FirstName.Str();
  const std::string s = entry.LastName.Str() + " " + entry.FirstName.Str();
  const int season = p.Season;
  int born = 0;
  // An age below 10 counts as unknown. It is worked out from the entry if the names agree exactly;
  // otherwise born stays 0 and the season cannot match.
  if (p.Age < 10) {
    if (r == s && entry.BirthYear > 1850 && entry.BirthYear < season) {
      p.Age = static_cast<std::uint8_t>(std::clamp(season - entry.BirthYear, 0, 255));
      born = entry.BirthYear;
    }
  } else {
    born = p.Age <= 99 && p.Age >= 15 ? season - p.Age : season - 32;
  }
  // An entry opened without a birth year takes it from the first season of the same name that
  // knows its own.
  if (entry.BirthYear < 10) {
    if (r != s || born <= 1850) return false;
    entry.BirthYear = static_cast<std::int16_t>(born);
    return true;
  }
  // Names are not compared here, as the caller offers only entries filed under the same key. Three
  // years of slack absorb uneven ages: an entry of 1950 accepts 1947 to 1953.
  return std::abs(entry.BirthYear - born) <= 3;
}

void AddSeason(store::CareerRecord& c, const store::PlayerRecord& p, const store::PlayerRecord2& x, bool existing) {
  const store::BattingStatLine& left = p.Batting(kReplay, 1);
  const store::BattingStatLine& right = p.Batting(kReplay, 2);
  const store::BattingExtraLine& extra = p.BattingExtra[kReplay];
  const store::PitchingStatLine& pitching = p.Pitching[kReplay];
  if (p.Season >= store::kFirstCareerSeason && p.Season <= store::kLastCareerSeason) {
    // Set and not added, so a second record for the same year replaces the first one's figure
    // while the totals below take both. 500 at bats and 30 outs give 530, if the field can hold
    // it. A season outside the table still adds to the totals.
    SetCapped(c.Seasons[p.Season], left.AB + right.AB + pitching.Outs);
  }
  Add(c.Games, extra.G);
  Add(c.AtBats, left.AB + right.AB);
  Add(c.Hits, left.H + right.H);
  Add(c.Doubles, left.Doubles + right.Doubles);
  Add(c.Triples, left.Triples + right.Triples);
  Add(c.HomeRuns, left.HR + right.HR);
  Add(c.Walks, left.BB + right.BB);
  Add(c.Strikeouts, left.K + right.K);
  Add(c.SacrificeHits, left.SH + right.SH);
  Add(c.SacrificeFlies, left.SF + right.SF);
  Add(c.RunsBattedIn, left.RBI + right.RBI);
  Add(c.Runs, extra.R);
  Add(c.StolenBases, extra.SB);
  Add(c.CaughtStealing, extra.CS);
  Add(c.HitByPitch, left.HBP + right.HBP);
  Add(c.GroundedIntoDoublePlays, extra.GIDP);
  Add(c.IntentionalWalks, left.IBB + right.IBB);
  Add(c.ReachedOnInterference, p.ReachedOnInterference);
  // Without games pitched the whole block is skipped, including the lines against him.
  if (pitching.G != 0) {
    const store::BattingStatLine& vl = p.Against(kReplay, 1);
    const store::BattingStatLine& vr = p.Against(kReplay, 2);
    Add(c.PitchingGames, pitching.G);
    Add(c.GamesStarted, pitching.GS);
    Add(c.Outs, pitching.Outs);
    Add(c.Wins, pitching.W);
    Add(c.Losses, pitching.L);
    Add(c.Saves, pitching.Sv);
    Add(c.CompleteGames, pitching.CG);
    Add(c.Shutouts, pitching.ShO);
    Add(c.HitsAllowed, vl.H + vr.H);
    Add(c.AtBatsAgainst, vl.AB + vr.AB);
    Add(c.DoublesAllowed, vl.Doubles + vr.Doubles);
    Add(c.TriplesAllowed, vl.Triples + vr.Triples);
    Add(c.HomeRunsAllowed, vl.HR + vr.HR);
    Add(c.WalksAllowed, vl.BB + vr.BB);
    Add(c.StrikeoutsPitching, vl.K + vr.K);
    Add(c.SacrificeHitsAllowed, vl.SH + vr.SH);
    Add(c.SacrificeFliesAllowed, vl.SF + vr.SF);
    Add(c.RunsBattedInAgainst, vl.RBI + vr.RBI);
    Add(c.RunsAllowed, pitching.R);
    Add(c.EarnedRuns, pitching.ER);
    Add(c.HitBatsmen, vl.HBP + vr.HBP);
    Add(c.IntentionalWalksAllowed, vl.IBB + vr.IBB);
    // The cap is applied before the addition and not after it: a total of 30300 falls to 30000 and
    // then gains this season's batters. A new entry needs no such step.
    if (existing && c.BattersFaced > kBattersFacedCap) c.BattersFaced = kBattersFacedCap;
    Add(c.BattersFaced, pitching.BF);
    Add(c.PitchingExtra, pitching.GIDPInduced);
    Add(c.WildPitches, pitching.WP);
    Add(c.Balks, pitching.BK);
  }
  for (int pos = 1; pos <= 9; ++pos) {
    const store::FieldingStatLine& f = p.Fielding(pos, kReplay);
    // Games decide: a position without any adds none of its other figures.
    if (f.G == 0) continue;
    Add(c.FieldingGames[pos], f.G);
    Add(c.FieldingErrors[pos], f.E);
    Add(c.DoublePlays[pos], f.DP);
    Add(c.TriplePlays[pos], f.TP);
    Add(c.Putouts[pos], f.PO);
    Add(c.Assists[pos], f.A);
    Add(c.GreatPlays[pos], f.Great);
    Add(c.FieldingStarts[pos], f.GS);
    // These two come from the extended record, so it must belong to the same season as p.
    Add(c.PoorPlays[pos], x.PoorPlays(pos, kReplay));
    Add(c.FieldOuts[pos], x.OutsAtPosition(pos, kReplay));
  }
  // Passed balls count only for a season with games at position 2.
  if (p.Fielding(2, kReplay).G != 0) Add(c.PassedBalls, p.PassedBalls[kReplay]);
}

void Show(const EncyclopediaProgress& progress, const std::string& text) {
  if (progress) progress(text);
}

}  // namespace

// Takes the season by value because Matches may write a settled age into it, which the birth year
// below then uses.
void CareerBuilder::Add(store::PlayerRecord season, const store::PlayerRecord2& extension) {
  if (!Taken(season)) return;
  std::vector<int>& entries = byName_[Key(season)];
  // Entries are tried in the order they were opened, and the first match takes the season.
  for (const int i : entries) {
    store::CareerRecord& entry = careers_[static_cast<std::size_t>(i)];
    if (!Matches(season, entry)) continue;
    // The year follows the latest matching season: an entry of 1950 joined by a season born 1951
    // is compared as 1951 from then on.
    SetCapped(entry.BirthYear, BirthYearOfAge(season.Season, season.Age));
    AddSeason(entry, season, extension, true);
    return;
  }
  // The limit stops new careers, while existing ones still gain seasons. A career turned away is
  // not filed, so each further season of it comes here again and is counted too.
  if (static_cast<int>(careers_.size()) >= store::kMaxEncyclopediaCareers) {
    ++leftOut_;
    return;
  }
  store::CareerRecord& entry = careers_.emplace_back();
  // Zero marks an unknown birth year, which Matches can fill in from a later season.
  SetCapped(entry.BirthYear, season.Age < 10 ? 0 : BirthYearOfAge(season.Season, season.Age));
  entry.PlayoffMark = season.VelocityMarker;
  entry.CheckByte = kCheckByte;
  entry.TeamCode.Set("");
  entry.FirstName = season.FirstName;
  entry.LastName = season.LastName;
  entry.ThirdName = season.ShortName;
  entry.Bats = season.Bats;
  entry.Throws = season.Throws;
  entry.RecordMark = kRecordMark;
  entry.LayoutMark = kLayoutMark;
  entry.Reserved841.Set("");
  AddSeason(entry, season, extension, false);
  // Files the position in careers_ and not an address, so it still holds when the list grows.
  entries.push_back(static_cast<int>(careers_.size()) - 1);
}

void BuildCareerEnc(const EncyclopediaProgress& progress, const platform::BusyPointer& busy) {
  store::ForgetOpeningScreenCareers();
  platform::SetBusy(busy, true);
  Show(progress, kWaitText);
  // The table stays empty until the finished careers are put in below.
  Encyclopedia().CareerTable.clear();
  CareerBuilder builder;
  const int number = store::CurrentEncyclopediaNumber();
  const std::optional<store::EncyclopediaPaths> paths = store::CurrentEncyclopediaFiles();
  // Without files for the current encyclopedia nothing is read or written, and the table ends up
  // empty.
  if (paths) {
    const store::RecordFile players(paths->Players, store::kPlayerRecordLength);
    const store::RecordFile extensions(paths->Extension, store::kPlayerRecord2Length);
    const int count = store::EncyclopediaRecordCount(players);
    // The extended records come a block at a time beside their seasons.
    constexpr int kBlock = 512;
    std::vector<store::PlayerRecord2> block;
    int blockFirst = 0;
    store::ForEachRecordInBlocks<store::PlayerRecord>(players, count, [&](int r, store::PlayerRecord& season) {
      // A random draw spaces out the progress texts, so they do not come at even steps. Record 250
      // of 999 shows 250 / 1000, or 25%; the 1.0 keeps the division from being done in integers.
      if (store::DisplayRandomInt(500) == 1) {
        Show(progress, kWaitText + store::FormatNumber(r / (count + 1.0) * 100, "##0") + "%");
      }
      // The empty first block makes record 1 load at once. With 1000 records the blocks start at 1
      // and 513, and the second holds min(512, 1000 - 513 + 1) = 488. Records must arrive in
      // rising order for this to work.
      if (r >= blockFirst + static_cast<int>(block.size())) {
        blockFirst = r;
        const int n = std::min(kBlock, count - r + 1);
        const std::vector<std::uint8_t> bytes =
            extensions.ReadBytes(r, static_cast<std::size_t>(n) * store::kPlayerRecord2Length);
        block.assign(static_cast<std::size_t>(n), store::PlayerRecord2{});
        for (int i = 0; i < n; ++i) {
          const std::size_t start = static_cast<std::size_t>(i) * store::kPlayerRecord2Length;
          store::DecodeRecord(bytes.data() + start, bytes.size() - start, block[static_cast<std::size_t>(i)]);
        }
      }
      // Must come before Add, which accepts or refuses the season by its team number.
      store::ApplyTeamNumberUpgrade(season);
      builder.Add(season, block[static_cast<std::size_t>(r - blockFirst)]);
    });
    // Written while the builder still has the careers; TakeCareers hands them over afterwards.
    store::WriteCareerFile(paths->Career, builder.Careers());
  }
  Encyclopedia().CareerTable = builder.TakeCareers();
  // Set and saved after the career file is written, so a write that throws does not leave the file
  // marked as current.
  store::CareerFileCurrent(number) = store::kCareerFileCurrentMark;
  store::SaveSetupFile();
  Show(progress, "");
  platform::SetBusy(busy, false);
  // Counts season records and not careers, so one career turned away can account for several.
  if (builder.SeasonsLeftOut() > 0) {
    platform::Tell("The career file holds at most " + std::to_string(store::kMaxEncyclopediaCareers) +
                       " careers; " + std::to_string(builder.SeasonsLeftOut()) +
                       " season records of further careers were left out.",
                   "Career Encyclopedia");
  }
  platform::Tell("Career Encyclopedia Updated!");
}

}  // namespace zephra::reports
