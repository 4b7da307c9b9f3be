#pragma once

#include <string_view>

// The game window's display-option menus: each item changes a setting of
// the setup record, which is saved at once; the window then redraws as the
// result says.
namespace zephra::gamescreen {

// How a setting is switched by its menu item: 0 and 1 swap, 2 becomes 1.
constexpr int Toggled(int value) { return value >= 1 ? value - 1 : 1 - value; }

enum class OptionAfter {
  Nothing,      // nothing changed (an unknown item)
  Busy,         // the window is busy: a beep
  Redraw,       // RefreshGameScreen
  Relayout,     // ArrangeGameScreen, DisplayBallpark, RefreshGameScreen
  LineupLayout, // the layout's own arrangement, then ArrangeGameScreen, RefreshGameScreen
  Preferences,  // the game preferences window, then save and the menu's redraw
};

// The item `caption` of one of the option menus, by the control array name
// of its items ("DisplayFielderLabelsMenu", "DisplayChalkboardLabelsMenu",
// "PlayerPhotosMenu", "DisplayScoreboardMenu", "DisplayMiscMenu",
// "LineupMenu"); `item` is its index. While `busy` nothing changes.
OptionAfter ChooseDisplayOption(std::string_view menu, int item, std::string_view caption, bool busy);

// The "Quick" menu's items that take no busy test: the chalkboard icon kind
// 0..3, the full-screen lineups 0..4, the video chalkboard and the short
// play-by-play.
void ChooseChalkboardIcon(int item);
void ChooseFullScreenLineups(int item);
void ToggleVideoChalkboard();
void ToggleShortPlayByPlay();

// "Screen Size Menu": switches the layout and reloads the setup; the window
// lays itself out again.
OptionAfter SwitchScreenSize(bool busy);

// The menu "Pitch-By-Pitch" and the label `PitchByPitchLabel`; the label
// does nothing in an internet game.
void TogglePitchByPitchFromMenu();
void PitchByPitchLabelClicked();

// "Ticker" of the Reports menu: the ten-minute ticker exists only in
// autoplay with the rule on; returns whether it may be shown.
bool TickerAvailable();

}  // namespace zephra::gamescreen
