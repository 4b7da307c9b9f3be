/*
 * Takes the game window through a game's life, from preparing it, through play, to leaving it.
 * Activate is built to be entered repeatedly: each pass goes as far as the game and screen flags
 * allow, opens the window that the next step needs (preferences, then the roster), and is called
 * again through ReturnFromWindow when that window is done. Once lineups are set it runs the play
 * box, and PauseTimerTick steps a watched computer game from then on. Closing goes through
 * QueryUnload, which asks first and leaves the clean-up to EndGameByClosing.
 */
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/step/play_next_pitch.h"
#include "engine/turns/play_box.h"
#include "exchange/internet_connection.h"
#include "exchange/internet_play/chat.h"
#include "game/helpers/game_flags.h"
#include "game/helpers/play_list_focus.h"
#include "game/run_flags.h"
#include "game/services.h"
#include "game/state.h"
#include "gamescreen/drawing_routines.h"
#include "gamescreen/sounds/game_sounds.h"
#include "gamescreen/drawing/screen_arrangement.h"
#include "gamescreen/drawing/screen_refresh.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "gamescreen/window_cycle.h"
#include "gamescreen/windows/game_over/game_over_windows.h"
#include "gamescreen/windows/game_setup/game_setup_window.h"
#include "gamescreen/presentation/narrator_state.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "gamescreen/windows/second_monitor_window.h"
#include "manager/lineups/starting_lineups.h"
#include "narration/ticker/league_ticker.h"
#include "narration/play_display/play_display.h"
#include "narration/state.h"
#include "platform/dialogs.h"
#include "platform/playback/game_timers.h"
#include "platform/playback/media_players.h"
#include "platform/qt/playback/qt_game_timers.h"
#include "platform/qt/qt_modal.h"
#include "platform/playback/waits.h"
#include "postgame/saves/save_names.h"
#include "season/autoplay/autoplay_state.h"
#include "shell/main_window.h"
#include "store/state/cursors.h"
#include "store/files/file_error.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/schedule.h"
#include "store/basics/numbers.h"
#include "store/basics/display_random.h"
#include "store/setup/edition.h"
#include "store/setup/folders_state.h"
#include "store/setup/screen_state.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "teams/windows/roster_window.h"

namespace zephra::gamescreen {

namespace {

// These captions are also state: the code reads the button's text to tell a running game ("Pause")
// from a paused one ("Continue"), so no other text may be put on it.
constexpr char kPause[] = "Pause";
constexpr char kContinue[] = "Continue";

using game::Computer;
bool BothComputer() { return Computer(1) && Computer(2); }
// Mode 0 keeps the spectator's timer out altogether; mode 1 is the one PauseTimerTick plays step
// by step.
bool InstantMode() { return store::Setup().ComputerGameMode == 0; }
bool InternetGame() { return game::Game().IsInternetHost || game::Game().IsInternetClient; }

std::string SpectatorCaption() { return GameScreen().Get("SpectatorPauseCommand").Caption; }

// Runs the play box with `playing` set, restored after.
void RunPlayBoxMarked(bool& playing) {
  // Restoring the earlier value, not false, keeps the mark of an outer run when a nested one ends.
  const bool before = playing;
  playing = true;
  engine::SetPlayBox();
  playing = before;
}

void SaveSetup() {
  // A failed write is reported and goes no further, so the activation that asked for the save
  // carries on.
  try {
    store::SaveSetupFile();
  } catch (const store::FileError& error) {
    platform::CurrentDialogs().ShowMessage(error.what(), "Game Preferences");
  }
}

std::string Upper(std::string text) {
  // toupper is undefined for negative values, which a plain char may hold for accented letters;
  // hence the cast to unsigned char.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

void LockMainMenus() {
  shell::MainWindowPort* main = shell::CurrentMainWindow();
  if (main == nullptr) return;
  for (const std::string_view menu : shell::kGameWindowLockedMenus) main->SetMenuEnabled(menu, false);
}

std::string_view PositionAbbreviation(int position) {
  const auto& names = narration::Names().PositionAbbreviations;
  return names.Contains(position) ? std::string_view(names[position]) : std::string_view();
}

}  // namespace

void BBPLAYGAME::StartCrowdIfDue() {
  game::GameState& g = game::Game();
  const store::SetupRecord& prefs = store::Setup();
  const bool pitchersIn = g.Counts.Fielders(1, 1) != 0 && g.Counts.Fielders(2, 1) != 0;
  // The running timer marks the crowd as started, so repeated activations do not start it again.
  if (timers_->Running(platform::GameTimer::Ambience) || prefs.Volume2 <= 0 || prefs.SoundEffectsOn != 1) return;
  // In the first inning the crowd waits until both sides have a fielder at position 1; later
  // innings start it regardless.
  if (g.Counts.Inning == 1 && !pitchersIn) return;
  timers_->Start(platform::GameTimer::Ambience);
  StartCrowdAmbience();
  Screen().AmbienceFactor = AmbienceFactorFor(g.Counts.Inning);
  // With both factors at 1, a preference of 50 gives 50 * 0.2 = 10. Players 0 and 1 carry the
  // crowd and get the same volume.
  const int volume = static_cast<int>(
      store::RoundHalfEven(prefs.Volume2 * Screen().AmbienceFactor * g.Turns.CrowdVolumeFactor * 0.2));
  platform::CurrentMediaPlayers().SetVolume(0, volume);
  platform::CurrentMediaPlayers().SetVolume(1, volume);
}

// Steps 1 to 15 of the activation; false where it stops.
bool BBPLAYGAME::ActivateBeforeLineups() {
  game::GameState& g = game::Game();
  ScreenTable& t = GameScreen();
  if (InternetGame()) {
    t.SetVisible("BoxCommand", true);
    t.SetVisible("PlayCallPicture", true);
  }
  // A game past its first pitch counts as under way, which lets a resumed game skip the lineup
  // steps in Activate.
  if (PastFirstPitch()) g.GameUnderWay = true;
  // A visible "Pause" means a watched game is running, and an activation must not disturb it.
  if (t.Get("SpectatorPauseCommand").Visible && SpectatorCaption() == kPause) return false;
  if (g.IsInternetClient) g.GameInProgress = true;
  StartCrowdIfDue();
  if (g.Turns.BaseCoachOpen || narration::PlayDisplay().PlayByPlayShowing) return false;
  GameScreenState& st = Screen();
  // The flag is good for one activation and is used up here; a pass that stopped earlier leaves it
  // set.
  if (st.SkipNextActivation) {
    st.SkipNextActivation = false;
    return false;
  }
  // The play list takes the keyboard's calls again, after whatever had it.
  if (!g.PlayWithoutScreen && !BothComputer()) FocusPlayList();
  t.Resize("Ball", 150, 150);
  t.Resize("BlackBall", 150, 150);
  t.SetVisible("BallMarkerShape", false);
  t.SetVisible("BallMarkerLabel", false);
  t.SetVisible("MilestoneBanner", false);
  t.SetCaption("BallMarkerLabel", "");
  if (g.GameInProgress) LockMainMenus();
  t.SetEnabled("RulesMenu", !g.IsInternetClient);
  t.Move("ReplayFrame", t.Get("PbpPicture").Rect.Left, t.Get("PbpPicture").Rect.Top);
  // The list is moved far off the canvas instead of being hidden, because a hidden widget cannot
  // hold the keyboard focus that the call keys need.
  t.Move("PLAYlist", -99999, t.Get("PLAYlist").Rect.Top);
  if (g.GameOver) return false;
  if (g.RestoringGame || !PastFirstPitch()) {
    if (st.PregameSetupDone && g.GameUnderWay) {
      ArrangeGameScreen();
      // The namespace is spelled out to reach the drawing routines; the bare names would call this
      // class's own view methods.
      gamescreen::DisplayBallpark();
      gamescreen::RefreshGameScreen();
    }
  }
  // A resumed game's window opens its preferences at this activation: the
  // restore ends at the activation after them, which lays the game out at
  // the window's size.
  if (st.PregameSetupDone || g.IsInternetClient) g.RestoringGame = false;
  if (!g.GameUnderWay) t.SetCaption("NewsLabel", "");
  return true;
}

// Step 21: a human side sets its lineup on the roster screen.
void BBPLAYGAME::SetLineupsByRoster() {
  game::GameState& g = game::Game();
  store::Cursors& cursor = store::Cursor();
  // A game that was quit gets no lineups: the window just hides.
  if (Screen().GameQuitFlag) {
    cursor.CurrentSide = 2;
    hide();
    return;
  }
  g.Counts.Fielders = {};
  for (int side = 1; side <= 2; ++side) {
    if (!Computer(side)) continue;
    // SetStartingLineup takes no argument, so the side is handed over through the cursor.
    cursor.CurrentSide = side;
    manager::SetStartingLineup();
  }
  // The roster opens for the human side: side 2 when the computer has side 1, otherwise side 1,
  // also when both are human. In an internet game the local side replaces that choice.
  cursor.CurrentSide = Computer(1) ? 2 : 1;
  if (g.LocalInternetSide != 0) cursor.CurrentSide = g.LocalInternetSide;
  cursor.CurrentTeam = store::Sides().SideTeam[cursor.CurrentSide];
  // Its "Ok" lets the game go on: this window's activation then prepares the
  // first call, whether or not the focus comes back to it.
  teams::ShowBBROSTER([this] {
    // There are three outcomes: a quit game hides the window, a game now under way goes on to the
    // play box, and otherwise nothing happens.
    if (Screen().GameQuitFlag) {
      store::Cursor().CurrentSide = 2;
      if (isVisible()) hide();
    } else if (game::Game().GameUnderWay) {
      ReturnFromWindow();
    }
  });
}

void BBPLAYGAME::ReturnFromWindow() {
  activations_.ReturnTo(*this, [this] { Activate(); });
}

void BBPLAYGAME::Activate() {
  game::GameState& g = game::Game();
  ScreenTable& t = GameScreen();
  GameScreenState& st = Screen();
  const bool proceed = ActivateBeforeLineups();
  // Applied before the early return, so that changes made by a pass that stopped halfway still
  // show.
  ApplyTable();
  if (!proceed) return;

  if (g.GameUnderWay) RecordEntryCodes(PositionAbbreviation);
  t.SetEnabled("CHATMENU", g.LocalInternetSide > 0);
  ShowRosterMenus();
  ApplyTable();
  // The internet client goes no further: preferences, lineups and the play box run below are not
  // started from its activation.
  if (g.IsInternetClient) return;

  if (!st.PregameSetupDone) {
    BBGAMESETUP& setup = GameSetupWindow();
    // An activation that arrives while the preferences are open must not open them twice. Either
    // way this pass ends here, and a later one goes on once PregameSetupDone is set.
    if (!setup.isVisible()) {
      setup.setEnabled(true);
      platform::RunModal(&setup, [this] { ReturnFromWindow(); });
      if (g.GameUnderWay) RefreshGameScreen();
    }
    return;
  }
  // With two computer sides nobody has to visit the roster screen, so the lineups are made here
  // and the same pass continues into play.
  if (!g.GameUnderWay && BothComputer()) {
    manager::SetGameLineups();
    g.GameUnderWay = true;
    if (!g.GameOver && store::Setup().ComputerGameMode == 1) {
      RefreshGameScreen();
      repaint();
    }
  }
  if (!g.GameUnderWay) {
    SetLineupsByRoster();
    return;
  }
  // An instant game is played to its end inside this activation; only GameOver ends the loop. The
  // play box run below then follows with the game already finished.
  if (g.ZoomTarget.View() == "N" && BothComputer() && InstantMode()) {
    while (!g.GameOver) engine::PlayNextPitch();
  }
  RunPlayBoxMarked(playing_);

  store::SetupRecord& prefs = store::Setup();
  // The tip appears once per edition. The year is stored before the message opens, so an
  // activation caused by closing the message does not show it again.
  if (prefs.GameWindowEditionSeen != store::EditionYear) {
    prefs.GameWindowEditionSeen = store::EditionYear;
    SaveSetup();
    platform::CurrentDialogs().ShowMessage("You can right-click the playing field to access display options.",
                                           "Did You Know?");
  }
  LocateManualEntryPictureAndButton();
  if (InternetGame()) {
    t.SetVisible("BoxCommand", true);
    t.SetVisible("PlayCallPicture", true);
  }
  ApplyTable();
}

// The umpire's call before the first pitch: one of ten variants of the
// effect, when it names a sound file.
void BBPLAYGAME::PlayPreGameSound() {
  const store::SetupRecord& prefs = store::Setup();
  platform::MediaPlayers& players = platform::CurrentMediaPlayers();
  if (prefs.Volume3 <= 0 || prefs.SoundEffectsOn != 1) return;
  players.SetVolume(9, 40 + store::DisplayRandomInt(15));
  // A draw of 1 to 10 becomes a variant of 0 to 9.
  const int variant = store::DisplayRandomInt(10) - 1;
  const std::string name = store::SoundSettings().SoundEffectFiles(50, variant).Str();
  const std::string upper = Upper(name);
  // The test ignores case, so "call.Wav" passes; an empty entry or another extension leaves the
  // player as it was.
  if (!upper.ends_with(".WAV") && !upper.ends_with(".MP3")) return;
  players.SetFile(9, (store::Folders().SoundFolder / name).string());
  platform::CurrentWaiter().Sleep(1);
}

// "Play Ball!": the pre-game frame closes; before the first pitch the
// game's autosave is named and the umpire is heard; then the play box has
// the keys, so the first call needs no click.
void BBPLAYGAME::PregameCommandClick() {
  game::GameState& g = game::Game();
  GameScreen().SetVisible("PregameFrame", false);
  ApplyTable();
  Narrator().AnthemStarted = false;
  // A game that has already moved on, such as a resumed one, keeps its autosave name and hears no
  // umpire.
  if (GameHasMoved()) return;
  g.Saves.InningSaveSuffix.clear();
  g.Saves.AutosaveFileName = postgame::CurrentPlaySaveName();
  PlayPreGameSound();
  platform::MediaPlayers& players = platform::CurrentMediaPlayers();
  players.SetFile(7, "");
  // Any status other than these three ends the wait, so a sound that has finished or stopped does
  // not hold up the first call.
  platform::CurrentWaiter().WaitWhile(
      [&players] {
        const std::string status = players.Status(9);
        return status == "Connecting" || status == "Opening" || status == "Playing";
      },
      30);
  if (!g.PlayWithoutScreen) game::FocusPlayList();
}

void BBPLAYGAME::SpectatorPauseCommandClick() {
  game::GameState& g = game::Game();
  ScreenTable& t = GameScreen();
  if (SpectatorCaption() == kPause) {
    Screen().SpectatorPaused = true;
    // Pausing makes both sides human, so BothComputer fails and the timer's ticks do nothing.
    // "Continue" makes both computer again, whatever they were before, so the button only suits
    // games between two computer sides.
    g.SideManagerType[1] = g.SideManagerType[2] = game::ManagerType::Human;
    t.SetCaption("SpectatorPauseCommand", kContinue);
  } else {
    Screen().SpectatorPaused = false;
    g.SideManagerType[1] = g.SideManagerType[2] = game::ManagerType::Computer;
    t.SetCaption("SpectatorPauseCommand", kPause);
  }
  ApplyTable();
}

// Each tick plays one step of a watched computer game.
void BBPLAYGAME::PauseTimerTick() {
  game::GameState& g = game::Game();
  ScreenTable& t = GameScreen();
  GameScreenState& st = Screen();
  if (playing_ || g.Turns.BaseCoachOpen || (BothComputer() && InstantMode()) || !BothComputer() || !isVisible()) {
    return;
  }
  // The caption outranks the flag: a button reading "Pause" means the game is not paused.
  if (SpectatorCaption() == kPause) st.SpectatorPaused = false;
  if (!g.GameUnderWay || !g.GameInProgress) return;
  // After the last play a tick removes the button and runs the play box once more, this time with
  // the game over.
  if (g.GameOver) {
    t.SetVisible("SpectatorPauseCommand", false);
    ApplyTable();
    RunPlayBoxMarked(playing_);
    st.SpectatorPaused = false;
    return;
  }
  if (!st.SpectatorPaused && SpectatorCaption() != kContinue && store::Setup().ComputerGameMode == 1) {
    t.SetCaption("SpectatorPauseCommand", kPause);
    ApplyTable();
    st.SpectatorPaused = false;
    RunPlayBoxMarked(playing_);
  }
}

// Options > "Setup" and Quick > "Setup" during a game.
void BBPLAYGAME::OpenSetup(bool fromQuickMenu) {
  game::GameState& g = game::Game();
  BBGAMESETUP& setup = GameSetupWindow();
  if (fromQuickMenu && setup.isVisible()) return;
  // In an internet game the preferences open only while the turn light is green; otherwise the
  // click just beeps.
  if (InternetGame() && !g.TurnLightGreen) {
    QApplication::beep();
    return;
  }
  GameScreen().SetVisible("BoxScorePicture", false);
  // Before the preferences have set the game up, "Play!" is its start and
  // leads on to the lineups; only a game set up is marked under way here.
  if (Screen().PregameSetupDone) g.GameUnderWay = true;
  g.Play.Continuation = game::ContinuationCode::None;
  // Noted before the file is read and the dialog runs, so that the test further down sees a change
  // from either.
  const int crowdVolume = store::Setup().Volume2;
  store::LoadSetupFile();
  platform::RunModal(&setup);
  setup.hide();
  if (g.ZoomTarget.View() != "N") {
    g.SideManagerType[1] = g.SideManagerType[2] = game::ManagerType::Computer;
    g.PlayWithoutScreen = false;
  }
  ArrangeGameScreen();
  gamescreen::DisplayBallpark();
  RefreshGameScreen();
  // Players 0 and 1 are left out because they carry the crowd, which is restarted below only when
  // its volume changed.
  for (int player = 2; player <= 10; ++player) platform::CurrentMediaPlayers().SetFile(player, "");
  if (store::Setup().Volume2 != crowdVolume) StartCrowdAmbience();
  ReturnFromWindow();
}

// Yes to "End The Game In Progress?": the game is abandoned and its
// schedule entries go back to unplayed.
void BBPLAYGAME::EndGameByClosing() {
  game::GameState& g = game::Game();
  // The notice has to go out before the host's connection is closed on the next step.
  exchange::SendExitNotice();
  // The host's game is the remote's: it ends with the connection, which
  // tells the remote so.
  if (g.IsInternetHost) exchange::CloseInternetConnection(true, false);
  // SetLineupsByRoster and its roster callback read this flag, and then hide the window instead of
  // going on with the game.
  Screen().GameQuitFlag = true;
  store::Screen().RefreshBlocked = false;
  g.GameInProgress = false;
  season::AutoplayRun& run = season::RunState();
  run.AutoPlayTimerOn = false;
  run.AutoPlayPaused = false;
  run.PauseRequested = false;
  run.FinishRequested = false;
  run.ExitRequested = false;
  timers_->Stop(platform::GameTimer::Plate);
  for (int player = 0; player <= 2; ++player) platform::CurrentMediaPlayers().SetFile(player, "");
  StopEffectSounds();
  timers_->Stop(platform::GameTimer::Ambience);
  // Without this, the spectator's timer would go on ticking for a game that has been given up.
  timers_->Stop(platform::GameTimer::Pause);

  store::LeagueTables& league = store::League();
  if (g.GameType == game::GameKind::League && g.CurrentScheduleGame > 0) {
    for (int n = 1; n <= league.ScheduleCount; ++n) {
      // All entries marked 'N' go back to 'U', not just the current game's.
      if (store::HasStatus(league.Schedule[n], 'N')) store::SetStatus(league.Schedule[n], 'U');
    }
    try {
      store::SaveScheduleRecord();
    } catch (const store::FileError& error) {
      // A failed save is reported, but the closing goes on: the schedule is still loaded again and
      // the flags below are still cleared.
      platform::CurrentDialogs().ShowMessage(error.what(), "Schedule");
    }
    store::LoadSchedule();
  }
  if (league.LeagueRules.TenMinuteTicker != 0) narration::RestorePreviousTicker(g.CurrentMonth, g.CurrentDay);

  g.DeletingLastPlay = false;
  game::Run().AutoPlayActive = false;
  // The internet fields are cleared this late because closing the connection above depends on
  // IsInternetHost.
  g.LocalInternetSide = 0;
  g.IsInternetHost = false;
  g.IsInternetClient = false;
  // A game left at the peer's turn must not hold the next game's menus.
  g.TurnLightGreen = true;
  g.GameWindowVisible = false;
  store::Screen().RefreshBlocked = false;
  hide();
  g.GameInProgress = false;
  game::Services().ActivateBBMAIN();
}

bool BBPLAYGAME::QueryUnload() {
  game::GameState& g = game::Game();
  if (!g.GameInProgress) return true;
  // A game between two computer sides cannot be closed while it runs. Pausing it first makes both
  // sides human, and then the question below is reached.
  if (BothComputer()) {
    QApplication::beep();
    return false;
  }
  g.GameUnderWay = false;
  std::string question = "Are you sure?";
  // Only an exhibition across leagues is asked about without the promise that it can be resumed.
  if (!(g.GameType == game::GameKind::Exhibition && g.CrossLeagueExhibition)) {
    question += "\r\n\r\nThis game may be resumed by selecting play\\resume from the opening program menu";
  }
  if (!platform::CurrentDialogs().AskYesNo(question, "End The Game In Progress?")) return false;
  EndGameByClosing();
  return true;
}

// The end of the game.

void BBPLAYGAME::ShowGameOverBox() { gameOver_->ShowGameOverBox(); }

void BBPLAYGAME::HideGameWindow() {
  // Stopped before hiding, so no further tick comes for a window that is out of sight.
  timers_->Stop(platform::GameTimer::Pause);
  hide();
  HideSecondMonitor();
}

void BBPLAYGAME::StopCrowdSounds() {
  for (int player = 0; player <= 1; ++player) platform::CurrentMediaPlayers().SetFile(player, "");
  // With the timer stopped, StartCrowdIfDue is free to start the crowd again at a later
  // activation.
  timers_->Stop(platform::GameTimer::Ambience);
}

void BBPLAYGAME::ShowBoxScoreReport() { gameOver_->ShowBoxScoreReport(); }

void BBPLAYGAME::ShowGameDone() { gameOver_->ShowGameDone(); }

}  // namespace zephra::gamescreen
