/*
 * Draws the lineup panel of the side held in the shared cursor: batting order, bench or bullpen,
 * in the chosen design. DisplayTeamLineups runs the steps in a fixed order: panel colours and
 * visibility, font and positions, header and footers, then row texts, and the row marks last.
 * LineupPanels() carries the state between calls: Mode says which list a side shows, and LabelSlot
 * which roster slot stands on each row. A footer click changes Mode and redraws through the same
 * path.
 */
#include "gamescreen/lineups/lineup_panel.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/state.h"
#include "gamescreen/drawing_routines.h"
#include "gamescreen/lineups/bench_lists.h"
#include "gamescreen/lineups/lineup_rows.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "platform/text_measure.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/setup_state.h"
#include "store/setup/background_picture.h"
#include "store/state/sides.h"

namespace zephra::gamescreen {

namespace {

// The panel designs: "White", "Gray", "Tan", "Black", "Team Colors", "Grass".
enum Design { kWhiteDesign, kGrayDesign, kTanDesign, kBlackDesign, kTeamColors, kGrass };

constexpr std::int32_t kGrayPanel = 0xE0E0E0;
constexpr std::int32_t kTanPanel = 0xE9FAFA;
constexpr std::int32_t kGrassPanel = 0x004000;
// The display type that turns the plain lineup into the name-only list.
constexpr int kNameOnly = 6;

std::string Row(int side, int row) { return Item("TeamLineup", LineupRow(side, row)); }

bool FullScreen() { return store::Setup().DiamondSize == 1; }

int DisplayMode() {
  const store::SetupRecord& prefs = store::Setup();
  return FullScreen() ? prefs.LineupDisplayTypeLarge : prefs.LineupDisplayTypeSmall;
}

// Null when the side has no valid team; callers then use neutral colours or blanks.
const store::TeamRecord* Club(int side) {
  const int team = store::Sides().SideTeam[side];
  return team >= 1 && team <= store::kMaxTeamNumber ? &store::Teams(team) : nullptr;
}

// Before the first batter is done, a side without a pitcher leaves no panel.
bool TooEarly() {
  const game::GameCounts& c = game::Game().Counts;
  // True only for the first batter of the top of the first inning. From the first out or the
  // second batting spot on, the panels are drawn even without a pitcher.
  const bool firstBatter = c.Inning < 2 && c.BattingSide == 1 && c.Outs == 0 && c.BattingSpot[1] == 1;
  return firstBatter && (c.Fielders(1, 1) == 0 || c.Fielders(2, 1) == 0);
}

// Step 4: on the full screen the lineup setting picks the panels.
void ShowFullScreenPanels() {
  // On the smaller diamond the panels' visibility is left untouched.
  if (!FullScreen()) return;
  const game::GameState& g = game::Game();
  int batting = g.Counts.BattingSide;
  int fielding = g.Counts.FieldingSide;
  // Before a batting side is set, side 1 counts as batting and side 2 as fielding, so choices 1
  // and 2 each still show a panel.
  if (batting == 0) {
    batting = 1;
    fielding = 2;
  }
  for (int side = 1; side <= 2; ++side) {
    bool shown = false;
    switch (store::Setup().FullScreenLineupDisplayChoice) {
      case 1:
        shown = side == batting;
        break;
      case 2:
        shown = side == fielding;
        break;
      case 3:
        shown = true;
        break;
      case 4:
        // Shows the panels of human managers: both, one or neither, depending on who plays.
        shown = g.SideManagerType[side] == game::ManagerType::Human;
        break;
      default:
        break;
    }
    GameScreen().SetVisible(Item("TeamBox", side), shown);
  }
}

int OtherSide(int side) { return side == 1 ? 2 : 1; }

RowContext Context(int side) {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  RowContext row;
  row.Side = side;
  row.Mode = DisplayMode();
  row.FullScreen = FullScreen();
  row.HideRealStats = rules.HideRealStats != 0;
  row.EstimatedPitchCounts = rules.ShowEstimatedPitchCounts != 0;
  row.Exhibition = g.GameType == game::GameKind::Exhibition;
  const int other = OtherSide(side);
  const auto& players = store::Sides().SidePlayers;
  const int otherPitcher = c.Fielders(other, 1);
  // Split 1 is against left-handers and 2 against right-handers; with no opposing pitcher it stays
  // at 2.
  row.BatterSplitHand = otherPitcher > 0 && players(other, otherPitcher).Throws.Str() == "L" ? 1 : 2;
  // The bullpen split looks at the opponent's batter due up, since he is the one a reliever would
  // face. A spot outside the order gives slot 0, empty text and so split 2.
  const int spot = c.BattingSpot[other];
  const int due = spot >= 1 && spot <= game::kLineupSpots ? c.BattingOrder(other, spot) : 0;
  const int ownPitcher = c.Fielders(side, 1);
  const std::string bats = due > 0 ? players(other, due).Bats.Str() : "";
  const bool ownRight = ownPitcher > 0 && players(side, ownPitcher).Throws.Str() == "R";
  // A switch hitter bats from the side opposite the pitcher's arm: against the side's own
  // right-hander he counts as left-handed (1), against its left-hander as right-handed (2).
  row.BullpenSplitHand = bats == "L" || (bats == "S" && ownRight) ? 1 : 2;
  return row;
}

// Steps 2 and 3: row styles and panel colours of the design. The row
// styles go to the drawn side's rows alone: the refresh draws one side after
// the other, and the second would wipe the first's current-batter mark.
void PaintDesign(int drawn, int design) {
  ScreenTable& t = GameScreen();
  const game::GameCounts& c = game::Game().Counts;
  std::int32_t panel = kWhite;
  std::int32_t text = kBlack;
  switch (design) {
    case kGrayDesign:
      panel = kGrayPanel;
      break;
    case kTanDesign:
      panel = kTanPanel;
      break;
    case kBlackDesign:
      panel = kBlack;
      text = kWhite;
      break;
    case kGrass:
      panel = kGrassPanel;
      text = kWhite;
      break;
    default:
      break;
  }
  // Panel colour and picture are set for both sides on each call; only the row styles depend on
  // the drawn side.
  for (int side = 1; side <= 2; ++side) {
    const store::TeamRecord* club = Club(side);
    if (design == kTeamColors && club != nullptr) panel = club->HomeForeColor;
    t.SetColors(Item("TeamBox", side), kNoColor, panel);
    // Grass lies on the program's background texture; the other designs show no picture.
    t.SetPicture(Item("TeamBox", side), design == kGrass ? store::BackgroundPicture().string() : std::string());
    for (int row = 1; row <= kLineupRows && side == drawn; ++row) {
      // Grass gets its current-batter mark here, black on white, because MarkRows leaves that
      // design alone.
      const bool current = design == kGrass && row == c.BattingSpot[side];
      t.SetColors(Row(side, row), current ? kBlack : text, current ? kWhite : kNoColor);
      t.SetFontBold(Row(side, row), design == kGrass);
      // Team colours mark the current batter by colour alone: a frame left
      // by another design would stand on a batter already done.
      if (design == kTeamColors) t.SetBorder(Row(side, row), false);
    }
  }
}

// Step 5.
double FontSize(double height) {
  // A box 6300 high gives 6300 / 9 / 35 = 20, less 1 on the small diamond or 2 on the full screen.
  double size = height / 9 / 35 - (FullScreen() ? 2 : 1);
  const int choice = store::Setup().LineupFontSizeChoice;
  // Choices up to 9 are tenths of the size and apply to the small diamond only: 19 at choice 8
  // becomes 15.2. Higher choices leave it as it is.
  if (!FullScreen() && choice <= 9) size *= choice / 10.0;
  // The floor of 6 also catches a box without a height, where the formula turns negative.
  return std::max(6.0, size);
}

// Step 6: the outcome grid is sized and anchored with the panels.
void PlaceOutcomeGrid(double rowFont) {
  ScreenTable& t = GameScreen();
  const GameScreenState& st = Screen();
  const TwipsRect park = t.Get("ParkImage").Rect;
  const double font = FullScreen() ? rowFont + 2 : 1 + 0.8 * rowFont;
  // Twenty twips make a point, and 60 are added as spacing: font 10 gives rows of 260, and 5
  // chance rows make a grid of 6 * 260 = 1560.
  const double rowHeight = font * 20 + 60;
  const double height = (st.ChanceGridRows + 1) * rowHeight;
  // About 7.4 percent of the window's width, so a window 15000 wide gives roughly 1112.
  const double width = 0.05490956072351421 * 1.35 * st.WindowWidth;
  const bool left = store::Setup().OrientationChoice == 0;  // the play-call box on the right
  double x = 0;
  double y = 0;
  if (FullScreen()) {
    x = left ? park.Left + 10 : park.Width - width - 40;
    // The full screen anchors the grid to the bottom of the window, the small diamond to the
    // park's height.
    y = st.WindowHeight - height - 40;
  } else {
    x = left ? park.Left + 40 : park.Left + park.Width - width - 40;
    y = park.Height - height - 60;
  }
  t.SetRect("ChanceGrid", {x, y, width, height});
  t.SetFontSize("ChanceGrid", font);
}

// Step 7: header, rows and footers inside the panel.
void PlaceRows(int side, double size) {
  ScreenTable& t = GameScreen();
  const TwipsRect box = t.Get(Item("TeamBox", side)).Rect;
  const double w = box.Width;
  const double h = box.Height;
  // The height is split into twelfths for header, rows and footer. With h = 3600, u is 300: the
  // first row starts at 303, each further one 294 lower, and the footers start at 3301. Changing
  // one of the small offsets shifts every later row.
  const double u = h / 12;
  const std::string header = Item("TeamHeader", side);
  t.SetRect(header, {-10, 1, 1.5 * w, u - 3});
  double top = 1 + u - 3 + 5;
  for (int row = 1; row <= kLineupRows; ++row) {
    t.SetRect(Row(side, row), {1, top, 1.5 * w, u - 10});
    t.SetVisible(Row(side, row), true);
    t.SetFontSize(Row(side, row), size);
    top += u - 10 + 4;
  }
  const double footer = u - 1;
  const double footerTop = h - footer;
  t.SetRect(Item("LineupFooter", side), {1, footerTop, 0.33 * w, footer});
  // The three footers take 33, 34 and 33 percent of the width, with the bench footer centred
  // between the outer two.
  t.SetRect(Item("BenchFooter", side), {w / 2 - 0.34 * w / 2, footerTop, 0.34 * w, footer});
  t.SetRect(Item("BullpenFooter", side), {w - 0.33 * w - 1, footerTop, 0.33 * w, footer});
  for (const std::string& name : {header, Item("LineupFooter", side), Item("BenchFooter", side),
                                  Item("BullpenFooter", side)}) {
    t.SetFontSize(name, size);
  }
}

// Step 8: the header in the club's colours, the footer of the list shown too.
void PaintHeaderAndFooters(int side) {
  ScreenTable& t = GameScreen();
  LineupPanelState& panels = LineupPanels();
  // A reference, so the choice is stored. Bench and bullpen survive a redraw; anything else is
  // derived again from the setup, which lets a changed display type take effect at the next
  // drawing.
  LineupList& mode = panels.Mode[side];
  if (mode != LineupList::Bench && mode != LineupList::Bullpen) {
    mode = DisplayMode() == kNameOnly ? LineupList::NameOnly : LineupList::Lineup;
  }
  const store::TeamRecord* club = Club(side);
  const std::int32_t fore = club != nullptr ? club->HomeForeColor : kBlack;
  const std::int32_t back = club != nullptr ? club->HomeBackColor : kWhite;
  t.SetColors(Item("TeamHeader", side), fore, back);
  // Labels 3 and 4 carry the club name over headers 1 and 2, so they must share their colours.
  t.SetColors(Item("TeamHeader", side + 2), fore, back);
  const char* footers[] = {"LineupFooter", "BenchFooter", "BullpenFooter"};
  // All three go back to black on white first, which removes the highlight of the list shown
  // before; the current one is coloured afterwards.
  for (const char* footer : footers) t.SetColors(Item(footer, side), kBlack, kWhite);
  const char* current = mode == LineupList::Bench ? "BenchFooter" : mode == LineupList::Bullpen ? "BullpenFooter"
                                                                                                 : "LineupFooter";
  t.SetColors(Item(current, side), fore, back);
}

// Step 10.
void WriteLineupHeader(int side, const RowContext& row) {
  ScreenTable& t = GameScreen();
  const store::TeamRecord* club = Club(side);
  const std::string header = Item("TeamHeader", side);
  const std::string name = Item("TeamHeader", side + 2);
  t.SetCaption(header, BattingOrderHeader(row));
  // Fifteen blanks stand in for the city when there is no club, so the label keeps a width.
  t.SetCaption(name, "   " + (club != nullptr ? Fit(club->City.Str(), 15) : std::string(15, ' ')));
  const ControlEntry& h = t.Get(header);
  // Takes the size PlaceRows gave the header, so that has to run first.
  t.SetFontSize(name, h.FontSize);
  const ControlEntry& label = t.Get(name);
  const double width = platform::MeasureText(label.Caption, label.FontName, h.FontSize > 0 ? h.FontSize : 8).Width;
  // Only as wide as its text, so the rest of the header's caption stays visible beside it.
  t.SetRect(name, {h.Rect.Left, h.Rect.Top + 0.025 * h.Rect.Height, width, 0.84 * h.Rect.Height});
  t.Raise(Row(side, 1));
}

// Steps 12 and 13 around the batter rows of step 11.
void WriteBattingOrder(int side, int design) {
  ScreenTable& t = GameScreen();
  const game::GameCounts& c = game::Game().Counts;
  LineupPanelState& panels = LineupPanels();
  const RowContext row = Context(side);
  WriteLineupHeader(side, row);
  for (int spot = 1; spot <= 9; ++spot) {
    const int slot = c.BattingOrder(side, spot);
    // An empty spot keeps the blank caption and slot 0 that DisplayTeamLineups set beforehand.
    if (slot <= 0) continue;
    panels.LabelSlot[LineupRow(side, spot)] = slot;
    t.SetCaption(Row(side, spot), BatterRow(row, spot, slot));
  }
  // Team Colors and Grass mark their batter by colour elsewhere. In the other designs the frame is
  // set or cleared on every row, so it moves along with the batting spot; Black makes all rows
  // bold and relies on the frame.
  if (design != kTeamColors && design != kGrass) {
    for (int spot = 1; spot <= kLineupRows; ++spot) {
      t.SetFontBold(Row(side, spot), design == kBlackDesign || spot == c.BattingSpot[side]);
      t.SetBorder(Row(side, spot), spot == c.BattingSpot[side]);
    }
  }
  const int pitcher = c.Fielders(side, 1);
  // The last row belongs to the pitcher. Its slot is stored even when it is 0, but then no text is
  // written.
  panels.LabelSlot[LineupRow(side, kLineupRows)] = pitcher;
  if (pitcher > 0) t.SetCaption(Row(side, kLineupRows), PitcherRow(row, pitcher));
}

void WriteList(int side, bool bullpen) {
  ScreenTable& t = GameScreen();
  LineupPanelState& panels = LineupPanels();
  const RowContext row = Context(side);
  t.SetCaption(Item("TeamHeader", side), bullpen ? BullpenHeader(row) : BenchHeader(row));
  const ListedPlayers list = bullpen ? BullpenList(side) : BenchList(side);
  // Removes the frame a batting order may have left, on the unused rows too.
  for (int r = 1; r <= kLineupRows; ++r) t.SetBorder(Row(side, r), false);
  for (int i = 0; i < list.Count; ++i) {
    const int slot = list.Slots[i];
    // List entries count from 0 and panel rows from 1, so entry 0 goes to row 1. Text and slot are
    // written together, which keeps the row tied to the player it names.
    panels.LabelSlot[LineupRow(side, i + 1)] = slot;
    t.SetCaption(Row(side, i + 1), bullpen ? BullpenRow(row, slot) : BenchRow(row, slot));
    t.SetFontBold(Row(side, i + 1), false);
  }
}

// Under "Team Colors" the side's own batter stands out in the club's
// colours; "Black" shows the current batter, bench and bullpen rows in
// black on white so they stay readable.
void MarkRows(int side, int design) {
  ScreenTable& t = GameScreen();
  const game::GameCounts& c = game::Game().Counts;
  const LineupList mode = LineupPanels().Mode[side];
  // Only a batting order has a current batter; in a bench or bullpen list the same row number
  // would mark an unrelated player.
  const bool order = mode == LineupList::Lineup || mode == LineupList::NameOnly;
  const store::TeamRecord* club = Club(side);
  for (int r = 1; r <= kLineupRows; ++r) {
    const std::string name = Row(side, r);
    if (design == kTeamColors && club != nullptr) {
      const bool current = order && r == c.BattingSpot[side];
      // Ordinary rows use the club's back colour as text on a panel of its fore colour, and the
      // current batter swaps the two.
      t.SetColors(name, current ? club->HomeForeColor : club->HomeBackColor, current ? club->HomeBackColor : kNoColor);
      t.SetFontBold(name, current);
    } else if (design == kBlackDesign) {
      // Unlike Team Colors, Black marks the batter only while his side is at bat.
      const bool current = order && side == c.BattingSide && r == c.BattingSpot[side];
      // In a list only rows with text turn light, so unused rows don't show as white bars. This is
      // why the captions must be written before this runs.
      const bool light = current || (!order && !t.Get(name).Caption.empty());
      t.SetColors(name, light ? kBlack : kWhite, light ? kWhite : kNoColor);
    } else if (!order && design != kGrass) {
      // White, Gray and Tan lists get black text; in a batting order the colours from PaintDesign
      // stand.
      t.SetColors(name, kBlack, kNoColor);
    }
  }
}

}  // namespace

void DisplayTeamLineups() {
  ScreenTable& t = GameScreen();
  store::Cursors& cursor = store::Cursor();
  const int side = cursor.CurrentSide;
  if (side < 1 || side > 2) return;
  // Hides both panels, not just the drawn one, since a missing pitcher on either side is enough.
  if (TooEarly()) {
    t.SetVisible("TeamBox(1)", false);
    t.SetVisible("TeamBox(2)", false);
    return;
  }
  // A copy of the whole cursor, put back at the end so that nothing moved while drawing reaches
  // the caller. The early returns above come before any such change and need no restoring.
  const store::Cursors saved = cursor;
  // Clamped because the setting is used as a Design value: anything below 0 becomes White,
  // anything above 5 Grass.
  const int design = std::clamp<int>(store::Setup().LineupDesignChoice, kWhiteDesign, kGrass);
  PaintDesign(side, design);
  ShowFullScreenPanels();
  const double size = FontSize(t.Get(Item("TeamBox", side)).Rect.Height);
  PlaceOutcomeGrid(size);
  PlaceRows(side, size);
  PaintHeaderAndFooters(side);
  LineupPanelState& panels = LineupPanels();
  // Wiped before writing, because a list may be shorter than the previous one; leftover rows would
  // show old names and point to old players.
  for (int r = 1; r <= kLineupRows; ++r) {
    t.SetCaption(Row(side, r), "");
    panels.LabelSlot[LineupRow(side, r)] = 0;
  }
  // Read after PaintHeaderAndFooters, which may have replaced it.
  const LineupList mode = panels.Mode[side];
  if (mode == LineupList::Bench || mode == LineupList::Bullpen) {
    WriteList(side, mode == LineupList::Bullpen);
  } else {
    WriteBattingOrder(side, design);
  }
  MarkRows(side, design);
  cursor = saved;
}

void LineupFooterClicked(int side, LineupList list) {
  // Mode is indexed by side, so other values are turned away before anything is stored.
  if (side < 1 || side > 2) return;
  LineupPanels().Mode[side] = list;
  // DisplayTeamLineups takes its side from the cursor. It saves the cursor after this assignment,
  // so the clicked side remains current afterwards.
  store::Cursor().CurrentSide = side;
  DisplayTeamLineups();
}

}  // namespace zephra::gamescreen
