/*
 * Takes back the last play by loading the previous-play save through ResumeGame and then repairing
 * what the load replaced. Values that must outlast the load are copied by Keep beforehand and
 * returned by PutBack, also when the load fails. The film is kept, with a page added for the
 * deleted play, and the pitch log gets a line for it if there is room. The save is removed at the
 * end, so it serves for one deletion.
 */
#include "engine/saves/delete_last_play.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/saves/resume_game.h"
#include "engine/turns/play_box.h"
#include "engine/ports/internet_sends.h"
#include "game/game_view.h"
#include "game/helpers/turn_lights.h"
#include "game/run_flags.h"
#include "game/state.h"
#include "platform/dialogs.h"
#include "postgame/saves/game_film.h"
#include "postgame/saves/save_names.h"
#include "postgame/state.h"
#include "store/eras_parks/park_tables.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_file.h"

namespace zephra::engine {

namespace {

constexpr char kUnable[] = "Unable to delete last play!";

// What the restore must not take from the save.
struct KeptThroughDeletion {
  int Park = 0;
  int LocalInternetSide = 0;
  game::PerSide<game::ManagerType> Managers{};
  bool AutoPlayActive = false;
  int CurrentScheduleGame = 0;
  game::GameKind GameType = game::GameKind::League;
  int CurrentMonth = 0;
  int CurrentDay = 0;
  std::unique_ptr<game::GameSaves> Film;
  std::unique_ptr<game::CurrentPlay> Play;  // the deleted play's lines, for its film page
};

// The list is positional and must follow the order of the struct's fields. Saves and Play are
// copied whole, so the load cannot change what is kept.
KeptThroughDeletion Keep() {
  const game::GameState& g = game::Game();
  return KeptThroughDeletion{store::Ballparks().CurrentPark, g.LocalInternetSide, g.SideManagerType,
                             game::Run().AutoPlayActive, g.CurrentScheduleGame, g.GameType, g.CurrentMonth,
                             g.CurrentDay, std::make_unique<game::GameSaves>(g.Saves),
                             std::make_unique<game::CurrentPlay>(g.Play)};
}

// Film and Play are left out here, because DeleteLastPlay takes only parts of them into the
// restored game.
void PutBack(const KeptThroughDeletion& k) {
  game::GameState& g = game::Game();
  store::Ballparks().CurrentPark = k.Park;
  g.LocalInternetSide = k.LocalInternetSide;
  game::Run().AutoPlayActive = k.AutoPlayActive;
  g.CurrentScheduleGame = k.CurrentScheduleGame;
  g.GameType = k.GameType;
  g.CurrentMonth = k.CurrentMonth;
  g.CurrentDay = k.CurrentDay;
  g.SideManagerType = k.Managers;
}

// The film and its file survive the restore; the count is the save's.
void KeepFilm(const game::GameSaves& film) {
  game::GameSaves& saves = game::Game().Saves;
  const int count = saves.FilmPageCount;
  saves.FilmPageHeading = film.FilmPageHeading;
  saves.FilmPages = film.FilmPages;
  saves.FilmFileName = film.FilmFileName;
  saves.FilmWrittenName = film.FilmWrittenName;
  // With 12 pages written and a restored count of 10 this becomes 10, so the written number never
  // exceeds the count.
  saves.FilmPagesWritten = std::min(film.FilmPagesWritten, count);
  saves.FilmCountWritten = film.FilmCountWritten;
}

// The pitch log's next line repeats the last one's situation and names the
// play deleted.
void LogDeletion(std::string_view deleted) {
  game::CurrentPlay& play = game::Game().Play;
  if (play.PitchLogCount >= game::kPitchLogCapacity) return;
  const int last = play.PitchLogCount;
  // Entries start at 1, so an empty log has no last line to repeat and begins with a blank entry.
  game::PitchLogEntry entry = last >= 1 ? play.PitchLog[last] : game::PitchLogEntry{};
  entry.Description = std::string(deleted) + " *DELETED*";
  play.PitchLog[++play.PitchLogCount] = entry;
}

std::uint64_t SaveSize(const std::string& name) {
  if (!store::IsPlainFileName(name)) return 0;
  // A file whose size cannot be had gives 0, the same as a name that is not plain.
  return store::Files().FileSize(store::Folders().LeagueFolder / name).value_or(0);
}

}  // namespace

DeleteOutcome DeleteLastPlay() {
  game::GameState& g = game::Game();
  game::GameView& view = game::CurrentGameView();
  if (g.IsInternetHost && !g.TurnLightGreen) {
    view.Beep();
    return DeleteOutcome::NotNow;
  }
  const std::string name = postgame::PreviousPlaySaveName();
  // In a playoff game the size is taken as 0, which leads to the refusal below without looking at
  // the file.
  const std::uint64_t size = g.PlayoffGame ? 0 : SaveSize(name);
  if (size < kUsablePreviousPlayBytes) {
    platform::CurrentDialogs().ShowMessage(kUnable, kUnable);
    return DeleteOutcome::Unable;
  }
  // The description is copied before the resume can replace it, since LogDeletion needs it
  // afterwards.
  const std::string deleted(game::TrimmedText(g.Scoring.PlayDescription.View()));
  if (!platform::CurrentDialogs().AskYesNo("Delete last play?\n\n" + deleted, "Delete Last Play?")) {
    return DeleteOutcome::Kept;
  }
  const KeptThroughDeletion kept = Keep();
  g.DeletingLastPlay = true;
  g.ZoomTarget = "N";
  game::Run().AutoPlayActive = false;
  g.CurrentScheduleGame = 0;
  postgame::Box().BoxFileName = name;
  g.LastPlayDeleted = true;
  view.EnableDeleteLastPlay(false);
  if (ResumeGame() != ResumeOutcome::Resumed) {
    g.DeletingLastPlay = false;
    PutBack(kept);
    return DeleteOutcome::Unable;
  }
  g.GameInProgress = true;
  g.LastPlayDeleted = true;
  KeepFilm(*kept.Film);
  // These lines go in before AddFilmPage so that the new page shows the deleted play, not the
  // restored one.
  g.Play.PlayLines = kept.Play->PlayLines;
  g.Play.PlayLineCount = kept.Play->PlayLineCount;
  postgame::AddFilmPage();
  LogDeletion(deleted);
  g.DeletingLastPlay = false;
  store::LoadSetupFile();
  // PutBack follows LoadSetupFile so that the kept values win over whatever the setup file sets.
  PutBack(kept);
  g.RestoringGame = false;
  g.GameUnderWay = true;
  g.Step.Calling = game::CallingSide::Defense;
  view.RefreshGameScreen();
  SetPlayBox();
  // The manager types are written once more, so the last refresh works with the kept ones whatever
  // the calls above left.
  g.SideManagerType = kept.Managers;
  view.RefreshGameScreen();
  if (g.IsInternetHost) {
    InternetSendTable().SendGameUpdate();
    game::SetTurnLights(g.LocalInternetSide == g.Turns.SideToCall);
  }
  // Without this file, another deletion is refused until a new previous-play save is written.
  store::Files().Remove(store::Folders().LeagueFolder / name);
  return DeleteOutcome::Deleted;
}

}  // namespace zephra::engine
