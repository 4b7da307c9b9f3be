#pragma once

#include "store/records/indexed_array.h"
#include "store/records/players/player_record.h"
#include "tools/data/careers/career_seasons.h"
#include "tools/data/kit/people_file.h"

// A person's peak: each season valued, the best taken until a target share
// of the career's playing time is reached, averaged with era scaling into
// one season line placed at one season year and league and normalised to
// that league's scoring environment.
namespace zephra::tools::data {

inline constexpr int kFirstValuedSeason = 1875;

// The averaged season line before it is stored as whole numbers.
struct AveragedLine {
  // Batting: the first extra line and the real season.
  double G = 0, R = 0, SB = 0, CS = 0, AB = 0, H = 0, Doubles = 0, Triples = 0, HR = 0, RBI = 0, BB = 0, K = 0,
         HBP = 0, IBB = 0, SH = 0, SF = 0;
  // Pitching: the first pitching line and the real line against.
  double PitcherG = 0, GS = 0, CG = 0, GF = 0, Outs = 0, W = 0, L = 0, Sv = 0, BF = 0, ER = 0, RunsAllowed = 0;
  double HitsAllowed = 0, HomeRunsAllowed = 0, DoublesAllowed = 0, TriplesAllowed = 0, HitBatsmen = 0,
         StrikeoutsAllowed = 0, WalksAllowed = 0, SacrificeHitsAllowed = 0, SacrificeFliesAllowed = 0;
};

struct SlicePeak {
  store::Array1<double, kFirstCareerSeason, kLastCareerSeason> Value{};  // 0 = not valued
  store::Array1<double, kFirstCareerSeason, kLastCareerSeason> Weight{};
  store::Array1<bool, kFirstCareerSeason, kLastCareerSeason> Picked{};
  int Best = 0;  // the best season, 0 = none
  double Target = 0;
  double Taken = 0;
  double WeightSum = 0;
  double TotalYear = 0;  // the weighted average season
  double AverageLeague = 0;
  int Speed = 0;  // 0..10
  bool Reliever = false;
  bool Starter = false;
  AveragedLine Averaged;  // after the normalisation
  store::PlayerRecord Slice;
};

// A season's value: runs created of a batter season (outs below at-bats),
// an innings-weighted run-prevention score of a pitcher season, 0 for a
// pitcher season with more than 9 home runs at bat.
double SeasonValue(const store::PlayerRecord& season);

// The target of a career's playing time, from its totals and best season.
double CareerTarget(const CareerTotals& totals, int bestSeason);
// The pitcher's innings cap behind the target.
double PitcherInningsCap(const CareerTotals& totals, int bestSeason);

// A picked season's weight for a batter (plate appearances) or a pitcher (innings).
double BatterWeight(double target, double taken, double seasonPlateAppearances);
double PitcherWeight(double target, double taken, double seasonInnings);

// The era scales: of an early season's hits and extra-base hits, and of a
// pitcher's line.
double EarlyHitScale(int season);
double PitchingScale(int season);

// The environment factor of an averaged rate against the placed season's
// rate: 1 where the placed season has no rate.
double EnvironmentFactor(double averagedRate, double placedRate);

// The stored sacrifice hits after the home-run rule.
int SacrificeHitsFor(int homeRuns, int sacrificeHits);

// Values the person's seasons; true when he is still active (a positive
// value in season `last`), and then nothing more is done.
bool ValueCareer(const CareerSeasons& career, int last, SlicePeak& peak);

// The best seasons picked and averaged into peak.Slice, placed and normalised.
void AveragePeak(const CareerSeasons& career, const PersonLine& person, SlicePeak& peak);

// The person's career built and valued and, when he is retired, his peak
// averaged; false for a player still active, who has no peak.
bool BuildRetiredPeak(const CareerInputs& inputs, const PersonLine& person, int last, CareerSeasons& career,
                      SlicePeak& peak);

}  // namespace zephra::tools::data
