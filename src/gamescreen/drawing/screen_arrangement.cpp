/*
 * Computes where the game screen's parts stand, in twips, and writes the rectangles, fonts and
 * visibility into the shared screen table. ArrangeGameScreen is the full pass: it fills in a
 * missing park or team, picks the full-screen or three-quarter layout by DiamondSize, then draws
 * the scoreboard and hangs the logos beside it. Later steps read back rectangles that earlier ones
 * stored, so the order matters: the batter line comes before the banners, and the play-call
 * buttons before the labels that borrow their places. A running zoom stops the arranging functions
 * at once.
 */
#include "gamescreen/drawing/screen_arrangement.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/state.h"
#include "gamescreen/drawing_routines.h"
#include "gamescreen/presentation/animation_state.h"
#include "gamescreen/screen_services.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "platform/text_measure.h"
#include "store/state/cursors.h"
#include "store/eras_parks/park_tables.h"
#include "store/basics/numbers.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

namespace zephra::gamescreen {

namespace {

constexpr char kButtonFont[] = "Arial";
// The play-by-play box of the three-quarter layout: 5210 x 2856 of the design.
constexpr double kPbpWidthShare = 0.36180556;
constexpr double kPbpHeightShare = 0.26444;
// The full screen's scoreboard slot: 5413.2 of the design's 14400.
constexpr double kScoreboardSlotShare = 0.3759167;

double Whole(double value) { return std::floor(value); }
double Rounded(double value) { return static_cast<double>(store::RoundHalfEven(value)); }

// W and H are the window's size, s its height and t its width as a share of the design's. Fonts
// and vertical gaps follow s, so a window that only grows wider keeps its text size.
struct Scale {
  double W;
  double H;
  double s;
  double t;
};

Scale WindowScale() {
  const GameScreenState& st = Screen();
  return {st.WindowWidth, st.WindowHeight, st.WindowHeight / kDesignHeight, st.WindowWidth / kDesignWidth};
}

// A target view of "N" stands for no zoom. Any other view makes the arranging functions return
// before they move anything, so the zoom's own picture is not disturbed.
bool ZoomRunning() { return game::Game().ZoomTarget.View() != "N"; }

bool RightSideBox() { return store::Setup().OrientationChoice == 0; }

// The height a one-line label of this font takes.
double LineHeight(const std::string& font, double points) { return platform::MeasureText("Ag", font, points).Height; }

const store::ParkRecord& CurrentParkRecord() {
  store::ParkTables& parks = store::Ballparks();
  // The clamp keeps the index within the table when no park is chosen: 0 reads record 1.
  // ArrangeFullScreen can be called without the default that ArrangeGameScreen sets.
  return parks.Parks[std::clamp(parks.CurrentPark, 1, store::kParkCount)];
}

// Neither side has a pitcher in the field and the first inning is not over.
bool BeforeFirstPitchers() {
  const game::GameCounts& c = game::Game().Counts;
  return c.Inning <= 1 && c.Fielders(1, 1) == 0 && c.Fielders(2, 1) == 0;
}

void PlaceOutcomeGridRows() {
  const store::SetupRecord& prefs = store::Setup();
  int rows = prefs.AnalysisDisplayType == 1 ? 4 : 6;
  // The extra five rows come in the inning after the chosen one: with a choice of 6 they appear
  // from the 7th, making 4 rows into 9 or 6 into 11.
  if (game::Game().Counts.Inning >= prefs.OutcomeBoxRunInningChoice + 1) rows += 5;
  Screen().ChanceGridRows = rows;
}

// The batter line above the play-by-play box, sized for the three-quarter layout.
void ThreeQuarterBatterLine(const Scale& sc, const TwipsRect& park, double pbpWidth) {
  ScreenTable& t = GameScreen();
  // Adding a half before the floor rounds to the nearest whole point size. At s = 1 this gives 9,
  // and the line becomes 9 * 29 = 261 twips high.
  const double font = Whole(9 * sc.s + 0.5);
  t.SetFontSize("BatterLabel2011", font);
  // With the box on the right the park starts at 0, so this ends the line flush with the park's
  // right edge. Otherwise it starts at the park's left edge.
  const double left = RightSideBox() ? park.Width - pbpWidth : park.Left;
  t.SetRect("BatterLabel2011", {left, park.Bottom() + 40 * sc.s, pbpWidth, font * 29});
}

// The two banners over the batter line: centred on it, their bottoms 10 above it.
void PlaceBanners() {
  ScreenTable& t = GameScreen();
  const TwipsRect line = t.Get("BatterLabel2011").Rect;
  for (const char* name : {"PitcherBattingLabel", "NewPitcherLabel"}) {
    const ControlEntry& e = t.Get(name);
    // The banners take their size from their current caption, so they must be placed again when
    // the text changes. An unset font size is measured as 8 points.
    const platform::TextSize size = platform::MeasureText(e.Caption, e.FontName, e.FontSize > 0 ? e.FontSize : 8);
    t.SetRect(name, {line.Left + (line.Width - size.Width) / 2, line.Top - 10 - size.Height, size.Width, size.Height});
  }
  t.Raise("NewPitcherLabel");
}

void PlaceThreeQuarterButtons(const Scale& sc, const TwipsRect& box) {
  ScreenTable& t = GameScreen();
  const double width = 0.385 * box.Width;
  const double height = 440 * sc.s;
  const double font = 8.25 * sc.s;
  const double margin = 0.03 * box.Width;
  for (int i = 1; i <= 8; ++i) {
    const int row = (i - 1) % 4;
    // Positions are relative to the play-call box, not the window. Buttons 1 to 4 fill the first
    // column and 5 to 8 the second, so button 6 stands in row 1 of the second. Across the box that
    // takes 3 + 38.5 + 3 + 38.5 = 83% of its width; the side buttons start 3.5% further on and end
    // at 97.5%.
    const double left = i <= 4 ? margin : margin + width + margin;
    t.SetRect(Item("Command2", i), {left, margin + row * (height + 40 * sc.s), width, height});
    t.SetFont(Item("Command2", i), kButtonFont, font);
  }
  const TwipsRect second = t.Get("Command2(5)").Rect;
  const double sideLeft = second.Right() + 0.035 * box.Width;
  double top = second.Top;
  for (const char* name : {"BoxCommand", "ReplayCommand", "VideoReplayCommand", "QuickPitchHitCommand", "CpuCommand"}) {
    const double h = std::string_view(name) == "QuickPitchHitCommand" ? 0.85 * height : height;
    t.SetRect(name, {sideLeft, top, 0.11 * box.Width, h});
    t.SetFontSize(name, font + 1);
    top += h + 20;
  }
  t.SetCaption("CpuCommand", "CPU");
  t.SetToolTip("CpuCommand", " Computer Play Call ");

  const double labelFont = Whole(8 * sc.s + 0.5);
  // Second-column left with the tops of buttons 3 and 4 gives exactly the places of buttons 7 and
  // 8, so the labels and those buttons cover each other when both are visible.
  t.SetRect("InfieldLabel", {second.Left, t.Get("Command2(3)").Rect.Top, width, height});
  t.SetRect("OutfieldLabel", {second.Left, t.Get("Command2(4)").Rect.Top, width, height});
  const TwipsRect fourth = t.Get("Command2(4)").Rect;
  const double lineHeight = LineHeight(kButtonFont, labelFont);
  t.SetRect("ExtraInfieldLabel", {fourth.Left, fourth.Bottom() + 100, width, lineHeight});
  t.SetAlign("ExtraInfieldLabel", TextAlign::Left);
  t.SetRect("ExtraOutfieldLabel", {fourth.Left, fourth.Bottom() + 100 + lineHeight + 40, width, lineHeight});
  t.SetRect("NoThrowCheck", {second.Left, fourth.Bottom() + 100, width, lineHeight});
  for (const char* name : {"InfieldLabel", "OutfieldLabel", "ExtraInfieldLabel", "ExtraOutfieldLabel", "NoThrowCheck",
                           "PitchByPitchLabel"}) {
    t.SetFontSize(name, labelFont);
  }
}

// The lineup panels of the three-quarter layout, beside the park on the
// play-call box's side.
void PlaceThreeQuarterLineups(const Scale& sc, const TwipsRect& park) {
  ScreenTable& t = GameScreen();
  const double width = sc.W - park.Width - 100;
  // Two panels of 49%, one from the park's top and one up from its bottom, leave a gap of 2% of
  // the park's height between them.
  const double height = 0.49 * park.Height;
  const double left = RightSideBox() ? sc.W - width - 50 : 50;
  t.SetRect("TeamBox(1)", {left, park.Top, width, height});
  t.SetRect("TeamBox(2)", {left, park.Bottom() - height, width, height});
  const bool shown = !BeforeFirstPitchers();
  t.SetVisible("TeamBox(1)", shown);
  t.SetVisible("TeamBox(2)", shown);
}

}  // namespace

// Lays out from the park outwards: the batter line hangs below the park, the play-by-play box
// below that line, and the play-call box takes the width the park leaves. The scoreboard, banners,
// news and lineup panels are then fitted to those rectangles.
void ArrangeThreeQuarterScreen() {
  if (ZoomRunning()) return;
  ScreenTable& t = GameScreen();
  const Scale sc = WindowScale();
  t.SetVisible("DateLabel", true);

  // Very wide windows get a slightly smaller park: at 2:1 the share is 0.71 * 0.99 = 0.7029, while
  // 16:9, about 1.78, keeps 0.71. The 0.01 avoids a division by zero when the window has no
  // height.
  const double a = sc.W / (sc.H + 0.01) > 1.85 ? 0.99 : 1;
  TwipsRect park{0, 0, 0.71 * a * sc.W, 0.71 * a * sc.H};
  park.Left = RightSideBox() ? 0 : Rounded(sc.W - park.Width);
  t.SetRect("ParkImage", park);

  const double pbpWidth = kPbpWidthShare * sc.W;
  const double pbpHeight = kPbpHeightShare * sc.H;
  ThreeQuarterBatterLine(sc, park, pbpWidth);
  const TwipsRect line = t.Get("BatterLabel2011").Rect;
  // The boxes below the park end at the window's bottom edge: the shares
  // above add up to a little more than its height.
  const double pbpTop = line.Bottom() + 10;
  // In a window 10800 high with s = 1, the park ends at 7668, the line at 7969 and this box starts
  // at 7979. Only 2821 twips remain, less than the share's 2856, so the remainder is used.
  t.SetRect("PbpPicture", {line.Left, pbpTop, pbpWidth, std::min(pbpHeight, sc.H - pbpTop)});

  const double boxWidth = sc.W - park.Width - 100;
  const double boxLeft = RightSideBox() ? sc.W - boxWidth - 40 : 10;
  const double boxTop = park.Bottom() + 40 * sc.s;
  const TwipsRect box{boxLeft, boxTop, boxWidth, std::min(pbpHeight + line.Height + 10, sc.H - boxTop)};
  t.SetRect("PlayCallPicture", box);
  PlaceThreeQuarterButtons(sc, box);

  const ControlEntry& date = t.Get("DateLabel");
  // A date label that has no height yet would otherwise touch the margin line with its top. The
  // position is counted from the play-call box's height, 20 above its lower edge.
  const double dateHeight = date.Rect.Height > 0 ? date.Rect.Height : LineHeight(kButtonFont, 8);
  t.SetRect("DateLabel", {date.Rect.Left, box.Height - 20 - dateHeight, date.Rect.Width, dateHeight});

  const TwipsRect score = t.Get("ScorePicture").Rect;
  t.Move("ScorePicture", Rounded(park.Left + (park.Width - score.Width) / 2), Rounded(park.Top + 0.01 * sc.H));

  PlaceBanners();
  PlaceOutcomeGridRows();

  const TwipsRect pbp = t.Get("PbpPicture").Rect;
  const TwipsRect news = t.Get("NewsLabel").Rect;
  t.SetRect("NewsLabel", {pbp.Left + (pbp.Width - news.Width) / 2, park.Bottom() - 20 - news.Height, news.Width,
                          news.Height});
  PlaceThreeQuarterLineups(sc, park);
}

namespace {

// The full screen's play-call box and its buttons, "Wide" or "Tall".
TwipsRect PlaceFullScreenCallBox(const Scale& sc, double font) {
  ScreenTable& t = GameScreen();
  const store::SetupRecord& prefs = store::Setup();
  const double callScale = Screen().PlayCallScale;
  const bool wide = prefs.PlayCallBoxTypeChoice == 1;
  const double boxWidth = wide ? kPbpWidthShare * sc.W * callScale * 0.62 * 1.5 : kPbpWidthShare * sc.W * callScale * 0.66;
  const double g = 0.01 * boxWidth;
  const double checkHeight = LineHeight(kButtonFont, font);
  double boxHeight = 0;
  if (wide) {
    const double height = font * 32 * sc.s;
    const double width = 0.1825 * boxWidth;
    for (int i = 1; i <= 8; ++i) {
      // "Wide" counts along the rows, so button 5 opens the second row; in "Tall" it tops the
      // second column. The four columns end at 1 + 3 * 19.25 + 18.25 = 77% of the width, and three
      // buttons of 7% follow with gaps of 20 twips.
      const int column = (i - 1) % 4;
      const int row = (i - 1) / 4;
      t.SetRect(Item("Command2", i), {g + column * (width + g), g + row * (height + g), width, height});
    }
    const TwipsRect fourth = t.Get("Command2(4)").Rect;
    double left = fourth.Right() + 20;
    for (const char* name : {"BoxCommand", "ReplayCommand", "VideoReplayCommand"}) {
      t.SetRect(name, {left, fourth.Top, 0.07 * boxWidth, height});
      left += 0.07 * boxWidth + 20;
    }
    const TwipsRect boxButton = t.Get("BoxCommand").Rect;
    const double secondRow = t.Get("Command2(5)").Rect.Top;
    t.SetRect("QuickPitchHitCommand", {boxButton.Left, secondRow, boxButton.Width, height});
    t.SetRect("CpuCommand", {boxButton.Right() + 20, secondRow, boxButton.Width, height});
    boxHeight = secondRow + height + 1.25 * checkHeight;
    t.SetRect("InfieldLabel", t.Get("Command2(7)").Rect);
    t.SetRect("OutfieldLabel", t.Get("Command2(8)").Rect);
    const TwipsRect eighth = t.Get("Command2(8)").Rect;
    t.SetRect("ExtraInfieldLabel", {eighth.Left, boxHeight - 20 - checkHeight, eighth.Width, checkHeight});
    t.SetAlign("ExtraInfieldLabel", TextAlign::Left);
    t.SetRect("NoThrowCheck", {g, boxHeight - 1.15 * checkHeight, width, checkHeight});
  } else {
    const double height = font * 34 * sc.s;
    const double width = 0.42 * boxWidth;
    for (int i = 1; i <= 8; ++i) {
      const int row = (i - 1) % 4;
      // The two columns end at 86% of the width. The side buttons start 3% further on and are 10%
      // wide, which brings them to 99%.
      const double left = i <= 4 ? g : g + width + g;
      t.SetRect(Item("Command2", i), {left, g + row * (height + g), width, height});
    }
    const TwipsRect fifth = t.Get("Command2(5)").Rect;
    const double sideLeft = fifth.Right() + 3 * g;
    double top = fifth.Top;
    for (const char* name : {"BoxCommand", "ReplayCommand", "VideoReplayCommand", "QuickPitchHitCommand", "CpuCommand"}) {
      t.SetRect(name, {sideLeft, top, 0.1 * boxWidth, 0.8 * height});
      top += 0.8 * height + 20;
    }
    const TwipsRect fourth = t.Get("Command2(4)").Rect;
    boxHeight = fourth.Bottom() + 1.35 * checkHeight;
    t.SetRect("InfieldLabel", t.Get("Command2(7)").Rect);
    t.SetRect("OutfieldLabel", t.Get("Command2(8)").Rect);
    const TwipsRect boxButton = t.Get("BoxCommand").Rect;
    const double extraWidth = 0.42 * boxWidth;
    t.SetRect("ExtraInfieldLabel",
              {boxButton.Right() - extraWidth, boxHeight - 20 - checkHeight, extraWidth, checkHeight});
    // It ends at the button column's edge, clear of the play-mode label on
    // the same row.
    t.SetAlign("ExtraInfieldLabel", TextAlign::Right);
    t.SetRect("NoThrowCheck", {g, boxHeight - 1.1 * checkHeight, width, checkHeight});
  }
  t.SetCaption("CpuCommand", "C");
  t.SetToolTip("CpuCommand", " Computer Play Call ");
  // This layout has no row for the label, so it is moved outside the window; its visibility flag
  // stays as it was.
  t.Move("ExtraOutfieldLabel", -999, -999);
  return {0, 0, boxWidth, boxHeight};
}

// Which full-screen lineup panels show, by `FullScreenLineupDisplay`:
// none, the side at bat, the side in the field, both, or the human sides.
void ShowFullScreenLineups() {
  ScreenTable& t = GameScreen();
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const int choice = store::Setup().FullScreenLineupDisplayChoice;
  // Before the first pitch no side bats yet: the visitors bat first. Both
  // sides at 1, as the panel choice would have it, would leave the game
  // with one side both batting and fielding.
  if (c.BattingSide == 0 && choice == 1) {
    c.BattingSide = 1;
    c.FieldingSide = 2;
  }
  for (int side = 1; side <= 2; ++side) {
    bool shown = false;
    switch (choice) {
      case 1:
        shown = side == c.BattingSide;
        break;
      case 2:
        shown = side == c.FieldingSide;
        break;
      case 3:
        shown = true;
        break;
      case 4:
        shown = g.SideManagerType[side] == game::ManagerType::Human;
        break;
      default:
        shown = false;
    }
    // The choice alone is not enough: until a side has a pitcher in the field or the second inning
    // begins, both panels stay hidden.
    t.SetVisible(Item("TeamBox", side), shown && !BeforeFirstPitchers());
  }
}

void PlaceFullScreenLineups(const Scale& sc, const TwipsRect& park) {
  ScreenTable& t = GameScreen();
  const store::SetupRecord& prefs = store::Setup();
  // Must run before the loop below: it may set the batting and fielding sides, which the corner
  // tests then compare with.
  ShowFullScreenLineups();
  const int mode = prefs.LineupDisplayTypeLarge;
  const double a = (mode == 5 || mode == 7 || mode == 8 || mode == 9) ? 0.9 : mode == 6 ? 0.6 : 1;
  // The font choice scales the panel: 5 gives a factor of 0.25 + 0.5 = 0.75. In a park 10800 high
  // that makes 10800 * 0.45 * 0.495 * 0.75, about 1804 twips.
  const double height = park.Height * 0.45 * 0.495 * (0.25 + prefs.LineupFontSizeChoice / 10.0);
  const double logoWidth = t.Get("TeamImage(1)").Rect.Width;
  const double scoreWidth = t.Get("ScorePicture").Rect.Width;
  // The panels share what the scoreboard and 4.25 logo widths leave, half each, so they do not run
  // under the scoreboard in the middle; otherwise the width follows the height.
  const double width = std::min((sc.W - scoreWidth - 4.25 * logoWidth) / 2, 1.3 * a * height);
  const game::GameCounts& c = game::Game().Counts;
  for (int side = 1; side <= 2; ++side) {
    // A panel moves below its side's stat box when that stands in a top corner.
    const bool pitcherCorner = side == c.FieldingSide && prefs.PitcherStatisticsDisplayChoice == 2;
    const bool batterCorner = side == c.BattingSide && prefs.BatterStatisticsDisplayChoice == 2;
    double top = 0;
    if (pitcherCorner) top = t.Get("PlayerStatBoxPicture(1)").Rect.Height + 57;
    if (batterCorner) top = t.Get("PlayerStatBoxPicture(0)").Rect.Height + 57;
    const double left = side == 1 ? 1 : sc.W - width - 1;
    t.SetRect(Item("TeamBox", side), {left, top, width, height});
  }
}

// Before the game is under way the batter line and the boxes around the
// batter and pitcher stay hidden.
void HideBeforePlay() {
  if (game::Game().GameUnderWay) return;
  ScreenTable& t = GameScreen();
  for (const char* name : {"BatterLabel2011", "ChanceGrid", "ExtraBatterImage", "ExtraPitcherImage", "BatterDayPicture",
                           "TeamImage(1)", "TeamImage(2)", "FatigueLabel", "ExtraBatterLabel", "ExtraPitcherLabel",
                           "BatterLabel2(1)", "BatterLabel2(2)", "BatterLabelShape(1)", "BatterLabelShape(2)"}) {
    t.SetVisible(name, false);
  }
}

}  // namespace

// Changes visibility without moving the panels. In the full screen it can also set the batting and
// fielding sides, as ShowFullScreenLineups does when no side bats yet.
void ShowLineupBoxesForLayout() {
  if (store::Setup().DiamondSize == 1) {
    ShowFullScreenLineups();
    return;
  }
  for (int side = 1; side <= 2; ++side) GameScreen().SetVisible(Item("TeamBox", side), true);
}

// Expects PlayCallScale to be set already, as ArrangeGameScreen does before calling. The park
// fills the window and the other parts lie over it, stacked upwards from the play-call box:
// play-by-play, batter line, then banners and news.
void ArrangeFullScreen() {
  if (ZoomRunning()) return;
  ScreenTable& t = GameScreen();
  const store::SetupRecord& prefs = store::Setup();
  const Scale sc = WindowScale();
  GameScreenState& st = Screen();

  t.SetVisible("DateLabel", false);
  const TwipsRect park{0, 0, sc.W, sc.H};
  t.SetRect("ParkImage", park);

  // Size choice 3 is neutral, and each step changes the font by one point: choice 5 at s = 1 gives
  // 10 points.
  const double font = 8 * sc.s + (prefs.PlayCallBoxSizeChoice - 3);
  for (int i = 1; i <= 8; ++i) t.SetFont(Item("Command2", i), kButtonFont, font);
  for (const char* name : {"QuickPitchHitCommand", "BoxCommand", "ReplayCommand", "VideoReplayCommand", "CpuCommand",
                           "ExtraInfieldLabel", "ExtraOutfieldLabel", "NoThrowCheck", "PitchByPitchLabel",
                           "OutfieldLabel"}) {
    t.SetFontSize(name, font);
  }
  TwipsRect box = PlaceFullScreenCallBox(sc, font);
  const double pbpWidth = prefs.PlayCallBoxTypeChoice == 1 ? box.Width / 1.4 : box.Width;

  const double lineFont = std::max(9.0, Whole(9 * sc.s * st.PlayCallScale + 0.5));
  t.SetFontSize("BatterLabel2011", lineFont);
  const double lineHeight = lineFont * 29 + 20;

  const int adjustment = CurrentParkRecord().LayoutOptions[1];
  // With size choice 2, a park adjustment of 1 gives 5 lines and one of 2 gives 7. An adjustment
  // of 0 takes two away, and the minimum of 4 then applies.
  const int lines = std::max(4, prefs.FullScreenPlayByPlaySizeChoice * 2 + 1 + (adjustment * 2 - 2));
  st.PbpLineCount = lines;
  // The row count goes to the play-by-play service as well as the screen state, because the box
  // height below is computed from the same number. At the design height 5 lines make 1425 twips.
  ScreenServiceTable().SetPlayByPlayRows(lines);
  const double pbpHeight = Whole(0.55 * sc.H * lines * (1555.0 / 3) / kDesignHeight);

  const double m = 30 * sc.t;
  TwipsRect pbp{0, 0, pbpWidth, pbpHeight};
  const bool right = RightSideBox();
  if (!game::Game().Manual.ManualEntryOn) {
    box.Top = sc.H - box.Height - 80;
    box.Left = right ? sc.W - box.Width - m : m;
    pbp.Top = box.Top - 40 - pbp.Height;
  } else {
    // Manual entry swaps the side and puts the play-by-play at the bottom. In a window 10800 high
    // it ends at 10652 and the play-call box starts at 10672, leaving just its top 128 twips
    // inside the window.
    box.Left = right ? m : sc.W - box.Width - m;
    pbp.Top = 0.99 * sc.H - pbp.Height - 40;
    box.Top = pbp.Bottom() + 20;
  }
  pbp.Left = right ? box.Right() - pbp.Width : box.Left;
  t.SetRect("PlayCallPicture", box);
  t.SetRect("PbpPicture", pbp);

  // The scoreboard is centred in its slot at the park's scoreboard spot.
  const store::ParkRecord& parkRecord = CurrentParkRecord();
  const double scoreWidth = t.Get("ScorePicture").Rect.Width;
  const double x = parkRecord.LayoutPositions[11];
  const double y = parkRecord.LayoutPositions[12];
  // The park gives the slot's left edge in percent. With a width of 14400, x = 30 and a scoreboard
  // 4000 wide, this is 4320 + (5413.2 - 4000) / 2, floored to 5026. A y of 3 or less snaps the
  // board to the top edge.
  const double scoreLeft = x / 100 * park.Width + (kScoreboardSlotShare * park.Width - scoreWidth) / 2;
  const double scoreTop = y <= 3 ? 0 : y / 100 * park.Height;
  t.Move("ScorePicture", Whole(scoreLeft), Whole(scoreTop));

  PlaceOutcomeGridRows();

  t.SetRect("BatterLabel2011", {pbp.Left, pbp.Top - 10 - lineHeight, pbp.Width, lineHeight});
  PlaceBanners();
  const TwipsRect line = t.Get("BatterLabel2011").Rect;
  TwipsRect batting = t.Get("PitcherBattingLabel").Rect;
  if (batting.Right() > sc.W - 40) t.Move("PitcherBattingLabel", sc.W - 40 - batting.Width, batting.Top);
  t.SetVisible("PitcherBattingLabel", false);
  t.SetVisible("NewPitcherLabel", false);
  // Replaces the centred place PlaceBanners gave it: the label now starts at the batter line's
  // left, raised by the other banner's height plus 20.
  t.Move("NewPitcherLabel", line.Left, line.Top - batting.Height - 20);
  const TwipsRect news = t.Get("NewsLabel").Rect;
  t.SetRect("NewsLabel", {pbp.Left + (pbp.Width - news.Width) / 2, line.Top - 20 - news.Height, news.Width,
                          news.Height});

  PlaceFullScreenLineups(sc, park);
  HideBeforePlay();
}

void ArrangeGameScreen() {
  if (ZoomRunning()) return;
  ScreenTable& t = GameScreen();
  store::ParkTables& parks = store::Ballparks();
  if (parks.CurrentPark == 0) parks.CurrentPark = 1;
  for (int side = 1; side <= 2; ++side) {
    if (store::Sides().SideTeam[side] == 0) store::Sides().SideTeam[side] = 1;
  }
  const store::SetupRecord& prefs = store::Setup();
  GameScreenState& st = Screen();
  const bool fullScreen = prefs.DiamondSize == 1;
  // Each step from choice 3 changes the scale by 0.2: choice 1 gives 0.6 and choice 5 gives 1.4.
  // The three-quarter layout ignores the choice.
  st.PlayCallScale = fullScreen ? 1 - 0.2 * (3 - prefs.PlayCallBoxSizeChoice) : 1;
  if (fullScreen) {
    ArrangeFullScreen();
  } else {
    ArrangeThreeQuarterScreen();
  }

  DisplayScoreboard();
  store::Cursors& cursor = store::Cursor();
  for (int side = 1; side <= 2; ++side) {
    // LoadSideLogo takes no argument, so the side is set through the shared cursor. The loop does
    // not restore the cursor's earlier value.
    cursor.CurrentSide = side;
    LoadSideLogo();
  }

  const TwipsRect pbp = t.Get("PbpPicture").Rect;
  t.SetRect("Picture2Shape", {1, 1, pbp.Width, pbp.Height});
  t.SetVisible("Picture2Shape", true);

  // Read after the scoreboard and logos are drawn, so that a size changed by those calls is the
  // one used. The first logo needs its own width to end at the board's left edge; the second
  // simply starts at the right edge.
  const TwipsRect score = t.Get("ScorePicture").Rect;
  const TwipsRect logo1 = t.Get("TeamImage(1)").Rect;
  t.Move("TeamImage(1)", Rounded(score.Left - logo1.Width), Rounded(score.Top));
  t.Move("TeamImage(2)", Rounded(score.Right()), Rounded(score.Top));
  st.GameScreenHeightScale = WindowScale().s;
  // The next pitch takes its yardstick from this scale before it measures
  // the park again, so the first pitch after a layout is not drawn at 0.
  Animation().FieldScaleHeight = st.GameScreenHeightScale;
}

}  // namespace zephra::gamescreen
