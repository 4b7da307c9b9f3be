/*
 * Completes a player's peak slice: it derives caught stealing, age, photo name and body data, then
 * divides the season totals into lines against left-handers and right-handers. CompleteSlice
 * drives the work on one shared player record, and the other functions either compute a value for
 * it or fill part of a record. The order matters, because age needs the season as it stood before
 * it is raised to the earliest allowed one, while both splits read the raised season and must
 * follow the name-based adjustments to the totals.
 */
#include "tools/data/slices/slice_completion.h"

#include <algorithm>
#include <array>

#include "platform/upper_case.h"
#include "store/basics/numbers.h"
#include "store/files/file_names.h"
#include "tools/data/kit/player_dates.h"
#include "tools/data/slices/slice_tables.h"
#include "tools/data/slices/slice_team.h"

namespace zephra::tools::data {
namespace {

constexpr int kFirstCaughtStealingSeason = 1951;
constexpr int kFirstSliceSeason = 1880;
constexpr int kSplitBaseSeason = 2003;
constexpr int kSwitchBaseSeason = 1969;
constexpr std::size_t kPhotoStemLength = 26;
constexpr int kFreeAgent = 99;
constexpr std::uint8_t kTeamMarker = 99;
constexpr int kLeft = 1;
constexpr int kRight = 2;

// Above is exclusive: exactly 40 steals miss the 0.78 row and take 0.73. Rows must stay in
// descending order, since the first match wins.
struct StealRate {
  int Above;
  double Rate;
};

// Success rates of early base stealers by how many they stole.
constexpr std::array kStealRates = {StealRate{40, 0.78}, StealRate{35, 0.73}, StealRate{25, 0.71},
                                    StealRate{20, 0.69}, StealRate{10, 0.67}, StealRate{4, 0.66}};
// Used for four steals or fewer: 4 / 0.60 - 4 = 2.67, so 3 caught.
constexpr double kLowStealRate = 0.60;

// Playing time per game moves a batter's platoon shares.
struct UsageShift {
  double AtLeast;
  double Below;
  double LeftP, LeftQ, RightP, RightQ;
};

// The ranges include their lower end and exclude their upper one, with 1e9 as an open end. A rate
// from 3 up to 3.5 matches no row and leaves the shares unshifted.
constexpr std::array kUsageShifts = {UsageShift{3.5, 1e9, 0.005, 0.005, 0.005, 0.005},
                                     UsageShift{-1e9, 2, -0.02, -0.025, 0.02, 0.025},
                                     UsageShift{2, 3, -0.01, -0.015, 0.01, 0.015}};

template <class T>
T Share(T value, double share) {
  return static_cast<T>(store::Int(value * share));
}

// Subtracting instead of multiplying by the opposite share keeps both sides adding up to the
// total: 501 at-bats at 0.34 give 170 and 331.
template <class T>
T Rest(T total, T part) {
  return static_cast<T>(total - part);
}

std::string Key(const PersonLine& person) {
  return std::string(platform::Trimmed(person.First)) + " " + std::string(platform::Trimmed(person.Last));
}

}  // namespace

// From 1951 on the averaged figure is rounded; earlier seasons estimate attempts as steals / rate.
// Thirty steals use 0.71: 42.25 attempts less 30 gives 12.
int SliceCaughtStealing(int season, int steals, double averagedCaughtStealing) {
  if (season >= kFirstCaughtStealingSeason) return static_cast<int>(store::Int(averagedCaughtStealing + 0.5));
  double rate = kLowStealRate;
  for (const StealRate& r : kStealRates) {
    if (steals > r.Above) {
      rate = r.Rate;
      break;
    }
  }
  return static_cast<int>(store::RoundHalfEven(steals / rate - steals));
}

// A difference of 99 or more counts as unknown and becomes 0, which also covers a birth year of 0.
int SliceAge(int season, int birthYear) {
  const int age = season - birthYear;
  return age < 99 ? age : 0;
}

std::string SlicePhotoName(std::string_view first, std::string_view last) {
  const std::string name = std::string(first) + "_" + std::string(last);
  // The cut counts the underscore but not the extension, and trimming after it drops a blank left
  // at the cut.
  const std::string stem(platform::Trimmed(name.substr(0, std::min(kPhotoStemLength, name.size()))));
  return store::CleanFileName(stem) + ".jpg";
}

// P is the left-hand share for at-bats, strikeouts, sacrifices and hit batsmen, Q for hits and the
// rest. A right-handed batter of 1953 starts at 0.295, gets 0.335 and 0.348, and at 4 at-bats per
// game ends at 0.34 and 0.353.
PlatoonShares BattingShares(int season, std::string_view bats, double atBatsPerGame) {
  double p = 0.37 - 0.0015 * (kSplitBaseSeason - season);
  double q = 0;
  const bool left = bats == "L";
  if (left || bats == "R") {
    // These floors apply before the usage shift, so a shift can still take a share below them.
    p = left ? std::max(p - 0.03, 0.15) : std::max(p + 0.04, 0.2);
    q = left ? p - 0.013 : p + 0.013;
    for (const UsageShift& u : kUsageShifts) {
      if (atBatsPerGame >= u.AtLeast && atBatsPerGame < u.Below) {
        p += left ? u.LeftP : u.RightP;
        q += left ? u.LeftQ : u.RightQ;
        break;
      }
    }
    return {p, q};
  }
  // Any other letter, or none, lands here and ignores playing time. The second slope meets zero in
  // 1969, where P is 0.319; by 1942 the 0.2 floor holds.
  p = std::max(p - 0.003 * (kSwitchBaseSeason - season), 0.2);
  return {p, p + 0.004};
}

PlatoonShares PitchingShares(int season, std::string_view throws) {
  const double p = 0.33 + 0.0005 * (kSplitBaseSeason - season);
  if (throws == "L") return {p - 0.02, p - 0.02 - 0.025};
  return {p + 0.01, p + 0.01 + 0.01};
}

void SplitSliceBatting(store::PlayerRecord& slice) {
  const store::BattingStatLine& total = slice.SeasonBatting;
  // The added game avoids division by zero and lowers the rate slightly: 600 at-bats in 150 games
  // give 3.97.
  const double perGame = total.AB / (slice.BattingExtra[1].G + 1.0);
  const PlatoonShares s = BattingShares(slice.Season, slice.Bats.Str(), perGame);
  store::BattingStatLine& l = slice.Batting(1, kLeft);
  store::BattingStatLine& r = slice.Batting(1, kRight);
  l = store::BattingStatLine{};
  l.AB = Share(total.AB, s.P);
  l.H = Share(total.H, s.Q), l.Doubles = Share(total.Doubles, s.Q), l.Triples = Share(total.Triples, s.Q);
  l.HR = Share(total.HR, s.Q), l.RBI = Share(total.RBI, s.Q), l.BB = Share(total.BB, s.Q);
  l.K = Share(total.K, s.P), l.SH = Share(total.SH, s.P), l.SF = Share(total.SF, s.P);
  l.HBP = Share(total.HBP, s.P);
  r = store::BattingStatLine{};
  r.AB = Rest(total.AB, l.AB), r.H = Rest(total.H, l.H), r.Doubles = Rest(total.Doubles, l.Doubles);
  r.Triples = Rest(total.Triples, l.Triples), r.HR = Rest(total.HR, l.HR), r.RBI = Rest(total.RBI, l.RBI);
  r.BB = Rest(total.BB, l.BB), r.K = Rest(total.K, l.K), r.SH = Rest(total.SH, l.SH);
  r.SF = Rest(total.SF, l.SF), r.HBP = Rest(total.HBP, l.HBP);
}

void SplitSliceAgainst(store::PlayerRecord& slice) {
  store::PitchingStatLine& pit = slice.Pitching[1];
  store::BattingStatLine& total = slice.SeasonAgainst;
  // Missing batters faced are estimated and stored in the record. With 600 outs, 180 hits, 50
  // walks and 5 hit batsmen that is 775, from which the at-bats below come out as 720.
  if (pit.BF == 0 && (total.H > 0 || pit.Outs > 0 || total.BB > 0)) {
    pit.BF = store::ClampToInt16(store::RoundHalfEven(pit.Outs / 3.0 * 2.7 + total.H + total.BB + total.HBP +
                                                      total.SH + total.SF));
  }
  const double atBats = pit.BF > 0 ? static_cast<double>(pit.BF - total.SH - total.SF - total.HBP - total.BB)
                                   : pit.Outs / 3.0 * 2.77 + total.H;
  total.AB = store::ClampToInt16(store::RoundHalfEven(atBats));
  const PlatoonShares s = PitchingShares(slice.Season, slice.Throws.Str());
  store::BattingStatLine& l = slice.Against(1, kLeft);
  store::BattingStatLine& r = slice.Against(1, kRight);
  l = store::BattingStatLine{};
  l.AB = Share(total.AB, s.P);
  l.H = Share(total.H, s.Q), l.Doubles = Share(total.Doubles, s.Q), l.Triples = Share(total.Triples, s.Q);
  // Hit batsmen follow Q here, unlike in the batting split, where they follow P.
  l.HR = Share(total.HR, s.Q), l.BB = Share(total.BB, s.Q), l.HBP = Share(total.HBP, s.Q);
  l.K = Share(total.K, s.P), l.SH = Share(total.SH, s.P), l.SF = Share(total.SF, s.P);
  r = store::BattingStatLine{};
  r.AB = Rest(total.AB, l.AB), r.H = Rest(total.H, l.H), r.Doubles = Rest(total.Doubles, l.Doubles);
  r.Triples = Rest(total.Triples, l.Triples), r.HR = Rest(total.HR, l.HR), r.BB = Rest(total.BB, l.BB);
  r.HBP = Rest(total.HBP, l.HBP), r.K = Rest(total.K, l.K), r.SH = Rest(total.SH, l.SH);
  r.SF = Rest(total.SF, l.SF);
}

void FillSliceExtended(const PersonLine& person, store::PlayerRecord2& extended) {
  extended = store::PlayerRecord2{};
  extended.Weight = store::ClampToInt16(person.Weight);
  // Height is in inches: 74 becomes 6 feet 2.
  const int feet = person.Height / 12;
  extended.HeightFeet = store::ClampToByte(feet);
  extended.HeightInches = store::ClampToByte(person.Height - 12 * feet);
  // The extended record keeps the birth state beside its marker.
  extended.Field4603 = 99;
  extended.Field4604.Set(platform::TrimmedUpper(person.BirthCountry) == "USA" ? person.BirthState : "XX");
}

void CompleteSlice(const CareerInputs& inputs, const CareerSeasons& career, const PersonLine& person,
                   SlicePeak& peak, store::PlayerRecord2& extended) {
  store::PlayerRecord& r = peak.Slice;
  r.OriginalTeam.Set(SliceClub(inputs, career, peak, person));
  r.OriginalTeamMarker = kTeamMarker;
  r.Team = kFreeAgent;
  r.BattingExtra[1].CS = store::ClampToByte(SliceCaughtStealing(r.Season, r.BattingExtra[1].SB, peak.Averaged.CS));
  r.Age = store::ClampToByte(SliceAge(r.Season, person.BirthYear));
  // Must come after the age: a season of 1876 becomes 1880 and would make him four years older.
  r.Season = static_cast<std::int16_t>(std::max<int>(r.Season, kFirstSliceSeason));
  r.PhotoFile.Set(SlicePhotoName(person.First, person.Last));
  r.HomePark = 1;
  // A tie, including no outs and no at-bats, displays him with the pitchers.
  const bool batter = r.Pitching[1].Outs < r.SeasonBatting.AB;
  r.DisplayWithBatters = batter ? 1 : 0;
  r.DisplayWithPitchers = batter ? 0 : 1;
  FillSliceExtended(person, extended);
  const std::string key = Key(person);
  // Both adjustments precede the splits, so a total they change is carried into the left and right
  // lines.
  ApplyHitterFixes(key, r);
  ApplyPitcherFactor(key, r);
  SplitSliceBatting(r);
  SplitSliceAgainst(r);
  MakeActiveAllYear(r);
}

}  // namespace zephra::tools::data
