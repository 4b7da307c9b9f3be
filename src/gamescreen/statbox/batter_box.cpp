/*
 * Redraws the batter's part of the game screen from the current counts. DisplayBatterBox settles
 * who is at bat, has his line, photo, tags and notes drawn, and then lets FillBox fill the box
 * before it is placed and shown. Controls are reached by name through the shared screen table, and
 * many steps measure against a control placed earlier, so their order matters. The side and slot
 * also travel through the store's cursor, and the statistic texts through the shared StatLines
 * results.
 */
#include <string>

#include "game/state.h"
#include "gamescreen/drawing_routines.h"
#include "gamescreen/field/drawing_state.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "gamescreen/statbox/batter_tags.h"
#include "gamescreen/statbox/box_frame.h"
#include "gamescreen/statbox/box_lines.h"
#include "gamescreen/statbox/matchup_usage.h"
#include "gamescreen/statbox/stat_box_texts.h"
#include "gamescreen/statbox/stat_boxes.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "store/stats/stat_line_modes.h"
#include "store/stats/stat_line_results.h"

// The batter box: the player at bat's name line, photo, stored columns for
// the real and replay seasons, splits, his line today and warnings; and,
// before it, everything else the screen shows of the batter.
namespace zephra::gamescreen {

namespace {

constexpr const char* kBox = "PlayerStatBoxPicture(0)";
constexpr const char* kNameLine = "PlayerStatBoxNameLabel(0)";
constexpr const char* kPhoto = "PlayerStatBoxImage(0)";

std::string Label(int i) { return Item("PlayerStatBoxLabel", i); }

// Header and rows 0..3: beside the photo, or centred without it.
void PlaceRows(const BoxFrame& f, int first) {
  ScreenTable& t = GameScreen();
  // An inset photo takes its width from the rows; otherwise they get the whole box less one f.U.
  const double width = f.Width - f.PhotoWidth * (f.Inset ? 1 : 0) - f.U;
  // The rows start from the photo's right edge, so the photo must be placed before this runs. A
  // `first` of 0 picks image 0, another value image 1.
  const double left =
      f.Inset ? t.Get(Item("PlayerStatBoxImage", first == 0 ? 0 : 1)).Rect.Right() + f.U : (f.Width - width) / 2;
  double top = f.NameHeight + 0.5 * f.U;
  for (int row = 0; row <= 3; ++row) {
    const std::string name = Label(first + row);
    t.SetRect(name, {left, top, width, f.RowHeight});
    t.SetFont(name, kRowFont, f.RowFont);
    // Each row starts slightly inside the one above: with a row height of 200 the tops are 196
    // apart.
    top += 0.98 * f.RowHeight;
  }
}

void FillBox(int side, int slot) {
  ScreenTable& t = GameScreen();
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  const int team = store::Sides().SideTeam[side];
  // Black on white stands in when the side has no valid team number, because the team table is
  // then not read.
  std::int32_t fore = kBlack;
  std::int32_t back = kWhite;
  if (store::IsTeamNumber(team)) {
    fore = store::Teams(team).HomeForeColor;
    back = store::Teams(team).HomeBackColor;
  }
  const BoxFrame f = MeasureFrame(fore, back);
  const int spot = c.BattingSpot[side];
  const int position = c.BattingOrderPosition(side, spot);
  const std::string name =
      BoxNameLine(p.Uniform, p.Bats.Str(), p.FirstName.Str(), p.LastName.Str(), PositionAbbreviation(position));
  DrawNameLine(kNameLine, f, name);
  PlacePhoto(kPhoto, f);
  // The photo loader takes no arguments, so the player is named in the cursor just before the
  // call.
  store::Cursor().CurrentSide = side;
  store::Cursor().PlayerSlot = slot;
  LoadBatterBoxPhoto();
  ClearNameLineOfPhoto(kNameLine, kPhoto, f);
  // All six rows are hidden first, so a usage warning or pitch count from the previous batter
  // cannot linger when this one has none.
  for (int i = 1; i <= 6; ++i) t.SetVisible(Label(i), false);
  PlaceRows(f, 0);
  t.SetColors(Label(0), f.Fore, f.Back);
  t.SetBorder(Label(0), true);
  t.Raise(Label(0));
  DrawTeamAbbreviation("PlayerStatBoxNameLabel(2)", kPhoto, f, team);

  const std::vector<std::string> columns = ChosenColumns(store::Setup().BatterBoxHeadings);
  t.SetCaption(Label(0), HeaderText(columns, BatterColumnWidth));
  t.SetFontBold(Label(0), true);
  t.SetCaption(Label(1), BatterRowText(" R ", columns, BattingRow(side, slot, 1, false)));
  // The real season's line just run gives the splits too.
  const store::StatLineResults& lines = store::StatLines();
  const std::string splits = SplitsText(lines.AverageTexts, lines.OnBaseTexts, lines.SluggingTexts);
  // The splits are already copied as text, so running this second line leaves them those of the
  // real season.
  t.SetCaption(Label(2), BatterRowText(" C ", columns, BattingRow(side, slot, 2, g.PlayoffGame)));
  for (int row = 0; row <= 2; ++row) t.SetVisible(Label(row), true);

  // The splits go first because the line for today is handed their label.
  DrawSplits(Label(4), Label(2), f, splits, t.Get(Label(2)).Rect.Right(), 0.99);
  DrawToday(Label(3), Label(2), Label(4), f, BatterTodayText(BattingToday(side, slot)), 0);

  t.SetVisible(Label(5), false);
  if (MatchupUsagePenalties().Batter) DrawUsageWarning(Label(5), kNameLine, f);
  // Position 1 is a pitcher at bat, whose pitch count is shown in his batter box as well.
  if (position == 1) DrawPitchCount(Label(6), kNameLine, f, side, slot, "");
}

}  // namespace

void DisplayBatterBox() {
  game::GameState& g = game::Game();
  if (g.PlayWithoutScreen || g.ZoomTarget.View() != "N") return;
  game::GameCounts& c = g.Counts;
  // The repairs are written into the game's own counts, not a local copy, so later readers see
  // side 1 and spot 1 too.
  if (c.BattingSide < 1 || c.BattingSide > 2) c.BattingSide = 1;
  if (c.BattingSpot[c.BattingSide] == 0) c.BattingSpot[c.BattingSide] = 1;
  // Sizes are settled first, since the moves below use the boxes' measured widths.
  SizeStatBoxes();
  ScreenTable& t = GameScreen();
  // While the boxes wait, all four are hidden and the method leaves before the current batter is
  // updated.
  if (BoxesWaitForPitchers()) {
    for (const char* name : {kBox, "PlayerStatBoxPicture(1)", "TeamBox(1)", "TeamBox(2)"}) t.SetVisible(name, false);
    return;
  }
  t.SetColors("PlayerStatBoxPicture(1)", kNoColor, t.Get(kBox).Back);
  const int side = c.BattingSide;
  const int spot = c.BattingSpot[side];
  // A spot outside the lineup gives slot 0, which then becomes the current batter and makes
  // ShowBatterDay do nothing.
  const int slot = spot >= 1 && spot <= game::kLineupSpots ? c.BattingOrder(side, spot) : 0;
  c.CurrentBatter = slot;
  DrawBatterLine(slot);
  LoadMainBatterPhoto();
  DrawPlateTags(slot);
  // Switched off before the notes and the box's rows are built, so a playoff mode left on earlier
  // does not carry into them.
  store::StatModes().UsePlayoffLines = false;
  DrawBatterNotes(slot);
  const TwipsRect box = t.Get(kBox).Rect;
  if (!FullScreenLayout()) t.Move(kBox, ThreeQuarterBoxLeft(box.Width), t.Get("BatterLabel2011").Rect.Top);
  // Line, tags and notes have been drawn by now, so an empty spot still refreshes them and only
  // the box is hidden.
  if (!LoadedPlayer(side, slot)) {
    t.SetVisible(kBox, false);
    return;
  }
  FillBox(side, slot);

  if (!FullScreenLayout()) {
    t.SetVisible(kBox, true);
    // The pitcher's box is lined up the same way but keeps its own height on the screen.
    const TwipsRect pitcher = t.Get("PlayerStatBoxPicture(1)").Rect;
    t.Move("PlayerStatBoxPicture(1)", ThreeQuarterBoxLeft(pitcher.Width), pitcher.Top);
  } else {
    const int location = BatterBoxLocation();
    // Location 0 hides the box, and location 3 hides it only during manual entry.
    t.SetVisible(kBox, location != 0 && !(location == 3 && g.Manual.ManualEntryOn));
  }
  // The bullpen and the card are raised after the box is shown, so it does not cover them; the
  // card goes last and lies on top.
  if (t.Get("BullpenPicture").Visible) t.Raise("BullpenPicture");
  t.Raise("CardPicture(0)");
  if (FullScreenLayout() && BatterBoxLocation() == 0) PlaceStatBoxes();
}

}  // namespace zephra::gamescreen
