// The game window's sounds: a shown line's sounds, the crowd's ambience
// timer, the walk-up music's plate timer and the menu entries that switch
// sound effects and the narrator.
#include <QAction>

#include "game/state.h"
#include "gamescreen/sounds/game_sounds.h"
#include "gamescreen/presentation/sounds/crowd_ambience.h"
#include "gamescreen/presentation/narrator_state.h"
#include "gamescreen/presentation/narrator/narrator_translations.h"
#include "gamescreen/presentation/sounds/play_sounds.h"
#include "gamescreen/presentation/sounds/walk_up_music.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "gamescreen/windows/settings/translation_editor_window.h"
#include "narration/play_display/play_display.h"
#include "platform/dialogs.h"
#include "platform/playback/game_timers.h"
#include "platform/qt/playback/qt_game_timers.h"
#include "store/files/file_error.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"

namespace zephra::gamescreen {

namespace {

void SaveSettings() {
  try {
    store::SaveSetupFile();
  } catch (const store::FileError& error) {
    platform::CurrentDialogs().ShowMessage(error.what(), "Game Preferences");
  }
}

}  // namespace

void BBPLAYGAME::PlayLineSounds(int line) { PlaySoundForPlay(line); }

void BBPLAYGAME::SpeakPlayLine(std::string_view text) {
  Narrator().NarratorSpeakFlags = 2;
  SpeakText(text);
}

void BBPLAYGAME::ConnectSounds() {
  timers_->SetHandler(platform::GameTimer::Ambience,
                      [this] { AmbienceTick(isVisible(), narration::PlayDisplay().PlayByPlayShowing); });
  timers_->SetHandler(platform::GameTimer::Plate, [this] { PlateTick(isVisible()); });
  connect(findChild<QAction*>("SoundEffectsMenu"), &QAction::triggered, this, [this] { SoundEffectsMenuClick(); });
  connect(findChild<QAction*>("MSNarratorMenu"), &QAction::triggered, this, [this] { MSNarratorMenuClick(); });
  connect(findChild<QAction*>("EditNarratorTranslationsMenu"), &QAction::triggered, this,
          [this] { EditNarratorTranslationsMenuClick(); });
}

// Switched on, the crowd loop and its timer start again at once.
void BBPLAYGAME::SoundEffectsMenuClick() {
  store::SetupRecord& prefs = store::Setup();
  prefs.SoundEffectsOn = prefs.SoundEffectsOn == 1 ? 0 : 1;
  if (prefs.SoundEffectsOn == 1) StartCrowdAmbience();
  SaveSettings();
  RefreshGameScreen();
}

// The table is read back from its file once the editor is closed.
void BBPLAYGAME::EditNarratorTranslationsMenuClick() {
  ShowBBTranslationEditor();
  LoadNarratorTranslations();
  RefreshGameScreen();
}

void BBPLAYGAME::MSNarratorMenuClick() {
  store::SetupRecord& prefs = store::Setup();
  prefs.NarratorOn = prefs.NarratorOn == 1 ? 0 : 1;
  SaveSettings();
  RefreshGameScreen();
}

}  // namespace zephra::gamescreen
