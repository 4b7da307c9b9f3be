/*
 * Builds the all-time leaders report as text lines and shows it from the menu. The click handler
 * first checks the league rule and the number of stored careers, and only then has the lists
 * rebuilt. The category tables drive the layout: each entry names a list, a heading and a number
 * format, and the block writer sets three of them side by side.
 */
#include "shell/menu_reports/all_time_leaders_report.h"

#include <array>
#include <fstream>
#include <optional>

#include "platform/dialogs.h"
#include "shell/menu_reports/report_show.h"
#include "shell/news/career_totals_load.h"
#include "store/basics/line_writer.h"
#include "store/basics/numbers.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/records/players/career_record.h"
#include "store/records/record_file.h"
#include "store/stats/careers/career_records.h"
#include "store/stats/careers/encyclopedia_files.h"

namespace zephra::shell {

namespace {

// List indexes the AllTimeLeaderLists, so a new category needs a list of that number there. Thirds
// is tested before Pattern and so overrides it.
struct Category {
  int List;
  const char* Title;
  const char* Pattern;  // empty: the number as plain text
  bool Thirds = false;  // outs shown as whole innings
};

// Blocks takes the entries three at a time, so the count has to stay a multiple of 3 or its last
// block would read past the end.
constexpr std::array<Category, 15> kBatting{{
    {1, "Batting Average", "#.000"}, {2, "Hits", ""}, {3, "Home Runs", ""}, {4, "Triples", ""},
    {5, "Doubles", ""}, {6, "Runs Batted In", ""}, {7, "Stolen Bases", ""}, {8, "On Base%", "##.000"},
    {9, "Slugging%", "##.000"}, {10, "On Base + Slugging", "##.000"}, {11, "Extra Bases", ""},
    {12, "Base On Balls", ""}, {13, "Hit By Pitch", ""}, {14, "Strikeouts", ""}, {15, "Plate Appearances", ""},
}};
constexpr std::array<Category, 15> kPitching{{
    {21, "Earned Run Average", "####0.000"}, {22, "Wins", ""}, {23, "Saves", ""}, {24, "Strikeouts", ""},
    {25, "Batting Average Allowed", "#.000"}, {26, "Games", ""}, {27, "Complete Games", ""}, {28, "Shutouts", ""},
    {29, "Innings Pitched", "", true}, {30, "Losses", ""}, {31, "Earned Runs", ""}, {32, "Hits Allowed", ""},
    {33, "Home Runs Allowed", ""}, {34, "Base On Balls", ""}, {35, "Hit By Pitch", ""},
}};
constexpr int kRanks = kAllTimeReportListSize;
// A cell is laid out as 2 + 1 + 25 + 1 + 5 = 34 characters, which leaves a gap before the next
// column, 44 further on.
constexpr int kBlockColumns[] = {1, 45, 89};

std::string ValueText(const Category& c, double value) {
  // Outs become whole innings with the remainder dropped: 200 outs give 66.
  if (c.Thirds) return std::to_string(store::Int(value / 3));
  if (*c.Pattern != '\0') return store::FormatNumber(value, c.Pattern);
  return std::to_string(store::Int(value));
}

void Blocks(store::LineWriter& out, const AllTimeLeaderLists& lists, const std::array<Category, 15>& categories,
            bool markActive) {
  for (std::size_t first = 0; first < categories.size(); first += 3) {
    for (int c = 0; c < 3; ++c) {
      out.TabTo(kBlockColumns[c]);
      out.Write(std::string("   ") + categories[first + static_cast<std::size_t>(c)].Title);
    }
    out.EndLine();
    for (int rank = 1; rank <= kRanks; ++rank) {
      for (int c = 0; c < 3; ++c) {
        const Category& category = categories[first + static_cast<std::size_t>(c)];
        // The first column needs no tab because a new line already starts there.
        if (c > 0) out.TabTo(kBlockColumns[c]);
        const std::vector<AllTimeLeaderEntry>& entries = lists[static_cast<std::size_t>(category.List)].Entries;
        // A list shorter than the ranks leaves its cell blank while the other columns go on, so
        // every block keeps the same height.
        if (rank > static_cast<int>(entries.size())) continue;
        const AllTimeLeaderEntry& e = entries[static_cast<std::size_t>(rank - 1)];
        // Zero values and the no-rate marker are not leaders; the cell is left blank, rank number
        // included.
        if (e.Value == 0 || e.Value >= kAllTimeNoRate) continue;
        // The star is added before padding, so it counts toward the 25 characters and the value
        // column stays aligned.
        const std::string name = markActive && e.InLeague ? e.Name + "*" : e.Name;
        out.Write(store::RightJustified(std::to_string(rank), 2) + " " + store::LeftPadded(name, 25) + " " +
                  store::RightJustified(ValueText(category, e.Value), 5));
      }
      out.EndLine();
    }
    out.EndLine();
  }
}

}  // namespace

std::vector<std::string> AllTimeLeadersLines() {
  // The league file's players mark the active careers.
  store::ReadLeaguePlayers();
  // Marks the totals as not loaded so that the load below works them out again with the players
  // just read, instead of keeping earlier ones.
  store::CareerTotalsLoaded() = false;
  LoadCareerTot();
  const AllTimeLeaderLists& lists = AllTimeLeaders(kRanks);
  store::LineWriter out;
  out.TabTo(35);
  out.Line("All-Time Leaders: " + store::EncyclopediaName(store::CurrentEncyclopediaNumber()));
  out.EndLine();
  Blocks(out, lists, kBatting, true);
  out.EndLine();
  Blocks(out, lists, kPitching, false);
  return out.Lines();
}

void AllTimeLeadersClick() {
  constexpr char kTitle[] = "Invalid Choice!";
  platform::Dialogs& dialogs = platform::CurrentDialogs();
  if (store::League().LeagueRules.DisplayCareerStats == 0) {
    dialogs.ShowMessage("A career stat displays are not selected in your league rules.", kTitle);
    return;
  }
  const std::string name = store::EncyclopediaName(store::CurrentEncyclopediaNumber());
  const std::optional<store::EncyclopediaPaths> files = store::CurrentEncyclopediaFiles();
  // Stays 0 when there are no encyclopedia files, so that case ends in the same refusal as an
  // empty career file.
  int careers = 0;
  if (files) {
    // Opened as the encyclopedia's writers open it: a missing file is made empty.
    std::ofstream(files->Career, std::ios::binary | std::ios::app).close();
    careers = store::EncyclopediaRecordCount(store::RecordFile(files->Career, store::kCareerRecordLength));
  }
  if (careers < 1) {
    dialogs.ShowMessage("A career encyclopedia does not exist for " + name + ".", kTitle);
    return;
  }
  ShowReportLines(AllTimeLeadersLines(), "DATABASE");
}

}  // namespace zephra::shell
