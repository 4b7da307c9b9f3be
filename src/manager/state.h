#pragma once

#include <cstdint>
#include <string_view>

#include "store/records/indexed_array.h"
#include "store/state/sides.h"

// The computer manager's program-wide tables, one instance of each struct.
namespace zephra::manager {

template <class T>
using PerSide = store::Array1<T, 1, store::kSideCount>;

// Who on one side's bench can still come into the game, rebuilt before
// every substitution for the side in `CurrentSide`. Tables kept per side
// are recomputed only for that side.
struct BenchTables {
  int OtherSide = 2;  // the side opposite the one last evaluated
  // Bench players able to play position 1..9; entry 10 repeats PinchHitterCount.
  // Entry 0 stays 0: a player with no primary position reads it.
  store::Array1<std::int32_t, 0, 10> BenchCountAtPosition{};
  std::int32_t PinchHitterCount = 0;
  bool NoPinchHitterAvailable = true;
  PerSide<std::int32_t> AvailableRelieverCount{};
  // Available relievers whose starts are below 95 % of their games, by
  // throwing hand (1 left, 2 right).
  store::Array1<std::int32_t, 1, 2> AvailableRelieversByHand{};
  bool NoRelieverAvailable = true;
  bool FlaggedRelieverAvailable = false;  // a counted reliever is on short rest
  // 1: the player is the thin cover at a position and is kept for defence.
  store::PerSlot<std::uint8_t> KeepAsBackupFlags{};
  // Qualified backups by position 1..9, filled only before the first pitch.
  store::Array1<store::PerSlot<std::uint8_t>, 1, 9> QualifiedBackupFlags{};
  // Some flag above may be 1: the bench pass clears the table only then, so
  // whatever sets a flag sets this too.
  bool QualifiedBackupFlagsSet = false;
  store::Array1<std::int32_t, 1, 9> QualifiedBackupCount{};
  bool BlowoutGame = false;  // also set by the relief and pinch-hit decisions: the last writer wins
  // The fielding side's current pitcher in this game.
  int PitcherGameBattersFaced = 0;
  int PitcherGameOuts = 0;
  int PitcherGameHits = 0;
  int PitcherHand = 2;  // the opposing pitcher's throwing hand: 1 left, 2 right
};

// The survey of the roster of one side: how many players, how many of them
// available today and how the available ones divide into groups.
struct RosterCounts {
  std::int32_t TeamPlayerCount = 0;
  std::int32_t PitcherCount = 0;
  std::int32_t AvailablePlayerCount = 0;
  std::int32_t AvailablePitcherCount = 0;
  std::int32_t StarterCount = 0;
  std::int32_t CatcherCount = 0;
  std::int32_t InfielderCount = 0;
  std::int32_t OutfielderCount = 0;
  // Position 1..9 with the most real games, the higher one on a tie; 0 with
  // none. The lineup builder writes its own reading: the lower one on a tie,
  // 10 with none.
  store::PerSlot<int> PrimaryPosition{};
  // Available players fresh enough to start; cleared by the bench tables,
  // grown by the roster survey.
  PerSide<std::int32_t> RestedPitcherCount{};
};

// The lineup routines' shared values: the starter a lineup is made
// against, the saved lineups checked for a side and the marks of its lineup.
struct LineupTables {
  int OpposingPitcherHand = 0;  // 1 left, 2 right; 0 not yet known
  int SavedLineupNumber = 0;    // the saved lineup 1..10 checked or applied; 0 none
  bool SavedLineupUsable = false;
  int SavedLineupAvailableCount = 0;
  // Saved lineups 1..10 found usable by the last check of all of them.
  PerSide<store::Array1<bool, 1, 10>> UsableSavedLineups{};
  PerSide<int> ComputerLineupUsed{};  // the saved lineup last applied
  PerSide<bool> LineupCheckedFlag{};  // a saved lineup was applied in full
  // (side, position 1..10) -> the player the actual lineup of the date put there.
  PerSide<store::Array1<int, 1, 10>> ActualLineupFielders{};
};

// The relief role wanted now.
enum class ReliefRole : std::uint8_t { Setup, Closer, Long, MopUp };
// "SETUP", "CLOSER", "LONG", "MOPUP".
std::string_view Text(ReliefRole role);

// The fielding side's pitching situation, sized up afresh before every
// pitching-change judgement and reliever choice, and the judgement's own
// marks.
struct ReliefTables {
  ReliefRole Role = ReliefRole::Setup;
  int OutsRemaining = 0;
  int CloserPitchFloor = 0;  // the pitches a closer candidate needs today
  bool CleanInning = false;  // the half inning has not really begun
  double CompleteGameRatio = 0;
  int PitcherHand = 2;  // the current pitcher's throwing hand: 1 left, 2 right
  int BatterHand = 2;   // the side the current batter hits from
  // The sides the next three batters bat from: 1 left, 2 right, 3 either.
  store::Array1<int, 1, 3> NextBatterSide{};
  int CloserCandidate = 0;
  int PrimarySetupMan = 0;
  int BestSetupCandidate = 0;
  int BestCloserCandidate = 0;
  bool CloserEarly = false;  // the closer was called for in the 7th or 8th
  int PitchesLeft = 0;       // the current pitcher's margin
  // The judgement: a change is wanted, and the pitcher comes out worn out.
  bool PitchingChangeWanted = false;
  bool PitcherSpent = false;
  int PitcherGameWalks = 0;
  // The pitcher the pinch-hit decision let bat; 0 none.
  int PitcherLeftToBatSide = 0;
  int PitcherLeftToBatSlot = 0;
  // The change being carried out.
  int OutgoingPitcher = 0;
  int OpenSpotCount = 0;
  bool ReliefChangeAccepted = false;
};

// The pinch-hit decision's values that its steps pass on: the batter's
// worth and whether he may or must be replaced, the hitter chosen to bat for
// him, and the matchup they were judged against.
struct PinchHitTables {
  bool MustReplaceBatter = false;
  bool BatterReplaceable = true;  // not a daily-lineup starter kept in
  int BatterPlateAppearancesToday = 0;
  double BatterValue = 0;
  double PinchHitterValue = 0;
  int ChosenPinchHitter = 0;  // roster slot of the batting side; 0 none
  bool FirstChoicePinchHitterFound = false;
  int PitcherHand = 2;  // the fielding side's pitcher throws: 1 left, 2 right
  int BatterHand = 2;   // the side the batter hits from against him
};

BenchTables& Bench();
ReliefTables& Relief();
PinchHitTables& PinchHit();
RosterCounts& Roster();
LineupTables& Lineups();

// Puts the computer manager's tables back to their state at start-up.
void ResetManagerState();

}  // namespace zephra::manager
