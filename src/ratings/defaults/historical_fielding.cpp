/*
 * Adjusts fielding ratings that are already in the record, first from outfield statistics and then
 * from a fixed list of names. LookupHistoricalFielding raises the arm by right-field games and
 * outfield assists, then builds the player's key and applies the effect of the entry that holds
 * it. It is called from the range step, the last in the fixed order, so the hold, arm and pivot
 * values it changes are those the earlier steps left.
 */
#include "ratings/defaults/historical_fielding.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace zephra::ratings {

namespace {

using store::PlayerRecord;

enum class Effect {
  PitcherRangeTen,
  HoldTen,
  OutfieldArmFive,
  OutfieldArmAtMostSix,
  FirstBaseRangeAtLeastFive,
  PivotAtLeastNine,
  PivotAtLeastTen,
  PivotAtMostThree,
  PivotAtMostSix,
  PivotAtMostSeven,
};

struct Override {
  std::array<std::string_view, 2> keys;  // an empty second key matches nobody
  Effect effect;
};

// Players whose fielding lines misjudge a reputation the ratings should keep.
// The shipped keys are invented; a season's data adds its own.
constexpr std::array<Override, 14> kHistoricalFieldingOverrides{{
    {{"AmosTrelford", "HollisVantreen"}, Effect::PitcherRangeTen},
    {{"CyrusBlanding", ""}, Effect::HoldTen},
    {{"DaltonMerriweather", ""}, Effect::HoldTen},
    {{"ElmerQuistgaard", ""}, Effect::HoldTen},
    {{"FloydAshcombe", ""}, Effect::OutfieldArmFive},
    {{"GarrettPellow", ""}, Effect::OutfieldArmAtMostSix},
    {{"HarlanDovecote", ""}, Effect::FirstBaseRangeAtLeastFive},
    {{"IsidroCandelas", ""}, Effect::PivotAtLeastNine},
    {{"JasperWinterholt", ""}, Effect::PivotAtLeastTen},
    {{"KilbyRossiter", ""}, Effect::PivotAtLeastTen},
    {{"LucianFarrowby", "MiloStrathearn"}, Effect::PivotAtLeastTen},
    {{"NestorAlcaraz", ""}, Effect::PivotAtMostThree},
    {{"OrvilleTamblyn", ""}, Effect::PivotAtMostSix},
    {{"PrestonHalloway", ""}, Effect::PivotAtMostSeven},
}};

// Raise and Lower move a rating in one direction and leave it alone if it already meets the limit.
void Raise(std::uint8_t& rating, std::uint8_t floor) { rating = std::max(rating, floor); }
void Lower(std::uint8_t& rating, std::uint8_t cap) { rating = std::min(rating, cap); }

// The first three effects assign outright and can therefore lower a rating: an arm of 7 becomes 5
// under OutfieldArmFive. The others just bound it.
void Apply(Effect effect, PlayerRecord& p) {
  switch (effect) {
    case Effect::PitcherRangeTen: p.Range[1] = 10; return;
    case Effect::HoldTen: p.HoldRunners = 10; return;
    case Effect::OutfieldArmFive: p.OutfieldArm = 5; return;
    case Effect::OutfieldArmAtMostSix: Lower(p.OutfieldArm, 6); return;
    case Effect::FirstBaseRangeAtLeastFive: Raise(p.Range[3], 5); return;
    case Effect::PivotAtLeastNine: Raise(p.DPPivot, 9); return;
    case Effect::PivotAtLeastTen: Raise(p.DPPivot, 10); return;
    case Effect::PivotAtMostThree: Lower(p.DPPivot, 3); return;
    case Effect::PivotAtMostSix: Lower(p.DPPivot, 6); return;
    case Effect::PivotAtMostSeven: Lower(p.DPPivot, 7); return;
  }
}

// The arm floor an outfield-assist total earns; 10 assists count with 6..9.
std::uint8_t AssistArmFloor(int assists) {
  // Tested from the highest total down, so the first match is the best floor. Below 3 assists the
  // floor is 0, which raises nothing.
  if (assists >= 11) return 4;
  if (assists >= 6) return 3;
  if (assists >= 3) return 2;
  return 0;
}

}  // namespace

void LookupHistoricalFielding(PlayerRecord& p) {
  const int rightFieldGames = p.Fielding(9, 1).G;
  // The floors build on each other: 101 games pass all three tests and end at 5 or more, while
  // exactly 20 earn nothing.
  if (rightFieldGames > 20) Raise(p.OutfieldArm, 3);
  if (rightFieldGames > 50) Raise(p.OutfieldArm, 4);
  if (rightFieldGames > 100) Raise(p.OutfieldArm, 5);
  // Assists are summed over the three outfield positions: 4 + 3 + 5 = 12 give a floor of 4, which
  // leaves a 5 from games untouched.
  Raise(p.OutfieldArm, AssistArmFloor(p.Fielding(7, 1).A + p.Fielding(8, 1).A + p.Fielding(9, 1).A));

  // Joined without a space and compared exactly, so a difference in case or spelling is no match.
  const std::string key = p.FirstName.Str() + p.LastName.Str();
  if (key.empty()) return;
  for (const Override& entry : kHistoricalFieldingOverrides) {
    if (std::ranges::find(entry.keys, key) != entry.keys.end()) {
      Apply(entry.effect, p);
      // Stops at the first match; a key repeated further down the list would have no effect.
      return;
    }
  }
}

}  // namespace zephra::ratings
