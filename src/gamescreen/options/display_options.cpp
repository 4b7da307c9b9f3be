/*
 * Applies choices from the game window's option menus to the shared setup record, writes the
 * record to file and tells the caller through OptionAfter how much of the window to rebuild. Most
 * items are rows of one table that ties a menu and caption to a setup field; ChooseDisplayOption
 * finds the row, switches the field and corrects conflicting chalkboard choices before saving. The
 * pitch-by-pitch functions work on the game state instead and save nothing.
 */
#include "gamescreen/options/display_options.h"

#include <cstdlib>
#include <type_traits>

#include "game/run_flags.h"
#include "game/state.h"
#include "gamescreen/screen_table.h"
#include "platform/dialogs.h"
#include "platform/playback/media_players.h"
#include "store/eras_parks/park_walls.h"
#include "store/files/file_error.h"
#include "store/league/league_tables.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"

namespace zephra::gamescreen {

namespace {

// Menu and Caption together form the key. Get and Set are plain function pointers, so the table
// needs no object per setting, and After is handed back to the caller once the item has been
// switched.
struct Option {
  const char* Menu;
  const char* Caption;
  int (*Get)();
  void (*Set)(int value);
  OptionAfter After;
};

// Makes the Get and Set pair for one setup field. The lambdas capture nothing, so the unary plus
// can turn them into function pointers, and the cast in the setter lets fields of different types
// share the int signature.
#define FIELD(f)                                                  \
  +[] { return static_cast<int>(store::Setup().f); }, +[](int v) { \
    store::Setup().f = static_cast<std::remove_reference_t<decltype(store::Setup().f)>>(v); \
  }

constexpr OptionAfter R = OptionAfter::Redraw;
constexpr OptionAfter L = OptionAfter::Relayout;

// The captions must match the menu texts exactly, since a text without a row changes nothing.
// "Position" and "Uniform Number" occur under two menus, so a caption alone does not identify a
// setting. The fielder labels ask for a new layout, the rest for a redraw.
const Option kOptions[] = {
    {"DisplayFielderLabelsMenu", "Position", FIELD(FieldersLabelPosition), L},
    {"DisplayFielderLabelsMenu", "Name", FIELD(FieldersLabelLastName), L},
    {"DisplayFielderLabelsMenu", "Range", FIELD(FieldersLabelFieldingRange), L},
    {"DisplayFielderLabelsMenu", "Pct", FIELD(FieldersLabelFieldingPct), L},
    {"DisplayFielderLabelsMenu", "Arm", FIELD(FieldersLabelThrowingArm), L},
    {"DisplayFielderLabelsMenu", "Uniform Number", FIELD(FieldersLabelUniformNumber), L},
    {"DisplayChalkboardLabelsMenu", "Large Icons", FIELD(ChalkboardSize), R},
    {"DisplayChalkboardLabelsMenu", "Position", FIELD(ChalkBoardIconPosition), R},
    {"DisplayChalkboardLabelsMenu", "Initials", FIELD(ChalkBoardIconInitials), R},
    {"DisplayChalkboardLabelsMenu", "Ratings", FIELD(ChalkBoardIconRating), R},
    {"DisplayChalkboardLabelsMenu", "Uniform Number", FIELD(ChalkBoardIconUniformNumber), R},
    {"DisplayChalkboardLabelsMenu", "Small Circle", FIELD(ChalkBoardIconCircle), R},
    {"DisplayChalkboardLabelsMenu", "Small Square", FIELD(ChalkBoardIconSquare), R},
    {"PlayerPhotosMenu", "Main Batter Photo", FIELD(GameDisplayOptionMainBatterPhoto), R},
    {"PlayerPhotosMenu", "Main Pitcher Photo", FIELD(GameDisplayOptionMainPitcherPhoto), R},
    {"PlayerPhotosMenu", "Playing Field Fielder", FIELD(PlayerPhotoFielders), R},
    {"PlayerPhotosMenu", "Playing Field Base Runner", FIELD(PlayerPhotoBaseRunners), R},
    {"PlayerPhotosMenu", "Playing Field Batter", FIELD(PlayerPhotoBatter), R},
    {"PlayerPhotosMenu", "Playing Field Pitcher", FIELD(PlayerPhotoPitcher), R},
    {"PlayerPhotosMenu", "Display Generic Photo If Photo Not Available", FIELD(PlayerPhotosOn), R},
    {"PlayerPhotosMenu", "Display Uniform Instead Of Photo", FIELD(PlayerPhotoUniformInsteadOfPhoto), R},
    {"PlayerPhotosMenu", "Display Player Labels With Photo", FIELD(PlayerPhotoLabelsWithPhoto), R},
    {"DisplayScoreboardMenu", "Team Records", FIELD(ScoreboardTeamRecords), R},
    {"DisplayScoreboardMenu", "LOB", FIELD(ScoreboardLobDisplay), R},
    {"DisplayMiscMenu", "Pitch Speed", FIELD(GameDisplayOptionPitchSpeed), R},
    {"DisplayMiscMenu", "Pitch Count", FIELD(GameDisplayOptionPitchCount), R},
    {"DisplayMiscMenu", "Fence Distance Markers", FIELD(GameDisplayOptionFenceDistanceMarkers), R},
    {"DisplayMiscMenu", "Great\\Poor Play Icon", FIELD(GameDisplayOptionGreatPoorPlayIcon), R},
    {"DisplayMiscMenu", "Ejection Icon", FIELD(GameDisplayOptionEjectionIcon), R},
    {"DisplayMiscMenu", "Injury Icon", FIELD(GameDisplayOptionInjuryIcon), R},
    {"DisplayMiscMenu", "Manager Photos", FIELD(GameDisplayOptionManagerPhoto), R},
    {"DisplayMiscMenu", "Dual Monitor Display", FIELD(GameDisplayOptionDualMonitorDisplay), R},
    {"DisplayMiscMenu", "Team Uniform With Logo", FIELD(GameDisplayOptionTeamUniformPhoto), R},
    {"DisplayMiscMenu", "Mouse-Over Player Pop-Ups", FIELD(GameDisplayOptionMouseOverPlayerDisplay), R},
    {"DisplayMiscMenu", "Mouse-Over Boxscore", FIELD(GameDisplayOptionMouseOverBoxscore), R},
    {"DisplayMiscMenu", "Pause Each Inning In Spectator Mode", FIELD(GameDisplayOptionSpectatorPause), R},
    {"DisplayMiscMenu", "On Deck Hitter", FIELD(GameDisplayOptionOnDeckHitter), R},
};

#undef FIELD

// A file error is shown and goes no further, so callers carry on and the changed setting stays in
// force in memory even though it was not written.
void Save() {
  try {
    store::SaveSetupFile();
  } catch (const store::FileError& error) {
    platform::CurrentDialogs().ShowMessage(error.what(), "Game Preferences");
  }
}

// At most two chalkboard labels, and exactly one icon shape.
void ChalkboardRules(std::string_view caption) {
  store::SetupRecord& s = store::Setup();
  // Counts after the click has taken effect. With Position and Initials on, choosing Ratings makes
  // three, so Ratings, the item just chosen, is switched off again and the earlier two stay.
  const int labels = (s.ChalkBoardIconPosition != 0) + (s.ChalkBoardIconInitials != 0) +
                     (s.ChalkBoardIconRating != 0) + (s.ChalkBoardIconUniformNumber != 0);
  if (labels > 2) {
    for (const Option& o : kOptions) {
      if (std::string_view(o.Menu) == "DisplayChalkboardLabelsMenu" && caption == o.Caption) o.Set(0);
    }
    platform::CurrentDialogs().ShowMessage("A maximum of two chalkboard items may be selected!", "Chalkboard Labels");
  }
  // The shape just switched on wins and clears the other. The two lines after these handle what is
  // left: both on keeps the circle, and both off, as when the only shape is clicked away, brings
  // the circle back.
  if (caption == "Small Circle" && s.ChalkBoardIconCircle == 1) s.ChalkBoardIconSquare = 0;
  if (caption == "Small Square" && s.ChalkBoardIconSquare == 1) s.ChalkBoardIconCircle = 0;
  if (s.ChalkBoardIconCircle == 1 && s.ChalkBoardIconSquare == 1) s.ChalkBoardIconSquare = 0;
  if (s.ChalkBoardIconCircle == 0 && s.ChalkBoardIconSquare == 0) s.ChalkBoardIconCircle = 1;
}

void ShowPitchByPitchLabel() {
  ScreenTable& t = GameScreen();
  const bool pitchMode = game::Game().PitchByPitchMode == 1;
  t.SetCaption("PitchByPitchLabel", pitchMode ? " Pitch Mode " : " Ab Mode ");
  t.SetFore("PitchByPitchLabel", pitchMode ? kRed : kBlack);
  // Leaving pitch mode enables this button again; entering it leaves the button as it is.
  if (!pitchMode) t.SetEnabled(Item("Command2", 4), true);
  t.SetCaption("PitchByPitchMenu", "Pitch-By-Pitch Mode");
}

}  // namespace

OptionAfter ChooseDisplayOption(std::string_view menu, int item, std::string_view caption, bool busy) {
  if (busy) return OptionAfter::Busy;
  store::SetupRecord& s = store::Setup();
  OptionAfter after = OptionAfter::Nothing;
  // Returns before the save because no setting has changed yet; the caller opens the preferences.
  if (caption == "More Options") {
    return OptionAfter::Preferences;
  } else if (menu == "LineupMenu") {
    (s.DiamondSize == 0 ? s.LineupDisplayTypeSmall : s.LineupDisplayTypeLarge) = static_cast<std::uint8_t>(item - 1);
    after = OptionAfter::LineupLayout;
  } else if (menu == "DisplayScoreboardMenu" && item >= 1 && item <= 3) {
    // Items 1 to 3 are a choice of one, stored as 0 to 2. Other items of the same menu, such as
    // "LOB", go on to the table below as switches.
    s.ScoreboardChoice = static_cast<decltype(s.ScoreboardChoice)>(item - 1);
    after = OptionAfter::Redraw;
  } else {
    for (const Option& o : kOptions) {
      // Both parts of the key must agree, or "Position" would switch the fielder label and the
      // chalkboard label together.
      if (menu != o.Menu || caption != o.Caption) continue;
      o.Set(Toggled(o.Get()));
      after = o.After;
    }
    // No row matched, so the setup file is not rewritten.
    if (after == OptionAfter::Nothing) return after;
    // Runs between the switch and the save, so the file receives the corrected combination.
    if (menu == "DisplayChalkboardLabelsMenu") ChalkboardRules(caption);
  }
  Save();
  return after;
}

void ChooseChalkboardIcon(int item) {
  store::Setup().ChalkboardSize = static_cast<std::uint8_t>(item);
  Save();
}

void ChooseFullScreenLineups(int item) {
  store::Setup().FullScreenLineupDisplayChoice = static_cast<std::uint8_t>(item);
  Save();
}

void ToggleVideoChalkboard() {
  store::SetupRecord& s = store::Setup();
  s.DisplayVideoChalkboard = static_cast<std::uint8_t>(Toggled(s.DisplayVideoChalkboard));
  Save();
}

void ToggleShortPlayByPlay() {
  store::SetupRecord& s = store::Setup();
  // Values above 1 are left alone: 1 - 2 would wrap to 255 in the unsigned byte.
  if (s.ShortPlayByPlayNoVideo <= 1) s.ShortPlayByPlayNoVideo = static_cast<std::uint8_t>(1 - s.ShortPlayByPlayNoVideo);
  Save();
}

OptionAfter SwitchScreenSize(bool busy) {
  if (busy) return OptionAfter::Busy;
  store::SetupRecord& s = store::Setup();
  GameScreen().SetVisible("ReplayFrame", false);
  if (s.DiamondSize <= 1) s.DiamondSize = static_cast<std::uint8_t>(1 - s.DiamondSize);
  // Every sound but the two crowd players stops with the old layout.
  for (int player = 2; player <= 10; ++player) platform::CurrentMediaPlayers().SetFile(player, "");
  // The save has to come before the reload, which would otherwise bring back the old screen size
  // from the file.
  Save();
  store::LoadSetupFile();
  store::SetDefaultParkWalls();
  return OptionAfter::Relayout;
}

void TogglePitchByPitchFromMenu() {
  int& mode = game::Game().PitchByPitchMode;
  // The reference writes straight into the game state, so the label and the menu's check mark
  // below already see the new mode. A mode of 2 becomes 1 and is shown as pitch mode.
  mode = Toggled(mode);
  ShowPitchByPitchLabel();
  GameScreen().SetChecked("PitchByPitchMenu", mode == 1);
  GameScreen().SetVisible("PitchByPitchLabel", true);
}

void PitchByPitchLabelClicked() {
  const game::GameState& g = game::Game();
  if (g.IsInternetHost || g.IsInternetClient) return;
  int& mode = game::Game().PitchByPitchMode;
  // Unlike the menu, the label swaps just 0 and 1 and ignores a click in any other mode.
  if (mode != 0 && mode != 1) return;
  mode = 1 - mode;
  ShowPitchByPitchLabel();
}

bool TickerAvailable() {
  // Both conditions must hold. A refusal has already been explained to the user by the time false
  // is returned, so the caller needs no message of its own.
  if (game::Run().AutoPlayActive && store::League().LeagueRules.TenMinuteTicker != 0) return true;
  platform::CurrentDialogs().ShowMessage("The ten minute ticker is not available!", "Invalid Choice!");
  return false;
}

}  // namespace zephra::gamescreen
