/*
 * Condenses a career into one averaged player record. ValueCareer scores each season and tells
 * whether the person still played in the last one; BuildRetiredPeak stops there for such a player.
 * Otherwise AveragePeak sets a playing-time target, drops seasons that do not suit the pitcher's
 * role, and picks the best seasons until the target is met. Their weighted average is then
 * adjusted to the league and year it is placed in and rounded into the slice. The steps share one
 * SlicePeak and depend on their order.
 */
#include "tools/data/careers/slice_peak.h"

#include <algorithm>
#include <cmath>

#include "store/basics/numbers.h"
#include "store/eras_parks/era_tables.h"

namespace zephra::tools::data {

namespace {

constexpr int kBatterCap = 6000;
constexpr double kPitcherCap = 2550;
constexpr int kMaxPasses = 1001;
constexpr int kFirstRoleSeason = 1880;
constexpr int kFirstNormalisedSeason = 1880;
constexpr int kLastEnvironmentSeasonUnchecked = 1889;
constexpr double kEnvironmentJump = 10;

// The list must rise by Below, because the first entry above the pitcher's innings per game is the
// one used.
struct InningsShare {
  double Below;
  double Share;
};
constexpr InningsShare kInningsShares[] = {{2, 0.32}, {2.5, 0.38}, {3, 0.49}};

bool PitchesMore(const CareerTotals& t) { return t.Outs > t.PlateAppearances; }

// Short careers keep nearly everything and long ones three quarters, with no jump at the cap: 3000
// of 6000 gives (0.75 + 0.125) * 3000 = 2625, and 6000 or more gives 4500.
double Target(double amount, double cap) {
  if (amount >= cap) return 0.75 * cap;
  return (0.75 + 0.25 * (cap - amount) / cap) * amount;
}

// Looks at pitchers with real numbers of both starts and saves; the others leave both flags as
// they were.
void FlagRoles(const CareerTotals& t, SlicePeak& peak) {
  if (!PitchesMore(t) || t.Outs < 400 || t.Saves < 50 || t.Starts < 75 || t.Games < 200) return;
  const double g = t.Games, gs = t.Starts, sv = t.Saves;
  // The two tests are separate and can both hold: 400 games, 250 starts and 200 saves make a
  // reliever by saves and a starter by share of starts.
  peak.Reliever = (sv > 1.5 * gs && sv >= 100) || sv >= 200 || (gs / g < 0.3 && g >= 500) ||
                  (gs < 0.2 * g && g >= 100) || (gs < 0.3 * g && g >= 400 && t.CompleteGames < 35);
  peak.Starter = (gs > 0.8 * g && gs > 2 * sv && gs >= 100 && sv < 100) || (gs > 0.6 * g && g >= 300);
}

// Zeroing a value takes the season out of the picking and the average. A reliever loses seasons of
// more than 4 starts, a starter those with starts in under half his games. Flags that are equal,
// both set or both clear, change nothing.
void ApplyRoles(const CareerSeasons& career, SlicePeak& peak) {
  if (peak.Reliever == peak.Starter) return;
  for (int s = kFirstRoleSeason; s <= kLastCareerSeason; ++s) {
    const store::PitchingStatLine& p = career.Season(s).Pitching[1];
    if (peak.Reliever ? p.GS > 4 : p.GS < p.G / 2.0) peak.Value[s] = 0;
  }
}

// Takes the highest-valued season left on each pass until the target is reached or no valued
// season remains. A target of zero runs no pass, so the weight functions do not divide by it.
void Pick(const CareerSeasons& career, SlicePeak& peak) {
  const bool pitcher = PitchesMore(career.Totals);
  for (int pass = 0; pass < kMaxPasses && peak.Taken < peak.Target; ++pass) {
    int best = 0;
    for (int s = kFirstCareerSeason; s <= kLastCareerSeason; ++s) {
      // The strict comparison gives a tie to the earlier season.
      if (!peak.Picked[s] && peak.Value[s] > 0 && (best == 0 || peak.Value[s] > peak.Value[best])) best = s;
    }
    if (best == 0) break;
    peak.Picked[best] = true;
    const store::PlayerRecord& line = career.Season(best);
    if (pitcher) {
      const double innings = line.Pitching[1].Outs / 3.0;
      peak.Weight[best] = PitcherWeight(peak.Target, peak.Taken, innings);
      peak.Taken += peak.Weight[best] * innings;
    } else {
      const double pa = line.SeasonBatting.AB + line.SeasonBatting.BB;
      peak.Weight[best] = BatterWeight(peak.Target, peak.Taken, pa);
      peak.Taken += peak.Weight[best] * pa;
    }
  }
  peak.WeightSum = 0;
  for (int s = kFirstCareerSeason; s <= kLastCareerSeason; ++s) {
    if (peak.Value[s] > 0) peak.WeightSum += peak.Weight[s];
  }
  // With nothing picked the sum is 0; the floor keeps the divisions in Average and Normalise
  // defined.
  peak.WeightSum = std::max(peak.WeightSum, 0.01);
}

// The steals table runs from high to low and stops at the first match; ten triples guarantee 7. So
// 12 steals with 11 triples give 7, and 40 steals give 9.
int SpeedOf(const store::PlayerRecord& line) {
  const int sb = line.BattingExtra[1].SB;
  int speed = line.SeasonBatting.Triples > 9 ? 7 : 0;
  constexpr std::pair<int, int> kSteals[] = {{49, 10}, {39, 9}, {29, 8}, {19, 7}, {9, 6}};
  for (const auto& [moreThan, level] : kSteals) {
    if (sb > moreThan) {
      speed = std::max(speed, level);
      break;
    }
  }
  return speed;
}

// Expects Pick to have set the weights and their sum. Batting, pitching and the year become
// weighted means held as doubles, while fielding is summed in whole numbers and written straight
// to the slice.
void Average(const CareerSeasons& career, SlicePeak& peak) {
  AveragedLine& a = peak.Averaged;
  a = {};
  peak.TotalYear = 0;
  peak.AverageLeague = 0;
  peak.Speed = 0;
  store::Array2<int, 1, 9, 1, 6> fielding{};  // G, A, PO, E, DP, PB
  for (int s = kFirstCareerSeason; s <= kLastCareerSeason; ++s) {
    if (peak.Value[s] <= 0) continue;
    const double r = peak.Weight[s] / peak.WeightSum;
    const store::PlayerRecord& line = career.Season(s);
    // A weighted mean year: 1990 at weight 1 and 1992 at weight 0.5 give 1990.67, which the caller
    // rounds to 1991.
    peak.TotalYear += r * s;
    peak.AverageLeague += r * career.League[s];
    const store::BattingExtraLine& extra = line.BattingExtra[1];
    const store::BattingStatLine& bat = line.SeasonBatting;
    a.AB += r * bat.AB, a.BB += r * bat.BB, a.K += r * bat.K, a.RBI += r * bat.RBI, a.HBP += r * bat.HBP;
    a.SH += r * bat.SH, a.SF += r * bat.SF, a.IBB += r * bat.IBB, a.SB += r * extra.SB, a.CS += r * extra.CS;
    a.R += r * extra.R, a.G += r * extra.G;
    // The early scale touches hits, doubles, triples and home runs but not at-bats, so it lowers
    // the batting average of those years.
    const double x = r * EarlyHitScale(s);
    a.H += x * bat.H, a.Doubles += x * bat.Doubles, a.Triples += x * bat.Triples, a.HR += x * bat.HR;
    // The highest speed of the valued seasons, not an average, and not limited to the picked ones.
    peak.Speed = std::max(peak.Speed, SpeedOf(line));
    const double u = r * PitchingScale(s);
    const store::PitchingStatLine& pit = line.Pitching[1];
    a.PitcherG += u * pit.G, a.GS += u * pit.GS, a.CG += u * pit.CG, a.GF += u * pit.GF, a.Outs += u * pit.Outs;
    a.W += u * pit.W, a.L += u * pit.L, a.Sv += u * pit.Sv, a.BF += u * pit.BF, a.ER += u * pit.ER;
    a.RunsAllowed += u * pit.R;
    const store::BattingStatLine& against = line.SeasonAgainst;
    a.HitsAllowed += u * against.H, a.HomeRunsAllowed += u * against.HR, a.DoublesAllowed += u * against.Doubles;
    a.TriplesAllowed += u * against.Triples, a.HitBatsmen += u * against.HBP;
    a.StrikeoutsAllowed += u * against.K, a.WalksAllowed += u * against.BB;
    a.SacrificeHitsAllowed += u * against.SH, a.SacrificeFliesAllowed += u * against.SF;
    for (int position = 1; position <= 9; ++position) {
      const store::FieldingStatLine& f = line.Fielding(position, 1);
      if (f.G == 0) continue;
      // Adding 0.9 makes nearly every fraction count as a full one, so small shares survive: 10
      // games at 0.25 give 3.4, kept as 3, and one error at 0.25 stays 1.
      const auto part = [r](double value) { return static_cast<int>(store::Int(r * value + 0.9)); };
      fielding(position, 1) += part(f.G);
      fielding(position, 2) += part(f.A);
      fielding(position, 3) += part(f.PO);
      fielding(position, 4) += part(f.E);
      fielding(position, 5) += part(f.DP);
      if (position == 2) fielding(position, 6) += part(line.PassedBalls[1]);
    }
  }
  for (int position = 1; position <= 9; ++position) {
    if (fielding(position, 1) < 1) continue;
    store::FieldingStatLine& f = peak.Slice.Fielding(position, 1);
    f.G = store::ClampToByte(fielding(position, 1));
    f.A = store::ClampToInt16(fielding(position, 2));
    f.PO = store::ClampToInt16(fielding(position, 3));
    f.E = store::ClampToByte(fielding(position, 4));
    f.DP = store::ClampToByte(fielding(position, 5));
    if (position == 2) peak.Slice.PassedBalls[1] = store::ClampToByte(fielding(position, 6));
  }
}

// A single measure of the league's hitting, home runs counted double: rates of 250 hits, 80 walks
// and 10 home runs give 350.
double Environment(int league, int season) {
  const store::EraRecord& era = store::EraRowClamped(league, season);
  return era.HitsRate + era.WalkRate + 2 * era.HomeRunRate;
}

// The season moves one year toward its better neighbour when the league's
// scoring jumps next to it; a year without era data moves nothing.
int PlacedSeason(int league, int season, const SlicePeak& peak) {
  // The upper limit keeps season + 1 inside the career table.
  if (season <= kLastEnvironmentSeasonUnchecked || season >= kLastCareerSeason) return season;
  const double before = Environment(league, season - 1);
  const double at = Environment(league, season);
  const double after = Environment(league, season + 1);
  if (before == 0 || at == 0 || after == 0) return season;
  if (std::abs(before - at) <= kEnvironmentJump && std::abs(after - at) <= kEnvironmentJump) return season;
  // The person's own season values choose the side, whichever side the jump is on; equal values go
  // to the earlier year.
  return peak.Value[season + 1] > peak.Value[season - 1] ? season + 1 : season - 1;
}

// Averages the league rates of the picked seasons with the same weights as the statistics, then
// rescales the averaged line to the rates of the league and year it is placed in.
void Normalise(const CareerSeasons& career, int league, int season, SlicePeak& peak) {
  double h = 0, hr = 0, triples = 0, doubles = 0, bb = 0;
  for (int s = kFirstNormalisedSeason; s <= kLastCareerSeason; ++s) {
    if (!peak.Picked[s] || peak.Weight[s] <= 0) continue;
    const store::EraRecord& era = store::EraRowClamped(career.League[s], s);
    const double w = peak.Weight[s];
    h += w * era.HitsRate, hr += w * era.HomeRunRate, triples += w * era.TriplesRate;
    doubles += w * era.DoublesRate, bb += w * era.WalkRate;
  }
  const double W = peak.WeightSum;
  h /= W, hr /= W, triples /= W, doubles /= W, bb /= W;
  // Too low an averaged hits rate, as when few of the seasons have era data, leaves the line
  // unadjusted.
  if (h <= 150) return;
  const store::EraRecord& placed = store::EraRowClamped(league, season);
  const double fH = EnvironmentFactor(h, placed.HitsRate);
  const double fHR = EnvironmentFactor(hr, placed.HomeRunRate);
  const double f3B = EnvironmentFactor(triples, placed.TriplesRate);
  const double f2B = EnvironmentFactor(doubles, placed.DoublesRate);
  const double fBB = EnvironmentFactor(bb, placed.WalkRate);
  AveragedLine& a = peak.Averaged;
  // Dividing by averaged over placed moves the count toward the placed year: 150 hits from a 250
  // environment put into a 275 one become 165.
  a.H /= fH, a.HR /= fHR, a.Triples /= f3B, a.Doubles /= f2B, a.BB /= fBB;
  a.HitsAllowed /= fH, a.HomeRunsAllowed /= fHR, a.WalksAllowed /= fBB;
}

// Rounds half up, unlike the season lines' half to even: 2.5 is stored as 3. The field's size
// selects the clamp.
template <class T>
void Store(T& field, double value) {
  const std::int64_t whole = store::Int(value + 0.5);
  if constexpr (sizeof(T) == 1) {
    field = store::ClampToByte(whole);
  } else {
    field = store::ClampToInt16(whole);
  }
}

void StoreLine(const AveragedLine& a, store::PlayerRecord& r) {
  store::BattingExtraLine& extra = r.BattingExtra[1];
  Store(extra.G, a.G);
  Store(extra.R, a.R);
  Store(extra.SB, a.SB);
  store::BattingStatLine& bat = r.SeasonBatting;
  Store(bat.AB, a.AB), Store(bat.H, a.H), Store(bat.Doubles, a.Doubles), Store(bat.Triples, a.Triples);
  Store(bat.HR, a.HR), Store(bat.RBI, a.RBI), Store(bat.BB, a.BB), Store(bat.K, a.K), Store(bat.HBP, a.HBP);
  Store(bat.IBB, a.IBB), Store(bat.SF, a.SF);
  // Reads the home runs just stored in the record, so it must come after them.
  bat.SH = store::ClampToByte(SacrificeHitsFor(bat.HR, static_cast<int>(store::Int(a.SH + 0.5))));
  store::PitchingStatLine& pit = r.Pitching[1];
  Store(pit.G, a.PitcherG), Store(pit.GS, a.GS), Store(pit.CG, a.CG), Store(pit.GF, a.GF), Store(pit.Outs, a.Outs);
  Store(pit.W, a.W), Store(pit.L, a.L), Store(pit.Sv, a.Sv), Store(pit.BF, a.BF), Store(pit.ER, a.ER);
  Store(pit.R, a.RunsAllowed);
  store::BattingStatLine& against = r.SeasonAgainst;
  Store(against.H, a.HitsAllowed), Store(against.HR, a.HomeRunsAllowed), Store(against.Doubles, a.DoublesAllowed);
  Store(against.Triples, a.TriplesAllowed), Store(against.BB, a.WalksAllowed), Store(against.K, a.StrikeoutsAllowed);
  Store(against.HBP, a.HitBatsmen), Store(against.SH, a.SacrificeHitsAllowed);
  Store(against.SF, a.SacrificeFliesAllowed);
}

}  // namespace

// Scores a season as a batter's when at-bats exceed outs pitched, otherwise as a pitcher's; a
// season with neither is 0, which later steps read as not there. Batters get times on base times
// weighted bases over plate appearances: 150 hits with 30 doubles, 5 triples and 20 home runs, 50
// walks and 500 at-bats give 200 * 263 / 550 = 95.6.
double SeasonValue(const store::PlayerRecord& season) {
  const store::BattingStatLine& bat = season.SeasonBatting;
  const store::PitchingStatLine& pit = season.Pitching[1];
  if (bat.AB <= 0 && pit.Outs <= 0) return 0;
  if (pit.Outs < bat.AB) {
    const store::BattingExtraLine& extra = season.BattingExtra[1];
    const double a = bat.H + bat.BB + bat.HBP - extra.CS - extra.GIDP;
    const double totalBases = bat.H + bat.Doubles + 2.0 * bat.Triples + 3.0 * bat.HR;
    const double b = totalBases + 0.26 * bat.BB + 0.52 * (bat.SH + bat.SF + extra.SB);
    const double c = std::max(1.0, static_cast<double>(bat.AB + bat.BB + bat.HBP + bat.SH + bat.SF));
    // The floor keeps a poor batting season above 0, so it can still be picked.
    return std::max(0.015, a * b / c);
  }
  if (bat.HR > 9) return 0;
  // The earned run average is capped at 10, so the factor below is at least 1 and the value stays
  // positive. With 599 outs and 60 earned runs it is 2.7, and the value 8.3 * 599 / 90 = 55.2.
  const double era = std::min(10.0, pit.ER * 9 / ((pit.Outs + 1) / 3.0));
  return (11 - era) * pit.Outs / 3.0 / 30;
}

// Pitchers with short outings get a smaller cap, those with an early best season a larger one. For
// 600 innings in 399 games, 600 / 400 = 1.5 gives 2550 * 0.32 = 816, and a best season of 1970
// raises it by 1% to 824.16. The added game avoids dividing by zero.
double PitcherInningsCap(const CareerTotals& t, int bestSeason) {
  double cap = kPitcherCap;
  const double perGame = (t.Outs / 3.0) / (t.Games + 1);
  for (const InningsShare& share : kInningsShares) {
    if (perGame < share.Below) {
      cap *= share.Share;
      break;
    }
  }
  if (bestSeason < 1980) cap *= 1 + 0.001 * (1980 - bestSeason);
  if (bestSeason < 1900) cap *= 0.88;
  return cap;
}

double CareerTarget(const CareerTotals& t, int bestSeason) {
  if (t.PlateAppearances > t.Outs) return Target(t.PlateAppearances, kBatterCap);
  return Target(t.Outs / 3.0, PitcherInningsCap(t, bestSeason));
}

// A season no longer than the rounded target counts whole. A longer one gets the part of the
// target still open: with a target of 600 and 480 taken, 650 plate appearances weigh 0.2 and add
// 130.
double BatterWeight(double target, double taken, double seasonPlateAppearances) {
  return store::RoundHalfEven(target) < seasonPlateAppearances ? (target - taken) / target : 1;
}

// Same rule in innings, the target unrounded: target 180, 90 taken and a 200-inning season give
// 0.5.
double PitcherWeight(double target, double taken, double seasonInnings) {
  return seasonInnings <= target ? 1 : (target - taken) / target;
}

double EarlyHitScale(int season) {
  if (season <= 1889) return 0.94;
  if (season <= 1899) return 0.96;
  return 1;
}

// Takes off 0.15% for each year before 1980, and a further 30% through 1900: 1960 gives 0.97, 1900
// gives 0.88 * 0.7 = 0.616.
double PitchingScale(int season) {
  if (season >= 1980) return 1;
  double u = 1 - 0.0015 * (1980 - season);
  if (season <= 1900) u *= 0.7;
  return u;
}

// A placed rate of 0, a year without data, gives 1 so that the count is left as it is.
double EnvironmentFactor(double averagedRate, double placedRate) {
  return placedRate != 0 ? averagedRate / placedRate : 1;
}

int SacrificeHitsFor(int homeRuns, int sacrificeHits) {
  if (homeRuns > 39) return 0;
  if (homeRuns > 29) return std::min(sacrificeHits, 1);
  return sacrificeHits;
}

// Starts from a fresh SlicePeak, so it must run before AveragePeak, which relies on Best being 0.
// True means that the last season has a value, that is, the person is still playing.
bool ValueCareer(const CareerSeasons& career, int last, SlicePeak& peak) {
  peak = SlicePeak{};
  for (int s = kFirstValuedSeason; s <= kLastCareerSeason; ++s) peak.Value[s] = SeasonValue(career.Season(s));
  return last >= kFirstCareerSeason && last <= kLastCareerSeason && peak.Value[last] > 0;
}

void AveragePeak(const CareerSeasons& career, const PersonLine& person, SlicePeak& peak) {
  for (int s = kFirstCareerSeason; s <= kLastCareerSeason; ++s) {
    if (peak.Value[s] > 0 && (peak.Best == 0 || peak.Value[s] > peak.Value[peak.Best])) peak.Best = s;
  }
  // Uses the best season as found before the role filter, which may drop that very season
  // afterwards.
  peak.Target = CareerTarget(career.Totals, peak.Best);
  FlagRoles(career.Totals, peak);
  ApplyRoles(career, peak);
  Pick(career, peak);
  Average(career, peak);

  store::PlayerRecord& r = peak.Slice;
  r.FirstName.Set(person.First);
  r.LastName.Set(person.Last);
  r.ShortName.Set(person.Last);
  r.Bats.Set(person.Bats);
  r.Throws.Set(person.Throws);
  // The league is the rounded mean of league indexes, so equal weight in 1 and 2 gives 1.5 and
  // lands in league 2.
  const int league = static_cast<int>(store::Int(peak.AverageLeague + 0.5));
  const int season = PlacedSeason(league, static_cast<int>(store::Int(peak.TotalYear + 0.5)), peak);
  r.Season = static_cast<std::int16_t>(season);
  r.League = static_cast<std::int16_t>(league);
  // Works on the averages while they are still unrounded, so it belongs between Average and
  // StoreLine.
  Normalise(career, league, season, peak);
  StoreLine(peak.Averaged, r);
}

bool BuildRetiredPeak(const CareerInputs& inputs, const PersonLine& person, int last, CareerSeasons& career,
                      SlicePeak& peak) {
  BuildCareerSeasons(inputs, person, last, career);
  // On false, `peak` holds the season values but no slice.
  if (ValueCareer(career, last, peak)) return false;
  AveragePeak(career, person, peak);
  return true;
}

}  // namespace zephra::tools::data
