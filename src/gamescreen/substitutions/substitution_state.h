#pragma once

#include <string>

#include "game/parts/fixed_line.h"
#include "game/parts/game_counts.h"
#include "store/records/indexed_array.h"
#include "store/state/sides.h"

// What the game window keeps for the substitutions a person makes by click:
// the bullpen and field position handed to the quick windows, the exchange
// with the relief question, what the player window is asked to show, and
// one side's lineup as it stood before the roster screen opened.
namespace zephra::gamescreen {

// Put back by the roster screen's "Cancel Changes".
struct LineupSnapshot {
  int Side = 0;
  bool CancelLineupMarker = false;  // the side's `SideUsesDH`
  int PitcherBattingSpot = 0;
  int PitchersUsedCount = 0;
  store::Array1<int, 1, game::kLineupSpots> BattingOrder{};
  store::Array1<int, 1, game::kLineupSpots> BattingOrderPosition{};
  store::Array1<int, 1, game::kLineupSpots> Fielders{};
  // A pinch hitter put in and cancelled leaves no entry behind: the flag of
  // the plate appearance and the count of each spot, which the next entry's
  // code and the box's "hit for" note are read from, come back too.
  store::Array1<int, 1, game::kLineupSpots> SpotPlayerCount{};
  bool PinchHitterIn = false;
  store::Array1<int, 1, 3> RunnerOnBase{};
  store::Array1<int, 1, 3> BasePercent{};
  store::Array1<int, 1, store::kRosterSlots> GameEntryCodes{};
  store::Array1<game::FixedLine<6>, 1, store::kRosterSlots> SubstituteCodes{};
  store::Array1<int, 1, 30> PitchersUsed{};
};

// The player window opens on `SelectedPlayerSlot` of `CurrentSide`, with
// the options its opener sets before the Show and clears after it.
struct PlayerWindowRequest {
  int SelectedPlayerSlot = 0;
  char ViewPlayerKind = 'B';  // "P" a pitcher, "B" a batter
  bool ViewFromLeaguePlayers = false;
  bool PitchingForced = false;  // `OpenCardOnPitchingTab`: the fielding side's pitcher opens on "Pitching"
  bool BattingPage = false;     // `ForceBattingTab`: chosen between the tabs as a batter
  bool PitchingPage = false;    // `ForcePitchingTab`: as a pitcher; wins over BattingPage
  bool OpenCardOnManagerTab = false;
  bool SinglePlayerCard = false;     // the card's player list stays empty
  bool CardForLeaguePlayer = false;  // copied from the league player file
  bool CardFromDraft = false;
  int LeaderPlayerNumber = 0;  // above 0: the league player copied into side 1, slot 1
};

struct SubstitutionState {
  int BullpenSide = 0;            // the side the quick bullpen and "sit all" work on
  int SelectedFieldPosition = 0;  // 2..9, for the quick fielder window
  LineupSnapshot Snapshot;
  int RosterVisitPitchLogCount = 0;
  // The relief question asks `ScratchText` about `ReliefCandidateSlot` and
  // answers in `ReliefConfirmed`.
  std::string ScratchText;
  int ReliefCandidateSlot = 0;
  bool ReliefConfirmed = false;
  PlayerWindowRequest PlayerWindow;
  // The remote of an internet game made a mound trip: its next lineup
  // message asks the host for the warm-up step.
  bool RemoteMoundTripFlag = false;
};

SubstitutionState& Substitutions();
void ResetSubstitutions();

}  // namespace zephra::gamescreen
