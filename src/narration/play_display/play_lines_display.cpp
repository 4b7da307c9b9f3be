#include <string_view>

#include "game/game_view.h"
#include "game/parts/fixed_line.h"
#include "game/parts/lines/play_cues.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/play_display/play_by_play.h"
#include "narration/play_display/play_display.h"
#include "narration/play_display/play_badges.h"
#include "narration/play_display/play_effects.h"
#include "narration/play_display/result_tags.h"
#include "platform/playback/media_players.h"
#include "platform/playback/waits.h"
#include "store/setup/setup_state.h"

namespace zephra::narration {

namespace {

constexpr double kVideoRest = 0.5;  // seconds after a play shown on video

void ListLine(int line) {
  game::FixedLine<1 + game::kPlayLineWidth> item(" ");
  item += game::TrimmedText(game::PlayLineText(line));
  game::CurrentGameView().AddPlayListItem(item.View());
}

void SetGradedFielder() {
  const GradedFielder graded = FindGradedFielder();
  PlayDisplay().GradedFielderSlot = graded.Slot;
  PlayDisplay().ShownFieldingGrade = graded.Grade;
}

// The banner of a graded line over its fielder, unless the post-play card
// of great plays is to show it.
void Banner(int line) {
  const game::GameState& g = game::Game();
  const store::SetupRecord& prefs = store::Setup();
  const int grade = g.Play.Cues.PlayFieldingGrade[line];
  if (grade == 0 || prefs.GameDisplayOptionGreatPoorPlayIcon != 1 || prefs.PostPlayPlayerCardGreatPlays != 0) return;
  int position = grade < 0 ? -grade : grade;
  if (position > 100) position -= 100;
  if (position < 1 || position > 9) return;
  game::CurrentGameView().ShowFieldingBanner(FieldingBannerText(grade), grade, position);
}

// The line whose animation is the flight of the ball in play.
constexpr int kBattedBallLine = game::marker::kWalk;

bool HomeTeamHomeRun() {
  const game::GameState& g = game::Game();
  return g.Play.Result == game::ResultCode::HomeRun && g.Counts.BattingSide == 2 &&
         store::Setup().GameDisplayOptionScoreboardHomeRun != 0;
}

// Without video the home team's home run reaches the scoreboard on its line.
void ScoreboardHomeRun(int line) {
  if (!HomeTeamHomeRun() || line != game::Game().Play.HomeRunPlayLine || store::Setup().DisplayVideoChalkboard == 1) {
    return;
  }
  game::CurrentGameView().ShowScoreboardHomeRun();
}

// On video it reaches the scoreboard once the ball's flight was shown.
void AnimateLine(int line) {
  game::GameView& view = game::CurrentGameView();
  const bool flight = line >= 1 && line <= game::kPlayLineCapacity &&
                      game::Game().Play.Cues.PlayMarkerCode[line] == kBattedBallLine;
  if (!view.AnimatePlayLine(line)) return;
  PlayDisplay().PlayAnimated = true;
  if (flight && HomeTeamHomeRun()) view.ShowScoreboardHomeRun();
}

// The last play's marks go; the badge takes this pitch's caption and the
// boxes make way for video.
void BeforeLines() {
  game::GameView& view = game::CurrentGameView();
  view.ClearLastPlay();
  const std::string badge = PitchBadgeCaption();
  if (!badge.empty()) view.SetPitchBadge(badge);
  if (StatsHiddenDuringVideo()) view.HideStatsForVideo();
}

// The ball-in-play mark follows its line, also while the rows scroll.
void BallInPlay(int row, int line) {
  if (line == game::Game().Play.BallInPlayLine) game::CurrentGameView().ShowBallInPlay(row);
}

// The pitch's line shows the badge, and the radar reading without video.
void PitchBadge(int line) {
  const game::GameState& g = game::Game();
  const store::SetupRecord& prefs = store::Setup();
  if (line != g.Play.PitchLineIndex) return;
  if (prefs.GameDisplayOptionPitchSpeed != 1 && prefs.GameDisplayOptionPitchType != 1) return;
  const bool radar = prefs.GameDisplayOptionPitchSpeedRadar == 1 && prefs.DisplayVideoChalkboard != 1;
  game::CurrentGameView().ShowPitchBadge(radar, g.Step.PitchSpeed);
}

void Icons(int line) {
  game::GameView& view = game::CurrentGameView();
  const IconSpot ejected = EjectionIconSpot(line);
  if (ejected.Shown()) view.ShowPlayIcon(game::PlayIcon::Ejected, ejected.Position, ejected.Base);
  const IconSpot injured = InjuryIconSpot(line);
  if (injured.Shown()) view.ShowPlayIcon(game::PlayIcon::Injured, injured.Position, injured.Base);
}

// The game's last play pauses the rally player; a play shown while the
// stretch song plays ends the song.
void PauseSongsAfterPlay() {
  const game::GameState& g = game::Game();
  if (g.PlayWithoutScreen) return;
  platform::MediaPlayers& players = platform::CurrentMediaPlayers();
  if (g.GameOver) players.Pause(3);
  if (g.Records.StretchSongStarted) players.Pause(7);
}

}  // namespace

void PreparePlayEffects() {
  PlayDisplay().HomeRunBannerText = HomeRunBannerText();
  SetGradedFielder();
  RewriteMarkers();
}

void GradeAfterContinuation() {
  if (PlayDisplay().GradedFielderSlot == 0 && PlayDisplay().ShownFieldingGrade == 0) SetGradedFielder();
}

void FinishPlayEffects() {
  game::GameView& view = game::CurrentGameView();
  const std::string errorLight = ErrorLightCaption();
  if (!errorLight.empty()) view.ShowErrorLight(errorLight);
  ShowPitchTag();
  ShowResultTag();
  PauseSongsAfterPlay();
  const store::SetupRecord& prefs = store::Setup();
  const int grade = PlayDisplay().ShownFieldingGrade;
  if (grade != 0) {
    const bool cardShown = grade < 0 ? prefs.PostPlayPlayerCardPoorPlays != 0 : prefs.PostPlayPlayerCardGreatPlays != 0;
    view.BlinkFieldingBanner(cardShown);
  }
  view.BlinkPlayIcons();
  if (prefs.DisplayVideoChalkboard == 1 && !game::Game().PlayWithoutScreen) platform::CurrentWaiter().Sleep(kVideoRest);
  ShowPostPlayIcons();
}

PlayDisplayState& PlayDisplay() {
  static PlayDisplayState state;
  return state;
}

void ShowPlayLines() {
  PlayDisplayState& d = PlayDisplay();
  game::GameView& view = game::CurrentGameView();
  const int count = game::Game().Play.PlayLineCount;
  FitRowsToLayout();
  d.PlayByPlayRow = 0;
  d.PlayAnimated = false;
  BeforeLines();
  const CountLights lights = CountLightsNow();
  game::CurrentGameView().ShowCountLights(lights.Balls, lights.Strikes);
  for (d.ShownPlayLine = 1; d.ShownPlayLine <= count; ++d.ShownPlayLine) {
    const int line = d.ShownPlayLine;
    if (++d.PlayByPlayRow > d.PlayByPlayRows) {
      d.PlayByPlayRow = d.PlayByPlayRows;
      game::CurrentGameView().HideBallInPlay();
      for (int k = 1; k < d.PlayByPlayRows; ++k) {
        ShowPlayLineOnRow(d.PlayByPlayRows - k, line - k);
        BallInPlay(d.PlayByPlayRows - k, line - k);
      }
    }
    ShowPlayLineOnRow(d.PlayByPlayRow, line);
    ListLine(line);
    BallInPlay(d.PlayByPlayRow, line);
    PitchBadge(line);
    PlayLineSounds(line);
    AnimateLine(line);
    Banner(line);
    Icons(line);
    PauseBetweenPlays();
    SpeakLine(line);
    ScoreboardHomeRun(line);
  }
  const store::SetupRecord& prefs = store::Setup();
  if (prefs.NarratorFullPlayByPlay == 0 || prefs.NarratorOn != 1) view.FinishPlayAnimation();
}

}  // namespace zephra::narration
