#pragma once

#include <string_view>
#include <vector>

#include "store/records/indexed_array.h"
#include "store/records/stat_lines.h"

namespace zephra::store {

struct TeamRecord;

// The services of higher areas that the team load, the team save, the
// league open and the store's formulas call: ratings, the computer
// manager's defaults, the built-in reference tables, the windows' state, the
// game's tables and the posting of a finished game. Start-up installs the
// real ones (shell::InstallServices); until then each entry does nothing
// and answers no, so the store builds and runs on its own.
struct LoadServices {
  // Ratings (src/ratings): the current side's `PlayerSlot` player, or the team.
  void (*SetRatingSalaryWAR)() = [] {};
  void (*SetPitchVelocity)() = [] {};
  void (*EstimateBatterSplits)() = [] {};
  void (*ApplyPlayerDataCorrections)() = [] {};
  void (*ApplyTeamSeasonCorrections)() = [] {};
  void (*CalcDurability)() = [] {};
  // Every default rating of one player, run in the one-player mode.
  void (*DefaultRatingsForPlayer)() = [] {};
  int (*CorrectPlayerHomePark)(std::string_view playerName, int yearKey) = [](std::string_view, int) { return 0; };
  void (*DefaultBuntingRatings)() = [] {};
  void (*DefaultStealJumpRatings)() = [] {};
  void (*DefaultBatterGroundFlyRatings)() = [] {};
  void (*DefaultPitcherTypeRatings)() = [] {};
  void (*DefaultHitAndRunRatings)() = [] {};

  // The computer manager's defaults (src/manager).
  void (*SetDefaultManagerProfile)() = [] {};
  void (*SetDefaultManagerTables)() = [] {};
  void (*SetDefaultPositionDepthCharts)() = [] {};
  void (*SetDefaultPitchingDepthChart)() = [] {};
  void (*SetDefaultUsagePreferences)() = [] {};
  void (*SetDefaultPinchHitLists)() = [] {};
  void (*SetUsageLimitsToActual)() = [] {};
  void (*SetUsageLimitsPlusTenPercent)() = [] {};
  // Rebuilds the team's saved lineups, keeping the game's designated-hitter
  // flag and the opposing pitcher's hand the lineup builder works with.
  void (*RebuildTeamLineups)() = [] {};

  // The built-in reference tables and report names (src/narration).
  void (*SetTeamLogoFile)() = [] {};
  void (*SetHistoricalFranchiseCode)() = [] {};
  void (*SetTeamCodeAndColors)() = [] {};
  void (*SetTeamNickname)() = [] {};
  void (*SetTeamTimeZone)(int team) = [](int) {};
  void (*FixTeamHomePark)() = [] {};
  void (*ApplyNicknames)() = [] {};
  std::vector<int> (*ApplyUniformNumbers)() = [] { return std::vector<int>{}; };
  void (*SetPitchRepertoire)() = [] {};
  void (*ApplyPlayerNotes)() = [] {};
  void (*LoadReportNames)() = [] {};

  // The roster, league-operation and editing windows (src/teams).
  void (*ZeroTeam)() = [] {};
  void (*CountSavedLineupSlots)() = [] {};
  bool (*PhotoWindowVisible)() = [] { return false; };
  bool (*DraftWindowVisible)() = [] { return false; };

  // The game screen's sounds (src/gamescreen).
  void (*InitTeamSounds)() = [] {};
  void (*DefaultSounds)() = [] {};

  // The game in progress (src/game, src/engine).
  void (*SetPitchCountData)() = [] {};
  // Pitches per batter faced of a side's slot, all hands together.
  double (*PitchesPerBatter)(int side, int slot) = [](int, int) { return 0.0; };
  // A side's player's two playoff lines as they stood when the game started.
  const Array1<BattingStatLine, 1, 2>& (*PlayoffLinesAtGameStart)(int side, int slot) =
      [](int, int) -> const Array1<BattingStatLine, 1, 2>& {
    static const Array1<BattingStatLine, 1, 2> none{};
    return none;
  };
  void (*NoteSavingPlayers)() = [] {};
  void (*NotePlayersSaved)(int side, const TeamRecord& team) = [](int, const TeamRecord&) {};

  // Game completion (src/postgame), run by the save of a league game's side.
  void (*ProcessGameOver)() = [] {};
  void (*UpdateLeaders)() = [] {};
  void (*UpdateTopPerformances)() = [] {};
  void (*UpdatePlayerPostGameStats)() = [] {};
  bool (*BoxScoreShowing)() = [] { return false; };

  // The scheduled-games run (src/season) and the opening screen (src/shell).
  bool (*AutoPlayActive)() = [] { return false; };
  int (*GameOfDayScratch)() = [] { return 0; };
  bool (*NewsRefreshed)() = [] { return false; };

  // Reports and tools.
  void (*ForgetEncyclopediaCaches)() = [] {};
  void (*CorrectPlayerIdInBoxFiles)() = [] {};
};

// The one table; start-up fills it.
LoadServices& LoadServiceTable();

}  // namespace zephra::store
