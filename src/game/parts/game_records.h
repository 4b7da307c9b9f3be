#pragma once

#include <string_view>

#include "game/parts/codes.h"
#include "game/parts/fixed_line.h"
#include "game/parts/game_counts.h"
#include "store/records/indexed_array.h"

namespace zephra::game {

inline constexpr int kSubstitutionNoteCapacity = 30;
using SubstitutionNote = FixedLine<60>;

// The header of a highlight: the situation when the play began.
struct HighlightHeader {
  int Inning = 0;
  int Outs = 0;
  PerSide<int> Runs{};
  PerSide<int> Teams{};
  int Month = 0;
  int Day = 0;
  FixedLine<10> Bases;  // "Empty", "1st", ... "Full"
};

// The game's bookkeeping kept up to date before every pitch: who started,
// the elapsed time, the box score's notes, the managers of the moment, the
// names of the field locations and the marks the resolvers read after it.
struct GameRecords {
  // Once-per-game steps done.
  bool GameStartCredited = false;
  bool StarterLimitsApplied = false;
  // The offence has called off one steal this half inning.
  bool StealBluffUsed = false;
  // Set when a pitcher goes back to the mound, until the save check.
  bool ReturningPitcher = false;

  // (side, position 1..10) -> the roster slot who started there.
  PerSideSpot<int> StartingPlayers{};
  // (side, spot 1..9) -> the position held when the side's half inning began.
  PerSideSpot<int> HalfInningStartPositions{};

  int GameTimeHours = 0;
  int GameTimeMinutes = 0;
  FixedLine<2> GameTimeMinutesText = std::string_view("00");
  int CurrentYear = 0;

  // The entry code the next lineup message to the internet peer carries; 0 none.
  int PendingEntryCode = 0;
  // The next play line shown introduces a new player.
  bool SubstitutionPending = false;

  // The box score's substitution notes of each side.
  store::Array2<SubstitutionNote, 1, 2, 1, kSubstitutionNoteCapacity> SubstitutionNotes{};
  PerSide<int> SubstitutionNoteCount{};

  // The batter last seen and the runners on base when he came up.
  int RememberedBatterSlot = 0;
  int RememberedBattingSide = 0;
  int RunnersAtBatterStart = 0;

  // The managers of the moment, with the setup's computer-managed offences
  // and defences applied.
  ManagerType BattingManagerType = ManagerType::Human;
  ManagerType FieldingManagerType = ManagerType::Human;
  char DayNight = 'D';  // the game's letter, "N" at night
  FixedLine<120> HitLabelText;  // the game screen's hit label: the play's description
  int RainDelaySide = 0;
  bool RainDelayOccurred = false;
  FixedLine<80> RainDelayNote;  // printed under the line score
  // The internet client has added this game's decisions to its pitchers' records.
  bool ClientDecisionsCredited = false;
  bool HitBatsmanFlag = false;
  int ForcedPitchingChange = 0;  // 1: the pitcher must be replaced
  bool ZoomStopped = false;
  bool StretchSongStarted = false;
  // Per side: the counters of the pitcher now on the mound.
  store::Array2<int, 1, 2, 1, 5> PitcherChangeCounters{};

  // Each runner's stolen-base chance in percent for the pitch, by base, and
  // whether the defence holds him (1).
  store::Array1<int, 1, 3> BasePercent{};
  store::Array1<int, 1, 3> HoldRunnerFlags{};
  // The runner of the last steal and his steals in this game, for the display.
  int LastStealRunner = 0;
  int LastStealCount = 0;
  int CatcherPickoffTally = 0;  // runners the catchers picked off
  int GamePlayErrorCount = 0;   // throwing errors on pickoff throws
  // How the runner on first broke on his own before the pitch.
  bool RunnerOddStart = false;
  bool RunnerOwnStart = false;

  // One of the people manages: the autosaves go at game end.
  bool HumanManagedGame = false;
  int HumanSide = 0;  // the side the announcer favours, 0 none
  PerSideSpot<int> BattingSpotSlots{};
  PerSideSpot<int> DoubleSwitchMarks{};
  int VideoBatterSlot = 0;
  int VideoPitcherSlot = 0;
  int VideoBattingSide = 0;
  int VideoFieldingSide = 0;
  int VideoInning = 0;
  FixedLine<15> VideoBatterName;
  FixedLine<15> VideoPitcherName;
  // The named lineup the computer built each side's lineup from, 0 none.
  PerSide<int> ComputerLineupUsed{};
  // A per-side value emptied at every plate appearance.
  PerSide<int> SideGameFlags{};
  bool GameRainedOut = false;  // the game was called for rain
  int DelayMinutes = 0;        // the length of the last rain delay
  // The fielding side's trimmed last names by position, taken before each
  // result: views into the side's player records.
  store::Array1<std::string_view, 1, 9> FielderNames{};

  bool HighlightWorthy = false;
  HighlightHeader CurrentHighlight;
  // The play-by-play names of the field locations, by location code: views
  // into the phrase table, drawn again before each pitch.
  store::Array1<std::string_view, 1, 90> LocationNames{};
};

}  // namespace zephra::game
