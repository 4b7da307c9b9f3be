#pragma once

#include <string>
#include <string_view>

#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"
#include "tools/data/careers/career_inputs.h"
#include "tools/data/careers/career_seasons.h"
#include "tools/data/careers/slice_peak.h"

// A career slice made a whole player: club, identity, built-in fixes, the
// extended record, and its lines divided against left- and right-handers.
namespace zephra::tools::data {

// The shares of a line against left-handers: p of the at-bats and the
// counts that follow them, q of the hits and walks.
struct PlatoonShares {
  double P = 0;
  double Q = 0;
};

// Caught stealing of a season's steals: estimated before 1951 from a
// success rate that grows with the steals, the averaged count after.
int SliceCaughtStealing(int season, int steals, double averagedCaughtStealing);
// The age in the slice's season; 0 without a plausible birth year.
int SliceAge(int season, int birthYear);
// The photo file name from the person's names, a plain file name.
std::string SlicePhotoName(std::string_view first, std::string_view last);

PlatoonShares BattingShares(int season, std::string_view bats, double atBatsPerGame);
PlatoonShares PitchingShares(int season, std::string_view throws);

// The real-season batting line into the lines against each hand.
void SplitSliceBatting(store::PlayerRecord& slice);
// Batters faced and at-bats against made whole, and the real line against
// divided into the lines against each hand.
void SplitSliceAgainst(store::PlayerRecord& slice);

// The extended record from the person's row.
void FillSliceExtended(const PersonLine& person, store::PlayerRecord2& extended);

// peak.Slice completed; `extended` rebuilt.
void CompleteSlice(const CareerInputs& inputs, const CareerSeasons& career, const PersonLine& person,
                   SlicePeak& peak, store::PlayerRecord2& extended);

}  // namespace zephra::tools::data
