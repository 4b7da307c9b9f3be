/*
 * Lays out, fills and colours the scoreboard controls from the current game counts, the team and
 * park tables and the setup choices. `DisplayScoreboard` picks one of two boards, each of which
 * shows its own picture and hides the other, and afterwards places the pause button and the ticker
 * label. Sizes follow the window, so a redraw also adapts to a new window size. The large board is
 * built in sequence: later parts read back rectangles stored for earlier ones, so its steps can't
 * be reordered freely.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "game/parts/inning_ordinal.h"
#include "game/state.h"
#include "gamescreen/drawing_routines.h"
#include "gamescreen/scoreboard/scoreboard_texts.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "platform/text_measure.h"
#include "store/state/cursors.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/worn_colors.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

// The scoreboard over the park picture, large (line score with lights) or
// small (abbreviations, runs and the count), redrawn from the game's counts.
namespace zephra::gamescreen {

namespace {

// The defaults, white on black, are what a side without a valid team number gets.
struct SideColors {
  std::int32_t Fore = kWhite;
  std::int32_t Back = kBlack;
};

// Visitors in their road colours, the home side in its home colours.
SideColors ColorsOf(int side) {
  const int team = store::Sides().SideTeam[side];
  if (team < 1 || team > store::kMaxTeamNumber) return {};
  const store::WornColors worn = store::ColorsWornOn(store::Teams(team), side);
  return {worn.Fore, worn.Back};
}

std::string Upper(std::string text) {
  // The cast to unsigned char is needed because std::toupper is undefined for negative values
  // other than EOF, which a signed char gives for bytes above 127.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The board's own font size: 9 points at the design height.
double BoardFont() { return std::max(6.0, std::round(9 * Screen().WindowHeight / kDesignHeight)); }

// Splits the picture's width into team names (0.4), runs (0.2) and the count box (0.4), with the
// visitors' row above the home row. A side without a valid team number keeps its row, with an
// empty name.
void DrawSmallBoard() {
  ScreenTable& t = GameScreen();
  const game::GameCounts& c = game::Game().Counts;
  const store::SetupRecord& prefs = store::Setup();
  const GameScreenState& st = Screen();
  const double width = 2700 * st.WindowWidth / kDesignWidth;
  const double height = 900 * st.WindowHeight / kDesignHeight;
  const double font = BoardFont();
  for (int side = 1; side <= 2; ++side) {
    const int team = store::Sides().SideTeam[side];
    const std::string abbreviation =
        team >= 1 && team <= store::kMaxTeamNumber ? Upper(store::Teams(team).Abbreviation.Str()) : std::string();
    const SideColors colors = ColorsOf(side);
    const std::string name = Item("SmallScoreboarTeamLabel", side);
    const std::string runs = Item("SmallScoreBoardRunsLabel", side);
    t.SetCaption(name, abbreviation);
    t.SetCaption(runs, std::to_string(c.TeamRuns[side]));
    const double top = (side - 1) * height / 2;
    t.SetRect(name, {0, top, 0.4 * width, height / 2});
    t.SetRect(runs, {0.4 * width, top, 0.2 * width, height / 2});
    for (const std::string& label : {name, runs}) {
      t.SetColors(label, colors.Fore, colors.Back);
      t.SetFontSize(label, font);
      t.SetAlign(label, TextAlign::Centre);
    }
  }
  const char* count = "SmallScoreboardOutsCountLabel";
  // Foreground and background are exchanged compared with the large board's headings, so the count
  // box stands out in the inverse colours.
  t.SetColors(count, prefs.ScoreboardBackColor, prefs.ScoreboardTextColor);
  t.SetAlign(count, TextAlign::Centre);
  t.SetFontSize(count, 0.8 * font);
  t.SetCaption(count, SmallCountText(c.BattingSide == 2, c.Inning, c.Outs, c.Balls, c.Strikes));
  t.SetRect(count, {0.6 * width, 0, 0.4 * width, height});
  // The labels are placed from the picture's own corner; only the picture itself is centred on the
  // park image.
  const TwipsRect park = t.Get("ParkImage").Rect;
  t.SetRect("SmallScorePicture", {park.Left + (park.Width - width) / 2, 0, width, height});
  t.SetVisible("SmallScorePicture", true);
  t.SetVisible("ScorePicture", false);
}

std::string RecordText(int side) {
  if (store::Setup().ScoreboardTeamRecords == 0) return {};
  const int team = store::Sides().SideTeam[side];
  if (team < 1 || team > store::kMaxTeamNumber) return {};
  const store::TeamRecord& club = store::Teams(team);
  // One decided replay game is enough to switch from the real record: 0 wins and 1 loss print
  // "0-1", while 0 and 0 fall back to the real season's wins and losses.
  const bool replay = club.Wins + club.Losses > 0;
  return std::to_string(replay ? club.Wins : club.RealWins) + "-" + std::to_string(replay ? club.Losses : club.RealLosses);
}

std::string TeamName(int side) {
  const int team = store::Sides().SideTeam[side];
  if (team < 1 || team > store::kMaxTeamNumber) return {};
  const store::SetupRecord& prefs = store::Setup();
  const int choice = side == 1 ? prefs.ScoreBoardNameChoice1 : prefs.ScoreBoardNameChoice2;
  // Each side has its own setting; 1 picks the nickname and any other value the city.
  return choice == 1 ? store::Teams(team).Nickname.Str() : store::Teams(team).City.Str();
}

// A run cell is filled once that side's half of the inning is over, or it
// has scored in the half being played.
bool InningShown(int side, int inning) {
  const game::GameCounts& c = game::Game().Counts;
  if (inning < c.Inning) return true;
  if (inning > c.Inning) return false;
  // The visitors' half is over once the home side bats, so a scoreless half turns from blank to
  // "0" at that moment. The home side needs no such test, because its half ends when the inning
  // number moves on.
  if (side == 1 && c.BattingSide == 2) return true;
  return c.InningRuns(side, game::LineScoreColumn(inning)) > 0;
}

// Measures shared by the steps of the large board. `U` is the small basic gap, a thousandth of the
// window's width; `Height`, `Heading` and `Column` follow from the font size.
struct Board {
  double U = 0;
  double Height = 0;     // of the side labels
  double Heading = 0;    // the park label's and headings' height
  double Column = 0;     // a column's width
  double HalfTop = 0;    // the half-inning line's top
};

// Works from left to right: team labels, nine innings, totals, then the picture's own size, and
// last the count lights. The team labels must be placed first, since the cells of both rows take
// their top and height from them.
void DrawLargeBoard() {
  ScreenTable& t = GameScreen();
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const store::SetupRecord& prefs = store::Setup();
  const GameScreenState& st = Screen();
  Board b;
  b.U = st.WindowWidth * 0.001;
  const double font = BoardFont();
  // Font size 9 gives a label height of 261, a heading height of 182.7 and, further down, a column
  // width of 313.2.
  b.Height = font * 29;
  b.Heading = 0.7 * b.Height;
  const std::int32_t boardFore = prefs.ScoreboardTextColor;
  const std::int32_t boardBack = prefs.ScoreboardBackColor;
  // Labels are wider when they also carry the team's record: 1440 instead of 1000 for a window
  // width of 14400.
  const double labelWidth = prefs.ScoreboardTeamRecords != 0 ? st.WindowWidth * 0.1 : st.WindowWidth / 14.4;
  // Extra innings move the whole window of nine columns: in inning 12 it starts at 10 and the
  // headings run from 10 to 18.
  const int first = FirstInningColumn(c.Inning);

  // The park label, then the side labels under it and the half-inning line.
  const char* parkLabel = "ScoreboardTeamLabel(0)";
  t.SetCaption(parkLabel, store::Parks(store::Ballparks().CurrentPark).ParkName.Str());
  t.SetFontSize(parkLabel, 0.7 * font);
  t.SetColors(parkLabel, boardFore, boardBack);
  t.SetRect(parkLabel, {b.U, 0, labelWidth, b.Heading});
  double above = b.Heading;
  for (int side = 1; side <= 2; ++side) {
    const std::string label = Item("ScoreboardTeamLabel", side);
    const std::string record = RecordText(side);
    t.SetCaption(label, " " + TeamName(side) + "  " + record);
    const SideColors colors = ColorsOf(side);
    t.SetColors(label, colors.Fore, colors.Back);
    t.SetFontSize(label, font);
    t.SetRect(label, {b.U, above + b.U, labelWidth, b.Height});
    t.SetVisible(label, true);
    above += b.U + b.Height;
  }
  const TwipsRect home = t.Get("ScoreboardTeamLabel(2)").Rect;
  // Leaves half a label height free between the home label and this line, counted from the home
  // label's top.
  b.HalfTop = home.Top + 1.5 * b.Height;
  const char* half = "ScoreboardTeamLabel(3)";
  t.SetCaption(half, std::string(" ") + (c.BattingSide == 2 ? "Bottom" : "Top") + " " +
                         std::string(game::InningOrdinal(c.Inning).View()));
  t.SetFontSize(half, font);
  t.SetColors(half, boardFore, boardBack);
  t.SetRect(half, {home.Left, b.HalfTop, labelWidth, b.Height});

  // The nine inning columns.
  b.Column = 1.2 * b.Height;
  double left = b.U + labelWidth + 0.2 * b.Column;
  for (int column = 1; column <= 9; ++column) {
    const int inning = first + column - 1;
    const std::string heading = Item("ScoreboardInningRunsLabel", column);
    t.SetCaption(heading, std::to_string(inning));
    t.SetColors(heading, boardFore, boardBack);
    t.SetFontSize(heading, 0.7 * font);
    t.SetAlign(heading, TextAlign::Centre);
    t.SetRect(heading, {left, 0, b.Column, b.Heading});
    for (int side = 1; side <= 2; ++side) {
      // One control array holds the headings and both rows: 1 to 9 are headings, 11 to 19 the
      // visitors' cells and 21 to 29 the home side's.
      const std::string cell = Item("ScoreboardInningRunsLabel", 10 * side + column);
      const TwipsRect row = t.Get(Item("ScoreboardTeamLabel", side)).Rect;
      t.SetCaption(cell, InningShown(side, inning) ? std::to_string(c.InningRuns(side, game::LineScoreColumn(inning)))
                                                   : std::string());
      t.SetColors(cell, boardBack, boardFore);
      t.SetFontSize(cell, font);
      t.SetAlign(cell, TextAlign::Centre);
      t.SetRect(cell, {left, row.Top, b.Column, row.Height});
    }
    // Not moved on after the ninth column, so `left` stays at that column's left edge, from which
    // the totals are measured.
    if (column < 9) left += 1.1 * b.Column;
  }

  // Runs, hits, errors and runners left on base.
  struct Total {
    const char* Name;
    const char* Heading;
    double Gap;  // in u after the end of the column before
    const store::Array1<int, 1, 2>* Values;
  };
  const bool lob = prefs.ScoreboardLobDisplay != 0;
  const store::Array1<int, 1, 2> runs{c.TeamRuns[1], c.TeamRuns[2]};
  const store::Array1<int, 1, 2> hits{c.TeamHits[1], c.TeamHits[2]};
  const store::Array1<int, 1, 2> errors{c.TeamErrors[1], c.TeamErrors[2]};
  const store::Array1<int, 1, 2> leftOn{g.Step.TeamLeftOnBase[1], g.Step.TeamLeftOnBase[2]};
  // The rows are in drawing order, each placed from the end of the one before. They point to the
  // arrays above, which must therefore outlive the loop.
  const Total totals[] = {
      {"ScoreboardTotalRunsLabel", "R", 0, &runs},
      {"ScoreboardTotalHitsLabel", "H", 2, &hits},
      {"ScoreboardTotalErrorsLabel", "E", 2, &errors},
      {"ScoreboardTotalLOBLabel", "LOB", 5, &leftOn},
  };
  // The ninth column ends at `left` plus one column width, so this leaves 0.3 of a column before
  // the totals.
  double end = left + 1.3 * b.Column;
  double boardEnd = 0;
  for (const Total& total : totals) {
    // The LOB column is filled and placed even when the option is off, and merely hidden.
    const bool shown = std::string_view(total.Heading) != "LOB" || lob;
    const double width = std::string_view(total.Heading) == "LOB" ? 1.6 * b.Column : b.Column;
    const double start = total.Gap == 0 ? end : end + total.Gap * b.U;
    const std::string heading = Item(total.Name, 0);
    t.SetCaption(heading, total.Heading);
    t.SetColors(heading, boardFore, boardBack);
    t.SetFontSize(heading, 0.7 * font);
    t.SetAlign(heading, TextAlign::Centre);
    t.SetRect(heading, {start, 0, width, b.Heading});
    t.SetVisible(heading, shown);
    for (int side = 1; side <= 2; ++side) {
      const std::string cell = Item(total.Name, side);
      const TwipsRect row = t.Get(Item("ScoreboardTeamLabel", side)).Rect;
      t.SetCaption(cell, std::to_string((*total.Values)[side]));
      const SideColors colors = ColorsOf(side);
      t.SetColors(cell, colors.Fore, colors.Back);
      t.SetFontSize(cell, font);
      t.SetAlign(cell, TextAlign::Centre);
      t.SetRect(cell, {start, row.Top, width, row.Height});
      t.SetVisible(cell, shown);
    }
    end = start + width;
    // The board ends after the last shown column plus a margin of a fifth of its width. Because
    // LOB comes last, hiding it makes the board narrower without leaving a gap.
    if (shown) boardEnd = end + 0.2 * width;
  }

  const TwipsRect park = t.Get("ParkImage").Rect;
  const double boardHeight = 6 * b.U + 4 * b.Height;
  // The picture can be sized and centred only here, because its width depends on which totals are
  // shown.
  t.SetRect("ScorePicture", {park.Left + (park.Width - boardEnd) / 2, 0, boardEnd, boardHeight});
  t.SetColors("ScorePicture", kNoColor, boardBack);
  t.SetVisible("ScorePicture", true);
  t.SetVisible("SmallScorePicture", false);

  // The count: headings and lights on the half-inning line.
  const double light = 0.6 * b.Height;
  // Centres the lights vertically in the line: with a height of 261 a light is 156.6 high and
  // starts 52.2 below the line's top.
  const double lightTop = b.HalfTop + (b.Height - light) / 2;
  // Read back from the second inning heading, so the inning columns must be placed before the
  // count.
  const double columnTwo = t.Get("ScoreboardInningRunsLabel(2)").Rect.Left;
  // One letter with its row of lights. `FirstLight` and `Lights` divide the seven light controls
  // into 1 to 3, 4 to 5 and 6 to 7, and the colour tests in the last loop must use the same
  // division.
  struct Group {
    const char* Label;
    const char* Caption;
    int FirstLight;
    int Lights;
    double Gap;  // light widths after the end of the label before
  };
  constexpr Group kGroups[] = {{"BallsLabel", "B", 1, 3, 0}, {"StrikesLabel", "S", 4, 2, 4.5}, {"OutsLabel", "O", 6, 2, 3.4}};
  double labelLeft = columnTwo + 0.7 * b.Column;
  double labelEnd = 0;
  for (const Group& group : kGroups) {
    // The gap has to span the lights of the group before. Three lights end 3.5 light widths after
    // their label, so 4.5 leaves one width free; two lights end at 2.4, so 3.4 leaves the same.
    if (group.Gap > 0) labelLeft = labelEnd + group.Gap * light;
    t.SetCaption(group.Label, group.Caption);
    t.SetColors(group.Label, boardFore, boardBack);
    t.SetFontSize(group.Label, 0.7 * font);
    t.SetRect(group.Label, {labelLeft, b.HalfTop, light, b.Height});
    labelEnd = labelLeft + light;
    double lightLeft = labelEnd + 0.3 * light;
    for (int i = 0; i < group.Lights; ++i) {
      t.SetRect(Item("ScoreboardLight", group.FirstLight + i), {lightLeft, lightTop, light, light});
      lightLeft += 1.1 * light;
    }
  }
  const int balls = LitLights(c.Balls, 3);
  const int strikes = LitLights(c.Strikes, 2);
  // Clamped instead of passed through `LitLights`: a third out keeps both lights on, while a
  // fourth ball or third strike puts out its own group.
  const int outs = std::clamp(c.Outs, 0, 2);
  // Every light is repainted, black unless its test holds, so earlier lights go out by themselves.
  // With 2 balls, 1 strike and 1 out, lights 1, 2 and 4 turn yellow and light 6 red.
  for (int i = 1; i <= 7; ++i) {
    std::int32_t color = kBlack;
    if (i <= 3 && i <= balls) color = kYellow;
    if (i >= 4 && i <= 5 && i - 3 <= strikes) color = kYellow;
    if (i >= 6 && i - 5 <= outs) color = kRed;
    t.SetColors(Item("ScoreboardLight", i), kNoColor, color);
  }
}

}  // namespace

void DisplayScoreboard() {
  game::GameState& g = game::Game();
  // Leaves the controls and cursors untouched when the game runs without a screen or the zoom
  // target is not "N".
  if (g.PlayWithoutScreen || g.ZoomTarget.View() != "N") return;
  store::Cursors& cursor = store::Cursor();
  // The loop and side cursors are shared state, so they are saved before drawing and set again at
  // the end.
  const int savedLoop = cursor.LoopIndex;
  const int savedSide = cursor.CurrentSide;
  ScreenTable& t = GameScreen();
  const store::SetupRecord& prefs = store::Setup();
  t.SetColors("ScorePicture", kNoColor, prefs.ScoreboardBackColor);
  if (prefs.ScoreboardChoice == 1) {
    DrawSmallBoard();
  } else if (prefs.ScoreboardChoice == 2) {
    DrawLargeBoard();
  } else {
    t.SetVisible("ScorePicture", false);
    t.SetVisible("SmallScorePicture", false);
  }
  if (prefs.ScoreboardChoice == 1 || prefs.ScoreboardChoice == 2) {
    // Read only after the drawing above, since the large board sets this rectangle anew each time.
    const TwipsRect board = t.Get("ScorePicture").Rect;
    const TwipsRect park = t.Get("ParkImage").Rect;
    const char* pause = "SpectatorPauseCommand";
    const TwipsRect button = t.Get(pause).Rect;
    t.Move(pause, board.Left + (board.Width - button.Width) / 2, park.Top + board.Bottom() + 20);
    const char* ticker = "TickerOnOffLabel";
    if (store::League().LeagueRules.TenMinuteTicker == 0) {
      t.SetVisible(ticker, false);
    } else {
      const TwipsRect label = t.Get(ticker).Rect;
      t.Move(ticker, board.Left + (board.Width - label.Width) / 2, board.Bottom());
      t.SetVisible(ticker, true);
    }
    if (prefs.DiamondSize == 1) PlaceStatBoxes();
  }
  cursor.LoopIndex = savedLoop;
  // A saved side of 1 or 2 comes back unchanged; a larger value, such as 3, is replaced by the
  // fielding side.
  cursor.CurrentSide = savedSide > 2 ? g.Counts.FieldingSide : savedSide;
}

}  // namespace zephra::gamescreen
