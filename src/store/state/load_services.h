#pragma once

#include "store/records/indexed_array.h"
#include "store/records/players/stat_lines.h"

namespace zephra::store {

// The team file calls the callers below the team load make.
enum class TeamFileCall { Load, Save, UpdateFatigue };

// The calls of the store into areas above it that cannot move out of it.
// Start-up installs the real ones (shell::InstallServices); until then each
// entry does nothing and answers no, so the store builds and runs on its own.
// The team load's and save's sequence runs in src/loading, above the areas it
// calls; each entry here says why it stays.
struct LoadServices {
  // entries: 5
  // The team load, save and fatigue of team `team` in side `side`
  // (loading::LoadTeam, loading::SaveTeam, loading::UpdateTeamFatigue) for
  // the callers that stand below the sequence because it calls them: the
  // league reset (teams), the manager profiles (manager), the historical
  // colours (narration), the game start, the game over and the restore from
  // a box score (engine), and the store's new team. A save or fatigue of a
  // side that holds another team does nothing.
  void (*TeamFile)(TeamFileCall call, int team, int side) = [](TeamFileCall, int, int) {};

  // The league open (store::OpenLeague, run by teams, manager and the game
  // screen as well as by the shell) re-derives the ratings the player file
  // lacks (loading::DefaultDerivedRatings: ratings).
  void (*DefaultDerivedRatings)() = [] {};

  // The setup file's load (store::LoadSetupFile, run by most areas, the
  // league open among them) names the reports (narration).
  void (*LoadReportNames)() = [] {};

  // The time zone of a team's city, from narration's reference tables, for
  // the league team table's one-time manager upgrade and the home team's
  // facts.
  void (*SetTeamTimeZone)(int team) = [](int) {};

  // The batting line (store::CalcBattingLine, used by every area) leaves out
  // a side's player's two playoff lines as they stood when the game started;
  // that snapshot belongs to the game in progress (src/game).
  const Array1<BattingStatLine, 1, 2>& (*PlayoffLinesAtGameStart)(int side, int slot) =
      [](int, int) -> const Array1<BattingStatLine, 1, 2>& {
    static const Array1<BattingStatLine, 1, 2> none{};
    return none;
  };
};

// The one table; start-up fills it.
LoadServices& LoadServiceTable();

}  // namespace zephra::store
