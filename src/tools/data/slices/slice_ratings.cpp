/*
 * Rates one completed slice through stages that build on each other. The default steps run first
 * and fill the record, then usage targets and roles are taken from the pitching line. Rarely
 * played positions are cleared next, so the catalog averages that follow rate just the positions
 * left. Shortstop ratings, pitcher splits and double plays come after that, and the built-in
 * corrections have the last word. The rating steps work on shared tables and cursors, so the slice
 * is copied in, worked on there and copied back.
 */
#include "tools/data/slices/slice_ratings.h"

#include <algorithm>
#include <vector>

#include "platform/upper_case.h"
#include "ratings/defaults/default_routine.h"
#include "ratings/stat_corrections.h"
#include "store/basics/numbers.h"
#include "store/files/file_names.h"
#include "store/league/league_players.h"
#include "store/league/player_tables_aside.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"
#include "teams/cursors_kept.h"
#include "tools/data/slices/slice_tables.h"

namespace zephra::tools::data {
namespace {

constexpr int kMaxRating = 10;
constexpr int kBestMargin = 3;
constexpr int kBestMinGames = 10;
constexpr double kOddShare = 0.03;
constexpr int kShortstop = 6;

// Both limits are strict: a share equal to `full` is still 1, and one equal to `some` is 0.
int Role(double share, double full, double some) {
  if (share > full) return 2;
  return share > some ? 1 : 0;
}

// A weighted mean in the making: Sum holds value times weight, so it means something only when
// divided by Weight.
struct Sums {
  double Weight = 0;
  double Sum = 0;
};

// The half added rounds to the nearest whole number: 1100 over 150 is 7.33 and gives 7. Weight
// must be above 0, which callers test first.
int Averaged(const Sums& s) { return static_cast<int>(store::Int(s.Sum / s.Weight + 0.5)); }

// The position 1..9 with the most games, a later one of equal games
// winning with a higher rating; 0 when none played.
int MainPosition(const store::PlayerRecord& slice) {
  int main = 0;
  for (int k = 1; k <= 9; ++k) {
    const int g = slice.Fielding(k, 1).G;
    if (g <= 0) continue;
    if (main == 0 || g > slice.Fielding(main, 1).G ||
        (g == slice.Fielding(main, 1).G && slice.Range[k] > slice.Range[main])) {
      main = k;
    }
  }
  return main;
}

// True when the line against is undivided or contradicts itself: hits allowed but none in either
// split, more than 5 runs with no earned ones, fewer at-bats than hits, or fewer batters faced
// than hits and walks together. With no hits allowed, the first and third tests are passed over.
bool NeedsPitcherSplits(const store::PlayerRecord& r) {
  const int hits = r.SeasonAgainst.H;
  const store::PitchingStatLine& p = r.Pitching[1];
  return (r.Against(1, 1).H + r.Against(1, 2).H == 0 && hits > 0) || (p.R > 5 && p.ER == 0) ||
         (hits > 0 && r.SeasonAgainst.AB < hits) || p.BF < hits + r.SeasonAgainst.BB;
}

// The slice as the one player of the league tables while `work` runs on
// them, the caller's tables kept aside and put back.
template <class Work>
void AloneInLeague(store::PlayerRecord& slice, Work work) {
  const store::PlayerTablesAside aside(std::vector<store::PlayerRecord>{slice});
  store::Cursor().PlayerSlot = 1;
  store::Cursor().CurrentSide = 1;
  work(store::PlayerTables().LeaguePlayers(1));
  // The result must be copied out while `aside` still lives, because the caller's tables come back
  // when it goes.
  slice = store::PlayerTables().LeaguePlayers(1);
}

// The default steps, the base running raised to the speed after its step.
void DefaultRatingsAlone(store::PlayerRecord& slice, int speed) {
  AloneInLeague(slice, [speed](store::PlayerRecord& alone) {
    const auto& steps = ratings::kDefaultRatingSteps;
    steps[0].Run();
    steps[1].Run();
    // Raised between the steps, not after them, so that the later steps already see the higher
    // value. A value above the speed stays.
    alone.BaseRun = std::max(alone.BaseRun, store::ClampToByte(speed));
    for (std::size_t i = 2; i < steps.size(); ++i) steps[i].Run();
  });
}

}  // namespace

// For 40 games, 10 starts and 8 saves, the start share 0.25 is not above 0.25, so Starter is 1;
// the relief share 0.75 gives Reliever 2; and 8 saves in 30 relief games, 0.27, give Closer 2. No
// games gives no role.
PitcherRoles RolesFor(int games, int starts, int saves) {
  PitcherRoles roles;
  if (games <= 0) return roles;
  roles.Starter = Role(static_cast<double>(starts) / games, 0.25, 0.05);
  roles.Reliever = Role(static_cast<double>(games - starts) / games, 0.3, 0.05);
  // Saves are measured against relief games, and the test keeps the divisor above 0.
  if (starts < games) roles.Closer = Role(static_cast<double>(saves) / (games - starts), 0.2, 0.05);
  if (saves == 0) roles.Closer = 0;
  if (starts == 0) roles.Starter = 0;
  if (starts == games) roles = {2, 0, 0};
  // A closer works in relief, so his relief role is never below his closing role.
  roles.Reliever = std::max(roles.Reliever, roles.Closer);
  return roles;
}

void DropOddPositions(store::PlayerRecord& slice) {
  // Without batting games every position is kept.
  const int games = slice.BattingExtra[1].G;
  // Position 1 is left out, so a pitcher keeps his line however few his games. Of 150 games, 4 at
  // a position (0.027) are dropped and 5 (0.033) stay.
  for (int k = 2; k <= 9; ++k) {
    store::FieldingStatLine& f = slice.Fielding(k, 1);
    if (f.G > 0 && games > 0 && static_cast<double>(f.G) / games < kOddShare) {
      slice.Range[k] = 0;
      f.G = 0, f.PO = 0, f.A = 0, f.E = 0, f.DP = 0;
    }
  }
}

void CatalogFieldingRatings(const CareerInputs& inputs, const SlicePeak& peak, std::string_view first,
                            std::string_view last, store::PlayerRecord& slice) {
  const std::string_view lastName = platform::Trimmed(last);
  const std::string_view initial = platform::Trimmed(first).substr(0, 1);
  const int catcherGames = slice.Fielding(2, 1).G;
  const int outfieldGames = slice.Fielding(7, 1).G + slice.Fielding(8, 1).G + slice.Fielding(9, 1).G;
  Sums catcher, passedBalls, outfield;
  store::Array1<Sums, 1, 9> position{};
  store::Array1<int, 1, 9> best{};
  for (int s = kFirstCareerSeason; s <= kLastCareerSeason; ++s) {
    const double w = peak.Weight[s];
    if (!peak.Picked[s] || w <= 0 || s < kFirstCatalogIndexSeason || inputs.CatalogFirst[s] == 0) continue;
    for (int n = inputs.CatalogFirst[s]; n <= inputs.CatalogLast[s]; ++n) {
      const store::PlayerRecord& r = inputs.Catalog[static_cast<std::size_t>(n - 1)];
      // The season, the last name and the first initial must agree, so a first name spelled
      // another way in the catalog still matches.
      if (r.Season != s || !store::SameIgnoringCase(platform::Trimmed(r.LastName.Raw()), lastName) ||
          !store::SameIgnoringCase(platform::Trimmed(r.FirstName.Raw()).substr(0, 1), initial)) {
        continue;
      }
      if (catcherGames > 0 && r.CatcherArm > 0) {
        catcher.Weight += w * catcherGames;
        catcher.Sum += w * r.CatcherArm * catcherGames;
        passedBalls.Sum += w * r.PBRate * catcherGames;
      }
      if (r.OutfieldArm > 0 && outfieldGames > 0) {
        outfield.Weight += w * outfieldGames;
        outfield.Sum += w * r.OutfieldArm * outfieldGames;
      }
      for (int k = 1; k <= 9; ++k) {
        if (slice.Fielding(k, 1).G <= 0) continue;
        const int g = r.Fielding(k, 1).G;
        const int f = r.Range[k];
        // Games at the position weigh each record: with equal season weights, an 8 over 100 games
        // and a 6 over 50 average 7.33. A position without such games keeps weight 0 and so its
        // earlier rating.
        position[k].Weight += w * g;
        position[k].Sum += w * f * g;
        if (g >= kBestMinGames && f > best[k]) best[k] = f;
      }
    }
  }
  if (outfield.Weight > 0) slice.OutfieldArm = store::ClampToByte(std::min(Averaged(outfield), kMaxRating));
  if (catcher.Weight > 0) {
    slice.CatcherArm = store::ClampToByte(std::min(Averaged(catcher), kMaxRating));
    // Passed balls were summed under the same condition and weight as the arm, so they share its
    // divisor. Their rate is not held to kMaxRating.
    passedBalls.Weight = catcher.Weight;
    slice.PBRate = store::ClampToByte(Averaged(passedBalls));
  }
  for (int k = 1; k <= 9; ++k) {
    if (position[k].Weight <= 0) continue;
    int rating = Averaged(position[k]);
    // Keeps the average within kBestMargin of the best season of at least kBestMinGames games: an
    // average of 5 with a best of 9 becomes 6.
    if (rating + kBestMargin < best[k]) rating = best[k] - kBestMargin;
    slice.Range[k] = store::ClampToByte(std::min(rating, kMaxRating));
  }
  // Chosen after the new ratings are in, since equal games are decided by rating.
  const int main = MainPosition(slice);
  if (main == 0) return;
  for (int k = 1; k <= 9; ++k) slice.Range[k] = std::min(slice.Range[k], slice.Range[main]);
}

void EstimateSliceDoublePlays(store::PlayerRecord& slice) {
  store::BattingExtraLine& extra = slice.BattingExtra[1];
  if (extra.GIDP != 0) return;
  // Outs at bat times a rate that falls as BaseRun rises: BaseRun 5 with 500 at-bats and 140 hits
  // gives 0.03 * 360 = 10.8, stored as 11. The 3 added keeps the divisor above 0 for a BaseRun of
  // 0.
  const double gidp = 0.03 * 8 / (slice.BaseRun + 3) * (slice.SeasonBatting.AB - slice.SeasonBatting.H);
  extra.GIDP = store::ClampToByte(store::RoundHalfEven(gidp));
}

void RateSlice(const CareerInputs& inputs, const PersonLine& person, SlicePeak& peak) {
  const teams::CursorsKept cursors;
  store::PlayerRecord& r = peak.Slice;
  DefaultRatingsAlone(r, peak.Speed);
  r.TargetAtBats = r.SeasonBatting.AB;
  // Whole innings only: 200 outs make 66.
  r.TargetInnings = store::ClampToInt16(r.Pitching[1].Outs / 3);
  r.TargetGames = r.Pitching[1].G;
  r.TargetStarts = r.Pitching[1].GS;
  const PitcherRoles roles = RolesFor(r.Pitching[1].G, r.Pitching[1].GS, r.Pitching[1].Sv);
  r.StarterRating = store::ClampToByte(roles.Starter);
  r.ReliefRating = store::ClampToByte(roles.Reliever);
  r.CloserRating = store::ClampToByte(roles.Closer);
  DropOddPositions(r);
  CatalogFieldingRatings(inputs, peak, person.First, person.Last, r);
  const int shortstop =
      ShortstopRatingFor(std::string(platform::Trimmed(person.First)) + " " + std::string(platform::Trimmed(person.Last)));
  // Set after the cap by the main position, so this rating may stand above it.
  if (shortstop > 0) r.Range[kShortstop] = store::ClampToByte(shortstop);

  if (r.Pitching[1].G > 0 && NeedsPitcherSplits(r)) {
    AloneInLeague(r, [](store::PlayerRecord&) { ratings::EstimatePitcherSplits(); });
  }
  EstimateSliceDoublePlays(r);
  store::PlayerRecord& slot = store::Sides().SidePlayers(1, 1);
  store::Cursor().PlayerSlot = 1;
  store::Cursor().CurrentSide = 1;
  // The club-keyed fixes read the slice's own club, a free agent's.
  store::Cursor().CurrentTeam = r.Team;
  // The corrections work on this slot and not on `r`, hence the copy in and the copy back.
  slot = r;
  ratings::ApplyPlayerDataCorrections();
  r = slot;
}

}  // namespace zephra::tools::data
