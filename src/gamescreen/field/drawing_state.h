#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "store/records/indexed_array.h"
#include "store/state/sides.h"

// What the game window's drawing routines keep between calls and share with
// their callers: the last loader's result, the hands the ballpark drawing
// sets, the screen positions it writes for the ball marker and the play
// animation, and the state of the bullpen box, the pinch-runner
// announcements and the home-run banner.
namespace zephra::gamescreen {

struct DrawingState {
  // The last picture loader put a picture on its control that should show.
  bool PhotoShown = false;

  // 1 left, 2 right.
  int PitcherHand = 0;
  int BatterHand = 0;

  // By batted-ball location code: fielder spots 1..9 and the areas between.
  store::Array1<int, 1, 90> LocationSpotTop{};
  store::Array1<int, 1, 90> LocationSpotLeft{};
  // The bases and home from a game's first drawing; 0 until then.
  store::Array1<int, 1, 4> SavedBaseSpotTop{};
  store::Array1<int, 1, 4> SavedBaseSpotLeft{};
  // By outfield code 70, 78, 8, 89, 90.
  store::Array1<int, 1, 90> FenceBottomLeft{};
  store::Array1<int, 1, 90> FenceBottomTop{};
  store::Array1<int, 1, 90> FenceTopTop{};
  // 1 behind first base, 2 behind home, 3 behind third, 7 left field, 9 right field.
  store::Array1<int, 1, 9> StandsSpotLeft{};
  store::Array1<int, 1, 9> StandsSpotTop{};
  double LeftBatterLabelLeft = 0;
  double RightBatterLabelRight = 0;
  // The batter box the batter icon belongs to (1 or 2), set by the batter box.
  int BatterBoxSide = 1;
  // The batter's trimmed last name, set by the batter box.
  std::string BatterNameText;
  // The chalkboard's small icon: its label width, its frame's side and the
  // frame's offset from the label, set by the refresh.
  double ChalkboardIconWidth = 0;
  double IconShapeSize = 0;
  double MarkerShapeOffsetLeft = 0;
  double MarkerShapeOffsetTop = 0;
  // Set by the stat boxes' sizing: points added to their fonts, and their width factor.
  double StatBoxFontOffset = 0;
  double StatBoxSizeFactor = 1;
  // The stat boxes' photo by folder and stored name, looked up once: empty
  // for the generic picture.
  std::map<std::string, std::string, std::less<>> BoxPhotoFiles;

  // The user closed the bullpen box.
  bool BullpenBoxClosed = false;
  // Side and roster slot of each bullpen list row, from row 0.
  std::vector<int> BullpenRowSide;
  std::vector<int> BullpenRowSlot;

  // Pinch runners already announced, by side and slot.
  store::PerSlot<bool> PinchRunnerAnnounced{};
  std::string NarratorQueuedText;

  // The result tag asked for (a result code, "SAFE", "OUT", ...) and
  // whether this pitch's tag is drawn; each shown play starts it anew.
  std::string BallMarkerCaption;
  bool BallMarkerShown = false;

  // The home-run banner: its text (lines separated by carriage returns), the
  // timer's ticks since it started and whether the timer runs.
  std::string HomeRunBannerText;
  int HomeRunBannerTicks = 0;
  bool HomeRunTimerEnabled = false;
};

DrawingState& Drawing();

// Back to the state at start-up; a game set up or started clears the saved
// base spots with it.
void ResetDrawingState();

}  // namespace zephra::gamescreen
