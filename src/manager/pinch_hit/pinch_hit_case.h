#pragma once

#include <cstdint>

#include "manager/state.h"
#include "store/basics/random.h"
#include "store/records/players/player_record.h"

// The pinch-hit decision for the batting side's coming batter: what its
// steps read of the game, and where each of its rules sends it.
namespace zephra::manager {

// Where a rule sends the decision.
enum class PinchStep : std::uint8_t {
  GoOn,           // on to the next rule or step
  Return,         // no pinch hitter now
  Mark,           // the pitcher bats and is marked as left to bat
  Pinch,          // a pinch hitter is wanted: the closing steps with the flag set
  Closing,        // the closing steps with the flag as it stands
  ClosingEnd,     // the end of the closing steps, with the flag as it stands
  ClosingChecks,  // the checks before the closing steps
};

// The coming batter and his game, read once per decision; the values the
// steps work out on the way; and the decision flag.
struct PinchHitCase {
  int side = 1;   // batting
  int other = 2;  // fielding
  int spot = 1;
  int batter = 0;  // 0: the spot is empty
  const store::PlayerRecord* p = nullptr;
  int position = 0;            // of the spot now
  int halfInningPosition = 0;  // of the spot when the half inning began
  bool currentPitcher = false;  // the batter is the side's pitcher on the mound
  int inning = 1;
  int scheduled = 9;
  int outs = 0;
  int margin = 0;  // the batting side's runs minus the fielding side's
  int ownRuns = 0;
  int theirRuns = 0;
  int theirHits = 0;
  int runners = 0;
  bool home = false;
  int pitchersUsed = 1;
  int teamSeason = 0;
  int season = 0;  // the batter's own
  int pitcherHand = 2;
  int batterHand = 2;
  // The batter as pitcher: today's pitch count and pitches, his earned
  // runs and the hits and walks against him today.
  int epc = 0;
  int pitches = 0;
  int earnedRuns = 0;
  int allowedToday = 0;
  int pitchesLeft = 0;
  double completeGames = 0;
  double average = 0;  // real, 0 on a small sample
  bool saveSituation = false;
  bool flag = false;

  bool One() const { return pitchersUsed == 1; }
  bool Leads() const { return margin > 0; }
  bool Trails() const { return margin < 0; }
  int Lead() const { return margin; }
  int Trail() const { return -margin; }
  int AbsMargin() const { return margin < 0 ? -margin : margin; }
  bool PitcherAtBat() const { return position == 1 || currentPitcher; }
  int S() const { return scheduled; }
  int RealAtBats() const { return p->SeasonBatting.AB; }
  int RealSaves() const { return p->Pitching[1].Sv; }
  // His "pinch-hit for when" inning in the present score situation.
  int PinchHitForWhen() const;
  int Relievers() const { return Bench().AvailableRelieverCount[side]; }
  int PinchHitters() const { return Bench().PinchHitterCount; }
  bool PinchHittersAvailable() const { return PinchHitters() > 0 && !Bench().NoPinchHitterAvailable; }

  // The two shared values the pitching-change decision reads as well.
  void SetPitchesLeft(int value) {
    pitchesLeft = value;
    Relief().PitchesLeft = value;
  }
  void SetCompleteGames(double value) {
    completeGames = value;
    Relief().CompleteGameRatio = value;
  }
};

// A starter's real complete games per start, with a random bonus for the
// old game; 0 unless he is the only pitcher his side has used. Draws.
double StarterCompleteGames(const store::PlayerRecord& p, bool onePitcher);

// Rule group 1..10 for a pitcher at bat, each at its place in the decision.
PinchStep PitcherRules(int group, PinchHitCase& k);

// The batting side's late relievers when a save may be at stake: its
// closer candidates and primary set-up man into the relief tables.
void ScanLateRelievers(const PinchHitCase& k);

// The thresholds that decide for a position player at bat, into the flag.
PinchStep PositionPlayerThresholds(PinchHitCase& k);

namespace pinch {
// A fresh uniform draw in [0, 1), and a fresh draw 1..n.
inline double U() { return store::NextRandom(); }
inline int R(int n) { return store::RandomInt(n); }
}  // namespace pinch

}  // namespace zephra::manager
