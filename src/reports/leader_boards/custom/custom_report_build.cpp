/*
 * Builds the leader lists of a user-defined report and prints them as a text file for viewing. The
 * setup record names a statistic code for each cell of the report; codes become keys, keys are
 * evaluated for every eligible player, and the results go into the shared custom board's ranked
 * lists. Printing reads those same lists, so building must come first with the same report and
 * stat set. Some values are held turned round for ranking, and the printing side converts them
 * back by the kind of their key.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/text_helpers.h"
#include "store/basics/line_writer.h"
#include "reports/leader_boards/custom/custom_reports.h"
#include "reports/leader_boards/keys/test_value.h"
#include "reports/report_lines.h"
#include "reports/report_router.h"
#include "store/files/file_error_report.h"
#include "store/files/file_names.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/records/league/setup_record.h"
#include "store/basics/report_file.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/stats/teams/combo_tables.h"
#include "store/stats/stat_texts.h"

// Building a custom report's leaders and writing them as report text.
namespace zephra::reports {

namespace {

using store::LineWriter;

int Code(int report, int cell) { return store::Setup().LeaderReportColumns(report, cell); }

// A player passes on his team's selection flag or on a combined team text of three or more
// characters. Either way the season, league, at-bat and exclusion tests still apply.
bool Eligible(const store::PlayerRecord& p, int n, int statSet, const store::ComboTables& combos) {
  // The range test comes first because the team number indexes the flags.
  const bool teamChosen = p.Team >= 0 && p.Team <= store::kComboBothLeaguesTeam && combos.TeamSelectFlags[p.Team] == 1;
  if (combos.ComboTeamText(n).size() < 3 && !teamChosen) return false;
  if (p.Team == 0 || p.Season == 0 || p.Season > 2050 || p.League == 0 || p.League > 20) return false;
  if (p.Batting(statSet, 1).AB < 0 || p.Batting(statSet, 2).AB < 0) return false;
  if (p.Against(statSet, 1).AB < 0 || p.Against(statSet, 2).AB < 0) return false;
  const auto part = static_cast<std::size_t>(n);
  // The mark list may be shorter than the player list; a player beyond its end counts as unmarked.
  if (part < combos.ComboPartMarks.size() && combos.ComboPartMarks[part] == 1) return false;
  return p.ExcludedFromLeaders != 1;
}

// How a cell's values print.
enum class Kind { HomeRunPct, Era, PerNine, RunsCreated, Average, PitchAverage, StealsAllowed, Normal };

// Exact names are tried first, then the two name beginnings, then the key's inverted flag. The
// order matters, because the later steps overrule the table's result.
Kind KindOf(const std::string& key) {
  struct Names {
    Kind kind;
    std::initializer_list<std::string_view> names;
  };
  static const std::array<Names, 7> kKinds = {{
      {Kind::HomeRunPct, {"HOME RUN%"}},
      {Kind::Era, {"EARNED RUN AVERAGE"}},
      {Kind::PerNine, {"WALKS/9 INNINGS", "HITS/9 INNINGS", "WALKS + HITS/9 INNINGS", "STRIKEOUTS/9 INNINGS"}},
      {Kind::RunsCreated, {"RUNS CREATED/27 OUTS", "RC/27 OUTS"}},
      {Kind::Average,
       {"ON BASE + SLUG", "ON BASE + SLUG VS L", "ON BASE + SLUG VS R", "TOTAL AVERAGE", "BATTING AVERAGE",
        "ON BASE PCT", "SLUGGING PCT", "WINNING PCT", "SAVE%", "BATTING AVERAGE ON ROAD", "BATTING AVERAGE AT HOME",
        "ON BASE PCT ON ROAD", "SLUGGING PCT ON ROAD", "ON BASE PCT AT HOME", "SLUGGING PCT AT HOME",
        "ON BASE PCT VS LEFTY", "SLUGGING PCT VS LEFTY", "ON BASE PCT VS RIGHTY", "SLUGGING PCT VS RIGHTY",
        "BATTING AVERAGE VS LEFTY", "BATTING AVERAGE VS RIGHTY"}},
      {Kind::PitchAverage,
       {"OPPONENT BATTING AVERAGE ALLOWED", "OPPONENT ON BASE PCT ALLOWED", "OPPONENT SLUGGING PCT ALLOWED",
        "OPPONENT BATTING AVERAGE ALLOWED VS LEFTY", "OPPONENT ON BASE PCT ALLOWED VS LEFTY",
        "OPPONENT SLUGGING PCT ALLOWED VS LEFTY", "OPPONENT BATTING AVERAGE ALLOWED VS RIGHTY",
        "OPPONENT ON BASE PCT ALLOWED VS RIGHTY", "OPPONENT SLUGGING PCT ALLOWED VS RIGHTY"}},
      {Kind::StealsAllowed, {"CATCHER STOLEN BASE PCT", "PITCHER STOLEN BASE PCT"}},
  }};
  Kind kind = Kind::Normal;
  for (const Names& k : kKinds) {
    if (std::find(k.names.begin(), k.names.end(), key) != k.names.end()) {
      kind = k.kind;
      break;
    }
  }
  // This catches longer batting average keys that the table does not name; a key with a kind
  // already found keeps it.
  if (kind == Kind::Normal && key.compare(0, 15, "BATTING AVERAGE") == 0) kind = Kind::Average;
  if (key.compare(0, 12, "FIELDING PCT") == 0) kind = Kind::Average;
  // Every lower-is-better key prints its true value: those the kinds above
  // do not convert back are three-decimal rates.
  const KeyEntry* entry = FindKey(key);
  // Only these two kinds are replaced. Earned run average, the per-nine rates and the steal rates
  // already have their own way back to the true value, which this pattern would override.
  if (entry != nullptr && entry->Inverted && (kind == Kind::Average || kind == Kind::Normal)) kind = Kind::PitchAverage;
  return kind;
}

std::string ValueText(Kind kind, const std::string& key, double v, int player, int statSet) {
  switch (kind) {
    case Kind::HomeRunPct: return store::FormatNumber(v, "##0.0");
    case Kind::StealsAllowed: return store::FormatNumber(1000 - v, "##0.0");
    case Kind::PerNine:
      if (key == "STRIKEOUTS/9 INNINGS") v = 1000 - v;
      // Walks and hits arrive as 1000 minus the rate, so 997.3 gives 2.7. Strikeouts arrive as the
      // plain rate, so the step above first turns 9.1 into 990.9, and both end in the same
      // formula.
      return store::FormatNumber(std::abs(v - 1000), "#0.0");
    case Kind::Era: {
      // The ranking value is ignored here, and the average is taken from the player's record: 50
      // earned runs over 450 outs give 450 / 150 = 3.00. A line without outs divides by 1.
      const store::PitchingStatLine& line = store::PlayerTables().LeaguePlayers(player).Pitching[statSet];
      const double innings = line.Outs / 3.0 > 0 ? line.Outs / 3.0 : 1;
      return store::FormatNumber(line.ER * 9 / innings, "#0.00");
    }
    case Kind::PitchAverage: return store::FormatNumber(1000 - v, "#.000");
    case Kind::Average: return store::FormatNumber(v, "#.000");
    case Kind::RunsCreated: return store::FormatNumber(v, "######0.0");
    // The blank stands where a negative number has its minus sign.
    default: return (v >= 0 ? " " : "") + store::PlainNumberText(v);
  }
}

// Six blanks go in front and the last seven characters are kept, so ".312" gets three blanks. Text
// longer than seven loses its leading characters, and an empty text gives only six blanks.
std::string RightIn7(const std::string& text) {
  const std::string padded = "      " + text;
  return padded.substr(padded.size() >= 7 ? padded.size() - 7 : 0);
}

// Choice 3 gives 15 leaders. The clamp also turns a negative choice into 0 and holds the count to
// what PrintSubs goes through.
int LeaderCount() { return std::clamp(5 * static_cast<int>(store::Setup().LeadersSubChoice), 0, kMostCustomLeaders); }

}  // namespace

void BuildSubs(int report, int statSet) {
  CustomReportState& state = CustomBoard();
  const int n = LeaderCount();
  // The lists are cleared before the arguments are checked, so a bad report or stat set leaves
  // empty lists and not those of the previous report.
  for (RankedList& list : state.TopLists) list.Reset(n);
  if (report < 0 || report >= kCustomReports || statSet < 1 || statSet > 3) return;
  // Each used cell's key is looked up once; an empty cell costs nothing.
  std::vector<std::pair<int, const KeyEntry*>> cells;
  for (int cell = 1; cell <= kCustomCells; ++cell) {
    // The cell number is kept with its entry because unused cells are skipped, so a position in
    // this vector does not tell which list to fill.
    if (Code(report, cell) != 0) cells.emplace_back(cell, FindKey(StatKey(Code(report, cell))));
  }
  store::LeaguePlayerTables& all = store::PlayerTables();
  const store::ComboTables& combos = store::Combos();
  // The smaller of the two counts limits the loop if the stored count is larger than the table.
  const int count = std::min(all.LeaguePlayerCount, static_cast<int>(all.Players.size()));
  for (int player = 1; player <= count; ++player) {
    if (!Eligible(all.LeaguePlayers(player), player, statSet, combos)) continue;
    for (const auto& [cell, entry] : cells) {
      state.TopLists[static_cast<std::size_t>(cell)].Insert(player, EvaluateKey(entry, player, statSet));
    }
  }
}

void PrintSubs(int report, int statSet, std::vector<std::string>& lines) {
  if (report < 0 || report >= kCustomReports) return;
  const CustomReportState& state = CustomBoard();
  store::LineWriter page;
  // These are the heading positions of the second to fourth columns; the first starts at the
  // margin. A fifth column would need another entry.
  constexpr std::array<int, 3> kHeadColumns = {32, 61, 92};
  for (int first = 1; first <= kCustomCells; first += kCustomColumns) {
    bool used = false;
    for (int c = 0; c < kCustomColumns; ++c) used = used || Code(report, first + c) != 0;
    // A row of cells is left out only when all its cells are unused; one used cell prints the
    // whole row's headings.
    if (!used) continue;
    page.EndLine();
    if (StatName(Code(report, first)).compare(0, 12, "Fielding Pct") == 0) page.EndLine();
    page.Write("   " + StatName(Code(report, first)).substr(0, 25));
    for (int c = 1; c < kCustomColumns; ++c) {
      page.TabTo(kHeadColumns[static_cast<std::size_t>(c - 1)]);
      page.Write(StatName(Code(report, first + c)));
    }
    std::array<Kind, kCustomColumns> kinds{};
    std::array<std::string, kCustomColumns> keys;
    for (int c = 0; c < kCustomColumns; ++c) {
      keys[static_cast<std::size_t>(c)] = StatKey(Code(report, first + c));
      // The kind depends on the key alone, so it is settled once per column and not again for each
      // rank.
      kinds[static_cast<std::size_t>(c)] = KindOf(keys[static_cast<std::size_t>(c)]);
    }
    // Ranks form the outer loop because the columns stand side by side: rank 1 of each column is
    // written before any rank 2.
    for (int rank = 1; rank <= kMostCustomLeaders; ++rank) {
      for (int c = 0; c < kCustomColumns; ++c) {
        const RankedList& list = state.TopLists[static_cast<std::size_t>(first + c)];
        if (rank > list.Length() || list.Player(rank) == 0) continue;
        const int player = list.Player(rank);
        const store::PlayerRecord& p = store::PlayerTables().LeaguePlayers(player);
        // Columns start at 0, 29, 58 and so on. An entry takes 2 + 1 + 12 + 3 + 7 + 1 = 26
        // characters with a three-character team, which leaves a gap of three.
        page.TabTo(29 * c);
        page.Write(store::RightJustified(std::to_string(rank), 2) + " ");
        page.Write(platform::Padded(std::string(p.ShortName.Raw()), 12));
        const int team = p.Team;
        // A team number outside the table prints as three blanks, which keeps the value column in
        // line.
        page.Write(team >= 0 && team <= store::kMaxTeamNumber ? std::string(store::Teams(team).Abbreviation.Raw()) : "   ");
        const auto k = static_cast<std::size_t>(c);
        page.Write(RightIn7(ValueText(kinds[k], keys[k], list.Value(rank), player, statSet)) + " ");
        if (c == kCustomColumns - 1) page.EndLine();
      }
    }
  }
  page.EndLine();
  // The lines are added after what the caller already put there, such as the report title.
  lines.insert(lines.end(), page.Lines().begin(), page.Lines().end());
}

bool ViewCustomLeaderBoards(int report, int statSet) {
  // The setup is saved before the report is built, so the reload at the end reads back these
  // settings. A file error thrown here is outside the try block and goes to the caller.
  store::SaveSetupFile();
  BuildSubs(report, statSet);
  std::vector<std::string> lines = {" Zephra Baseball Leaders", ""};
  PrintSubs(report, statSet, lines);
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  bool written = true;
  try {
    store::WriteFileAtomically(ReportFilePath(), text);
    store::NoteReportWritten();
    // This is reached only after the file was written and noted, so a failed write does not go on
    // to it.
    StatReportXXX();
  } catch (const store::FileError& failure) {
    store::ShowFileError(failure, "Leader Boards");
    written = false;
  }
  // Standing after the catch block, the reload also runs when a file error was reported. Other
  // exceptions are not caught here and would skip it.
  store::LoadSetupFile();
  return written;
}

}  // namespace zephra::reports
