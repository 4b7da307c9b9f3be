#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/data/careers/career_inputs.h"
#include "tools/data/careers/career_seasons.h"
#include "tools/data/careers/slice_peak.h"

// The club a career slice is shown with: the catalog's clubs of the picked
// seasons tallied by the playing time of each season.
namespace zephra::tools::data {

struct ClubTally {
  std::string Club;  // trimmed, as first met; compared without regard to case
  double Tally = 0;
};

// Adds `amount` to the club's tally, a new entry at the end when the club
// is new.
void AddToTally(std::vector<ClubTally>& tallies, std::string_view club, double amount);

// The club of the highest tally, the later entry winning a tie; empty when
// there is none.
std::string TallyWinner(const std::vector<ClubTally>& tallies);

// The club as the slice stores it: a few codes in their mixed-case form.
std::string SliceClubText(std::string_view club);

// The slice's club from the catalog records of its picked seasons.
std::string SliceClub(const CareerInputs& inputs, const CareerSeasons& career, const SlicePeak& peak,
                      const PersonLine& person);

}  // namespace zephra::tools::data
