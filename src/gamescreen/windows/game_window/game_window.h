#pragma once

#include <QMainWindow>
#include <memory>
#include <string>

#include "game/game_view.h"
#include "platform/qt/qt_activation_watch.h"

class QMenu;

namespace zephra::platform {
class QtGameTimers;
class QtWaiter;
class QtTextMeasure;
}  // namespace zephra::platform

namespace zephra::gamescreen {

class BBGAMESETUP;
enum class OptionAfter;
class GameOverWindows;
struct ControlEntry;

// The play calls' services the window stands behind (game_window_calls.cpp).
void InstallPlayCallServices();
// The lineup panels' and the analysis grid's (game_window_panels.cpp).
void InstallPanelServices();

// Start-up: a game handed to the game screen (`ShowGameScreen`) opens this
// window, loaded first when it is not.
void InstallGameWindowEntry();

// `BBPLAYGAME`, the window in which one game is watched and managed. It is a
// canvas of the 14400 x 10800 twips design: the drawing routines write its
// control table and the window applies the entries that changed. While it
// shows a game it is the game's view. One instance at a time; closing it by
// its frame during a game unloads it.
class BBGenericPlayerPhotos;

class BBPLAYGAME : public QMainWindow, public game::GameView {
  Q_OBJECT

 public:
  explicit BBPLAYGAME(QWidget* parent = nullptr);
  ~BBPLAYGAME() override;

  // The loaded window, or nullptr.
  static BBPLAYGAME* Instance();
  // The window, loaded first when it is not.
  static BBPLAYGAME& Load();

  // Sets every control whose table entry changed.
  void ApplyTable();

  // The event handlers of the life cycle.
  void Activate();
  void PregameCommandClick();
  void SpectatorPauseCommandClick();
  void PauseTimerTick();
  void OpenSetup(bool fromQuickMenu);
  // True when the window may close.
  bool QueryUnload();

  BBGAMESETUP& GameSetupWindow();
  // The box score of the game so far through the report pipeline.
  void GameScreenBoxView();

  // game::GameView.
  void ShowStartingState() override;
  void HideBallInPlay() override;
  void HideForNewGame() override;
  void ClearPlayByPlayLines() override;
  void HidePitchSpeed() override;
  void ShowFirstBaseHold(game::FirstBaseHold hold) override;
  void ShowOutfieldAlignment(bool shown, bool clearExtraLabel) override;
  void ShowHoldTip(std::string_view tip) override;
  void ShowExtraOutfieldCaption(std::string_view caption) override;
  void ShowInfieldAlignment(std::string_view buttonCaption, std::string_view labelCaption, bool marked) override;
  void DisplayBallpark() override;
  void ClearNoThrow() override;
  void RefreshGameScreen() override;
  void DisplayBatterBox() override;
  void DisplayFielders() override;
  void HideBatterOnBase() override {}
  void ShowReplayRuling(std::string_view caption, bool reversed) override;
  void ShowTurnLights(bool ourCall) override;
  // The connection to the peer has closed: the lamp black and hidden.
  void ShowConnectionClosed();
  void ReadyForCall(std::string_view bullpenCity) override;
  void EnableDeleteLastPlay(bool enabled) override;
  void ShowPlayPictures(bool playCallShown) override;
  void ShowCallButtons(bool extraInfieldShown, bool quickPitchEnabled, bool replayEnabled) override;
  void ShowCallNotices(bool pitcherBatting, bool newPitcher) override;
  void ShowDefenceTurn(bool menuEnabled) override;
  void ShowOffenceTurn(bool menuEnabled) override;
  void ShowOffenceAlignment(std::string_view infieldCaption, bool infieldRed, bool late, bool outfieldShifted) override;
  void ShowPlayMode(bool pitchByPitch) override;
  void BeginPlayDisplay() override;
  void ShowPlayLabel(int row, std::string_view text, std::string_view tip) override;
  void EndPlayDisplay() override;
  // The play's animation (game_window_animation.cpp).
  void BeginPlayAnimation() override;
  bool AnimatePlayLine(int line) override;
  void PlayLineSounds(int line) override;
  void SpeakPlayLine(std::string_view text) override;
  void AnimateAddedLine(int line) override;
  void FinishPlayAnimation() override;
  void ShowTickerCaption(std::string_view caption) override;
  void ShowAlignmentCaptions(std::string_view infield, std::string_view outfield) override;
  void ShowPitcherBatting(bool pitcherBats) override;
  void ShowPlayBox() override;
  void FocusPlayList() override;
  void DisableCalls() override;
  void Beep() override;
  void AddPlayListItem(std::string_view text) override;
  void ShowCountLights(int balls, int strikes) override;
  void ShowFieldingBanner(std::string_view text, int grade, int position) override;
  void BlinkFieldingBanner(bool quick) override;
  void ShowScoreboardHomeRun() override;
  void DisplayBallMarker(std::string_view caption) override;
  bool BallMarkerShown() const override;
  void DisplayPostPlayOutcomeIcons() override;
  void RefreshControls() override;
  // The play's marks (game_window_effects.cpp).
  void ClearLastPlay() override;
  void SetPitchBadge(std::string_view caption) override;
  void HideStatsForVideo() override;
  void ShowBallInPlay(int row) override;
  void ShowPitchBadge(bool radar, int speed) override;
  void ShowPlayIcon(game::PlayIcon icon, int position, int base) override;
  void BlinkPlayIcons() override;
  void ShowErrorLight(std::string_view caption) override;
  void ShakeMarker(int marker, double across, double down) override;
  void RestoreMarker(int marker) override;
  void ShowGameOverBox() override;
  void HideGameWindow() override;
  void StopCrowdSounds() override;
  void ShowBoxScoreReport() override;
  void ShowGameDone() override;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Load steps (game_window.cpp).
  void BuildControls();
  void BuildMenus();
  void PlacePlayByPlayLines();
  void FormLoad();
  void Resized();
  void Apply(const std::string& name, const ControlEntry& entry);
  // The life cycle's longer steps (game_window_cycle.cpp).
  void StartCrowdIfDue();
  bool ActivateBeforeLineups();
  void SetLineupsByRoster();
  // A window opened from this one closed: this one is in front again and
  // activated once.
  void ReturnFromWindow();
  void PlayPreGameSound();
  void EndGameByClosing();
  void PopUp(QMenu* menu, const QPoint& at);
  // The play box's handlers (game_window_calls.cpp).
  void ConnectPlayBox();
  bool PlayListKeyPressed(QEvent* event);
  // The lineup panels and the analysis grid (game_window_panels.cpp).
  void BuildPanelControls();
  bool PanelClicked(QObject* watched, QEvent* event);
  void ShowChanceGrid(const ControlEntry& entry);
  // The out-of-town scoreboard (game_window_ticker.cpp): its controls, and
  // `DisplayTicker` filling the panel without showing it.
  void BuildTickerControls();
  void DisplayTicker();
  // The developer's forced-result commands and panel (game_window_developer.cpp).
  void BuildDeveloperControls();
  void HideForcedPanelBeforePlay();
  // The clicks that change players (game_window_subs.cpp).
  void ConnectSubstitutions();
  bool SubstitutionClicked(QObject* watched, QEvent* event);
  // The pop-up card, the box panel and its reports, the display options and
  // the mouse-overs (game_window_reports.cpp).
  void BuildCardControls();
  void BuildReportsMenu(QMenu* reports);
  void OptionChosen(OptionAfter after);
  bool MouseOverEvent(QObject* watched, QEvent* event);
  // The crowd's and the walk-up music's timers and the sound menus
  // (game_window_sounds.cpp).
  void ConnectSounds();
  void SoundEffectsMenuClick();
  void MSNarratorMenuClick();
  void EditNarratorTranslationsMenuClick();

  QWidget* canvas_ = nullptr;
  QMenu* optionsMenu_ = nullptr;
  QMenu* quickMenu_ = nullptr;
  std::unique_ptr<platform::QtGameTimers> timers_;
  std::unique_ptr<platform::QtWaiter> waiter_;
  std::unique_ptr<platform::QtTextMeasure> measure_;
  BBGAMESETUP* setup_ = nullptr;
  std::unique_ptr<GameOverWindows> gameOver_;
  BBGenericPlayerPhotos* genericPhotos_ = nullptr;
  platform::ActivationWatch activations_;
  // True while a play box run that the window started is under way: the
  // spectator's timer, which fires in the waits of its animations and
  // boxes, must not start another inside it.
  bool playing_ = false;
};

}  // namespace zephra::gamescreen
