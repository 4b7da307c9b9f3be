#pragma once

#include <string_view>

#include "game/parts/codes.h"

// What a game shows while it is played. The game window implements it;
// autoplay, the season and the tests use the silent view, which shows
// nothing, so the same engine runs on screen and without one.
namespace zephra::game {

enum class PlayIcon { Ejected, Injured };

class GameView {
 public:
  virtual ~GameView() = default;

  // The window's starting state for a new game: picture, labels, markers,
  // play-by-play list and media players cleared or hidden.
  virtual void ShowStartingState() = 0;
  // The ball-in-play marker is hidden.
  virtual void HideBallInPlay() = 0;
  // The error light and then the window itself are hidden.
  virtual void HideForNewGame() = 0;
  // The thirty play-by-play lines are emptied.
  virtual void ClearPlayByPlayLines() = 0;
  // The pitch-speed label is hidden while a quick zoom runs.
  virtual void HidePitchSpeed() = 0;
  // The hold label shows how the first baseman plays the runner.
  virtual void ShowFirstBaseHold(FirstBaseHold hold) = 0;
  // The outfield-alignment button and its extra label; the label is emptied
  // when `clearExtraLabel`.
  virtual void ShowOutfieldAlignment(bool shown, bool clearExtraLabel) = 0;
  // The hold label's tool tip.
  virtual void ShowHoldTip(std::string_view tip) = 0;
  // The caption of the extra outfield label beside the play box.
  virtual void ShowExtraOutfieldCaption(std::string_view caption) = 0;
  // The infield button's caption and the extra infield label's, the label
  // in red when `marked`.
  virtual void ShowInfieldAlignment(std::string_view buttonCaption, std::string_view labelCaption, bool marked) = 0;
  // Redraws the park, the fielders placed by the alignments.
  virtual void DisplayBallpark() = 0;
  // The "No Throw" check box is cleared.
  virtual void ClearNoThrow() = 0;
  // Redraws the whole game window from the game state.
  virtual void RefreshGameScreen() = 0;
  // Redraws the batter's statistics box.
  virtual void DisplayBatterBox() = 0;
  // Redraws the fielding side's nine fielders on the ballpark.
  virtual void DisplayFielders() = 0;

  // The replay review.
  // The batter standing on a base is hidden from the runner display while
  // the replay window shows the play.
  virtual void HideBatterOnBase() = 0;
  // The replay window's ruling label, white on black when `reversed`.
  virtual void ShowReplayRuling(std::string_view caption, bool reversed) = 0;

  // The play box between calls.
  // The turn lights of the game and chat windows: green when it is this
  // machine's side that calls, red otherwise.
  virtual void ShowTurnLights(bool ourCall) = 0;
  // The window takes calls again: default pointer, enabled, play-by-play
  // closed; the bullpen label's tip reads " Click to access " `city` " bullpen. ".
  virtual void ReadyForCall(std::string_view bullpenCity) = 0;
  virtual void EnableDeleteLastPlay(bool enabled) = 0;
  // The play-by-play picture, and the play-call picture when `playCallShown`.
  virtual void ShowPlayPictures(bool playCallShown) = 0;
  // The extra infield label; the computer-call button disabled; the quick
  // pitch-and-hit and replay buttons enabled or not.
  virtual void ShowCallButtons(bool extraInfieldShown, bool quickPitchEnabled, bool replayEnabled) = 0;
  // The notices above the play box: " * Pitcher Batting * " in front of the
  // extra-inning label, and " * New Pitcher * " in place of the news.
  virtual void ShowCallNotices(bool pitcherBatting, bool newPitcher) = 0;
  // The defence's turn: the infield-alignment button shown, the
  // "Pitch-By-Pitch" menu enabled when `menuEnabled`.
  virtual void ShowDefenceTurn(bool menuEnabled) = 0;
  // The offence's turn: the "Pitch-By-Pitch" menu enabled when `menuEnabled`.
  virtual void ShowOffenceTurn(bool menuEnabled) = 0;
  // The offence's alignment labels: "No Throw" and the alignment buttons
  // hidden, the infield caption in black or red; from the 8th inning
  // (`late`) the outfield label shown in red, its twin keeping its caption
  // only when `outfieldShifted`.
  virtual void ShowOffenceAlignment(std::string_view infieldCaption, bool infieldRed, bool late,
                                    bool outfieldShifted) = 0;
  // The play mode: "Turn OFF Pitch-By-Pitch Mode", " Pitch Mode " in red
  // and the fourth play button enabled; or "Turn ON Pitch-By-Pitch Mode" and
  // " Ab Mode " in black. The label is placed for the screen layout.
  virtual void ShowPlayMode(bool pitchByPitch) = 0;

  // Showing a play. Views that show no play leave these empty.
  // The window is disabled with the hourglass pointer while the play is shown.
  virtual void BeginPlayDisplay() {}
  // Label `row` (1..30) of the play-by-play shows `text`; `tip` is its tool tip.
  virtual void ShowPlayLabel(int /*row*/, std::string_view /*text*/, std::string_view /*tip*/) {}
  // A line of the play-by-play list, the list scrolled to it.
  virtual void AddPlayListItem(std::string_view /*text*/) {}
  // The window takes input again with the normal pointer.
  virtual void EndPlayDisplay() {}
  // The play's animation begins: the markers laid out for it, the last
  // play's replay frames dropped.
  virtual void BeginPlayAnimation() {}
  // The animation that line `line`'s marker code names; true once an
  // animation of the play has run.
  virtual bool AnimatePlayLine(int /*line*/) { return false; }
  // Plays the sound codes of play line `line` (effect, umpire's call, crowd).
  virtual void PlayLineSounds(int /*line*/) {}
  // The narrator reads a shown play line aloud, queued speech dropped first.
  virtual void SpeakPlayLine(std::string_view /*text*/) {}
  // The closing frames after the play's last line.
  virtual void FinishPlayAnimation() {}
  // The ticker label under the scoreboard shows another game's score.
  virtual void ShowTickerCaption(std::string_view /*caption*/) {}
  // The captions of the infield and outfield alignment buttons after a play.
  virtual void ShowAlignmentCaptions(std::string_view /*infield*/, std::string_view /*outfield*/) {}
  // " * Pitcher Batting * " for the coming batter, in front of the
  // extra-inning label and in place of the news; hidden otherwise. The
  // extra-inning label stays hidden while " * New Pitcher * " shows.
  virtual void ShowPitcherBatting(bool /*pitcherBats*/) {}

  // The play box and its calls.
  // The play box as the control table and the call list now hold it.
  virtual void ShowPlayBox() {}
  // The play list takes the keyboard focus when it holds calls.
  virtual void FocusPlayList() {}
  // The play box's buttons, list and computer-call button take no call
  // while one is being carried out.
  virtual void DisableCalls() {}
  // The window beeps: a refused key, click or call.
  virtual void Beep() {}

  // The effects of a shown play.
  // The count lights: balls 1..`balls` and strikes 1..`strikes` lit.
  virtual void ShowCountLights(int /*balls*/, int /*strikes*/) {}
  // The fielding banner `text` over the marker of the fielder at `position`.
  virtual void ShowFieldingBanner(std::string_view /*text*/, int /*grade*/, int /*position*/) {}
  // A shown banner blinks; it stays shown.
  virtual void BlinkFieldingBanner(bool /*quick*/) {}
  // The scoreboard's home-run picture with its banner.
  virtual void ShowScoreboardHomeRun() {}
  // The result tag of the play on the park picture for `caption` (a result
  // code, "SAFE", "OUT", ...); at most one a pitch.
  virtual void DisplayBallMarker(std::string_view /*caption*/) {}
  virtual bool BallMarkerShown() const { return false; }
  // The milestone banner and the post-play player card the play earns.
  virtual void DisplayPostPlayOutcomeIcons() {}
  // The window shows its controls as the drawing left them, before a pause.
  virtual void RefreshControls() {}
  // The last play's marks hidden before the next is shown: the radar
  // reading, the card, the banners, the extra-out and pitcher status labels,
  // the result tag and the error light.
  virtual void ClearLastPlay() {}
  // The pitch badge's caption for the coming lines.
  virtual void SetPitchBadge(std::string_view /*caption*/) {}
  // While video shows the play, the boxes and panels around it are hidden
  // until the screen is arranged again.
  virtual void HideStatsForVideo() {}
  // The ball-in-play mark beside play-by-play label `row`.
  virtual void ShowBallInPlay(int /*row*/) {}
  // The pitch badge shown; with `radar` also the speed under the catcher.
  virtual void ShowPitchBadge(bool /*radar*/, int /*speed*/) {}
  // " Ejected! " or " Injured! " over the marker of the fielder at
  // `position`, or when it is 0 of the runner on `base`.
  virtual void ShowPlayIcon(PlayIcon /*icon*/, int /*position*/, int /*base*/) {}
  // Shown icons blink three times and end hidden.
  virtual void BlinkPlayIcons() {}
  // The error light with its caption.
  virtual void ShowErrorLight(std::string_view /*caption*/) {}
  // A marker of the fight shake (100 the batter's, 1 the pitcher's, 2 the
  // catcher's, 3..8 a fielder's who joined) moved from where it stands by `across` and `down` units of
  // 0.3 x the pitcher marker's height; then put back, and the player walks
  // off (also 101, the runner from first, and 9, who do not shake).
  virtual void ShakeMarker(int /*marker*/, double /*across*/, double /*down*/) {}
  virtual void RestoreMarker(int /*marker*/) {}
  // A line the runner-advance phase added after the play's lines were shown.
  virtual void AnimateAddedLine(int /*line*/) {}

  // The end of the game.
  // "Game Over!" with the two teams and their runs, modal.
  virtual void ShowGameOverBox() = 0;
  virtual void HideGameWindow() = 0;
  // The crowd's media players stopped and the ambience timer off.
  virtual void StopCrowdSounds() = 0;
  // The box-score report of the finished game ("ZVQ.txt", kind "BOX"), modal.
  virtual void ShowBoxScoreReport() = 0;
  // The "Game Done" window, modal.
  virtual void ShowGameDone() = 0;
};

// The installed view; the silent one until a view is installed. The silent
// view sounds a beep through the platform's dialogs.
GameView& CurrentGameView();
// nullptr puts the silent view back.
void InstallGameView(GameView* view);

}  // namespace zephra::game
