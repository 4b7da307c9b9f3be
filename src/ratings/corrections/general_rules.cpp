/*
 * Fills in or reconciles figures of a single player record by fixed rules, without correction
 * rows. Most functions first test whether the figure is missing or inconsistent and return early
 * if it is not. Those that deal with splits take the season totals as given and fit the left and
 * right rows of set 1 to them. Nothing is kept between calls, but the order can matter: rows
 * written by the estimate for old batters already add up, so SplitBatterIntentionalWalks then
 * leaves them alone.
 */
#include "ratings/corrections/general_rules.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "ratings/corrections/player_fields.h"
#include "ratings/corrections/player_keys.h"
#include "store/basics/numbers.h"
#include "store/records/players/player_record.h"

namespace zephra::ratings {

namespace {

using store::BattingStatLine;
using store::PlayerRecord;

constexpr int kOldWalkSeason = 1955;

// Surnames common enough that a short name needs the initial.
constexpr std::string_view kCommonSurnames[] = {"Smith",     "Johnson", "Robinson", "Cooper",   "Robertson", "Adams",
                                                "Anderson",  "Jones",   "Williams", "Reruvo",   "Wilson"};

// A rate and the share it adds once it exceeds its threshold.
struct WalkShareTerm {
  double Threshold;
  double Divisor;
};

// Outfield assists from `From` up give the arm (first match from the top).
struct ArmBand {
  int From;
  int Arm;
};
// Eight assists fail 11 and stop at 6 for an arm of 4. In ascending order they would stop at 1 and
// give 3.
constexpr ArmBand kArmBands[] = {{11, 6}, {6, 4}, {1, 3}};
constexpr int kArmWithoutAssists = 1;

// The rows of a counter scaled to the total, in this order.
constexpr Counter kRescaled[] = {Counter::AtBats,     Counter::Hits,          Counter::Doubles,
                                 Counter::Triples,    Counter::HomeRuns,      Counter::RunsBattedIn,
                                 Counter::Walks,      Counter::Strikeouts,    Counter::HitByPitch,
                                 Counter::SacrificeHits, Counter::SacrificeFlies};

// The left part is rounded down and the right takes the rest, so no walk is lost for a total that
// fits a byte: 7 becomes 2 and 5.
void SplitThreeTenths(std::uint8_t& left, std::uint8_t& right, int total) {
  const auto leftPart = static_cast<int>(std::floor(.3 * total));
  left = store::ClampToByte(leftPart);
  right = store::ClampToByte(total - leftPart);
}

}  // namespace

void ClearOutsWithoutPitching(PlayerRecord& player) {
  if (player.Pitching[1].G == 0) player.Pitching[1].Outs = 0;
}

bool AddShortNameInitial(PlayerRecord& player) {
  const std::string_view shortName = TrimmedName(player.ShortName.Raw());
  // A name that already has its initial no longer equals the last name, so a second call changes
  // nothing and returns false.
  if (shortName != TrimmedName(player.LastName.Raw())) return false;
  if (std::find(std::begin(kCommonSurnames), std::end(kCommonSurnames), shortName) == std::end(kCommonSurnames)) {
    return false;
  }
  // The trimmed name is only a view, so the new text is built in a string of its own before
  // ShortName is overwritten. An empty first name adds nothing after the comma, and the result is
  // still true.
  std::string initialed(shortName);
  initialed += ',';
  initialed += TrimmedName(player.FirstName.Raw()).substr(0, 1);
  player.ShortName = initialed;
  return true;
}

double OldBatterWalkShare(const BattingStatLine& t) {
  // The added 1.0 keeps the divisors above zero for a batter without at-bats and makes the
  // divisions floating-point.
  const double average = t.H / (t.AB + 1.0);
  const double onBase = static_cast<double>(t.H + t.BB) / (t.AB + t.BB + 1.0);
  const double homeRuns = t.HR / (t.AB + 1.0);
  const double doubles = t.Doubles / (t.AB + 1.0);
  double s = 0;
  if (average > .301) s += average / 7;
  if (onBase > .401) s += onBase / 15;
  if (homeRuns > .033) s += homeRuns / 2;
  // Above .053 both home-run terms count. A batter with 160 hits in 499 at-bats, 80 walks, 30 home
  // runs and 20 doubles gets about .046 + .028 + .03 + .06 + .02 = .183, which is 14 of his 80
  // walks, later split 4 and 10.
  if (homeRuns > .053) s += homeRuns;
  if (doubles > .033) s += doubles / 2;
  return std::clamp(s, 0.0, .33);
}

void EstimateOldBatterIntentionalWalks(PlayerRecord& player) {
  BattingStatLine& totals = player.SeasonBatting;
  if (totals.IBB != 0 || player.Season >= kOldWalkSeason) return;
  const auto total = static_cast<int>(std::floor(OldBatterWalkShare(totals) * totals.BB));
  totals.IBB = store::ClampToByte(total);
  // The stored total is split rather than the computed one, so the rows agree with the field even
  // if the byte limit cut it.
  SplitThreeTenths(player.Batting(1, 1).IBB, player.Batting(1, 2).IBB, totals.IBB);
}

void EstimateOldPitcherIntentionalWalks(PlayerRecord& player) {
  BattingStatLine& totals = player.SeasonAgainst;
  if (totals.IBB != 0 || player.Season >= kOldWalkSeason) return;
  // A tenth is rounded down: 57 walks give 5, split 1 and 4, and fewer than 10 give none.
  totals.IBB = store::ClampToByte(static_cast<std::int64_t>(std::floor(.1 * totals.BB)));
  SplitThreeTenths(player.Against(1, 1).IBB, player.Against(1, 2).IBB, totals.IBB);
}

void FillPitcherFieldingGames(PlayerRecord& player) {
  store::FieldingStatLine& f = player.Fielding(1, 1);
  if (f.PO + f.A + f.E > 10 && f.G == 0) f.G = player.Pitching[1].G;
}

void SplitBatterIntentionalWalks(PlayerRecord& player) {
  BattingStatLine& left = player.Batting(1, 1);
  BattingStatLine& right = player.Batting(1, 2);
  const int total = player.SeasonBatting.IBB;
  if (left.IBB + right.IBB == total) return;
  // What the cap takes from the right row goes to the left: a total of 10 with only 5 walks in the
  // right row is divided 5 and 5 instead of 3 and 7.
  const int rightPart = std::min(static_cast<int>(std::floor(.7 * total)), static_cast<int>(right.BB));
  right.IBB = store::ClampToByte(rightPart);
  left.IBB = store::ClampToByte(total - right.IBB);
}

int OutfieldArmFor(int assists) {
  for (const ArmBand& band : kArmBands) {
    if (assists >= band.From) return band.Arm;
  }
  return kArmWithoutAssists;
}

void SetOutfieldArm(PlayerRecord& player) {
  if (player.OutfieldArm != 0) return;
  int games = 0;
  int assists = 0;
  for (int position = 7; position <= 9; ++position) {
    games += player.Fielding(position, 1).G;
    assists += player.Fielding(position, 1).A;
  }
  // A player without outfield games keeps 0, which stands for no rating, while an outfielder
  // without assists gets 1. Assists of the three positions are added first, so 4 in left and 3 in
  // right count as 7.
  if (games > 0) player.OutfieldArm = static_cast<std::uint8_t>(OutfieldArmFor(assists));
}

void RenumberPark2003(PlayerRecord& player) {
  if (player.Season == 2003 && player.HomePark == 156) player.HomePark = 143;
}

void ReplaceNoname(PlayerRecord& player) {
  if (TrimmedName(player.ShortName.Raw()) == "Noname") player.ShortName = player.LastName.Raw();
}

void RescaleBattingRows(PlayerRecord& player) {
  for (const Counter counter : kRescaled) {
    NumberField left = CounterOf(player.Batting(1, 1), counter);
    NumberField right = CounterOf(player.Batting(1, 2), counter);
    const double total = CounterOf(player.SeasonBatting, counter).Get();
    // Both counts are read before either is set, because the right row's share needs the old left
    // count.
    const double x = left.Get();
    const double y = right.Get();
    // Two empty rows offer no shares to scale by and would divide by zero, so they stay empty
    // whatever the total is. Rows of 30 and 60 under a total of 120 become 40 and 80.
    if (x + y == total || x + y <= 0) continue;
    left.Set(static_cast<int>(store::RoundHalfEven(x * total / (x + y))));
    right.Set(static_cast<int>(store::RoundHalfEven(y * total / (x + y))));
  }
}

}  // namespace zephra::ratings
