/*
 * Fills the eight call buttons and the list behind them for one side, and answers what the box
 * shows or allows. Both fill functions begin with ClearBox and then set the list, the captions and
 * `Offered` together, which keeps entry n and button n on the same call. The caption of button 1
 * also serves as the record of whose box is up. HoldCallsForPeer belongs after a fill, since a
 * fill enables the buttons again.
 */
#include "gamescreen/play_calling/play_call_box.h"

#include "game/state.h"
#include "gamescreen/screen_table.h"
#include "store/setup/setup_state.h"

namespace zephra::gamescreen {

namespace {

constexpr int kButtons = 8;

// Only `Item` becomes the call, so it must match a text ReadCall knows. The captions are free to
// differ: the compact button reads "2 Hit/Run" while the call is "2 Hit + Run".
struct CallRow {
  const char* Caption;         // the full layout's caption
  const char* CompactCaption;  // the second layout's caption
  const char* Item;            // what the list holds and the call is
};

// The offence's calls, button n on row n - 1.
constexpr CallRow kOffence[kButtons] = {
    {"1 Hit", "1 Hit", "1 Hit"},
    {"2 Hit + Run", "2 Hit/Run", "2 Hit + Run"},
    {"3 Bunt-Sac", "3 Bunt-Sac", "3 Bunt-Sac"},
    {"4 Take Pitch", "4 Take", "4 Take Pitch"},
    {"5 Steal", "5 Steal", "5 Steal"},
    {"6 Run + Hit", "6 Run/Hit", "6 Run + Hit"},
    {"7 Bunt-Hit", "7 Bunt-Hit", "7 Bunt-Hit"},
    {"8 Squeeze", "8 Squeeze", "8 Squeeze"},
};

bool Compact() { return store::Setup().DiamondSize == 1; }

// Every button starts disabled with no tip; the computer-call button too.
void ClearBox() {
  ScreenTable& t = GameScreen();
  PlayList().Items.clear();
  PlayList().Offered = {};
  PlayList().HeldForPeer = false;
  PlayList().PitcherWarningShown = false;
  for (int n = 1; n <= kButtons; ++n) {
    t.SetEnabled(Item("Command2", n), false);
    // Tips 7 and 8 need no clearing: the defence hides those buttons and the offence writes all
    // eight tips anew.
    if (n <= 6) t.SetToolTip(Item("Command2", n), "");
  }
  t.SetEnabled("CpuCommand", false);
}

// Every caption takes "&" in front: its first character is its access key.
void SetButton(int n, std::string_view caption, bool enabled) {
  ScreenTable& t = GameScreen();
  t.SetCaption(Item("Command2", n), "&" + std::string(caption));
  // Needed for buttons 7 and 8, which the defence's box hides.
  t.SetVisible(Item("Command2", n), true);
  t.SetEnabled(Item("Command2", n), enabled);
  PlayList().Offered[static_cast<std::size_t>(n)] = enabled;
}

}  // namespace

PlayCallState& PlayList() {
  static PlayCallState list;
  return list;
}

void FillDefenceBox() {
  ClearBox();
  const game::GameCounts& c = game::Game().Counts;
  const store::SetupRecord& prefs = store::Setup();
  const bool runners = c.BaseSituation != game::BaseState::Empty;
  const bool pitchout = runners && c.Balls < 3;
  std::vector<std::string>& items = PlayList().Items;
  // These texts are the same in both layouts and are compared exactly by ReadCall, so "5 PickOff"
  // keeps its spelling here although the button says "5 Pickoff".
  items = {"1 Pitch", "2 Around", "3 Aggressive", "4 Int BB"};
  if (runners) items.emplace_back("5 PickOff");
  // A pitchout requires a runner, so this entry is never added without the pickoff before it and
  // stays entry 6 for button 6. With a runner on and three balls the list ends at 5.
  if (pitchout) items.emplace_back("6 PitchOut");
  SetButton(1, "1 Pitch", true);
  SetButton(2, Compact() ? "2 Around" : "2 Pitch Around", true);
  SetButton(3, Compact() && prefs.PlayCallBoxTypeChoice == 1 ? "3 Aggress" : "3 Aggressive", true);
  SetButton(4, "4 Int BB", true);
  SetButton(5, "5 Pickoff", runners);
  SetButton(6, "6 PitchOut", pitchout);
  ScreenTable& t = GameScreen();
  for (int n : {7, 8}) t.SetVisible(Item("Command2", n), false);
  t.SetToolTip(Item("Command2", 2), " Pitch around the hitter (Fewer hits,fewer K's more walks) ");
  t.SetToolTip(Item("Command2", 3), " Pitch aggressively (more K's, more Hits, fewer Walks) ");
  const game::BaseState b = c.BaseSituation;
  // The check box is offered with a runner on first, on second, on both, or on first and third. In
  // the other situations it is hidden, and NoThrowChecked then disregards its tick.
  const bool noThrow = b == game::BaseState::First || b == game::BaseState::Second ||
                       b == game::BaseState::FirstSecond || b == game::BaseState::FirstThird;
  t.SetVisible("NoThrowCheck", noThrow);
  t.SetEnabled("CpuCommand", true);
}

void FillOffenceBox() {
  ClearBox();
  const game::GameCounts& c = game::Game().Counts;
  const game::BaseState b = c.BaseSituation;
  const bool runners = b != game::BaseState::Empty;
  const bool twoOuts = c.Outs == 2;
  // First and third counts as open for the sacrifice bunt. With one out that situation enables
  // button 3, while loaded bases disable it; the squeeze is enabled in both.
  const bool thirdOpen = !game::Occupied(b, 3) || b == game::BaseState::FirstThird;
  const bool enabled[kButtons] = {true,    runners, runners && thirdOpen && !twoOuts, true, runners, runners,
                                  true,    game::Occupied(b, 3) && !twoOuts};
  std::vector<std::string>& items = PlayList().Items;
  for (int n = 1; n <= kButtons; ++n) {
    const CallRow& row = kOffence[n - 1];
    items.emplace_back(row.Item);
    SetButton(n, Compact() ? row.CompactCaption : row.Caption, enabled[n - 1]);
    // The tip carries the full caption, which the compact layout may have shortened.
    GameScreen().SetToolTip(Item("Command2", n), row.Caption);
  }
  GameScreen().SetVisible("NoThrowCheck", false);
  GameScreen().SetEnabled("CpuCommand", true);
}

// The "&" is the one SetButton puts in front. Both layouts share the caption of button 1, so the
// test holds in either.
bool DefenceBoxShown() { return GameScreen().Get("Command2(1)").Caption == "&1 Pitch"; }
bool OffenceBoxShown() { return GameScreen().Get("Command2(1)").Caption == "&1 Hit"; }

bool CallButtonEnabled(int n) {
  if (n < 1 || n > kButtons) return false;
  const ControlEntry& button = GameScreen().Get(Item("Command2", n));
  return button.Visible && button.Enabled;
}

void HoldCallsForPeer() {
  PlayList().HeldForPeer = true;
  ScreenTable& t = GameScreen();
  for (int n = 1; n <= kButtons; ++n) t.SetEnabled(Item("Command2", n), false);
  t.SetEnabled("CpuCommand", false);
}

bool CallOffered(int n) {
  if (n < 1 || n > kButtons) return false;
  // `Offered` is read instead of the enabled state because a box held for the peer has every
  // button disabled.
  return GameScreen().Get(Item("Command2", n)).Visible && PlayList().Offered[static_cast<std::size_t>(n)];
}

int ListEntryForKey(char key) {
  const std::vector<std::string>& items = PlayList().Items;
  // The index counts from 0 and the entries from 1, hence the added one. An empty list gives 0.
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!items[i].empty() && items[i][0] == key) return static_cast<int>(i) + 1;
  }
  return 0;
}

}  // namespace zephra::gamescreen
