/*
 * Fills the player card's two tables of results against each opposing team, one for batting and
 * one for pitching, and sorts them. DisplayVsTeam lays out both grids, adds a row for each
 * opponent with at-bats on record, sorts by city and then moves the headings into separate strips.
 * The strip clicks later re-sort the same grids in place through SortCardGrid, without reading the
 * player again. Row 0 stays the heading row throughout, and cells are kept as text, so sorting has
 * to recover numbers from them.
 */
#include "teams/card/versus_teams.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>

#include "platform/text_helpers.h"
#include "store/cursors.h"
#include "store/league/league_teams.h"
#include "store/league/team_numbers.h"
#include "store/numbers.h"
#include "store/records/player_record3.h"
#include "store/sides.h"
#include "teams/card/card_cells.h"
#include "teams/card/card_display.h"

namespace zephra::teams {

namespace {

constexpr int kCityWidth = 15;

// One grid column; its place in the array is its column number, so the cells built in
// DisplayVsTeam must follow the same order and count.
struct Column {
  const char* Heading;
  int Width;
};

// Column 0 has width 0 and carries the team number, which leaves the city in column 1, where the
// default sort expects it.
constexpr std::array<Column, 16> kBatColumns{{{"", 0},
                                              {"Opponent", 1600},
                                              {"   G", 450},
                                              {"  Ab", 450},
                                              {"   H", 450},
                                              {"  2B", 450},
                                              {"  3B", 450},
                                              {" HR", 450},
                                              {"   R", 450},
                                              {" Rbi", 450},
                                              {" BB", 450},
                                              {"   K", 450},
                                              {" SB", 450},
                                              {"     Ave", 750},
                                              {"      Ob", 750},
                                              {"    Slug", 750}}};

// HeaderVsTeamPitchGridClick refers to the last two columns by number, 13 and 14; inserting a
// column before them means changing it too.
constexpr std::array<Column, 15> kPitchColumns{{{"", 0},
                                                {"Opponent", 1600},
                                                {"   G", 450},
                                                {" GS", 450},
                                                {"    IP", 550},
                                                {"   H", 450},
                                                {"   R", 450},
                                                {" ER", 450},
                                                {" BB", 450},
                                                {"   K", 450},
                                                {"  W", 450},
                                                {"   L", 450},
                                                {"  Sv", 450},
                                                {"  Ave", 550},
                                                {" ERA", 550}}};

template <std::size_t N>
void LayOut(CardGrid& grid, const std::array<Column, N>& columns) {
  // Leaves a single heading row, so rows from an earlier display do not pile up and the heading
  // has its full height again.
  grid.Clear(1, static_cast<int>(N), kCardRowHeight);
  for (std::size_t col = 0; col < N; ++col) {
    grid.Cells[0][col] = columns[col].Heading;
    grid.Widths[col] = columns[col].Width;
  }
}

// The team's city as stored, fifteen characters with its blanks.
std::string City(int team) {
  return platform::Padded(std::string(platform::RightTrimmedText(store::Teams(team).City.Raw())), kCityWidth);
}

// The league's teams other than the player's own, in team-number order,
// with their entries in the per-opponent tables.
template <class Add>
void ForEachOpponent(int ownTeam, const Add& add) {
  for (int team : store::kTeamNumbers) {
    const int entry = store::OpponentIndex(team);
    // Entry 0 means the team has no place in the per-opponent tables, so it is skipped before it
    // can be used as an index.
    if (entry == 0 || team == ownTeam || store::Teams(team).InLeague != 1) continue;
    add(team, entry);
  }
}

// Cells and heights grow together, because SortCardGrid uses one row index for both.
void AddRow(CardGrid& grid, std::vector<std::string> cells) {
  grid.Cells.push_back(std::move(cells));
  grid.Heights.push_back(kCardRowHeight);
}

// Accepts digits, points and a sign in first place, with at least one digit: ".312" and "-4" are
// numbers, while "", "-" and "4-2" give nullopt.
std::optional<double> NumberIn(const std::string& text) {
  const std::string_view t = platform::Trimmed(text);
  if (t.empty()) return std::nullopt;
  bool digit = false;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (std::isdigit(static_cast<unsigned char>(c)) != 0) digit = true;
    else if (c != '.' && !((c == '-' || c == '+') && i == 0)) return std::nullopt;
  }
  if (!digit) return std::nullopt;
  return store::Val(t);
}

// Compares by value only when both cells are numbers, so "9" comes before "10", which plain text
// order would reverse. If either is not a number, both are compared as text.
bool Before(const std::string& a, const std::string& b) {
  const std::optional<double> x = NumberIn(a);
  const std::optional<double> y = NumberIn(b);
  if (x && y) return *x < *y;
  return a < b;
}

}  // namespace

// With no player shown, both tables still get their headings but no rows.
void DisplayVsTeam() {
  CardGrid& bat = Grid("vsTeamBatGrid");
  CardGrid& pitch = Grid("vsTeamPitchGrid");
  LayOut(bat, kBatColumns);
  LayOut(pitch, kPitchColumns);
  if (PlayerShown()) {
    const store::Cursors& c = store::Cursor();
    const store::PlayerRecord3& r = store::Sides().SidePlayers3(c.CurrentSide, c.PlayerSlot);
    const int ownTeam = store::ClubOfTeamNumber(store::Sides().SideTeam[c.CurrentSide]);
    ForEachOpponent(ownTeam, [&](int team, int e) {
      const int ab = r.OppAB[e];
      if (ab <= 0) return;
      const int h = r.OppH[e];
      // The denominator of the on-base figure. With 20 at-bats, 6 hits, 3 walks, 1 hit by pitch
      // and 1 sacrifice fly it is 25, and the rate is 10 / 25 = .400.
      const int chances = r.OppHBP[e] + ab + r.OppBB[e] + r.OppSF[e];
      // The hit count already gives every hit one base, so only the extra bases are added: 6 hits
      // with 2 doubles and 1 homer make 6 + 2 + 3 = 11.
      const int bases = h + r.OppDoubles[e] + 2 * r.OppTriples[e] + 3 * r.OppHR[e];
      AddRow(bat, {std::to_string(team), City(team), std::to_string(r.OppGames[e]), std::to_string(ab),
                   std::to_string(h), std::to_string(r.OppDoubles[e]), std::to_string(r.OppTriples[e]),
                   std::to_string(r.OppHR[e]), std::to_string(r.OppR[e]), std::to_string(r.OppRBI[e]),
                   std::to_string(r.OppBB[e]), std::to_string(r.OppK[e]), std::to_string(r.OppSB[e]),
                   RateCell(h, ab, "#.000"), RateCell(r.OppBB[e] + r.OppHBP[e] + h, chances, "#.000"),
                   RateCell(bases, ab, "#####.000")});
    });
    ForEachOpponent(ownTeam, [&](int team, int e) {
      const int ab = r.OppABAgainst[e];
      if (ab <= 0) return;
      const int outs = r.OppOuts[e];
      // Earned runs are scaled by 27, the outs in nine innings, because innings are stored as
      // outs: 4 earned runs in 54 outs give 108 / 54 = 2.00.
      AddRow(pitch, {std::to_string(team), City(team), std::to_string(r.OppPitchedGames[e]),
                     std::to_string(r.OppGS[e]), InningsText(outs), std::to_string(r.OppHAllowed[e]),
                     std::to_string(r.OppRAllowed[e]), std::to_string(r.OppER[e]), std::to_string(r.OppBBAllowed[e]),
                     std::to_string(r.OppKPitched[e]), std::to_string(r.OppW[e]), std::to_string(r.OppL[e]),
                     std::to_string(r.OppSv[e]), RateCell(r.OppHAllowed[e], ab, "#.000"),
                     RateCell(27.0 * r.OppER[e], outs, "#0.00")});
    });
    // Rows were added in team-number order, and the stable sort keeps that order between two teams
    // of the same city.
    SortCardGrid(bat, 1, true);
    SortCardGrid(pitch, 1, true);
  }
  PlaceHeadingStrip(bat, "HeaderVsTeamBatGrid");
  PlaceHeadingStrip(pitch, "HeaderVsTeamPitchGrid");
}

// Needs the heading row at its normal height, since the strip takes that height before the grid's
// is set to 0. Calling it again without laying out the grid first would give the strip height 0 as
// well.
void PlaceHeadingStrip(CardGrid& grid, std::string_view stripName) {
  CardGrid& strip = Grid(stripName);
  strip.Clear(1, grid.Cols(), grid.Heights[0]);
  strip.Cells[0] = grid.Cells[0];
  strip.Widths = grid.Widths;
  grid.Heights[0] = 0;
}

void SortCardGrid(CardGrid& grid, int column, bool ascending) {
  // With a heading and at most one row there is nothing to order; a column outside the grid is
  // ignored.
  if (grid.Rows() <= 2 || column < 0 || column >= grid.Cols()) return;
  const auto col = static_cast<std::size_t>(column);
  // Rows move with their heights, so a hidden row stays hidden.
  std::vector<std::size_t> order(grid.Cells.size() - 1);
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i + 1;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const std::string& x = grid.Cells[a][col];
    const std::string& y = grid.Cells[b][col];
    // Descending swaps the arguments instead of reversing the result, so ties keep their order in
    // both directions.
    return ascending ? Before(x, y) : Before(y, x);
  });
  // The copy keeps the heading row and its height. Each old row is moved exactly once, as the
  // order holds each index once.
  CardGrid sorted = grid;
  for (std::size_t i = 0; i < order.size(); ++i) {
    sorted.Cells[i + 1] = std::move(grid.Cells[order[i]]);
    sorted.Heights[i + 1] = grid.Heights[order[i]];
  }
  grid.Cells = std::move(sorted.Cells);
  grid.Heights = std::move(sorted.Heights);
}

void HeaderVsTeamBatGridClick(int column) { SortCardGrid(Grid("vsTeamBatGrid"), column, column == 1); }

void HeaderVsTeamPitchGridClick(int column) {
  SortCardGrid(Grid("vsTeamPitchGrid"), column, column == 1 || column == 13 || column == 14);
}

}  // namespace zephra::teams
