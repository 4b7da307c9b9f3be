/*
 * Picks a picture for a player, logo or uniform and puts it into the matching screen control,
 * falling back to a generic picture for players where the preferences allow it. Callers choose the
 * target through the shared cursor: LoopIndex is the position or base, CurrentSide the team side.
 * The player loaders take the side from the game counts and leave their verdict in PhotoShown. The
 * uniform loaded for a side is kept in its HiddenUniformImage control, from which the icon loaders
 * copy it, so it has to be loaded before them; its place in turn depends on the logo's rectangle
 * and visibility.
 */
#include <optional>
#include <string>

#include "game/parts/player_names.h"
#include "game/state.h"
#include "gamescreen/drawing_routines.h"
#include "gamescreen/field/drawing_state.h"
#include "gamescreen/photos/generic_pictures.h"
#include "gamescreen/photos/picture_lookup.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "store/state/cursors.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

// The seven picture loaders of the game window. Each fills one picture
// control from the shared cursors and reports in `PhotoShown` whether the
// caller should show it.
namespace zephra::gamescreen {

namespace {

// A uniform moved here stays Visible, which UniformShown requires, yet lies far outside the
// window.
constexpr double kOffScreen = -99999;

bool ValidSide(int side) { return side == 1 || side == 2; }
bool ValidSlot(int slot) { return slot >= 1 && slot <= store::kRosterSlots; }

const store::PlayerRecord& Player(int side, int slot) { return store::Sides().SidePlayers(side, slot); }

bool ThrowsLeft(int side, int slot) { return Player(side, slot).Throws.Str() == "L"; }

// The ranges are tested before the player record is read, so an empty base or position, slot 0,
// yields no photo instead of indexing the roster.
std::optional<std::filesystem::path> PlayerPhoto(int side, int slot, PictureKind kind) {
  if (!ValidSide(side) || !ValidSlot(slot)) return std::nullopt;
  return FindPicture(store::Folders().PhotoFolder, Player(side, slot).PhotoFile.Raw(), kind);
}

void Show(std::string_view name, std::string_view file) {
  GameScreen().SetPicture(name, file);
}

// The side's hidden uniform lends its picture to a player's icon.
bool UniformShown(int side) {
  // Both tests are needed: LoadSideUniform hides the control when it finds no file but does not
  // clear its picture, so an earlier uniform could otherwise be lent out.
  return ValidSide(side) && GameScreen().Get(Item("HiddenUniformImage", side)).Visible &&
         !GameScreen().Get(Item("HiddenUniformImage", side)).Picture.empty();
}

void TakeUniform(std::string_view icon, int side) {
  Show(icon, GameScreen().Get(Item("HiddenUniformImage", side)).Picture);
}

// Both ranges are inclusive; teams 81 to 200 get no uniform.
bool ValidUniformTeam(int team) { return (team >= 1 && team <= 80) || (team >= 201 && team <= 240); }

// Step 3 of the large photos: both factors from list indexes 0..4.
double MainPhotoWidth(double parkWidth) {
  const store::ParkTables& parks = store::Ballparks();
  // A current park outside the table falls back to park 1, which keeps the index valid.
  const int park = parks.CurrentPark >= 1 && parks.CurrentPark <= store::kParkCount ? parks.CurrentPark : 1;
  const int p = parks.Parks[park].LayoutOptions[3];
  const int s = store::Setup().MainBatterPitcherPhotoSizeChoice;
  // Option 2 is neutral in both factors. For a park picture 10200 wide, options 2 and 2 give 750,
  // 4 and 4 give 750 * 1.6 * 1.4 = 1680, and 0 and 0 give 750 * 0.4 * 0.6 = 180.
  return parkWidth / 10200 * 750 * (1 + (p - 2) * 0.3) * (1 + (s - 2) * 0.2);
}

void PlaceMainPhoto(std::string_view name, int side) {
  ScreenTable& t = GameScreen();
  const TwipsRect park = t.Get("ParkImage").Rect;
  const double width = MainPhotoWidth(park.Width);
  // Side 1 sits at the left edge of the park picture; side 2 ends one unit short of its right
  // edge.
  double left = side == 1 ? park.Left : park.Right() - 1 - width;
  double top = 1;
  const std::string box = Item("TeamBox", side);
  // In this layout a visible team box would share the corner with the photo, so the photo starts
  // 20 units below it.
  if (store::Setup().DiamondSize == 1 && t.Get(box).Visible) top = t.Get(box).Rect.Bottom() + 20;
  t.SetRect(name, {left, top, width, 1.5 * width});
}

}  // namespace

// Expects the position 1..9 in LoopIndex and returns without touching PhotoShown when it or the
// side is out of range. The slot found there is written back to PlayerSlot, even when it is 0.
void LoadFielderPhoto() {
  DrawingState& d = Drawing();
  const store::SetupRecord& prefs = store::Setup();
  const int side = game::Game().Counts.FieldingSide;
  const int position = store::Cursor().LoopIndex;
  if (!ValidSide(side) || position < 1 || position > 9) return;
  const std::string icon = Item("FielderImage", position);
  const int slot = game::Game().Counts.Fielders(side, position);
  store::Cursor().PlayerSlot = slot;
  const std::optional<std::filesystem::path> photo = PlayerPhoto(side, slot, PictureKind::FielderPhoto);
  if (photo) {
    Show(icon, photo->string());
    d.PhotoShown = true;
  } else {
    // Hidden first, so the early return below leaves no old picture on the field.
    GameScreen().SetVisible(icon, false);
    d.PhotoShown = false;
    // Here the name labels stand in for the missing photo. The return skips the generic picture
    // and also the uniform: with ChalkboardSize 1, PlayerPhotosOn 0 and labels on, the icon simply
    // stays hidden.
    const bool labelsCarry = prefs.ChalkboardSize <= 1 && prefs.PlayerPhotosOn != 1 && prefs.PlayerPhotoLabelsWithPhoto != 0;
    if (labelsCarry) return;
    if (prefs.PlayerPhotosOn == 1) d.PhotoShown = true;
    // The slot test protects ThrowsLeft, which reads the player record without checking the slot
    // itself.
    if (ValidSlot(slot)) Show(icon, GenericPictureFile(FielderPicture(position, ThrowsLeft(side, slot))));
  }
  if (prefs.PlayerPhotoUniformInsteadOfPhoto == 1 && UniformShown(side)) {
    TakeUniform(icon, side);
    // The uniform picture replaces the icon's picture in either case; the choice for the pitcher
    // or for the other fielders decides whether it is made visible here. PhotoShown is not changed
    // by it.
    const int choice = position == 1 ? prefs.PlayerPhotoPitcher : prefs.PlayerPhotoFielders;
    if (choice == 1) GameScreen().SetVisible(icon, true);
  }
}

// Expects the base 1..3 in LoopIndex. The generic runner is loaded when there is no photo, but
// PhotoShown then stays false, so the caller can tell the two apart.
void LoadRunnerPhoto() {
  DrawingState& d = Drawing();
  const int side = game::Game().Counts.BattingSide;
  const int base = store::Cursor().LoopIndex;
  if (!ValidSide(side) || base < 1 || base > 3) return;
  const std::string icon = Item("BaseRunnerImage", base);
  const int slot = game::Game().Counts.RunnerOnBase[base];
  store::Cursor().PlayerSlot = slot;
  const std::optional<std::filesystem::path> photo = PlayerPhoto(side, slot, PictureKind::PlayerPhoto);
  d.PhotoShown = photo.has_value();
  Show(icon, photo ? photo->string() : GenericPictureFile(GenericPicture::BaseRunner));
  if (store::Setup().PlayerPhotoUniformInsteadOfPhoto == 1 && UniformShown(side)) {
    TakeUniform(icon, side);
    // Made visible here because PhotoShown may be false although the uniform is now in the icon.
    GameScreen().SetVisible(icon, true);
  }
}

// Expects the batter's slot already in the cursor's PlayerSlot: this loader updates CurrentBatter
// but, unlike the large photo loaders, does not write the cursor.
void LoadBatterIconPhoto() {
  DrawingState& d = Drawing();
  const store::SetupRecord& prefs = store::Setup();
  game::GameState& g = game::Game();
  const int side = g.Counts.BattingSide;
  if (!ValidSide(side)) return;
  const int spot = g.Counts.BattingSpot[side];
  // A spot outside the lineup leaves CurrentBatter as it was. If that is 0, the return below comes
  // before PhotoShown is reset.
  if (spot >= 1 && spot <= game::kLineupSpots) g.Counts.CurrentBatter = g.Counts.BattingOrder(side, spot);
  if (g.Counts.CurrentBatter == 0) return;
  d.PhotoShown = false;
  // A value other than 2 means box 1, so the control name is valid for any stored side.
  const int box = d.BatterBoxSide == 2 ? 2 : 1;
  const std::string icon = Item("BatterImage", box);
  std::optional<std::filesystem::path> photo;
  if (prefs.PlayerPhotoBatter == 1) photo = PlayerPhoto(side, store::Cursor().PlayerSlot, PictureKind::PlayerPhoto);
  ScreenTable& t = GameScreen();
  if (photo) {
    Show(icon, photo->string());
    d.PhotoShown = true;
    const bool labels = prefs.PlayerPhotoLabelsWithPhoto != 0;
    // Labels that are switched off are hidden at once; labels that are switched on are shown here
    // just while the game is under way, and otherwise left as they are.
    if (!labels || g.GameUnderWay) {
      t.SetVisible(Item("BatterLabel2", box), labels);
      t.SetVisible(Item("BatterLabelShape", box), labels);
    }
  } else {
    // A generic picture counts as shown when both the batter photo and player photos in general
    // are on. It is loaded into the icon either way.
    if (prefs.PlayerPhotoBatter == 1 && prefs.PlayerPhotosOn == 1) d.PhotoShown = true;
    Show(icon, GenericPictureFile(d.BatterHand == 1 ? GenericPicture::BatterLeft : GenericPicture::BatterRight));
  }
  if (prefs.PlayerPhotoBatter == 1 && prefs.PlayerPhotoUniformInsteadOfPhoto == 1 && ValidSide(side)) {
    TakeUniform(icon, side);
    t.SetVisible(icon, true);
    // Raised so that other controls at the same spot do not cover the uniform.
    t.Raise(icon);
  }
}

namespace {

// The player's own photo with his name as its tip or, with photos on, the
// generic picture when there is one; whether a picture shows.
bool ShowMainPhoto(std::string_view name, int side, int slot, std::optional<GenericPicture> generic) {
  const std::optional<std::filesystem::path> photo = PlayerPhoto(side, slot, PictureKind::PlayerPhoto);
  if (photo) {
    Show(name, photo->string());
    GameScreen().SetToolTip(name, " " + std::string(game::PlayerFirstName(side, slot)) + " " +
                                      std::string(game::PlayerLastName(side, slot)) + " ");
    return true;
  }
  // On false the control keeps its earlier picture, so the callers must hide it, which they do by
  // passing PhotoShown to SetVisible.
  if (store::Setup().PlayerPhotosOn != 1 || !generic) return false;
  Show(name, GenericPictureFile(*generic));
  return true;
}

}  // namespace

// Refreshes CurrentBatter from the batting order in the same way as the icon loader, then also
// points PlayerSlot and CurrentSide at him. With no batter it returns early and the large photo
// stays as it was.
void LoadMainBatterPhoto() {
  DrawingState& d = Drawing();
  game::GameState& g = game::Game();
  const int side = g.Counts.BattingSide;
  if (!ValidSide(side)) return;
  const int spot = g.Counts.BattingSpot[side];
  if (spot >= 1 && spot <= game::kLineupSpots) g.Counts.CurrentBatter = g.Counts.BattingOrder(side, spot);
  const int slot = g.Counts.CurrentBatter;
  if (slot == 0) return;
  store::Cursor().PlayerSlot = slot;
  store::Cursor().CurrentSide = side;
  d.PhotoShown =
      ShowMainPhoto("ExtraBatterImage", side, slot, d.BatterHand == 1 ? GenericPicture::BatterLeft : GenericPicture::BatterRight);
  ScreenTable& t = GameScreen();
  // The option overrides the result after loading: the picture, tip and place are still set, and
  // just the visibility changes.
  if (store::Setup().GameDisplayOptionMainBatterPhoto != 1) d.PhotoShown = false;
  PlaceMainPhoto("ExtraBatterImage", side);
  t.SetVisible("ExtraBatterImage", d.PhotoShown);
}

void LoadMainPitcherPhoto() {
  DrawingState& d = Drawing();
  game::GameState& g = game::Game();
  const int side = g.Counts.FieldingSide;
  if (!ValidSide(side)) return;
  const int slot = g.Counts.CurrentPitcher;
  store::Cursor().PlayerSlot = slot;
  store::Cursor().CurrentSide = side;
  std::optional<GenericPicture> generic;
  // An invalid slot gets no generic picture, because the throwing hand could not be read from a
  // record.
  if (ValidSlot(slot)) generic = ThrowsLeft(side, slot) ? GenericPicture::PitcherLeft : GenericPicture::PitcherRight;
  d.PhotoShown = ShowMainPhoto("ExtraPitcherImage", side, slot, generic);
  ScreenTable& t = GameScreen();
  // With nobody at position 1 the photo is hidden, even if CurrentPitcher still holds a slot.
  if (store::Setup().GameDisplayOptionMainPitcherPhoto != 1 || g.Counts.Fielders(side, 1) == 0) d.PhotoShown = false;
  PlaceMainPhoto("ExtraPitcherImage", side);
  t.SetVisible("ExtraPitcherImage", d.PhotoShown);
  t.Raise("ExtraPitcherImage");
}

// Takes the side from CurrentSide and records its team in CurrentTeam. It sets the control's
// visibility itself and does not touch PhotoShown.
void LoadSideLogo() {
  store::Cursors& cursor = store::Cursor();
  const int side = cursor.CurrentSide;
  if (!ValidSide(side)) return;
  const int team = store::Sides().SideTeam[side];
  cursor.CurrentTeam = team;
  const std::string image = Item("TeamImage", side);
  std::optional<std::filesystem::path> logo;
  // A team number outside the table is not looked up; the logo is then hidden like one whose file
  // is not found.
  if (team >= 1 && team <= store::kMaxTeamNumber) {
    logo = FindPicture(store::Folders().LogoFolder, store::Teams(team).LogoFile.Raw(), PictureKind::Logo);
  }
  GameScreen().SetVisible(image, logo.has_value());
  if (logo) Show(image, logo->string());
}

// The uniform is taken only as a name inside the uniform folder, like the
// photos and logos: a record's name never reaches outside it.
void LoadSideUniform() {
  const int side = store::Cursor().CurrentSide;
  // The uniform is loaded only during a game; before that the control is left untouched, as is
  // PhotoShown throughout.
  if (!ValidSide(side) || !game::Game().GameInProgress) return;
  const int team = store::Sides().SideTeam[side];
  if (!ValidUniformTeam(team)) return;
  ScreenTable& t = GameScreen();
  const std::string uniform = Item("HiddenUniformImage", side);
  const std::string logo = Item("TeamImage", side);
  // Hidden before the lookup, so that a failed lookup makes UniformShown false and no old uniform
  // is lent to the icons.
  t.SetVisible(uniform, false);
  const double height = t.Get(logo).Rect.Height;
  // The size follows the logo's height: 900 high gives a width of 599.4.
  const double width = 0.666 * height;
  t.Resize(uniform, width, height);
  const std::optional<std::filesystem::path> file =
      FindPicture(store::Folders().UniformFolder, store::Managers(team).UniformFiles[side].Raw(), PictureKind::Uniform);
  if (!file) return;
  if (store::Setup().GameDisplayOptionTeamUniformPhoto == 1) {
    const TwipsRect logoRect = t.Get(logo).Rect;
    const TwipsRect board = t.Get("ScorePicture").Rect;
    const bool logoShown = t.Get(logo).Visible;
    double left = 0;
    if (side == 1) {
      // Side 1 goes to the left of the logo, or of the scoreboard when the logo is hidden, with a
      // gap of 10: a left edge of 2000 and a width of 600 put it at 1390. Side 2 mirrors this on
      // the right. The top is the logo's in both cases.
      left = (logoShown ? logoRect.Left : board.Left) - width - 10;
    } else {
      left = (logoShown ? logoRect.Right() : board.Right()) + 10;
    }
    t.Move(uniform, left, logoRect.Top);
  } else {
    // With the option off the uniform must still count as visible for the icons, so it is moved
    // away instead of hidden.
    t.Move(uniform, kOffScreen, kOffScreen);
  }
  t.SetVisible(uniform, true);
  Show(uniform, file->string());
}

}  // namespace zephra::gamescreen
