/*
 * Builds the page of one club's season from the encyclopedia's player seasons. FillClubSeason
 * picks the records that BelongsToClub accepts, writes batter and pitcher rows, sorts them by the
 * columns kept in the setup record and then derives the totals. Most totals are added up from the
 * grid cells, but figures with no column or with text that cannot be added are summed while the
 * rows are made. ClubGridClick changes the stored sort column, which the next fill uses.
 */
#include "reports/encyclopedia/grids/club_season.h"

#include <algorithm>
#include <array>
#include <optional>

#include "narration/state.h"
#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "reports/encyclopedia/season_filter.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/records/teams/manager_record.h"
#include "store/records/record_file.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/stats/careers/encyclopedia_files.h"

namespace zephra::reports {

namespace {

constexpr const char* kBatterHeadings[] = {"Batting", "  AB", "    H", "  2B", "  3B", " HR",  "   R", " RBI",
                                           "  BB",    "   K", " SB",  "  Avg", "  OB", " Slug", " OPS"};
constexpr int kBatterWidths[] = {2000, 490, 490, 440, 440, 440, 490, 490, 490, 490, 490, 610, 610, 610, 610};
constexpr const char* kPitcherHeadings[] = {"Pitching", "   G", "GS", " CG", "       IP", "   H", " HR",
                                            "   BB",     "    K", "  W", "    L", " SV", "  ERA"};
constexpr int kPitcherWidths[] = {1800, 490, 440, 440, 740, 440, 440, 540, 540, 440, 440, 440, 680};

std::string Number(long long n) { return std::to_string(n); }
// The text of a number with a blank in front of one that is not negative.
std::string Str(long long n) { return n >= 0 ? " " + Number(n) : Number(n); }
double Share(double part, double whole) { return whole != 0 ? part / whole : 0; }

std::string Upper(std::string_view text) { return platform::UpperCase(platform::Trimmed(text)); }

// Both arrays share N, so a heading list and a width list of different lengths do not compile.
template <std::size_t N>
void Lay(store::GridTable& grid, const char* const (&headings)[N], const int (&widths)[N]) {
  for (std::size_t col = 0; col < N; ++col) {
    // Only a grid with one fixed row gets headings. Otherwise just the widths are set, so that its
    // columns line up with the grid above.
    if (grid.FixedRows() == 1) grid.Cell(0, static_cast<int>(col)) = headings[col];
    grid.SetColWidth(static_cast<int>(col), widths[col]);
  }
}

bool BelongsToClub(const store::PlayerRecord& p, int season, int team) {
  if (p.Season != season) return false;
  const std::string code = Upper(p.FranchiseCode.Str());
  if (code == Upper(store::Teams(team).Abbreviation.Str())) return true;
  const store::ManagerRecord& manager = store::Managers(team);
  for (int k = 1; k <= 6; ++k) {
    const std::string alternate = Upper(manager.Aka[k].Str());
    // Alternates shorter than two characters are skipped; without this a record with an empty code
    // would match each unused alternate.
    if (alternate.size() > 1 && code == alternate) return true;
  }
  return false;
}

// The position label: the pitcher by his pitching games, then the first
// fielding position with more games than the best so far.
std::string PositionLabel(const store::PlayerRecord& p) {
  // Reads the figures at index 1 whatever stat set the request names. A tie keeps the earlier
  // position, and a player without games gets the label of position 1.
  int best = 1;
  int games = p.Pitching[1].G;
  for (int position = 2; position <= 9; ++position) {
    if (p.Fielding(position, 1).G > games) best = position, games = p.Fielding(position, 1).G;
  }
  return narration::Names().PositionAbbreviations[best];
}

struct BattingSums {
  double AB = 0, H = 0, Doubles = 0, Triples = 0, HR = 0, BB = 0, HBP = 0, SF = 0;
  double Average() const { return Share(H, AB); }
  double OnBase() const { return Share(H + BB + HBP, AB + BB + HBP + SF); }
  // H already counts each hit once, so the longer hits add only their extra bases: H 10, Doubles
  // 2, Triples 1, HR 1 over AB 40 gives (10 + 2 + 2 + 3) / 40 = .425.
  double Slugging() const { return Share(H + Doubles + 2 * Triples + 3 * HR, AB); }
};

void Rates(store::GridTable& grid, int row, const BattingSums& s) {
  grid.Cell(row, 11) = store::FormatNumber(s.Average(), "#.000");
  grid.Cell(row, 12) = store::FormatNumber(s.OnBase(), "#.000");
  grid.Cell(row, 13) = store::FormatNumber(s.Slugging(), "###.000");
  // Adds the unrounded rates, so the last digit can differ from the sum of the two rates shown
  // beside it.
  grid.Cell(row, 14) = store::FormatNumber(s.OnBase() + s.Slugging(), "#.000");
}

std::string EraText(double er, double outs) {
  // 40 earned runs in 300 outs give 40 * 9 / 100 = 3.60. Without outs the text shows 0.00, even if
  // there were earned runs.
  return " " + store::FormatNumber(outs > 0 ? er * 9 / (outs / 3) : 0, "####0.00");
}

// Sorts a grid by a column: names ascending, figures descending, and a
// pitching "ERA" or "AVG" column ascending.
void SortBy(store::GridTable& grid, int col, bool pitching) {
  // The column may come from the setup record, so one the grid lacks leaves the rows in their
  // present order.
  if (col < 0 || col >= grid.Cols()) return;
  const std::string heading = Upper(grid.Cell(0, col));
  // The flag matters because a batting average must sort highest first, while the same heading
  // among pitchers sorts lowest first.
  if (col == 0 || (pitching && (heading == "ERA" || heading == "AVG"))) {
    grid.SortAscending(col);
  } else {
    grid.SortDescending(col);
  }
}

}  // namespace

std::optional<store::TeamRecord> EncyclopediaTeamSeason(int number) {
  const std::optional<store::EncyclopediaPaths> paths = store::CurrentEncyclopediaFiles();
  // Record numbers start at 1. A number outside the file, or no current encyclopedia, gives an
  // empty result instead of a read.
  if (!paths || number < 1) return std::nullopt;
  const store::RecordFile file(paths->Teams, store::kTeamRecordLength);
  if (number > store::EncyclopediaRecordCount(file)) return std::nullopt;
  return file.Read<store::TeamRecord>(number);
}

std::string ClubInningsText(long long outs) {
  // 200 outs are 66 whole innings with 2 left, written 66.2. 198 outs leave no rest and give "
  // 66", with the blank Str puts in front.
  const long long whole = outs / 3, rest = outs - 3 * whole;
  if (rest == 0) return Str(whole);
  return store::FormatNumber(static_cast<double>(whole) + rest / 10.0, "#####.#");
}

ClubSeason FillClubSeason(const ClubSeasonRequest& request) {
  ClubSeason club;
  // The stat set is used as an index below, so a request of 0 becomes 1 and one of 5 becomes 3.
  const int s = std::clamp(request.StatSet, 1, 3);
  const store::TeamRecord& team = store::Teams(request.Team);
  club.Caption = std::string(platform::Trimmed(request.SeasonText)) + " " + team.City.Str();
  if (request.Record) {
    club.ManagerLine = "  Manager: " + request.Record->ManagerName.Str() + "    " + Str(request.Record->Wins) + "-" +
                       Number(request.Record->Losses) + "   " + "  ";
  }
  Lay(club.Batters, kBatterHeadings, kBatterWidths);
  Lay(club.Pitchers, kPitcherHeadings, kPitcherWidths);
  Lay(club.BatterTotals, kBatterHeadings, kBatterWidths);
  Lay(club.PitcherTotals, kPitcherHeadings, kPitcherWidths);

  const int season = static_cast<int>(store::Val(request.SeasonText));
  BattingSums running;
  long long outs = 0, earnedRuns = 0;
  if (const std::optional<store::EncyclopediaPaths> paths = store::CurrentEncyclopediaFiles()) {
    for (const store::PlayerRecord& p : store::CachedPlayerSeasons(paths->Players)) {
      if (!BelongsToClub(p, season, request.Team)) continue;
      const SeasonFigures f = FiguresOf(p, s);
      const std::string name = p.LastName.Str() + "," + p.FirstName.Str();
      // A player needs at least one of these figures to get a batter row. The pitcher test further
      // down is separate, so one player can appear in both grids or in neither.
      if (f.AB + f.BB + f.HBP + f.SH + f.SF > 0) {
        const int row = club.Batters.AddRow();
        club.Batters.Cell(row, 0) = name + " " + PositionLabel(p);
        const store::BattingExtraLine& run = p.BattingExtra[s];
        const long long counts[] = {f.AB, f.H, f.Doubles, f.Triples, f.HR, run.R, f.RBI, f.BB, f.K, run.SB};
        for (int i = 0; i < 10; ++i) club.Batters.Cell(row, 1 + i) = Number(counts[i]);
        Rates(club.Batters, row,
              {double(f.AB), double(f.H), double(f.Doubles), double(f.Triples), double(f.HR), double(f.BB),
               double(f.HBP), double(f.SF)});
        // SF and HBP have no column in the grid, so they must be gathered here for the total
        // on-base rate. The other sums are read back from the cells later.
        running.SF += f.SF;
        running.HBP += f.HBP;
      }
      const store::PitchingStatLine& l = p.Pitching[s];
      if (l.G != 0) {
        const int row = club.Pitchers.AddRow();
        club.Pitchers.Cell(row, 0) = name;
        const long long first[] = {l.G, l.GS, l.CG};
        for (int i = 0; i < 3; ++i) club.Pitchers.Cell(row, 1 + i) = Number(first[i]);
        club.Pitchers.Cell(row, 4) = ClubInningsText(l.Outs);
        const long long rest[] = {f.AgainstH, f.AgainstHR, f.AgainstBB, f.AgainstK, l.W, l.L, l.Sv};
        for (int i = 0; i < 7; ++i) club.Pitchers.Cell(row, 5 + i) = Number(rest[i]);
        club.Pitchers.Cell(row, 12) = EraText(l.ER, l.Outs);
        // Outs are summed as numbers because the innings texts do not add up: 66.2 and 33.2 would
        // give 99.4, while 200 + 101 outs make 100.1.
        outs += l.Outs;
        earnedRuns += l.ER;
      }
    }
  }
  const store::SetupRecord& setup = store::Setup();
  // A negative or missing figure does not matter to the totals' order of work, as sorting only
  // moves rows and the sums below read whole columns.
  SortBy(club.Batters, setup.EncyclopediaTeamBatterSort, false);
  SortBy(club.Pitchers, setup.EncyclopediaTeamPitcherSort, true);

  const auto sum = [](const store::GridTable& grid, int col) {
    double total = 0;
    // Starts at row 1 because row 0 holds the headings.
    for (int row = 1; row < grid.Rows(); ++row) total += store::Val(grid.Cell(row, col));
    return total;
  };
  store::GridTable& bt = club.BatterTotals;
  bt.Cell(0, 0) = "Total";
  // Stops at column 10 since the columns after it are rates, which Rates works out from the summed
  // counts instead of adding them.
  for (int col = 1; col <= 10; ++col) bt.Cell(0, col) = store::KeyText(sum(club.Batters, col));
  running.AB = sum(club.Batters, 1), running.H = sum(club.Batters, 2), running.Doubles = sum(club.Batters, 3);
  running.Triples = sum(club.Batters, 4), running.HR = sum(club.Batters, 5), running.BB = sum(club.Batters, 8);
  Rates(bt, 0, running);

  store::GridTable& pt = club.PitcherTotals;
  pt.Cell(0, 0) = "Total";
  // Sums each column up to 11 for simplicity of indexing; columns 1, 2 and 4 are then overwritten
  // below, so those assignments must stay after this loop.
  for (int col = 1; col <= 11; ++col) pt.Cell(0, col) = store::KeyText(sum(club.Pitchers, col));
  // Games and starts are the club's games; a row without its season record has none to show.
  pt.Cell(0, 1) = pt.Cell(0, 2) = request.Record ? Number(request.Record->Wins + request.Record->Losses) : "";
  pt.Cell(0, 4) = ClubInningsText(outs);
  pt.Cell(0, 12) = EraText(static_cast<double>(earnedRuns), static_cast<double>(outs));
  return club;
}

void ClubGridClick(store::GridTable& grid, bool pitching, int row, int col) {
  // Clicks below row 1 are ignored, so looking through the players does not change the order or
  // write the setup file.
  if (row > 1 || col < 0 || col >= grid.Cols()) return;
  SortBy(grid, col, pitching);
  store::SetupRecord& setup = store::Setup();
  (pitching ? setup.EncyclopediaTeamPitcherSort : setup.EncyclopediaTeamBatterSort) = static_cast<std::uint8_t>(col);
  store::SaveSetupFile();
}

int ClubGridHeight(int rows, int rowHeight, int windowHeight, int labelHeight) {
  const double room = windowHeight - 2.0 * labelHeight - 4.5 * rowHeight;
  // The grid asks for its rows plus 0.15 of a row, held to the room left. Ten rows of 300 want
  // 3045; a window of 6000 with labels of 300 leaves 6000 - 600 - 1350 = 4050, so 3045 is used,
  // while twenty rows are cut to 4050. A window too small for the labels gives 0, not a negative
  // height.
  const double wanted = rows * rowHeight + 0.15 * rowHeight;
  return static_cast<int>(std::max(0.0, std::min(wanted, room)));
}

}  // namespace zephra::reports
