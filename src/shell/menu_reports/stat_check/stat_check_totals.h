#pragma once

#include <array>

// The League Stat Check's one pass over the player files: the league totals
// and the group totals its sections write, per stat set (1 real, 2 replay).
namespace zephra::shell {

inline constexpr int kRealSet = 1;
inline constexpr int kReplaySet = 2;

// Bats letters as the hand tables index them: "L", "R", "S".
inline constexpr int kLeftHand = 0;
inline constexpr int kRightHand = 1;
inline constexpr int kSwitchHand = 2;
inline constexpr int kCompleteGameBands = 7;

// One hand's batting against one pitcher hand.
struct HandLine {
  double AB = 0, H = 0, D = 0, T = 0, HR = 0, BB = 0, K = 0;
};

struct SetTotals {
  double TeamGames = 0;
  double AB = 0, H = 0, D = 0, T = 0, HR = 0, BB = 0, IBB = 0, K = 0, RBI = 0, HBP = 0, SH = 0, SF = 0;
  std::array<double, 3> ABBySplit{}, HBySplit{};  // split 1..2
  double R = 0, SB = 0, CS = 0, GIDP = 0;
  double Appearances = 0, CG = 0, ShO = 0, Sv = 0, WP = 0, BK = 0, BF = 0, Outs = 0, ER = 0;
  std::array<double, 10> PO{}, A{}, E{}, DP{};  // position 1..9
  double POAll = 0, AAll = 0, EAll = 0;
  double PB = 0;
  // Groups of the league rates.
  double PitcherAB = 0, PitcherSF = 0, PitcherBattingAB = 0, PitcherBattingH = 0;
  std::array<double, kCompleteGameBands> BandGS{}, BandCG{};
  double FringeOuts = 0, FringeER = 0;
  // Groups of the pitching usage.
  double StarterInnings = 0, Starts = 0;
  double FirstLeagueAppearances = 0, FirstLeagueDecisions = 0, FirstLeagueSH = 0;
  double SecondLeagueAppearances = 0, SecondLeagueDecisions = 0, SecondLeagueSH = 0;
  // Groups of the platoon splits: [hand][split 1..2].
  std::array<std::array<HandLine, 3>, 3> Hand{};
  std::array<std::array<double, 3>, 3> RegularAB{}, RegularH{};
};

// Expected replay counts from each player's real rates, in this order.
enum ExpectedStat { kExpectedBB, kExpectedK, kExpectedD, kExpectedT, kExpectedHR, kExpectedH, kExpectedStats };

struct StatCheckTotals {
  std::array<SetTotals, 3> Set;  // stat set 1..2
  // Replay only.
  double PinchAB = 0, ReachedOnInterference = 0, Pickoffs = 0, Pitches = 0;
  double OutOfPositionGames = 0, OutOfPositionByPitchers = 0, OutOfPositionStarts = 0;
  double GamesPitchedByNonPitchers = 0, PureStarterRelief = 0;
  std::array<double, kExpectedStats> Expected{};
};

// Records of "BBPLAYER" of `bytes` length: a trailing part of a tenth of a
// record or more counts as one more.
int StatCheckRecordCount(unsigned long long bytes);

// Reads "BBPLAYER" and "BBPlayer2" of the league folder in blocks into the
// league player table and sums the qualifying players, then applies the
// guards that keep the replay divisors above 0.
StatCheckTotals SumStatCheckTotals();

}  // namespace zephra::shell
