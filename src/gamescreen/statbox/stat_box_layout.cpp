/*
 * Sizes and places the batter and pitcher boxes from the stored setup choices, and picks the
 * picture each one shows, writing the results into the shared screen table. SizeStatBoxes sets the
 * box sizes and leaves the font offset and size factor in the drawing state. PlaceStatBoxes reads
 * the boxes' rectangles back from the table, so it needs the sizes set first. Both photo loaders
 * go through LoadBoxPhoto, which takes the player's own file or falls back on a generic picture
 * for his hand.
 */
#include <string>

#include "game/state.h"
#include "gamescreen/drawing_routines.h"
#include "gamescreen/field/drawing_state.h"
#include "gamescreen/photos/generic_pictures.h"
#include "gamescreen/photos/picture_lookup.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "gamescreen/statbox/stat_boxes.h"
#include "store/state/cursors.h"
#include "store/files/file_layer.h"
#include "store/league/league_tables.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

// The two stat boxes' size, their places on the full-screen layout and
// their inset photos.
namespace zephra::gamescreen {

namespace {

constexpr const char* kBatterBox = "PlayerStatBoxPicture(0)";
constexpr const char* kPitcherBox = "PlayerStatBoxPicture(1)";

void HideBoxesAndPanels() {
  ScreenTable& t = GameScreen();
  for (const char* name : {kBatterBox, kPitcherBox, "TeamBox(1)", "TeamBox(2)"}) t.SetVisible(name, false);
}

// The file the box shows for the player at the cursors: his photo when it
// is long enough, else nothing (the generic picture). Each name is looked up
// once, so a refresh reads no file.
std::string BoxPhoto() {
  const store::Cursors& cursor = store::Cursor();
  const int side = cursor.CurrentSide;
  const int slot = cursor.PlayerSlot;
  // The cursors are checked before they index the roster. An empty result makes LoadBoxPhoto use
  // the generic picture.
  if (side < 1 || side > store::kSideCount || slot < 1 || slot > store::kRosterSlots) return {};
  const std::string& folder = store::Folders().PhotoFolder.string();
  const std::string stored(store::Sides().SidePlayers(side, slot).PhotoFile.Raw());
  // The folder is part of the key, so a change of photo folder does not bring back files found in
  // the old one. The newline keeps the two parts from running together.
  const std::string key = folder + '\n' + stored;
  auto& known = Drawing().BoxPhotoFiles;
  if (const auto found = known.find(key); found != known.end()) return found->second;
  std::string file;
  if (const auto photo = FindPicture(store::Folders().PhotoFolder, stored, PictureKind::PlayerPhoto)) {
    const std::optional<std::uint64_t> size = store::Files().FileSize(*photo);
    // A file whose size can't be read is treated like one that is too short.
    if (size && *size > kLongestUnusableBoxPhoto) file = photo->string();
  }
  // Failed lookups are remembered too, as an empty string, so a missing photo is not searched for
  // again while its entry stays.
  known.emplace(key, file);
  return file;
}

// A hand of 1 picks the left picture; every other value, an unset 0 included, picks the right one.
void LoadBoxPhoto(const char* image, GenericPicture left, GenericPicture right, int hand) {
  ScreenTable& t = GameScreen();
  if (!StatBoxInsetPhoto()) {
    t.SetVisible(image, false);
    return;
  }
  t.SetVisible(image, true);
  const std::string file = BoxPhoto();
  t.SetPicture(image, file.empty() ? GenericPictureFile(hand == 1 ? left : right) : file);
}

}  // namespace

// As PlaceStatBoxes reads both locations, 1 is centred at the top, 2 is a top corner chosen by
// side, and 3 is the bottom corner away from the play-call box. It moves no box whose location is
// 0.
int BatterBoxLocation() { return store::Setup().BatterStatisticsDisplayChoice; }
int PitcherBoxLocation() { return store::Setup().PitcherStatisticsDisplayChoice; }
bool PlayCallBoxOnLeft() { return store::Setup().PlayCallBoxTypeChoice == 1; }
bool FullScreenLayout() { return store::Setup().DiamondSize == 1; }

int StatBoxFontChoice() {
  const store::SetupRecord& prefs = store::Setup();
  return FullScreenLayout() ? prefs.StatBoxFontSize : prefs.StatBoxFontSizeChoice0;
}

bool StatBoxInsetPhoto() {
  const store::SetupRecord& prefs = store::Setup();
  return (FullScreenLayout() ? prefs.StatBoxDisplayInsetPhoto2 : prefs.StatBoxDisplayBatterPitcherInsetPhoto) == 1;
}

// True only while side 1 bats in inning 1 with its batting spot at 1 or below, and either side's
// first fielder entry is still 0. Once the spot passes 1, a missing entry no longer holds the
// boxes back.
bool BoxesWaitForPitchers() {
  const game::GameCounts& c = game::Game().Counts;
  const bool beforeFirstPitch = c.Inning == 1 && c.BattingSide == 1 && c.BattingSpot[1] <= 1;
  return beforeFirstPitch && (c.Fielders(1, 1) == 0 || c.Fielders(2, 1) == 0);
}

double BoxUnit() { return 0.002 * Screen().WindowWidth; }

// With the play-call box on the left, the result is flush with the window's right edge; otherwise
// it ends one BoxUnit before the play-by-play picture.
double ThreeQuarterBoxLeft(double width) {
  if (PlayCallBoxOnLeft()) return Screen().WindowWidth - width;
  return GameScreen().Get("PbpPicture").Rect.Left - width - BoxUnit();
}

void SizeStatBoxes() {
  const GameScreenState& st = Screen();
  // A window under 1000 in either direction leaves the table and the drawing state as they were.
  if (st.WindowWidth < 1000 || st.WindowHeight < 1000) return;
  // The early return also leaves the font offset, size factor and box sizes at their previous
  // values.
  if (BoxesWaitForPitchers()) {
    HideBoxesAndPanels();
    return;
  }
  DrawingState& d = Drawing();
  const store::SetupRecord& prefs = store::Setup();
  const double baseWidth = 0.3380694444444444 * st.WindowWidth;
  const double baseHeight = 0.14074074074074075 * st.WindowHeight;
  double width = baseWidth;
  double height = baseHeight;
  if (FullScreenLayout()) {
    d.StatBoxFontOffset = prefs.StatBoxFontSize - 3.5;
    // Size choice 1 gives 0.85, 2 gives 1.0 and 3 gives 1.15. If either box sits in a top corner,
    // the factor shrinks once more, so choice 2 ends at 0.85. Only the width is scaled; the height
    // stays at its base.
    d.StatBoxSizeFactor = 0.85 + 0.15 * (prefs.StatBoxSizeChoice - 1);
    if (BatterBoxLocation() == 2 || PitcherBoxLocation() == 2) d.StatBoxSizeFactor *= 0.85;
    width = baseWidth * d.StatBoxSizeFactor;
  } else {
    d.StatBoxFontOffset = prefs.StatBoxFontSizeChoice0 - 3;
    d.StatBoxSizeFactor = 1;
  }
  ScreenTable& t = GameScreen();
  for (const char* box : {kBatterBox, kPitcherBox}) t.Resize(box, width, height);
}

void PlaceStatBoxes() {
  game::GameState& g = game::Game();
  if (!FullScreenLayout() || g.ZoomTarget.View() != "N") return;
  ScreenTable& t = GameScreen();
  const GameScreenState& st = Screen();
  // The rectangles are copies taken before any move, so the arithmetic below does not shift as the
  // boxes are moved.
  const TwipsRect park = t.Get("ParkImage").Rect;
  const TwipsRect batter = t.Get(kBatterBox).Rect;
  const TwipsRect pitcher = t.Get(kPitcherBox).Rect;
  // Centres a box on the park: with a park at 0 that is 20000 wide and a box of 6000, the left
  // edge is 7000. The batter box's width serves for both, since SizeStatBoxes makes them equal.
  const double left0 = park.Left + park.Width / 2 - batter.Width / 2;
  double top0 = 0;
  const int board = store::Setup().ScoreboardChoice;
  if (board == 1) top0 = t.Get("SmallScorePicture").Rect.Bottom() + 20;
  if (board == 2) top0 = t.Get("ScorePicture").Rect.Bottom() + 20;
  const int pitcherAt = PitcherBoxLocation();
  const int batterAt = BatterBoxLocation();
  // The pitcher's digit comes first: "13" means pitcher at 1 and batter at 3.
  const std::string code = std::to_string(pitcherAt) + std::to_string(batterAt);
  // The side away from the play-call box.
  const auto cornerLeft = [&](double width) { return PlayCallBoxOnLeft() ? st.WindowWidth - width - 10 : 10.0; };
  if (code == "11") {
    t.Move(kPitcherBox, left0, top0);
    t.Move(kBatterBox, left0, top0 + pitcher.Height + 30);
  } else if (code == "10" || code == "12" || code == "13") {
    t.Move(kPitcherBox, left0, top0);
  } else if (code == "01" || code == "21" || code == "31") {
    t.Move(kBatterBox, left0, top0);
  } else if (code == "33") {
    // Both boxes share the bottom corner here, so they are stacked, the pitcher box 40 above the
    // batter box.
    double top = park.Height - batter.Height - 60;
    if (st.WindowHeight < kDesignHeight) top -= 100;
    const double left = cornerLeft(pitcher.Width);
    t.Move(kBatterBox, left, top);
    t.Move(kPitcherBox, left, top - pitcher.Height - 40);
  }
  const game::GameCounts& c = g.Counts;
  // The fielding side places the pitcher box and the batting side the batter box, so with both at
  // 2 they take opposite corners as long as the two sides differ.
  if (pitcherAt == 2) t.Move(kPitcherBox, c.FieldingSide == 1 ? 10 : st.WindowWidth - pitcher.Width - 10, 10);
  if (batterAt == 2) t.Move(kBatterBox, c.BattingSide == 1 ? 10 : st.WindowWidth - batter.Width - 10, 10);
  // The case of both boxes at 3 was stacked above; these two moves handle one box alone in the
  // corner.
  if (pitcherAt == 3 && batterAt != 3) {
    t.Move(kPitcherBox, cornerLeft(pitcher.Width), st.WindowHeight - pitcher.Height - 20);
  }
  if (batterAt == 3 && pitcherAt != 3) {
    t.Move(kBatterBox, cornerLeft(batter.Width), st.WindowHeight - batter.Height - 20);
  }
}

void LoadBatterBoxPhoto() {
  LoadBoxPhoto("PlayerStatBoxImage(0)", GenericPicture::BatterLeft, GenericPicture::BatterRight, Drawing().BatterHand);
}

void LoadPitcherBoxPhoto() {
  ScreenTable& t = GameScreen();
  const char* image = "PlayerStatBoxImage(1)";
  // The width is derived from the height: 1500 high at a ratio of 1.5 becomes 1000 wide. A ratio
  // of zero or less counts as 1, which avoids the division by zero and gives a square.
  const double ratio = store::League().PhotoHeightRatio > 0 ? store::League().PhotoHeightRatio : 1;
  const TwipsRect rect = t.Get(image).Rect;
  t.Resize(image, rect.Height / ratio, rect.Height);
  LoadBoxPhoto(image, GenericPicture::PitcherLeft, GenericPicture::PitcherRight, Drawing().PitcherHand);
}

}  // namespace zephra::gamescreen
