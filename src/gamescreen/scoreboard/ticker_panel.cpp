/*
 * Places the out-of-town panel below the scoreboard and its controls inside it, working only on
 * the shared control table. Positions of the label, close mark and grid are relative to the panel.
 */
#include "gamescreen/scoreboard/ticker_panel.h"

#include "gamescreen/screen_table.h"

namespace zephra::gamescreen {

namespace {

constexpr double kGap = 45;

}  // namespace

void LayOutTickerPanel() {
  ScreenTable& t = GameScreen();
  const TwipsRect score = t.Get("ScorePicture").Rect;
  const TwipsRect current = t.Get("TickerPicture").Rect;
  // A height already in the table is kept; only a zero height falls back to twice the
  // scoreboard's.
  TwipsRect panel{.Width = score.Width * 1.5, .Height = current.Height > 0 ? current.Height : score.Height * 2};
  // A score 4000 wide gives a panel 6000 wide, starting 1000 left of it.
  panel.Left = score.Left + (score.Width - panel.Width) / 2;
  panel.Top = score.Bottom() + 2 * kGap;
  t.SetRect("TickerPicture", panel);
  t.SetCaption("TickerLabel", " Out-Of-Town Scoreboard ");
  t.Move("TickerLabel", kGap, kGap);
  t.SetCaption("TickerX", "X");
  const TwipsRect x = t.Get("TickerX").Rect;
  t.Move("TickerX", panel.Width - kGap - x.Width, kGap);
  const TwipsRect caption = t.Get("TickerLabel").Rect;
  const double gridTop = caption.Bottom() + kGap;
  t.SetRect("TickerGrid", {kGap, gridTop, panel.Width - 2 * kGap, panel.Height - 2 * kGap});
}

}  // namespace zephra::gamescreen
