/*
 * Decides whether the manual-entry switch and panel are shown, where they sit, and whether the
 * play box gives way to them. LocateManualEntryPictureAndButton derives all of this from the game
 * state, the league rule and the layout, and can itself turn an entry off. A click on the switch
 * flips the state first and then calls it, so placement has the last word on what is visible.
 */
#include "gamescreen/manual_entry_placement.h"

#include "game/state.h"
#include "gamescreen/drawing_routines.h"
#include "gamescreen/drawing/screen_arrangement.h"
#include "gamescreen/drawing/screen_refresh.h"
#include "gamescreen/screen_services.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "store/league/league_tables.h"
#include "store/setup/setup_state.h"

namespace zephra::gamescreen {

namespace {

constexpr const char* kPanel = "ManualEntryPicture";
constexpr const char* kSwitch = "ManualEntryOnOffCommand";

bool InternetGame() {
  const game::GameState& g = game::Game();
  return g.IsInternetHost || g.IsInternetClient;
}

// The full layout puts the panel in a bottom corner of the window; the other puts it where the
// play box is.
bool FullLayout() { return store::Setup().DiamondSize == 1; }

}  // namespace

void LocateManualEntryPictureAndButton() {
  ScreenTable& t = GameScreen();
  game::GameState& g = game::Game();
  const bool allowed = store::League().LeagueRules.AllowManualEntry != 0;
  if (InternetGame()) {
    t.SetVisible(kSwitch, false);
    t.SetVisible(kPanel, false);
    g.Manual.ManualEntryOn = false;
    t.SetVisible("BoxCommand", true);
    t.SetVisible("PlayCallPicture", true);
    return;
  }
  // Without manual entry the play box keeps the visibility the game gave it;
  // the box score's button comes back once the rule is turned off, and an
  // entry still on is switched off with the play box shown, or the game
  // would wait for a panel that is gone.
  if (!allowed) {
    t.SetVisible(kSwitch, false);
    t.SetVisible(kPanel, false);
    t.SetVisible("BoxCommand", true);
    if (g.Manual.ManualEntryOn) {
      g.Manual.ManualEntryOn = false;
      t.SetVisible("PlayCallPicture", true);
    }
    return;
  }
  t.SetVisible("BoxCommand", false);
  // The panel scales with the window: a width of 20000 gives 5840, so in the full layout its left
  // edge is 0 or 14160, depending on the orientation.
  const double width = 0.292 * Screen().WindowWidth;
  const double height = 0.29 * Screen().WindowHeight;
  if (FullLayout()) {
    const double left = store::Setup().OrientationChoice == 1 ? 0 : Screen().WindowWidth - width;
    t.SetRect(kPanel, {left, Screen().WindowHeight - height, width, height});
  } else {
    const TwipsRect box = t.Get("PlayCallPicture").Rect;
    t.SetRect(kPanel, {box.Left, box.Top, width, height});
  }
  // With computers managing both sides nobody is there to make entries. This has to come before
  // the state is read into `on`, which drives the caption and visibility below.
  if (g.SideManagerType[1] == game::ManagerType::Computer && g.SideManagerType[2] == game::ManagerType::Computer) {
    g.Manual.ManualEntryOn = false;
  }
  const bool on = g.Manual.ManualEntryOn;
  t.SetVisible(kSwitch, true);
  t.SetCaption(kSwitch, on ? "ME: On" : "ME: Off");
  t.SetVisible(kPanel, on);
  if (on) ScreenServiceTable().FillManualResultList();
  // Raised in this order, the switch ends up above the panel it sits on, and the pregame frame
  // above both.
  t.Raise(kPanel);
  t.Raise(kSwitch);
  t.Raise("PregameFrame");
  const TwipsRect panel = t.Get(kPanel).Rect;
  const TwipsRect button = t.Get(kSwitch).Rect;
  if (!on && FullLayout()) {
    const TwipsRect pbp = t.Get("PbpPicture").Rect;
    // A play-by-play box starting beyond the first quarter of the window gets the button at its
    // right edge, otherwise at its left. In a window 20000 wide the limit is 5000.
    const double left = pbp.Left > Screen().WindowWidth / 4 ? pbp.Left + pbp.Width - button.Width + 5 : pbp.Left;
    t.Move(kSwitch, left, pbp.Top - 1.06 * button.Height - t.Get("BatterLabel2011").Rect.Height);
  } else {
    t.Move(kSwitch, panel.Left + panel.Width - 1.1 * button.Width, panel.Top + 0.09 * button.Width);
  }
  // The panel and the play box take turns: just one of them is left visible here.
  t.SetVisible("PlayCallPicture", !on);
}

void ManualEntrySwitchClicked() {
  game::GameState& g = game::Game();
  if (InternetGame()) {
    g.Manual.ManualEntryOn = false;
    return;
  }
  ScreenTable& t = GameScreen();
  t.SetVisible("PlayCallPicture", !FullLayout());
  g.Manual.ManualEntryOn = !g.Manual.ManualEntryOn;
  if (g.Manual.ManualEntryOn) {
    t.SetCaption(kSwitch, "ME: On");
    ScreenServiceTable().FillManualResultList();
    t.SetVisible(kPanel, true);
    // Switched on, manual entry leaves both sides to people for the game.
    g.SideManagerType[1] = g.SideManagerType[2] = game::ManagerType::Human;
  } else {
    t.SetCaption(kSwitch, "ME: Off");
    t.SetVisible(kPanel, false);
  }
  if (FullLayout()) {
    ArrangeFullScreen();
    RefreshGameScreen();
  }
  // Comes after the full-screen arrangement and refresh so that its positions and visibility are
  // the ones that remain.
  LocateManualEntryPictureAndButton();
  t.Raise(kPanel);
  t.Raise(kSwitch);
}

}  // namespace zephra::gamescreen
