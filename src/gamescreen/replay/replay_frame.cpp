#include "gamescreen/replay/replay_frame.h"

#include <algorithm>

#include "game/helpers/play_list_focus.h"
#include "game/state.h"
#include "gamescreen/screen_commands.h"
#include "gamescreen/screen_table.h"

namespace zephra::gamescreen {

namespace {

constexpr double kButtonWidth = 1000;
constexpr double kButtonHeight = 375;
constexpr double kMargin = 20;

struct FrameParts {
  TwipsRect Frame;
  TwipsRect List;
  TwipsRect Button;
};

// The button's layout: the list leaves room for the button and a margin
// unless that would make it more than 0.55 of the frame, when it takes 0.75
// and the button is pulled back inside the frame.
FrameParts ButtonLayout(const TwipsRect& box, const TwipsRect& button) {
  FrameParts p;
  p.Frame = {0, 0, box.Width, box.Height - kMargin};
  double listHeight = p.Frame.Height - kMargin - button.Height - 200;
  if (listHeight > 0.55 * p.Frame.Height) listHeight = 0.75 * p.Frame.Height;
  p.List = {kMargin, kMargin, p.Frame.Width - 80, listHeight};
  p.Button = {(p.Frame.Width - button.Width) / 2, p.List.Bottom() + 40, button.Width, button.Height};
  if (p.Button.Bottom() > p.Frame.Height + kMargin) p.Button.Top = p.Frame.Height - button.Height - kMargin;
  return p;
}

// The menu's layout: the whole box; the list stops so that the button, 50
// below it, ends inside the frame (a list as high as the frame less the
// button would push the button past the frame's bottom edge).
FrameParts MenuLayout(const TwipsRect& box, const TwipsRect& button) {
  FrameParts p;
  p.Frame = {0, 0, box.Width, box.Height};
  const double listHeight = p.Frame.Height - button.Height - 50 - 2 * kMargin;
  p.List = {kMargin, kMargin, p.Frame.Width - 120, std::max(0.0, listHeight)};
  p.Button = {(p.Frame.Width - button.Width) / 2, p.List.Bottom() + 50, button.Width, button.Height};
  return p;
}

}  // namespace

void LayOutReplayFrame(ReplayLayout layout) {
  ScreenTable& t = GameScreen();
  TwipsRect button = t.Get("ReplayHideCommand").Rect;
  if (button.Width <= 0 || button.Height <= 0) button = {0, 0, kButtonWidth, kButtonHeight};
  const TwipsRect box = t.Get("Picture2Shape").Rect;
  FrameParts p = layout == ReplayLayout::Button ? ButtonLayout(box, button) : MenuLayout(box, button);
  const TwipsRect at = t.Get("PbpPicture").Rect;
  p.Frame.Left = at.Left;
  p.Frame.Top = at.Top;
  t.SetRect("ReplayFrame", p.Frame);
  t.SetRect("PBPlist", p.List);
  t.SetRect("ReplayHideCommand", p.Button);
  t.SetCaption("ReplayHideCommand", "Hide");
  t.SetVisible("PBPlist", true);
  t.SetVisible("ReplayHideCommand", true);
  t.SetVisible("ReplayFrame", true);
  t.Raise("ReplayFrame");
}

void DisplayReplayFrame() {
  const game::GameState& g = game::Game();
  if ((g.IsInternetHost || g.IsInternetClient) && !g.TurnLightGreen) return;
  LayOutReplayFrame(ReplayLayout::Button);
}

void DisplayFullReplayFrame() { LayOutReplayFrame(ReplayLayout::Menu); }

void HideReplayFrame() {
  GameScreen().SetVisible("ReplayFrame", false);
  game::FocusPlayList();
}

}  // namespace zephra::gamescreen
