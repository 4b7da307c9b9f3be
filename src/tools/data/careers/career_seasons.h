#pragma once

#include <vector>

#include "store/records/indexed_array.h"
#include "store/records/players/player_record.h"
#include "tools/data/careers/career_inputs.h"

// One person's career as season lines: his rows summed per season into the
// lines of a player record, corrected for each season's home park, with the
// early strikeouts estimated and the early outfield counts shared out over
// left, center and right field; and his career totals.
namespace zephra::tools::data {

inline constexpr int kFirstCareerSeason = 1870;
inline constexpr int kLastCareerSeason = 2050;

struct OutfieldTotals {
  double G = 0, PO = 0, A = 0, E = 0, DP = 0;
};

struct CareerTotals {
  int PlateAppearances = 0;  // at-bats + walks
  int Outs = 0;
  int Games = 0;  // games pitched
  int Starts = 0;
  int Saves = 0;
  int CompleteGames = 0;
};

struct CareerSeasons {
  CareerSeasons();
  // Season s at s - kFirstCareerSeason.
  std::vector<store::PlayerRecord> Lines;
  store::Array1<int, kFirstCareerSeason, kLastCareerSeason> League{};  // 1 NL, 2 AL, 3 AA or FL, 4 other
  store::Array1<OutfieldTotals, kFirstCareerSeason, kLastCareerSeason> Outfield{};
  CareerTotals Totals;

  store::PlayerRecord& Season(int s) { return Lines[static_cast<std::size_t>(s - kFirstCareerSeason)]; }
  const store::PlayerRecord& Season(int s) const { return Lines[static_cast<std::size_t>(s - kFirstCareerSeason)]; }
  // All lines, leagues and totals back to zero, the storage kept.
  void Clear();
};

// The league index of a row's league code.
int LeagueIndex(std::string_view code);

// The park factor of a batter's hand from a park's left- and right-handed
// tables, and of a pitcher's throwing hand.
double BatterParkFactor(std::string_view bats, int leftTable, int rightTable);
double PitcherParkFactor(std::string_view throws, int leftTable, int rightTable);

// The person's season lines and totals, into `career` (cleared first);
// season `last` counts only its first batting row.
void BuildCareerSeasons(const CareerInputs& inputs, const PersonLine& person, int last, CareerSeasons& career);

}  // namespace zephra::tools::data
