/*
 * Builds the text grids of the manager pages from the role values kept in the player records of a
 * side's team. PaintManagerSettings first settles the stat sets and the depth position and writes
 * the headings, then passes each team player once to PaintPlayer, which puts him in the cells his
 * ranks point to. Painting is not read-only: the pitching and pinch-hitter ranks are held by
 * reference, and values out of range are set to 0 in the record itself. Slots run upward, so when
 * two players hold the same rank, the higher slot overwrites the cell.
 */
#include "teams/manager_settings/settings_panels.h"

#include <string>

#include "store/formulas/side_fielding_tables.h"
#include "store/league/league_tables.h"
#include "store/basics/numbers.h"
#include "store/state/sides.h"
#include "store/state/state.h"
#include "store/stats/stat_texts.h"

namespace zephra::teams {

namespace {

struct PlayerTexts {
  std::string Throws;
  std::string Name;
  std::string Era;
};

void Headings(CellGrid& grid, const char* left, const char* right, int numberedRows) {
  grid(0, 1) = left;
  grid(0, 3) = right;
  for (int row = 1; row <= numberedRows; ++row) grid(row, 0) = std::to_string(row);
}

// Puts the pitcher of rank r (1..5) into the column pair, or resets r.
void FillBullpen(CellGrid& grid, std::uint8_t& rank, int column, const PlayerTexts& texts, const char* gap) {
  // The rank refers to the player's own record, so this reset changes the stored role and not just
  // the page.
  if (rank < 1 || rank > 5) {
    rank = 0;
    return;
  }
  // The highest rank is the first choice: rank 5 lands in row 1 and rank 1 in row 5, below the
  // heading in row 0.
  grid(6 - rank, column) = texts.Throws + gap + texts.Name;
  grid(6 - rank, column + 1) = " " + texts.Era;
}

// A player without at-bats gets an average of 0, which also avoids dividing by zero.
std::string PinchAverage(const store::BattingStatLine& line) {
  const double average = line.AB > 0 ? static_cast<double>(line.H) / line.AB : 0.0;
  return "  " + store::FormatNumber(average, "#.000");
}

void PaintPlayer(ManagerPanels& panels, int side, int slot, int statSet, int pinchStatSet, bool hideRealStats) {
  store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  const store::PitchingStatLine& pitching = p.Pitching[statSet];
  // The earned-run average arrives as text, so it is turned back into a number before it gets the
  // grid's two-decimal pattern.
  const PlayerTexts texts{p.Throws.Str(), p.ShortName.Str(),
                          store::FormatNumber(store::Val(store::EarnedRunAverageText(pitching.ER, pitching.Outs)),
                                              "#######0.00")};
  FillBullpen(panels.Misc, p.LongRelief, 1, texts, "  ");
  FillBullpen(panels.Misc, p.MopUp, 3, texts, "  ");
  for (int hand = 1; hand <= 2; ++hand) {
    FillBullpen(panels.Closer, p.CloserRank[hand], hand == 1 ? 1 : 3, texts, " ");
    FillBullpen(panels.Setup, p.SetupRank[hand], hand == 1 ? 1 : 3, texts, " ");
    std::uint8_t& pinch = p.PinchHitRank[hand];
    if (pinch < 1 || pinch > 15) {
      pinch = 0;
    } else {
      const int column = hand == 1 ? 1 : 3;
      panels.Pinch(16 - pinch, column) = texts.Name;
      panels.Pinch(16 - pinch, column + 1) = PinchAverage(p.Batting(pinchStatSet, hand));
    }
  }
  const int position = panels.DepthPosition;
  for (int hand = 1; hand <= 2; ++hand) {
    const int rank = p.DepthRank(position, hand);
    // Unlike the other roles, a depth rank out of range is passed over and stays as stored.
    if (rank < 1 || rank > 7) continue;
    const int column = hand == 1 ? 1 : 4;
    panels.Depth(8 - rank, column) = texts.Name;
    // The designated hitter (10) has no fielding figures; the arm column is filled for catchers
    // and outfielders only.
    if (position < 10 && !hideRealStats) {
      panels.Depth(8 - rank, column + 1) = std::to_string(store::FieldingTables().FieldingValues(side, slot)[position]);
      if (position == 2) panels.Depth(8 - rank, column + 2) = std::to_string(p.CatcherArm);
      if (position >= 7) panels.Depth(8 - rank, column + 2) = std::to_string(p.OutfieldArm);
    }
    // Rank 7 is the top of the chart, painted in row 1.
    if (rank == 7) panels.DepthTopSlots[static_cast<std::size_t>(hand)] = slot;
  }
  // One value holds two lists. Roles 8..14 are the rotation, counted down: 14 is starter 1 (row 0,
  // RotationSlots entry 1) and 8 is starter 7 (row 6, entry 7). Roles 1..7 fill the spot-starter
  // choices the same way, with 7 as choice 1.
  const int role = p.BullpenSpot;
  if (role >= 1 && role <= 7) {
    panels.Spot(7 - role, 1) = texts.Throws + "    " + texts.Name;
    panels.Spot(7 - role, 2) = "   " + texts.Era;
  } else if (role >= 8 && role <= 14) {
    panels.Rotation(14 - role, 1) = texts.Throws + "    " + texts.Name;
    panels.Rotation(14 - role, 2) = "   " + texts.Era;
    panels.RotationSlots[static_cast<std::size_t>(15 - role)] = slot;
  } else {
    p.BullpenSpot = 0;
  }
}

}  // namespace

ManagerPanels PaintManagerSettings(int side, int depthListIndex, const RosterWords& words) {
  ManagerPanels panels;
  const bool hideRealStats = store::League().LeagueRules.HideRealStats == 1;
  const int cursorSet = store::Cursor().StatSet;
  // A cursor outside stat sets 1..3 falls back to set 1, so the index into Pitching stays in
  // range.
  const int statSet = cursorSet >= 1 && cursorSet <= 3 ? cursorSet : 1;
  const int pinchStatSet = hideRealStats ? 2 : 1;
  // List entries 0..8 become positions 2..10; any other index shows the catcher.
  panels.DepthPosition = depthListIndex >= 0 && depthListIndex <= 8 ? depthListIndex + 2 : 2;
  panels.OnlyPositionCaption = "Only Display " + std::string(PositionAbbreviation(words, panels.DepthPosition));

  Headings(panels.Misc, "Long Relief", "Mop-up", 5);
  Headings(panels.Closer, "Closer vs L", "Closer vs R", 5);
  Headings(panels.Setup, "Setup vs L", "Setup vs R", 5);
  Headings(panels.Pinch, "Pinch vs L", "Pinch vs R", 15);
  panels.Pinch(0, 2) = "   Avg";
  panels.Pinch(0, 4) = "   Avg";
  const char* depthHeadings[] = {"vs Left", "Range", " Arm", "vs Right", "Range", " Arm"};
  for (int column = 1; column <= 6; ++column) panels.Depth(0, column) = depthHeadings[column - 1];
  for (int row = 1; row <= 7; ++row) panels.Depth(row, 0) = std::to_string(row);
  for (int row = 0; row <= 6; ++row) {
    panels.Rotation(row, 0) = "Starter " + std::to_string(row + 1);
    panels.Spot(row, 0) = "Choice " + std::to_string(row + 1);
  }
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (store::IsTeamPlayer(side, slot)) PaintPlayer(panels, side, slot, statSet, pinchStatSet, hideRealStats);
  }
  return panels;
}

}  // namespace zephra::teams
