/*
 * Redraws the game window from the current game, setup and league state in one numbered sequence
 * run by RefreshGameScreen. The helpers find controls by name in the shared ScreenTable, and
 * several measure or place a control from one that an earlier step has already sized, so the order
 * matters. The sequence stops early at its gates or when a side has no valid team. It also changes
 * state: it repairs display settings, moves the shared store cursor between the sides, and updates
 * the current batter and pitcher that the later boxes are drawn for.
 */
#include "gamescreen/drawing/screen_refresh.h"

#include <algorithm>
#include <string>

#include "game/helpers/game_flags.h"
#include "game/helpers/starting_weather.h"
#include "game/parts/player_names.h"
#include "game/state.h"
#include "gamescreen/drawing_routines.h"
#include "gamescreen/field/drawing_state.h"
#include "gamescreen/sounds/game_sounds.h"
#include "gamescreen/drawing/screen_caption.h"
#include "gamescreen/play_calling/play_call_box.h"
#include "gamescreen/presentation/narrator_state.h"
#include "gamescreen/screen_services.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "platform/dialogs.h"
#include "platform/text_measure.h"
#include "store/state/cursors.h"
#include "store/files/file_error.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_font.h"
#include "store/league/teams/team_numbers.h"
#include "store/setup/data_folders.h"
#include "store/setup/edition.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

namespace zephra::gamescreen {

namespace {

using store::SetupRecord;

std::string Spaced(int value) { return value < 0 ? std::to_string(value) : " " + std::to_string(value); }

bool FullScreen() { return store::Setup().DiamondSize == 1; }

using game::Computer;

std::string City(int side) {
  const int team = store::Sides().SideTeam[side];
  if (team < 1 || team > store::kMaxTeamNumber) return {};
  return store::Teams(team).City.Str();
}

// A label that fits its caption.
void FitToCaption(std::string_view name) {
  // Measures the caption and font the control holds now, so both must be set before the call. A
  // font size of 0 or less is measured as 8.
  ScreenTable& t = GameScreen();
  const ControlEntry& e = t.Get(name);
  const platform::TextSize size = platform::MeasureText(e.Caption, e.FontName, e.FontSize > 0 ? e.FontSize : 8);
  t.Resize(name, size.Width, size.Height);
}

// A failed write is reported in a message box and goes no further, so the refresh carries on with
// the settings in memory.
void SaveSetup() {
  try {
    store::SaveSetupFile();
  } catch (const store::FileError& error) {
    platform::CurrentDialogs().ShowMessage(error.what(), "Game Preferences");
  }
}

// A menu item checked from one setting.
struct CheckMark {
  const char* Item;
  // Read when the menu is refreshed, not when the table is built, so the check follows the
  // setting's present value.
  int (*Setting)();
};

// The unary plus turns the captureless lambda into a plain function pointer, which lets the table
// be constexpr. The cast brings fields of different types to one int.
#define SETTING(field) +[] { return static_cast<int>(store::Setup().field); }

// An item is checked for any nonzero value, not just 1. Items whose check depends on a choice
// among several, such as DisplayScoreboardMenu(1) to (3), are set in ShowLayoutMenus instead.
constexpr CheckMark kCheckMarks[] = {
    {"DisplayScoreboardMenu(4)", SETTING(ScoreboardTeamRecords)},
    {"DisplayScoreboardMenu(5)", SETTING(ScoreboardLobDisplay)},
    {"PlayerPhotosMenu(1)", SETTING(GameDisplayOptionMainBatterPhoto)},
    {"PlayerPhotosMenu(2)", SETTING(GameDisplayOptionMainPitcherPhoto)},
    {"PlayerPhotosMenu(3)", SETTING(PlayerPhotoFielders)},
    {"PlayerPhotosMenu(4)", SETTING(PlayerPhotoBaseRunners)},
    {"PlayerPhotosMenu(5)", SETTING(PlayerPhotoBatter)},
    {"PlayerPhotosMenu(6)", SETTING(PlayerPhotoPitcher)},
    {"PlayerPhotosMenu(7)", SETTING(PlayerPhotosOn)},
    {"PlayerPhotosMenu(8)", SETTING(PlayerPhotoUniformInsteadOfPhoto)},
    {"PlayerPhotosMenu(9)", SETTING(PlayerPhotoLabelsWithPhoto)},
    {"DisplayFielderLabelsMenu(1)", SETTING(FieldersLabelPosition)},
    {"DisplayFielderLabelsMenu(2)", SETTING(FieldersLabelLastName)},
    {"DisplayFielderLabelsMenu(3)", SETTING(FieldersLabelFieldingRange)},
    {"DisplayFielderLabelsMenu(4)", SETTING(FieldersLabelFieldingPct)},
    {"DisplayFielderLabelsMenu(5)", SETTING(FieldersLabelThrowingArm)},
    {"DisplayFielderLabelsMenu(6)", SETTING(FieldersLabelUniformNumber)},
    {"DisplayChalkboardLabelsMenu(1)", SETTING(ChalkboardSize)},
    {"DisplayChalkboardLabelsMenu(2)", SETTING(ChalkBoardIconPosition)},
    {"DisplayChalkboardLabelsMenu(3)", SETTING(ChalkBoardIconInitials)},
    {"DisplayChalkboardLabelsMenu(4)", SETTING(ChalkBoardIconRating)},
    {"DisplayChalkboardLabelsMenu(5)", SETTING(ChalkBoardIconUniformNumber)},
    {"DisplayChalkboardLabelsMenu(6)", SETTING(ChalkBoardIconCircle)},
    {"DisplayChalkboardLabelsMenu(7)", SETTING(ChalkBoardIconSquare)},
    {"DisplayMiscMenu(1)", SETTING(GameDisplayOptionPitchSpeed)},
    {"DisplayMiscMenu(2)", SETTING(GameDisplayOptionPitchCount)},
    {"DisplayMiscMenu(3)", SETTING(GameDisplayOptionFenceDistanceMarkers)},
    {"DisplayMiscMenu(4)", SETTING(GameDisplayOptionGreatPoorPlayIcon)},
    {"DisplayMiscMenu(5)", SETTING(GameDisplayOptionEjectionIcon)},
    {"DisplayMiscMenu(6)", SETTING(GameDisplayOptionInjuryIcon)},
    {"DisplayMiscMenu(7)", SETTING(GameDisplayOptionManagerPhoto)},
    {"DisplayMiscMenu(8)", SETTING(GameDisplayOptionDualMonitorDisplay)},
    {"DisplayMiscMenu(9)", SETTING(GameDisplayOptionTeamUniformPhoto)},
    {"DisplayMiscMenu(10)", SETTING(GameDisplayOptionMouseOverPlayerDisplay)},
    {"DisplayMiscMenu(11)", SETTING(GameDisplayOptionMouseOverBoxscore)},
    {"DisplayMiscMenu(12)", SETTING(GameDisplayOptionSpectatorPause)},
    {"DisplayMiscMenu(13)", SETTING(GameDisplayOptionOnDeckHitter)},
    {"QuickChalkboard", SETTING(DisplayVideoChalkboard)},
    {"SoundEffectsMenu", SETTING(SoundEffectsOn)},
    {"MSNarratorMenu", SETTING(NarratorOn)},
    {"PauseOptionMenu(1)", SETTING(GamePauseOption)},
    {"PauseOptionMenu(2)", SETTING(GamePauseOption2)},
    {"PauseOptionMenu(3)", SETTING(DisplayOption0)},
    {"PauseOptionMenu(4)", SETTING(DisplayOption1)},
    {"PauseOptionMenu(5)", SETTING(DisplayOption2)},
    {"PauseOptionMenu(6)", SETTING(DisplayOption3)},
};

#undef SETTING

// Step 5.
constexpr double kInningOutFont = 8;

void ShowInningOutBox() {
  ScreenTable& t = GameScreen();
  const game::GameCounts& c = game::Game().Counts;
  if (store::Setup().InningPlusOutBox == 0) {
    t.SetVisible("ExtraInningOutLabel", false);
    return;
  }
  t.SetVisible("ExtraInningOutLabel", true);
  t.Raise("ExtraInningOutLabel");
  // Undoes the raise just above, so the pitcher batting label is not covered when both are
  // showing.
  if (t.Get("PitcherBattingLabel").Visible) t.Lower("ExtraInningOutLabel");
  t.SetCaption("ExtraInningOutLabel", "  Inning:" + Spaced(c.Inning) + "   Out:" + Spaced(c.Outs) + "  ");
  // Drawn in the size it is measured in, whatever the desktop's own font:
  // a larger one would cut the outs off the end.
  t.SetFontSize("ExtraInningOutLabel", kInningOutFont);
  FitToCaption("ExtraInningOutLabel");
  // Centring needs the width just fitted to the caption, and the move below needs the fitted
  // height. With a height of 200 and the batter label's top at 3000, the box goes to 3000 - 230 =
  // 2770, a small gap above the label.
  t.CentreOn("ExtraInningOutLabel", "BatterLabel2011");
  const double height = t.Get("ExtraInningOutLabel").Rect.Height;
  t.Move("ExtraInningOutLabel", t.Get("ExtraInningOutLabel").Rect.Left,
         t.Get("BatterLabel2011").Rect.Top - 1.15 * height);
  t.Raise("NewsLabel");
  // The new pitcher label takes precedence: the box is fully prepared and then hidden while that
  // label shows.
  if (t.Get("NewPitcherLabel").Visible) t.SetVisible("ExtraInningOutLabel", false);
}

// Step 6.
void ShowMoundTrips() {
  ScreenTable& t = GameScreen();
  const game::GameState& g = game::Game();
  // Enabled first on each refresh, because the count may have been renewed or the rule switched
  // off since the item was last disabled.
  t.SetEnabled("MOUNDTRIPMENU", true);
  if (store::League().LeagueRules.MoundTrips != 0) {
    // Clamped to 1 or 2 because the value indexes the per-side array and may hold neither side.
    const int fielding = std::clamp(g.Counts.FieldingSide, 1, 2);
    const int left = g.Rules.MoundTripsLeft[fielding];
    t.SetCaption("MOUNDTRIPMENU", "Mound Trip (" + std::to_string(left) + ")");
    if (left == 0) t.SetEnabled("MOUNDTRIPMENU", false);
  } else {
    t.SetCaption("MOUNDTRIPMENU", "Mound Trip");
  }
}

// Step 8.
void ShowLineupFooters() {
  ScreenTable& t = GameScreen();
  const store::SetupRecord& prefs = store::Setup();
  // Each layout keeps its own lineup mode, so switching layouts can change these captions without
  // any setting being edited. Mode 6 takes the short forms.
  const int mode = FullScreen() ? prefs.LineupDisplayTypeLarge : prefs.LineupDisplayTypeSmall;
  const bool nameOnly = mode == 6;
  for (int side = 1; side <= 2; ++side) {
    t.SetCaption(Item("LineupFooter", side), nameOnly ? "LU" : "Lineup");
    t.SetCaption(Item("BenchFooter", side), nameOnly ? "PH" : "Bench");
    t.SetCaption(Item("BullpenFooter", side), nameOnly ? "BP" : "Bullpen");
  }
}

// Step 9: false when a side has no team, which ends the refresh.
bool ShowTeamFonts() {
  ScreenTable& t = GameScreen();
  store::Cursors& cursor = store::Cursor();
  for (int side = 1; side <= 2; ++side) {
    // ApplyTeamFont takes no arguments, so the cursor has to name the side and team before it is
    // called. The cursor is not restored here; later steps set it again for themselves.
    cursor.CurrentSide = side;
    cursor.CurrentTeam = store::Sides().SideTeam[side];
    // Checked side by side: if only side 2 has no team, side 1's controls already have their font
    // when the refresh ends.
    if (cursor.CurrentTeam < 1 || cursor.CurrentTeam > store::kMaxTeamNumber) return false;
    store::ApplyTeamFont();
    const std::string font = store::Managers(cursor.CurrentTeam).TeamFont.Str();
    // The team headers are numbered two above the side, so side 1 uses TeamHeader 3 and side 2
    // uses TeamHeader 4.
    for (const std::string& name : {Item("TeamHeader", side + 2), Item("LineupFooter", side),
                                    Item("BenchFooter", side), Item("BullpenFooter", side)}) {
      t.SetFontName(name, font);
    }
  }
  return true;
}

// Step 10.
void ShowOutfieldAlignment() {
  ScreenTable& t = GameScreen();
  const game::GameState& g = game::Game();
  // With 9 scheduled innings the labels show from the 8th on, extra innings included; with 7 they
  // show from the 6th.
  const bool late = g.Counts.Inning >= g.Counts.ScheduledInnings - 1;
  t.SetVisible("OutfieldLabel", late);
  t.SetVisible("ExtraOutfieldLabel", late);
  // Only the normal alignment is handled here. For any other, the caption stays as it was last
  // set.
  if (g.Play.Calls.Outfield == game::OutfieldAlignment::Normal) t.SetCaption("ExtraOutfieldLabel", "");
}

// Step 11: the menus mirror the settings, and the chalkboard's shapes are
// kept to exactly one.
void ShowLayoutMenus() {
  ScreenTable& t = GameScreen();
  SetupRecord& prefs = store::Setup();
  const bool full = FullScreen();
  t.SetEnabled("LineupDisplayMain", full);
  if (full) {
    // The menu works as a radio group: the comparison checks the chosen item and clears the others
    // in the same pass.
    for (int i = 0; i <= 4; ++i) t.SetChecked(Item("LineupDisplaySubMenu", i), i == prefs.FullScreenLineupDisplayChoice);
  }
  const int lineupMode = full ? prefs.LineupDisplayTypeLarge : prefs.LineupDisplayTypeSmall;
  for (int i = 1; i <= 10; ++i) {
    // The mode counts from 0 and the items from 1, so mode 6 checks LineupMenu(7). Items 7 to 10
    // can be picked only in the full screen.
    t.SetChecked(Item("LineupMenu", i), i == lineupMode + 1);
    if (i >= 7) t.SetEnabled(Item("LineupMenu", i), full);
  }
  for (int i = 0; i <= 3; ++i) t.SetChecked(Item("ChalkboardIconSizeSubMenu", i), i == prefs.ChalkboardSize);
  for (int i = 1; i <= 3; ++i) t.SetChecked(Item("DisplayScoreboardMenu", i), i == prefs.ScoreboardChoice + 1);
  // These repairs change the settings themselves. They must come before the check marks are drawn
  // from kCheckMarks, or the menu would show the values from before the repair.
  for (std::uint8_t* option : {&prefs.DisplayOption0, &prefs.DisplayOption1, &prefs.DisplayOption2}) {
    if (*option > 1) *option = 0;
  }
  // The circle wins when both shapes are on, and it is the fallback when neither is.
  // SizeChalkboardIcons later picks its scale from the circle setting alone.
  if (prefs.ChalkBoardIconCircle == 1 && prefs.ChalkBoardIconSquare == 1) prefs.ChalkBoardIconSquare = 0;
  if (prefs.ChalkBoardIconCircle == 0 && prefs.ChalkBoardIconSquare == 0) prefs.ChalkBoardIconCircle = 1;
}

// Step 12: the zoom menu's at-bat items name the players in each spot.
void ShowZoomMenu() {
  ScreenTable& t = GameScreen();
  const game::GameCounts& c = game::Game().Counts;
  t.SetCaption("QuickZoomInning(10)", City(1) + " Batting");
  t.SetCaption("QuickZoomInning(11)", City(2) + " Batting");
  t.SetCaption("QuickZoomInning(12)", City(1) + " Runner In Scoring Position");
  t.SetCaption("QuickZoomInning(13)", City(2) + " Runner In Scoring Position");
  for (int side = 1; side <= 2; ++side) {
    for (int spot = 1; spot <= 9; ++spot) {
      // The batting spots follow on from items 10 to 13: side 1 fills items 14 to 22 and side 2
      // fills 23 to 31. Side 2, spot 3 gives 18 + 3 + 4 = 25.
      const std::string item = Item("QuickZoomInning", 9 * side + spot + 4);
      const int slot = c.BattingOrder(side, spot);
      // A row of dashes marks a spot with no player yet. It also keeps the name lookups from being
      // called with slot 0.
      std::string caption = std::string(99, '-');
      if (slot > 0) {
        caption = "At Bat: " + City(side) + Spaced(spot) + " - " + std::string(game::PlayerFirstName(side, slot)) +
                  " " + std::string(game::PlayerLastName(side, slot));
      }
      t.SetCaption(item, caption);
      // Whether the spot is filled plays no part here; from the 9th inning on the at-bat items are
      // all disabled.
      t.SetEnabled(item, c.Inning < 9);
    }
  }
  // Innings already past cannot be zoomed to: in the 4th, items 1 to 3 are disabled and 4 to 8
  // enabled. Item 9 stays available even in extra innings.
  for (int i = 1; i <= 8; ++i) t.SetEnabled(Item("QuickZoomInning", i), i >= c.Inning);
  t.SetEnabled("QuickZoomInning(9)", true);
}

// Step 16.
void ShowPlayMode() {
  ScreenTable& t = GameScreen();
  const game::GameState& g = game::Game();
  const char* label = "PitchByPitchLabel";
  t.SetChecked("PitchByPitchMenu", g.PitchByPitchMode != 0);
  t.SetCaption("PitchByPitchMenu", "Pitch-By-Pitch Mode");
  if (g.PitchByPitchMode == 1) {
    // The button is left as it is while play is held for the other side of an internet game.
    if (!PlayList().HeldForPeer) t.SetEnabled("Command2(4)", true);
    t.SetCaption(label, " Pitch Mode ");
    t.SetFore(label, kRed);
  } else {
    t.SetCaption(label, " Ab Mode ");
    t.SetFore(label, kBlack);
  }
  double font = t.Get(label).FontSize;
  // The cap applies to the full screen only. The assignment inside the call keeps the local value
  // in step with the control, since both height and width are worked out from it.
  if (FullScreen() && font > 10) t.SetFontSize(label, font = 10);
  // The height comes from the font size, not from the measured text: size 10 gives 10 * 32.5 *
  // 0.95 = 308.75 twips.
  const double height = font * 32.5 * 0.95;
  const double width = platform::MeasureText(t.Get(label).Caption, t.Get(label).FontName, font > 0 ? font : 8).Width;
  t.Resize(label, width, height);
  if (!FullScreen()) {
    t.SetAlign(label, TextAlign::Centre);
    t.CentreOn(label, "DateLabel");
    // Sits just above the date label, which is why the date has to be fitted and placed in step
    // 15, before this runs.
    t.Move(label, t.Get(label).Rect.Left, t.Get("DateLabel").Rect.Top - 1.1 * height);
    return;
  }
  t.SetAlign(label, TextAlign::Right);
  // Measured up from the bottom of the play-call picture: a picture 3000 high and a label 300 high
  // give a top of 2670, leaving a tenth of the label's height below it.
  const double top = t.Get("PlayCallPicture").Rect.Height - 1.1 * height;
  if (store::Setup().PlayCallBoxTypeChoice == 1) {
    t.CentreOn(label, "Command2(3)");
    t.Move(label, t.Get(label).Rect.Left, top);
  } else {
    t.Move(label, t.Get("Command2(5)").Rect.Left, top);
  }
}

// Step 18.
void PlaceSpectatorButton() {
  ScreenTable& t = GameScreen();
  const char* button = "SpectatorPauseCommand";
  const TwipsRect park = t.Get("ParkImage").Rect;
  const TwipsRect score = t.Get("ScorePicture").Rect;
  if (store::Setup().ScoreboardChoice != 0) {
    t.CentreOn(button, "ScorePicture");
    // The score picture's top is added to the park's because it is counted from the park's upper
    // edge. The button goes 20 twips below the scoreboard, or 20 from the top when no scoreboard
    // is chosen.
    t.Move(button, t.Get(button).Rect.Left, park.Top + score.Top + score.Height + 20);
  } else {
    t.CentreOn(button, "ParkImage");
    t.Move(button, t.Get(button).Rect.Left, 20);
  }
  // The button is offered only when the computer manages both sides. If it does but
  // ComputerGameMode is not 1, the visibility is left as it stands.
  if (!Computer(1) || !Computer(2)) {
    t.SetVisible(button, false);
  } else if (store::Setup().ComputerGameMode == 1) {
    t.Resize(button, score.Width, t.Get(button).Rect.Height);
    t.SetVisible(button, true);
  }
}

// Step 19.
void ShowSecondMonitor() {
  const game::GameState& g = game::Game();
  GameScreenState& st = Screen();
  const ScreenServices& services = ScreenServiceTable();
  const bool on = store::Setup().GameDisplayOptionDualMonitorDisplay == 1;
  if (on && g.GameInProgress && g.GameUnderWay && !g.PlayWithoutScreen && !services.GameSetupVisible()) {
    // DualMonitorShown remembers that the window has been opened, so it is shown once while its
    // contents are redrawn on each refresh.
    if (!st.DualMonitorShown) services.ShowDualMonitor();
    st.DualMonitorShown = true;
    services.BBDualMonitorDisplay();
  } else if (!on && st.DualMonitorShown && services.DualMonitorVisible() && !services.GameSetupVisible()) {
    services.HideDualMonitor();
    st.DualMonitorShown = false;
  }
}

// Step 21: an internet remote introduces the game itself before its first
// pitch, once: a welcome put away by "Play Ball!" or a call stays away.
bool RemoteBeforeFirstPitch() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // The bases, count, outs and runs must all still be as at the top of the first, so any play at
  // all rules the introduction out. The last two tests cover a welcome that is open now and one
  // that has already been shown.
  return g.Step.Calling == game::CallingSide::Defense && c.Fielders(1, 1) != 0 && c.Fielders(1, 2) != 0 &&
         c.BattingOrder(1, 1) != 0 && c.BattingOrder(2, 1) != 0 && c.Balls == 0 && c.Strikes == 0 && c.Outs == 0 &&
         c.Inning == 1 && c.BattingSide == 1 && c.TeamRuns[1] == 0 && c.RunnerOnBase[1] == 0 &&
         c.RunnerOnBase[2] == 0 && c.RunnerOnBase[3] == 0 && !GameScreen().Get("PregameFrame").Visible &&
         !Narrator().PreGameIntroductionShown;
}

// Step 22.
void ShowLineupsAndFielders() {
  store::Cursors& cursor = store::Cursor();
  const bool local = game::Game().LocalInternetSide == 0;
  // The loop moves the shared cursor to draw each side. The old side is put back only when
  // LocalInternetSide is 0; otherwise the cursor is left where the drawing put it.
  const int saved = cursor.CurrentSide;
  for (int side = 1; side <= 2; ++side) {
    cursor.CurrentSide = side;
    DisplayTeamLineups();
  }
  DisplayFielders();
  if (local) cursor.CurrentSide = saved;
}

// Step 29.
void ShowInfieldAlignment() {
  ScreenTable& t = GameScreen();
  const game::InfieldAlignment alignment = game::Game().Play.Calls.Infield;
  const std::string text(game::Text(alignment));
  const bool normal = alignment == game::InfieldAlignment::Normal;
  if (FullScreen()) {
    // The full screen's main label drops its "IF: " prefix for a special alignment, while the
    // extra label keeps the prefix and turns red instead.
    t.SetCaption("InfieldLabel", normal ? "IF: " + text : text);
    t.SetCaption("ExtraInfieldLabel", "IF: " + text);
  } else {
    t.SetCaption("InfieldLabel", "Infield: " + text);
    t.SetCaption("ExtraInfieldLabel", "Infield: " + text);
  }
  t.SetFore("ExtraInfieldLabel", normal ? kBlack : kRed);
}

// Step 30.
void ShowFatigueAndPitcher() {
  ScreenTable& t = GameScreen();
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  // The label is emptied and hidden on each refresh, then sized and centred on the first fielder's
  // shape so that it is already in place when it is next shown.
  t.SetCaption("FatigueLabel", "");
  t.SetVisible("FatigueLabel", false);
  const TwipsRect shape = t.Get("DlabShape(1)").Rect;
  t.Resize("FatigueLabel", t.Get("FatigueLabel").Rect.Width, shape.Height);
  t.CentreOn("FatigueLabel", "DlabShape(1)");
  if (c.FieldingSide == 1 || c.FieldingSide == 2) {
    const int pitcher = c.Fielders(c.FieldingSide, 1);
    // With no pitcher in place the old name stays, but CurrentPitcher still becomes 0. A fielding
    // side other than 1 or 2 changes neither.
    if (pitcher > 0) g.Play.PitcherNameText = game::PlayerLastName(c.FieldingSide, pitcher);
    c.CurrentPitcher = pitcher;
  }
  // Comes last because it overrides the name just stored: with estimated pitch counts off, the
  // text is blank.
  if (store::League().LeagueRules.ShowEstimatedPitchCounts == 0) g.Play.PitcherNameText = std::string_view("");
}

// Step 33: the outcome grid in the full screen's bottom corner away from the play-call box.
void PlaceOutcomeGrid() {
  if (!FullScreen()) return;
  ScreenTable& t = GameScreen();
  const GameScreenState& st = Screen();
  const TwipsRect bullpen = t.Get("BullpenPicture").Rect;
  const TwipsRect grid = t.Get("ChanceGrid").Rect;
  const double left = store::Setup().OrientationChoice == 1 ? st.WindowWidth - bullpen.Width - 10 : 10;
  // Only the bullpen box's size is used, not its position, so this can run before PlaceBullpenBox.
  // A window 10800 high, a bullpen box of 2000 and a grid of 1000 give 10800 - 2000 - 10 - 1010 =
  // 7780, just above the space the bullpen box needs.
  t.Move("ChanceGrid", left, st.WindowHeight - bullpen.Height - 10 - 1.01 * grid.Height);
}

// Step 42: the outcome analysis box's toggle is told once per edition. The
// edition is marked before the box opens: a refresh run while it stands (an
// internet remote's next message) would show a second box over it.
void TellAnalysisToggleOnce() {
  SetupRecord& prefs = store::Setup();
  if (prefs.GameScreenEditionSeen == store::EditionYear) return;
  prefs.GameScreenEditionSeen = store::EditionYear;
  // If the file cannot be written the player sees that error and then the tip. The mark in memory
  // still stops the tip from coming back during this run.
  SaveSetup();
  platform::CurrentDialogs().ShowMessage(
      "Did you know you can toggle the outcome analysis box between batting averages and result percentages by "
      "clicking the box?",
      "Outcome Analysis Box Toggle!");
}

// The small chalkboard icon: 375 twips, or the fielder label's width in the
// "Playing Field Labels" style, wider when it shows more than one part.
void SizeChalkboardIcons() {
  const SetupRecord& prefs = store::Setup();
  const TwipsRect label = GameScreen().Get("DlabPicture(1)").Rect;
  DrawingState& d = Drawing();
  const int parts = (prefs.ChalkBoardIconPosition != 0) + (prefs.ChalkBoardIconInitials != 0) +
                    (prefs.ChalkBoardIconRating != 0) + (prefs.ChalkBoardIconUniformNumber != 0);
  // Two or more parts widen the icon by a quarter: 375 becomes 468.75. A circle around it is then
  // 468.75 * 1.17 = 548.4375 across, and the left offset is half the difference, about 39.8.
  d.ChalkboardIconWidth = (prefs.ChalkboardSize == 1 ? label.Width : 375) * (parts > 1 ? 1.25 : 1);
  d.IconShapeSize = d.ChalkboardIconWidth * (prefs.ChalkBoardIconCircle != 0 ? 1.17 : 1.25);
  d.MarkerShapeOffsetLeft = (d.IconShapeSize - d.ChalkboardIconWidth) / 2;
  // The icon's height is taken as 0.9 of the fielder label's, so the shape is centred on the icon
  // both ways. The offset turns negative when the label is taller than the shape.
  d.MarkerShapeOffsetTop = (d.IconShapeSize - 0.9 * label.Height) / 2;
}

}  // namespace

void ShowMenuChecks() {
  ScreenTable& t = GameScreen();
  // Runs first because it corrects the settings that the loop below turns into check marks.
  ShowLayoutMenus();
  for (const CheckMark& mark : kCheckMarks) t.SetChecked(mark.Item, mark.Setting() != 0);
}

void RefreshGameScreen() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  ScreenTable& t = GameScreen();
  SetupRecord& prefs = store::Setup();
  const ScreenServices& services = ScreenServiceTable();

  // 1. Preparation, before any gate.
  store::SetPlayerPhotoFolder();
  // An internet client is forced through the gates below: screen on, refresh enabled and no zoom
  // target. It also takes both clubs' home colours from the team table, skipping a side that has
  // no valid team number.
  if (g.IsInternetClient) {
    g.PlayWithoutScreen = false;
    g.ZoomTarget = std::string_view("N");
    Screen().ScreenRefreshEnabled = true;
    for (int side = 1; side <= 2; ++side) {
      const int team = store::Sides().SideTeam[side];
      if (!store::IsTeamNumber(team)) continue;
      Screen().GameSideForeColor[static_cast<std::size_t>(side)] = store::Teams(team).HomeForeColor;
      Screen().GameSideBackColor[static_cast<std::size_t>(side)] = store::Teams(team).HomeBackColor;
    }
  }
  // 2. Gates.
  if (g.PlayWithoutScreen || !Screen().ScreenRefreshEnabled) return;
  services.DescribeLineupChange();
  // The second gate stands after DescribeLineupChange, so that call is still made while a zoom
  // runs, though nothing is drawn.
  if (g.Records.ZoomStopped || g.ZoomTarget.View() != "N") return;

  // 3.
  services.SetPlayByPlayShowing(true);
  // DisplayOption4 serves as a marker. Until it holds 99, DisplayOption3 is switched on; after
  // that, the player's own choice for DisplayOption3 is left alone.
  if (prefs.DisplayOption4 != 99) {
    prefs.DisplayOption4 = 99;
    prefs.DisplayOption3 = 1;
  }
  store::Cursors& cursor = store::Cursor();
  for (int side = 1; side <= 2; ++side) {
    // LoadSideUniform takes no side, so the cursor must name it before each call.
    cursor.CurrentSide = side;
    LoadSideUniform();
  }
  // 4.
  game::RecordStartingWeather();
  ShowInningOutBox();  // 5
  ShowMoundTrips();    // 6
  // 7.
  t.SetCaption("PitcherBattingLabel", "* Pitcher Batting *");
  if (FullScreen()) t.SetCaption("CpuCommand", "C");
  ShowLineupFooters();  // 8
  if (!ShowTeamFonts()) return;  // 9
  ShowOutfieldAlignment();  // 10
  // Settled before the chalkboard icons are sized and the park is drawn, as both come after the
  // shape and option repairs made here.
  ShowMenuChecks();  // 11
  ShowZoomMenu();    // 12
  // 13.
  if (g.IsInternetClient) t.SetEnabled("PitchByPitchMenu", g.PitchByPitchMode == 1);
  // 15.
  t.SetCaption("DateLabel", DateCaption());
  FitToCaption("DateLabel");
  if (!FullScreen()) {
    const TwipsRect box = t.Get("PlayCallPicture").Rect;
    // Centred within the play-call picture, and only after fitting, because the new width decides
    // the left edge: a box of 3000 and a label of 1200 give 900.
    t.Move("DateLabel", (box.Width - t.Get("DateLabel").Rect.Width) / 2, t.Get("DateLabel").Rect.Top);
  }
  ShowPlayMode();  // 16
  // 17.
  t.SetCaption("QuickScreenSizeMenu", FullScreen() ? "Switch to 3/4 Screen" : "Switch to Full Screen");
  t.SetCaption("QuickShortLongPBP",
               prefs.ShortPlayByPlayNoVideo == 0 ? "Switch to Short PBP (No video)" : "Switch to Long PBP");
  PlaceSpectatorButton();  // 18
  ShowSecondMonitor();     // 19
  // 20.
  if (FullScreen()) PlaceStatBoxes();
  // The icon sizes go into the shared drawing state, so they are worked out before the park and
  // the fielders are drawn.
  SizeChalkboardIcons();
  DisplayBallpark();
  // 21.
  if (g.IsInternetClient && !g.PlayWithoutScreen && RemoteBeforeFirstPitch()) AnnouncePreGame();
  ShowLineupsAndFielders();  // 22
  // 23.
  if (!g.IsInternetHost && !g.IsInternetClient) t.SetColors("ControlShape", t.Get("ControlShape").Fore, kBlack);
  DrawPitchCountLabels();  // 24
  // 25, 26.
  t.SetCaption("BBPLAYGAME", GameWindowCaption());
  // 27.
  if (prefs.ScoreboardBackColor == prefs.ScoreboardTextColor) {
    // Equal text and background colours would make the scoreboard unreadable, so both go back to
    // white on black before DisplayScoreboard runs.
    prefs.ScoreboardBackColor = kBlack;
    prefs.ScoreboardTextColor = kWhite;
  }
  // 28.
  FillBullpenList();
  PlaceTurnIndicator();
  ShowInfieldAlignment();   // 29
  ShowFatigueAndPitcher();  // 30
  DrawRunnerLabels();       // 31
  // 32.
  if (g.PlayWithoutScreen) return;
  // Reached only if PlayWithoutScreen is still off; it was off at the first gate, so the test just
  // above catches a change made by the steps between.
  DisplayScoreboard();
  PlaceOutcomeGrid();  // 33
  PlaceBullpenBox();   // 34
  // 35.
  const bool batting = c.BattingSide >= 1 && c.BattingSide <= 2;
  // 0 means no valid batting side. The range test below then keeps the earlier CurrentBatter and
  // avoids looking up a spot that does not exist.
  const int spotAtBat = batting ? c.BattingSpot[c.BattingSide] : 0;
  if (spotAtBat >= 1 && spotAtBat <= game::kLineupSpots) c.CurrentBatter = c.BattingOrder(c.BattingSide, spotAtBat);
  // Batter and pitcher are both brought up to date before the outcome analysis, the matchup
  // projection and the two player boxes that follow.
  if (c.FieldingSide >= 1 && c.FieldingSide <= 2) c.CurrentPitcher = c.Fielders(c.FieldingSide, 1);
  DisplayOutcomeAnalysis();
  // No outs, empty bases and no runs this inning count as the start of a half inning. A leadoff
  // home run makes the last test fail, and the clamp keeps the run lookup on side 1 or 2 if no
  // side is batting. The fielders are then drawn a second time.
  const bool halfInningStart = c.Outs == 0 && c.RunnerOnBase[1] == 0 && c.RunnerOnBase[2] == 0 &&
                               c.RunnerOnBase[3] == 0 &&
                               c.InningRuns(std::clamp(c.BattingSide, 1, 2), game::LineScoreColumn(c.Inning)) == 0;
  if (halfInningStart) DisplayFielders();
  g.ChanceAnalysisOnly = false;
  // 36.
  PlaceRunnerPhotos();
  PlaceTeamLogos();
  // 37.
  services.CalcMatchupProjection();
  DisplayBatterBox();
  DisplayPitcherBox();
  // spotAtBat is at least 1 only when the batting side is 1 or 2, so this one range test covers
  // both indexes of the lookup.
  if (spotAtBat >= 1 && spotAtBat <= game::kLineupSpots && c.BattingOrderPosition(c.BattingSide, spotAtBat) == 1) {
    t.SetVisible("NewsLabel", false);
  }
  for (int side = 1; side <= 2; ++side) {
    cursor.CurrentSide = side;
    LoadSideUniform();
  }
  // From here the cursor names neither club. Code that runs after a refresh has to set CurrentSide
  // itself before using it as a side.
  cursor.CurrentSide = 3;
  AnnouncePinchRunner();  // 38
  services.SetPlayByPlayShowing(false);  // 39
  // 40.
  PlaceBallInHand();
  DrawWeatherIcon();
  // 41.
  t.Raise("BallMarkerShape");
  t.Raise("BallMarkerLabel");
  // Raised after the ball marker so that the banner lies over it; the pregame frame is raised last
  // of all and covers both.
  t.Raise("MilestoneBanner");
  if (g.IsInternetHost || g.IsInternetClient) {
    // Quick zoom is closed to both ends of an internet game. It is switched off here, after
    // ShowZoomMenu has enabled its single items.
    t.SetEnabled("QuikZoomMenu", false);
    t.SetEnabled("ZoomOptionsMenu", false);
  }
  TellAnalysisToggleOnce();  // 42
  t.Raise("PregameFrame");   // 43
}

}  // namespace zephra::gamescreen
