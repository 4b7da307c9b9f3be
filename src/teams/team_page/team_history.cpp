/*
 * Reads the encyclopedia's team-season file from end to end and turns the seasons of one franchise
 * into grid rows. `LayOut` fixes the number, titles and widths of the columns for the chosen view,
 * and `FillView` then writes the cells of a season by column number, so the two must be changed
 * together. Columns 0 to 3 name the season and team, and the statistics start at column 5. The
 * rows are sorted by season at the end, together with their record numbers.
 */
#include "teams/team_page/team_history.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "narration/state.h"
#include "platform/text_helpers.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/numbers.h"
#include "store/records/record_file.h"
#include "store/records/teams/team_record.h"
#include "store/state/state.h"
#include "store/stats/careers/encyclopedia_files.h"

namespace zephra::teams {

namespace {

// Marks a record of playoff statistics in the team-season file.
constexpr std::uint8_t kPlayoffRecordMark = 251;
// Index of the statistics set from which the totals are read; the shared cursor is set to it as
// well.
constexpr int kSet = 2;

// Changes only a to z; other characters pass through as they are, whatever the locale.
std::string Upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

using platform::Trimmed;

// A zero divisor gives 0, so a season without at-bats or innings shows zeros instead of failing.
double Ratio(double a, double b) { return b != 0 ? a / b : 0.0; }

// `n` must not be negative: the cast would turn it into an enormous length.
std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// The `least` blanks come on top of the padding: "HR" with width 4 and least 1 gets 1 + 2 = 3
// blanks in front.
std::string RightAligned(const std::string& title, std::size_t width, int least) {
  const std::size_t pad = title.size() < width ? width - title.size() : 0;
  return Blanks(least) + Blanks(static_cast<int>(pad)) + title;
}

// Looks up the title code the user's layout holds for this column, counted from 1. A code outside
// the title table gives an empty title.
std::string StatTitle(int layout, int column) {
  const int code = store::Setup().StatColumnLayout(layout, column);
  const auto& titles = narration::Names().StatColumnTitles;
  return titles.Contains(code) ? titles[code] : "";
}

// Writes without a range check, so `LayOut` must have sized both lists first.
void SetTitle(TeamHistory& h, int column, const std::string& title, int width) {
  h.Titles[static_cast<std::size_t>(column)] = title;
  h.Widths[static_cast<std::size_t>(column)] = width;
}

// Every view starts from empty titles and zero widths, so a column that is not set takes no room.
// The steps after the views apply to all of them and override what a view has set.
void LayOut(TeamHistory& h, HistoryView view) {
  const int columns = view == HistoryView::General    ? 17
                      : view == HistoryView::Fielding ? 19
                      : view == HistoryView::Pitching ? 27
                                                      : 25;
  h.Titles.assign(static_cast<std::size_t>(columns), "");
  h.Widths.assign(static_cast<std::size_t>(columns), 0);
  if (view == HistoryView::General) {
    const char* titles[] = {"     W", "     L", "   Pct", "Place", "  Avg", "   OB", " Slug", " OPS", "   HR", "   SB",
                            "Runs", " ERA"};
    for (int c = 5; c <= 16; ++c) SetTitle(h, c, titles[c - 5], 600);
  } else if (view == HistoryView::Fielding) {
    const char* titles[] = {"     G", "    PO", "      A", "   OfA", "      E", "    TC", "    DP",
                            "    TP", "Great",  "   PB", "   SB",    "   CS",  "  SB%",  "     %"};
    for (int c = 5; c <= 18; ++c) SetTitle(h, c, titles[c - 5], 580);
  } else if (view == HistoryView::Pitching) {
    SetTitle(h, 4, "  G", 0);
    // Grid columns 5 to 22 take their titles from columns 1 to 18 of layout 3.
    for (int c = 5; c <= 22; ++c) {
      const std::string stat = StatTitle(3, c - 4);
      std::string title = RightAligned(stat, 4, 1);
      const std::string key = Upper(std::string(Trimmed(stat)));
      if (key == "IP") title = "   " + title;
      if (key == "ERA") title = " " + title;
      // A GS column keeps its place with width 0, so the numbers of the columns behind it do not
      // move.
      int width = key == "GS" ? 0 : 500;
      if (key == "IP") width = 650;
      if (key == "ERA" || key == "PCT") width = 575;
      SetTitle(h, c, title, width);
    }
    SetTitle(h, 23, "", 5);
    SetTitle(h, 24, " WHIP", 625);
    SetTitle(h, 25, "  Avg", 575);
    SetTitle(h, 26, "  ERA", 575);
  } else {
    for (int c = 5; c <= 21; ++c) SetTitle(h, c, RightAligned(StatTitle(1, c - 4), 3, 3), c <= 20 ? 560 : 0);
    // Replaces the title from the layout. The loop at the end recognises it as HBP and sets its
    // width to 0.
    h.Titles[17] = " Hbp";
    const auto& titles = narration::Names().StatColumnTitles;
    const auto named = [&](int code) { return titles.Contains(code) ? titles[code] + " " : std::string(" "); };
    // Column 21 was given width 0 by the loop above; this call gives it its title and a visible
    // width.
    SetTitle(h, 21, named(15), 525);
    SetTitle(h, 22, named(16), 525);
    SetTitle(h, 23, named(17), 525);
    SetTitle(h, 24, " OPS", 550);
  }
  // Set after the views, so column 4 ends at width 0 even where a view gave it a title.
  const int firstWidths[] = {560, 1500, 530, 1550, 0};
  for (int c = 0; c <= 4; ++c) h.Widths[static_cast<std::size_t>(c)] = firstWidths[c];
  // These columns are found by title because the user's layout decides where they stand. Only the
  // width changes; `FillView` still fills their cells.
  for (std::size_t c = 4; c < h.Titles.size(); ++c) {
    const std::string key = Upper(std::string(Trimmed(h.Titles[c])));
    if (key == "SF" || key == "SH" || key == "IB" || key == "HBP") h.Widths[c] = 0;
  }
}

struct Batting {
  int AB = 0, H = 0, D = 0, T = 0, HR = 0, BB = 0, K = 0, RBI = 0, IBB = 0, HBP = 0, SH = 0, SF = 0;
};

// Adds the lines for both hands, since the file splits batting by hand and the history shows one
// total. `opponents` picks the batting against the team, which supplies the hits, walks and
// strikeouts of the pitching view.
Batting Both(const store::TeamRecord& r, bool opponents) {
  Batting b;
  for (int hand = 1; hand <= 2; ++hand) {
    const store::TeamBattingLine& l =
        opponents ? store::TeamOpponentBatting(r, hand, kSet) : store::TeamBatting(r, hand, kSet);
    b.AB += l.AB, b.H += l.H, b.D += l.Doubles, b.T += l.Triples, b.HR += l.HR, b.BB += l.BB, b.K += l.K;
    b.RBI += l.RBI, b.IBB += l.IBB, b.HBP += l.HBP, b.SH += l.SH, b.SF += l.SF;
  }
  return b;
}

std::string N(long long value) { return std::to_string(value); }
std::string F(double value, const char* pattern) { return store::FormatNumber(value, pattern); }

// Nine times the earned runs over innings, with innings as outs / 3: 80 runs in 600 outs are 720 /
// 200 = 3.60.
std::string EarnedRunAverage(const store::TeamPitchingTotals& p) {
  return F(Ratio(p.ER * 9.0, p.Outs / 3.0), "####0.00") + " ";
}

// `row` must have as many cells as `LayOut` made columns for the same view, since the cells are
// written by index without a check. Cells that are not set stay empty.
void FillView(std::vector<std::string>& row, const store::TeamRecord& r, HistoryView view) {
  const Batting b = Both(r, false);
  const store::TeamPitchingTotals& p = r.PitchingTotals[kSet];
  const store::TeamFieldingTotals& f = r.FieldingTotals[kSet];
  const int games = r.Wins + r.Losses;
  // Hits already count one base each, so doubles add one, triples two and homers three: 10 hits
  // with 2 doubles, 1 triple and 3 homers make 10 + 2 + 2 + 9 = 23.
  const int tb = b.H + b.D + 2 * b.T + 3 * b.HR;
  // Sacrifice flies count in the divisor, sacrifice hits do not.
  const double ob = Ratio(b.H + b.BB + b.HBP, b.AB + b.BB + b.HBP + b.SF);
  const double slug = Ratio(tb, b.AB);
  const auto set = [&](int column, std::string text) { row[static_cast<std::size_t>(column)] = std::move(text); };
  if (view == HistoryView::General) {
    // The place cell looks up its ordinal by `RealWins`; a number outside the table leaves it
    // blank.
    const auto& ordinals = narration::Names().OrdinalTexts;
    set(5, N(r.Wins));
    set(6, N(r.Losses));
    set(7, F(Ratio(r.Wins, games), "#.000"));
    set(8, ordinals.Contains(r.RealWins) ? ordinals[r.RealWins] : "");
    set(9, F(Ratio(b.H, b.AB), "#.000"));
    set(10, F(ob, "#.000"));
    set(11, F(slug, "###.000"));
    set(12, F(store::ShownValue(ob, 3) + store::ShownValue(slug, 3), "#.000"));
    set(13, N(b.HR));
    set(14, N(r.BattingTotals[kSet].SB));
    set(15, F(Ratio(r.BattingTotals[kSet].R, games), "#0.00"));
    set(16, EarnedRunAverage(p));
  } else if (view == HistoryView::Fielding) {
    const int chances = f.PO + f.A + f.E;
    const int sb = r.StolenBasesAllowed[kSet];
    const int cs = r.CaughtStealing[kSet];
    // Value i goes to column i + 5, so the order here must follow the titles in `LayOut`. 100.0
    // keeps the percentage out of integer division: 30 steals and 20 caught give 60.0.
    const std::string values[] = {N(games), N(f.PO), N(f.A), N(r.OutfieldAssists[kSet]), N(f.E), N(chances),
                                  N(r.DoublePlays[kSet]), N(r.TriplePlays[kSet]), N(f.GreatPlays),
                                  N(r.PassedBalls[kSet]), N(sb), N(cs), F(Ratio(100.0 * sb, sb + cs), "###.0"),
                                  F(Ratio(f.PO + f.A, chances), "#.000")};
    for (int c = 5; c <= 18; ++c) set(c, values[c - 5]);
  } else if (view == HistoryView::Pitching) {
    const Batting o = Both(r, true);
    // The 18 values fill columns 5 to 22. The empty second one holds the place of a column without
    // a team value, and column 23 stays blank as a narrow gap.
    const std::string values[] = {N(games), "", N(p.CG), HistoryInningsText(p.Outs), N(o.H), N(p.R), N(p.ER),
                                  N(o.HR), N(o.SH), N(o.SF), N(o.HBP), N(o.BB), N(o.K), N(o.IBB), N(p.W), N(p.L),
                                  F(Ratio(p.W, p.W + p.L), "#.000"), N(p.Sv)};
    for (int c = 5; c <= 22; ++c) set(c, values[c - 5]);
    set(24, F(Ratio(o.BB + o.H, p.Outs / 3.0), "#####.000"));
    set(25, F(Ratio(o.H, o.AB), "#.000"));
    set(26, EarnedRunAverage(p));
  } else {
    // The 20 values fill columns 5 to 24. OPS adds the two averages as `ShownValue` gives them for
    // three places, not the raw ratios, so that it agrees with the columns beside it.
    const std::string values[] = {N(games), N(b.AB + b.BB + b.HBP + b.SH + b.SF), N(b.AB), N(b.H), N(b.D), N(b.T),
                                  N(b.HR), N(tb), N(r.BattingTotals[kSet].R), N(b.RBI), N(b.BB), N(b.K), N(b.HBP),
                                  N(b.SH), N(b.SF), N(r.BattingTotals[kSet].SB), F(Ratio(b.H, b.AB), "#.000"),
                                  F(ob, "#.000"), F(slug, "###.000"),
                                  F(store::ShownValue(ob, 3) + store::ShownValue(slug, 3), "#.000")};
    for (int c = 5; c <= 24; ++c) set(c, values[c - 5]);
  }
}

}  // namespace

// The digit after the point counts thirds of an inning and is no decimal fraction, so the text
// must not be used for arithmetic.
std::string HistoryInningsText(int outs) {
  const int whole = outs / 3;
  const int rest = outs % 3;
  return rest == 0 ? N(whole) : N(whole) + "." + N(rest);
}

std::string AllTimeRecordText(int wins, int losses) {
  if (wins + losses <= 0) return "";
  return " All-Time: " + N(wins) + "-" + N(losses) + " " + F(Ratio(wins, wins + losses), "#.000") + " ";
}

// The empty path is the signal on which `BuildTeamHistory` stops with titles but no rows.
std::filesystem::path EncyclopediaTeamFile() {
  const std::optional<store::EncyclopediaPaths> files = store::CurrentEncyclopediaFiles();
  return files ? files->Teams : std::filesystem::path();
}

TeamHistory BuildTeamHistory(const HistoryRequest& request) {
  TeamHistory history;
  store::Cursors& cursor = store::Cursor();
  // Set before the early returns, so the cursor changes even when no history can be built.
  cursor.StatSet = kSet;
  const int team = cursor.CurrentTeam;
  if (team < 1 || team > 240 || !store::IsTeamNumber(team)) return history;
  // From here on an early return still gives the grid its titles and widths; before it, the result
  // is wholly empty.
  LayOut(history, request.View);
  const std::filesystem::path teams = EncyclopediaTeamFile();
  if (teams.empty()) return history;
  const store::RecordFile file(teams, store::kTeamRecordLength);
  if (!file.Exists()) return history;
  const store::TeamRecord& current = store::Teams(team);
  // A franchise is recognised by abbreviation alone: the current one and up to six others from the
  // manager record, all in upper case.
  std::vector<std::string> names = {Upper(current.Abbreviation.Str())};
  for (int k = 1; k <= 6; ++k) {
    const std::string other = Upper(store::Managers(team).Aka[k].Str());
    // An empty entry must stay out, or it would match season records with an empty abbreviation.
    if (!other.empty()) names.push_back(other);
  }
  const int count = file.CountRecordsRounded();
  for (int n = 1; n <= count; ++n) {
    const store::TeamRecord r = file.Read<store::TeamRecord>(n);
    // Drops only later seasons; a record of the current season stays in.
    if (request.PreviousSeasonsOnly && r.Season > current.Season) continue;
    if (r.Wins + r.Losses == 0) continue;
    if (std::find(names.begin(), names.end(), Upper(r.Abbreviation.Str())) == names.end()) continue;
    // Keeps marked records for the playoff history and unmarked ones otherwise, so the all-time
    // totals never mix the two.
    if ((r.Field88 == kPlayoffRecordMark) != request.Playoffs) continue;
    // Added only after all filters, so the totals cover exactly the rows shown.
    history.AllTimeWins += r.Wins;
    history.AllTimeLosses += r.Losses;
    std::vector<std::string> row(history.Titles.size());
    row[0] = N(r.Season);
    row[1] = r.City.Str();
    row[2] = std::string(r.Abbreviation.Raw());
    row[3] = r.ManagerName.Str();
    FillView(row, r, request.View);
    history.Rows.push_back(std::move(row));
    // Record numbers from 9999 up are stored as 0.
    history.RowRecords.push_back(n < 9999 ? n : 0);
  }
  // Sorts positions instead of rows, so that rows and record numbers can be moved alike: seasons
  // 1928, 1926, 1927 give the order 1, 2, 0. Rows of the same season keep their file order.
  std::vector<std::size_t> order(history.Rows.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return store::Val(history.Rows[a][0]) < store::Val(history.Rows[b][0]);
  });
  // The copy brings along titles, widths and totals; only the two sorted lists are overwritten.
  TeamHistory sorted = history;
  for (std::size_t i = 0; i < order.size(); ++i) {
    sorted.Rows[i] = history.Rows[order[i]];
    sorted.RowRecords[i] = history.RowRecords[order[i]];
  }
  return sorted;
}

}  // namespace zephra::teams
