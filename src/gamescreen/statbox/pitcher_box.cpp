/*
 * Redraws the pitcher's box with his photo, rows and warnings, and with it two labels out on the
 * field. DisplayPitcherBox is the way in: it puts the counts it indexes by in range, sizes the
 * boxes, draws the field labels and then has FillBox do the inside of the box, whose visibility is
 * decided only after FillBox succeeds. Controls are reached by name in the shared screen table,
 * and the player is passed to the photo and line routines through the shared cursors, so both must
 * be set before those routines run.
 */
#include <string>

#include "game/state.h"
#include "gamescreen/drawing_routines.h"
#include "gamescreen/field/drawing_state.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "gamescreen/statbox/box_frame.h"
#include "gamescreen/statbox/box_lines.h"
#include "gamescreen/statbox/matchup_usage.h"
#include "gamescreen/statbox/stat_box_texts.h"
#include "gamescreen/statbox/stat_boxes.h"
#include "store/state/cursors.h"
#include "store/basics/display_random.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "store/stats/stat_line_results.h"

// The pitcher box of the fielding side's pitcher, the count beside his tag
// on the mound and the remark on his stamina at a half-inning's start.
namespace zephra::gamescreen {

namespace {

// Index 1 is the pitcher's control of each kind and index 0 the batter's; the caption under the
// photo breaks the pattern with index 3.
constexpr const char* kBox = "PlayerStatBoxPicture(1)";
constexpr const char* kNameLine = "PlayerStatBoxNameLabel(1)";
constexpr const char* kPhoto = "PlayerStatBoxImage(1)";
constexpr const char* kPhrase = "PitcherStatusLabel";

// The batter's labels are 0 to 6 and the pitcher's start at 7: 7 heading, 8 and 9 rows, 10 today,
// 11 splits, 12 usage warning, 14 pitch count.
std::string Label(int i) { return Item("PlayerStatBoxLabel", i); }

// Inferred from the score and the bases, as no flag records it: true until the first out, run or
// runner. Balls and strikes don't end it; PhraseHeldBack looks at those.
bool HalfInningStart() {
  const game::GameCounts& c = game::Game().Counts;
  // The runs are looked up by side, so a side outside 1 and 2 is read as 1.
  const int side = c.BattingSide >= 1 && c.BattingSide <= 2 ? c.BattingSide : 1;
  return c.Outs == 0 && c.InningRuns(side, game::LineScoreColumn(c.Inning)) == 0 && c.RunnerOnBase[1] == 0 &&
         c.RunnerOnBase[2] == 0 && c.RunnerOnBase[3] == 0;
}

void DrawExtraCount() {
  ScreenTable& t = GameScreen();
  const game::GameState& g = game::Game();
  const char* label = "ExtraPitcherLabel";
  const TwipsRect shape = t.Get("DlabShape(1)").Rect;
  t.Move(label, shape.Right() + 50, shape.Top + 15);
  t.SetFontSize(label, t.Get("Dlab2(1)").FontSize + 2);
  const bool shown =
      g.PitchByPitchMode == 1 && t.Get(label).Caption.size() >= 3 && store::League().LeagueRules.HideRealStats != 1;
  t.SetVisible(label, shown);
}

// The remark is not the screen's to make: a computer's side, the other
// program's side of an internet game, the first inning, a count under way.
bool PhraseHeldBack(int pitches) {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (g.PitchByPitchMode == 1 && (c.Balls != 0 || c.Strikes != 0)) return true;
  if (c.Inning <= 1) return true;
  if (g.SideManagerType[c.FieldingSide] == game::ManagerType::Computer) return true;
  if ((g.IsInternetHost || g.IsInternetClient) && c.FieldingSide != g.LocalInternetSide) return true;
  // Someone who has yet to throw a pitch can't be tired, so a fresh reliever gets no remark.
  return pitches == 0;
}

void DrawFatiguePhrase() {
  ScreenTable& t = GameScreen();
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  // The remark lasts only as long as the half-inning's start; the first out, run or runner takes
  // it away at the next drawing.
  if (!HalfInningStart()) t.SetVisible(kPhrase, false);
  const int side = c.FieldingSide;
  // Also writes the game's current pitcher, taken from fielding position 1, and not just a local
  // copy.
  c.CurrentPitcher = c.Fielders(side, 1);
  const int slot = c.CurrentPitcher;
  const int pitches = LoadedPlayer(side, slot) ? g.PitchesThrown(side, slot) : 0;
  // A remark already up stays as it is. Going on would draw new random numbers, and the words
  // could change or vanish with each redraw.
  if (t.Get(kPhrase).Visible && pitches > 0) return;
  t.SetVisible(kPhrase, false);
  if (HalfInningStart() && LoadedPlayer(side, slot)) {
    const int limit = store::FatigueTables().PitchLimitToday(side, slot);
    const int rest = g.Players.PitcherRestMarks(side, slot);
    // The random number makes this a matter of chance: a remark that isn't due at one drawing may
    // come up at the next while the half-inning hasn't got going.
    const bool due = FatiguePhraseDue(pitches, limit, rest, store::DisplayRandomInt(2));
    if (due && !PhraseHeldBack(pitches)) {
      const std::string name = store::Sides().SidePlayers(side, slot).LastName.Str();
      t.SetCaption(kPhrase, " " + name + " " + FatigueWords(pitches, limit, store::DisplayRandomInt) + ". ");
      t.SetFontSize(kPhrase, t.Get("Dlab(1)").FontSize);
      // Caption and font come first because the width read back below depends on both.
      FitToText(kPhrase);
      const TwipsRect shape = t.Get("DlabShape(1)").Rect;
      const TwipsRect picture = t.Get("DlabPicture(1)").Rect;
      const double width = t.Get(kPhrase).Rect.Width;
      // Centred 10 right of the shape's middle: a shape at 1000 and 400 wide puts a text of 600 at
      // 910. The top lies a tenth of the picture's height beneath the picture.
      t.SetRect(kPhrase, {shape.Left + shape.Width / 2 + 10 - width / 2, picture.Top + 1.1 * picture.Height, width,
                          shape.Height});
      t.SetVisible(kPhrase, true);
    }
  }
  if (!LoadedPlayer(side, slot) || pitches == 0) t.SetVisible(kPhrase, false);
}

// False when the rows' font is too small to go on: the rest stays as it was.
bool FillBox(int side, int slot) {
  ScreenTable& t = GameScreen();
  const game::GameState& g = game::Game();
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  const int team = store::Sides().SideTeam[side];
  // Black on white remains when the side's number is no league team's.
  std::int32_t fore = kBlack;
  std::int32_t back = kWhite;
  if (store::IsTeamNumber(team)) {
    fore = store::Teams(team).HomeForeColor;
    back = store::Teams(team).HomeBackColor;
  }
  const BoxFrame f = MeasureFrame(fore, back);
  DrawNameLine(kNameLine, f, BoxNameLine(p.Uniform, p.Throws.Str(), p.FirstName.Str(), p.LastName.Str(), "P"));
  // An inset photo takes its width from the rows: a box of 6000 with a photo of 1400 leaves 4600.
  // Otherwise the rows run the full width.
  const double width = f.Width - f.PhotoWidth * (f.Inset ? 1 : 0);
  // Hides all seven first, so that nothing of an earlier pitcher stays up. Each label takes the
  // place of the batter's label seven below it, 7 from 0 and 13 from 6, so those must have been
  // placed.
  for (int i = 7; i <= 13; ++i) {
    const std::string name = Label(i);
    t.SetVisible(name, false);
    const TwipsRect batter = t.Get(Label(i - 7)).Rect;
    t.SetRect(name, {batter.Left, batter.Top, width, f.RowHeight});
    t.SetFont(name, kRowFont, f.RowFont);
  }
  t.SetColors(Label(7), f.Fore, f.Back);
  t.SetBorder(Label(7), true);
  t.Raise(Label(7));
  // The same column list serves the heading and both rows; that keeps the figures under their
  // headings.
  const std::vector<std::string> columns = ChosenColumns(store::Setup().PitcherBoxHeadings);
  t.SetCaption(Label(7), HeaderText(columns, PitcherColumnWidth));
  t.SetFontBold(Label(7), true);
  t.SetCaption(Label(8), PitcherRowText(" R ", columns, PitchingRow(side, slot, 1, false)));
  // The real season's line just run gives the splits too.
  const store::StatLineResults& lines = store::StatLines();
  const std::string splits =
      SplitsText(lines.OpponentAverageTexts, lines.OpponentOnBaseTexts, lines.OpponentSluggingTexts);
  // Must come after the splits text is built: this second PitchingRow overwrites the results that
  // `lines` refers to.
  t.SetCaption(Label(9), PitcherRowText(" C ", columns, PitchingRow(side, slot, 2, g.PlayoffGame)));
  for (int i = 7; i <= 9; ++i) t.SetVisible(Label(i), true);

  t.Resize(kPhoto, f.PhotoWidth, f.PhotoHeight);
  // LoadPitcherBoxPhoto takes no arguments, so the cursors have to name this pitcher before it is
  // called.
  store::Cursor().CurrentSide = side;
  store::Cursor().PlayerSlot = slot;
  LoadPitcherBoxPhoto();
  PlacePhoto(kPhoto, f);
  // Needs the photo both loaded and placed, as it goes by the photo's visibility and right edge.
  ClearNameLineOfPhoto(kNameLine, kPhoto, f);
  DrawTeamAbbreviation("PlayerStatBoxNameLabel(3)", kPhoto, f, team);

  DrawSplits(Label(11), Label(9), f, splits, f.Width, 1);
  // Stopping here leaves today's line, the warning and the pitch count untouched, and the caller
  // then returns without deciding the box's visibility.
  if (t.Get(Label(9)).FontSize < 3) return false;

  DrawToday(Label(10), Label(9), Label(11), f, PitcherTodayText(PitchingToday(side, slot), g.PlayoffGame), 10);
  // Hidden before the test, so a warning from an earlier matchup doesn't stay. It has to be
  // settled before DrawPitchCount, which moves left when the warning shows.
  t.SetVisible(Label(12), false);
  if (MatchupUsagePenalties().Pitcher) DrawUsageWarning(Label(12), kNameLine, f);
  DrawPitchCount(Label(14), kNameLine, f, side, slot, Label(12));
  // DrawPitchCount has just raised its own label, so the warning is lifted back over it.
  if (t.Get(Label(12)).Visible) t.Raise(Label(12));
  return true;
}

}  // namespace

void DisplayPitcherBox() {
  game::GameState& g = game::Game();
  // Without a screen, or in any view but "N", nothing is drawn and the game's counts aren't
  // touched either.
  if (g.PlayWithoutScreen || g.ZoomTarget.View() != "N") return;
  game::GameCounts& c = g.Counts;
  // These repairs are written into the game itself: a batting side outside 1 and 2 becomes 1, and
  // a spot of 0 becomes the first.
  if (c.BattingSide < 1 || c.BattingSide > 2) c.BattingSide = 1;
  if (c.BattingSpot[c.BattingSide] == 0) c.BattingSpot[c.BattingSide] = 1;
  ScreenTable& t = GameScreen();
  if (BoxesWaitForPitchers()) {
    // Takes the batter's box and both team boxes down as well, not just the pitcher's.
    for (const char* name : {"PlayerStatBoxPicture(0)", kBox, "TeamBox(1)", "TeamBox(2)"}) t.SetVisible(name, false);
    return;
  }
  // Comes before all drawing, since FillBox measures its frame and fonts from the box's size.
  SizeStatBoxes();
  if (FullScreenLayout() && PitcherBoxLocation() == 0) PlaceStatBoxes();
  LoadMainPitcherPhoto();
  DrawExtraCount();
  DrawFatiguePhrase();
  const int side = c.FieldingSide;
  const int slot = c.Fielders(side, 1);
  // Only the photos are dealt with here; the box itself is hidden further down, once the cursors
  // are set.
  if (!LoadedPlayer(side, slot)) {
    t.SetVisible("ExtraPitcherImage", false);
    t.SetVisible("FielderImage(1)", false);
  }
  const GameScreenState& st = Screen();
  if (!FullScreenLayout()) {
    const TwipsRect box = t.Get(kBox).Rect;
    // Sits at the window's bottom with a gap of half a percent: a box 2000 high in a window of
    // 10000 gets its top at 7950.
    t.Move(kBox, ThreeQuarterBoxLeft(box.Width), st.WindowHeight - box.Height - 0.005 * st.WindowHeight);
  }
  store::Cursor().CurrentSide = side;
  store::Cursor().PlayerSlot = slot;
  if (!LoadedPlayer(side, slot)) {
    t.SetVisible(kBox, false);
    return;
  }
  if (!FillBox(side, slot)) return;
  if (FullScreenLayout()) {
    const int location = PitcherBoxLocation();
    // Location 0 means no box at all; location 3 gives way while manual entry is on.
    t.SetVisible(kBox, location != 0 && !(location == 3 && g.Manual.ManualEntryOn));
  } else {
    t.SetVisible(kBox, true);
  }
  // The order of raising sets what lies on top: the card picture goes last and so covers the
  // bullpen where they meet.
  if (t.Get("BullpenPicture").Visible) t.Raise("BullpenPicture");
  t.Raise("CardPicture(0)");
  if (FullScreenLayout() && BatterBoxLocation() == 0) PlaceStatBoxes();
  PlaceStatBoxes();
}

}  // namespace zephra::gamescreen
