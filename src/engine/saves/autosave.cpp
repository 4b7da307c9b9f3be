#include "engine/saves/autosave.h"

#include <string>

#include "engine/services.h"
#include "engine/step/play_notes.h"
#include "game/quiet_step.h"
#include "game/state.h"
#include "platform/dialogs.h"
#include "postgame/box_file/box_score_file.h"
#include "postgame/injuries/injury_history.h"
#include "postgame/saves/game_film.h"
#include "postgame/saves/save_names.h"
#include "postgame/state.h"
#include "store/files/file_error.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

bool AutoSaveAllowed() {
  const game::GameState& g = game::Game();
  if (g.LineupEditedInGame || !g.GameInProgress || !g.GameUnderWay || !g.GameWindowVisible) return false;
  if (g.PlayWithoutScreen || g.IsInternetClient) return false;
  if (g.GameType == game::GameKind::Exhibition && g.CrossLeagueExhibition) return false;
  if (store::Sides().SideTeam[1] <= 0 || store::Sides().SideTeam[2] <= 0) return false;
  return !g.IsInternetHost || g.TurnLightGreen;
}

// Each side's team as it was when the game began.
void RestoreSavedSideTeams() {
  const game::GameCounts& c = game::Game().Counts;
  for (int side = 1; side <= 2; ++side) {
    if (c.SavedSideTeams[side] > 0) store::Sides().SideTeam[side] = c.SavedSideTeams[side];
  }
}

// The flags of an autosave hold exactly while it writes, also when it fails.
class AutoSaving {
 public:
  AutoSaving() {
    game::Game().AutoSaveInProgress = true;
    RestoreSavedSideTeams();
  }
  ~AutoSaving() {
    game::Game().AutoSavingGame = false;
    game::Game().AutoSaveInProgress = false;
    RestoreSavedSideTeams();
  }
  AutoSaving(const AutoSaving&) = delete;
  AutoSaving& operator=(const AutoSaving&) = delete;
};

}  // namespace

void TellSaveFailed(const store::FileError& error) {
  game::GameSaves& saves = game::Game().Saves;
  if (saves.SaveErrorShown) return;
  saves.SaveErrorShown = true;
  platform::CurrentDialogs().ShowMessage(std::string("The game could not be saved: ") + error.what(), "Autosave");
}

void AutoSaveGame() {
  if (!AutoSaveAllowed()) return;
  game::GameState& g = game::Game();
  const AutoSaving saving;
  try {
    if (g.Saves.AutosaveFileName.empty()) g.Saves.AutosaveFileName = postgame::AutosaveNameNow();
    postgame::Box().BoxFileName = g.Saves.AutosaveFileName;
    g.AutoSavingGame = true;
    postgame::SaveBoxScore();
    g.AutoSavingGame = false;
    postgame::NoteWrittenSave(g.Saves.AutosaveFileName);
    if (game::FilmWanted()) postgame::WriteGameFilm();
    // The saved game does not carry the injury lines waiting for the posting;
    // a game resumed from this save would lose them.
    postgame::WritePendingInjuryHistory();
  } catch (const store::FileError& error) {
    TellSaveFailed(error);
  }
}

void SavePreviousPlay() {
  if (!AutoSaveAllowed()) return;
  game::Game().Saves.AutosaveFileName = postgame::PreviousPlaySaveName();
  AutoSaveGame();
}

void SaveCurrentPlay() {
  if (!AutoSaveAllowed()) return;
  game::Game().Saves.AutosaveFileName = postgame::CurrentPlaySaveName();
  AutoSaveGame();
}

// At an inning's first pitch the step's own save is the inning's snapshot;
// the current play is saved either way.
void AutoSaveAfterPlay() {
  if (!AutoSaveAllowed()) return;
  const std::string name = postgame::AutosaveNameNow();
  if (name != postgame::CurrentPlaySaveName()) {
    game::Game().Saves.AutosaveFileName = name;
    AutoSaveGame();
  }
  SaveCurrentPlay();
}

}  // namespace zephra::engine
