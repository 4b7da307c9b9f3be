#pragma once

#include <array>
#include <string_view>

#include "ratings/defaults/default_rating_steps.h"

// The default-ratings generator: the sixteen rating steps in their fixed
// order, with the fixes and repairs that come before them.
namespace zephra::ratings {

inline constexpr int kDefaultRatingStepCount = 16;

struct DefaultRatingStep {
  std::string_view CheckName;  // the window's check box
  std::string_view Caption;
  bool Visible;  // hidden boxes can never be ticked in the window
  void (*Run)();
};

// The steps in the order they run.
inline constexpr std::array<DefaultRatingStep, kDefaultRatingStepCount> kDefaultRatingSteps{{
    {"PITCHERHOLDCheck", "Pitcher Hold Rating", true, DefaultHoldRatings},
    {"baserunCheck", "Base Running", true, DefaultBaseRunningRatings},
    {"OFARMCheck", "Outfield Arm", true, DefaultOutfieldArmRatings},
    {"CARMCheck", "Catcher Arm", true, DefaultCatcherArmRatings},
    {"PBCheck", "Passed Ball Rate", true, DefaultPassedBallRatings},
    {"BUNTCheck", "Bunting", true, DefaultBuntingRatings},
    {"PITCHERCheck", "Pitcher Type (GB/Fly)", true, DefaultPitcherTypeRatings},
    {"BATTERGBCheck", "Batter GB/Fly", true, DefaultBatterGroundFlyRatings},
    {"CLUTCHPITCHINGcheck", "Clutch Pitching", false, DefaultClutchPitchingRatings},
    {"DPPIVOTCheck", "DP Pivot", true, DefaultDoublePlayPivotRatings},
    {"BATTINGTYPECheck", "Batting Type", true, DefaultBattingTypeRatings},
    {"INJURYCheck", "Durability", false, DefaultDurabilityRatings},
    {"PowerCheck", "Power", true, DefaultPowerRatings},
    {"HitAndRunCheck", "Hit And Run", true, DefaultHitAndRunRatings},
    {"SBjumpCheck", "SB Jump", true, DefaultStealJumpRatings},
    {"FIELDINGRANGECheck", "Fielding Range", true, DefaultFieldingRangeRatings},
}};

// Where "Fielding Range" sits: its league factors are filled before the steps run.
inline constexpr std::size_t kFieldingRangeStep = 15;
static_assert(kDefaultRatingSteps[kFieldingRangeStep].Run == DefaultFieldingRangeRatings);

// Ticks by the steps' order; all sixteen ticked or none.
using DefaultRatingTicks = std::array<bool, kDefaultRatingStepCount>;
DefaultRatingTicks AllDefaultRatingSteps();

// Zeroes the season counts of every player of LeaguePlayers whose record is
// damaged: impossible at-bats against him as pitcher or negative totals.
void RepairDamagedPlayerRecords();

// Fills the range tables by position from the players on the rosters of the
// league's teams (team numbers 1..80 and 201..240 with the in-league flag)
// who played more than 30 real games there; positions without such a player
// keep 0. Reads Teams and LeaguePlayers.
void FillLeagueRangeFactor();

// Brings seasons before 1880 to 2001 and clears impossible sacrifice counts,
// then runs the ticked steps over LeaguePlayers in their order.
void DefaultRoutine(const DefaultRatingTicks& ticked);

// The damaged-record repair, the league range factors when "Fielding Range"
// is ticked, then DefaultRoutine: the whole of a generation in memory.
void RateLeaguePlayers(const DefaultRatingTicks& ticked);

// A generation over the open league's player file: reads it whole into
// LeaguePlayers, rates the players and writes every record back. Expects
// the era table and Teams loaded. Throws FileError when the file cannot be
// written.
void GenerateDefaultRatings(const DefaultRatingTicks& ticked);

}  // namespace zephra::ratings
