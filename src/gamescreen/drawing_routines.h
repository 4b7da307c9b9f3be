#pragma once

// The game window's drawing routines that the refresh and the arrangement
// call. Each reads the game state and the display settings and writes the
// window's control table; a routine for one side or base takes it from the
// shared cursors (`CurrentSide`, `LoopIndex`).
#include <string_view>

namespace zephra::gamescreen {

void LoadSideUniform();
void PlaceStatBoxes();
void DisplayBallpark();
void DisplayTeamLineups();
void DisplayFielders();
void DisplayScoreboard();
void DisplayOutcomeAnalysis();
void LoadRunnerPhoto();
void DisplayBatterBox();
void DisplayPitcherBox();
void LoadSideLogo();

// The picture loaders of the fielders (`LoopIndex` = position), the batter
// icon (`PlayerSlot`, `BatterBoxSide`) and the large batter and pitcher
// photos; each reports in `PhotoShown`.
void LoadFielderPhoto();
void LoadBatterIconPhoto();
void LoadMainBatterPhoto();
void LoadMainPitcherPhoto();

// The runner labels and status indicators drawn within the refresh.
void DrawPitchCountLabels();
void FillBullpenList();
void PlaceTurnIndicator();
void DrawRunnerLabels();
void PlaceBullpenBox();
void PlaceRunnerPhotos();
void PlaceTeamLogos();
void AnnouncePinchRunner();
void PlaceBallInHand();
void DrawWeatherIcon();

// The manual-entry panel and its "ME:" button, placed for the layout.
void LocateManualEntryPictureAndButton();

// The play's result tag on the park picture (`BallMarkerCaption`), at most
// one per pitch; a half-inning's last out holds the screen 750 ms.
void DisplayBallMarker();
// The milestone banner and the post-play player card the play earns.
void DisplayPostPlayOutcomeIcons();
// The pop-up card `CardPicture(0)` filled for the player at `CurrentSide`
// and `PlayerSlot`.
void DisplayMouseOverPicture();

}  // namespace zephra::gamescreen
