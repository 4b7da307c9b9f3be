/*
 * Writes the league standings as fixed-width text and appends them to the league's report file.
 * DisplayStandings reads the shared request from Standings(), repairs stored counts unless the
 * tables hold a past date, makes one TeamRow per listed team and ranks the rows once.
 * StandingsText takes that ranking and collects the lines: Title first, then a Division block per
 * printed slot, and WildCards last, because it needs the leaders of the printed blocks. The
 * collected text reaches the file in one write through AppendToReport.
 */
#include "reports/standings_report.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <vector>

#include "game/state.h"
#include "narration/vocabulary/word_lists.h"
#include "reports/state.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/league/address_book.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/schedule/standings_key.h"
#include "store/league/teams/team_files.h"
#include "store/basics/numbers.h"
#include "store/records/record_codec.h"
#include "store/basics/report_file.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"

namespace zephra::reports {

namespace {

constexpr int kSplitLimit = 150;
constexpr int kPlayoffLimit = 50;
constexpr int kOpponentWinsLimit = 199;

// What ranking and printing need of a team, copied out so that real and replay records go through
// the same code. `slot` is the block the team prints in: its division number, or its league number
// when each league prints as one division.
struct TeamRow {
  int team = 0;
  int slot = 0;
  int w = 0;
  int l = 0;
  int r = 0;  // games still to play
  double key = 0;
};

// One report line built column by column.
class Line {
 public:
  Line& Text(std::string_view text) {
    text_ += text;
    return *this;
  }
  // Continues at column (1-based), padding with blanks.
  Line& At(int column) {
    // Text already past the column is not cut, and what follows then shifts right. At(20) leaves
    // 19 characters, so the next one lands in column 20.
    if (static_cast<int>(text_.size()) < column - 1) text_.resize(static_cast<std::size_t>(column - 1), ' ');
    return *this;
  }
  Line& Right(std::string_view text, int width) {
    // A text wider than `width` is written in full and pushes the rest of the line along.
    if (static_cast<int>(text.size()) < width) text_.append(static_cast<std::size_t>(width) - text.size(), ' ');
    return Text(text);
  }
  Line& Left(std::string_view text, int width) {
    Text(text);
    if (static_cast<int>(text.size()) < width) text_.append(static_cast<std::size_t>(width) - text.size(), ' ');
    return *this;
  }
  Line& Right(int n, int width) { return Right(std::to_string(n), width); }
  Line& Left(int n, int width) { return Left(std::to_string(n), width); }
  const std::string& Str() const { return text_; }

 private:
  std::string text_;
};

// A team without a game gets 0 instead of a division by zero.
std::string Pct(int w, int l) { return store::FormatNumber(w + l == 0 ? 0.0 : static_cast<double>(w) / (w + l), "#.000"); }

double Key(int w, int l) { return store::StandingsSortKey(w, l); }

// One count out of range is enough for RepairSplits to reset all eight.
bool HasSplitOutOfRange(const store::ManagerRecord& m) {
  for (int count : {int{m.WinsVsLeftStarters}, int{m.LossesVsLeftStarters}, int{m.WinsVsRightStarters},
                    int{m.LossesVsRightStarters}}) {
    if (count > kSplitLimit || count < 0) return true;
  }
  for (int count : {int{m.OneRunWins}, int{m.OneRunLosses}, int{m.ExtraInningWins}, int{m.ExtraInningLosses}}) {
    if (count > kSplitLimit) return true;
  }
  return false;
}

// Playoff counts out of range are cleared in memory; split counts are reset
// when out of range or before the team's first replay game, and a team
// whose records so changed has them written back.
void RepairSplits() {
  for (int team : store::kTeamNumbers) {
    store::ManagerRecord& m = store::Managers(team);
    if (m.PlayoffWins < 0 || m.PlayoffWins > kPlayoffLimit) m.PlayoffWins = 0;
    if (m.PlayoffLosses < 0 || m.PlayoffLosses > kPlayoffLimit) m.PlayoffLosses = 0;
    const store::TeamRecord& t = store::Teams(team);
    if (!(t.Wins == 0 && t.Losses == 0) && !HasSplitOutOfRange(m)) continue;
    // Copied after the playoff counts were cleared, so clearing those alone causes no write. A
    // team at 0-0 gets here on each run; comparing the encoded bytes skips the save when its
    // splits were zero already.
    const store::ManagerRecord before = m;
    m.WinsVsLeftStarters = m.LossesVsLeftStarters = m.WinsVsRightStarters = m.LossesVsRightStarters = 0;
    m.OneRunWins = m.OneRunLosses = m.ExtraInningWins = m.ExtraInningLosses = 0;
    if (store::EncodeRecord(before) != store::EncodeRecord(m)) store::SaveManagerRecords(team);
  }
}

// The page being built: the settings it reads and the lines so far. It keeps references, so the
// request, rules and setup must outlive it. `y` widens the team column, by 5 for a four-digit year
// and a blank, and the columns after it are offset by the same amount.
struct StandingsText {
  StandingsText(const StandingsRequest& r, const store::LeagueRulesRecord& lr, const store::SetupRecord& s)
      : request(r), rules(lr), setup(s) {}
  const StandingsRequest& request;
  const store::LeagueRulesRecord& rules;
  const store::SetupRecord& setup;
  int y = 0;
  bool oneDivision = false;
  std::vector<TeamRow> ranked;
  std::vector<std::string> lines;

  bool Real() const { return request.View == StandingsView::Real; }

  // Style 1 shows nicknames, style 2 shows them for favorite teams, and the remaining cases show
  // the city. The city is cut to 16 + y characters: after the two-character mark it ends at column
  // 18, or 23 with years, which leaves one blank before the wins field that Division starts at 20
  // + y.
  std::string TeamName(int team) const {
    const store::TeamRecord& t = store::Teams(team);
    const int style = setup.StandingsNameStyle;
    if (style == 1 || (style == 2 && rules.FavoriteTeamFlags[team] != 0)) {
      std::string nick = Padded(t.Nickname);
      if (setup.FavoriteTeamsUpperCase != 0) {
        // toupper is undefined for negative values, which a plain char can hold, hence the cast.
        for (char& c : nick) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      }
      return nick;
    }
    std::string name = Padded(t.City);
    if (request.ShowTeamYears) name = std::to_string(t.Season) + " " + name;
    return name.substr(0, static_cast<std::size_t>(16 + y));
  }

  void Title(const std::string& leagueTitle) {
    if (Real()) {
      lines.push_back(leagueTitle + " Real Standings");
    } else {
      std::string title = leagueTitle + " Replay Standings";
      // The month is checked because it indexes the abbreviations; outside 1 to 12 the title just
      // leaves the date out.
      if (request.ByDateActive && request.ByDateMonth >= 1 && request.ByDateMonth <= 12) {
        title += " on " + std::string(narration::kMonthAbbreviations[static_cast<std::size_t>(request.ByDateMonth - 1)]) +
                 " " + std::to_string(request.ByDateDay);
      }
      lines.push_back(title + " - " + request.SeasonDateText);
    }
    lines.emplace_back();
  }

  // Whether enough of the season is gone to show elimination numbers, judged by the leader's own
  // games. With choice 2, a leader at 50-31 with 81 left has played 81 of 162 and just passes.
  // Choice 4 has no threshold, and a value outside 1 to 4 turns the column off.
  bool ThresholdMet(const TeamRow& leader) const {
    const int played = leader.w + leader.l;
    const int season = played + leader.r;
    switch (setup.StandingsMagicChoice) {
      case 1: return played >= 0.25 * season;
      case 2: return played >= 0.5 * season;
      case 3: return played >= 0.75 * season;
      case 4: return true;
      default: return false;
    }
  }

  // Losses of the team that can still reach the most wins, which need not be the second in rank. A
  // team at 78-70 with 14 left can reach 92 and is taken before one at 83-74 with 5 left, which
  // can reach 88. Equal totals go to the lower team number. The search starts at 1 because entry 0
  // is the leader; a division of one team gives 0.
  int RivalLosses(const std::vector<TeamRow>& division) const {
    const TeamRow* rival = nullptr;
    for (std::size_t i = 1; i < division.size(); ++i) {
      const TeamRow& row = division[i];
      if (rival == nullptr || row.w + row.r > rival->w + rival->r ||
          (row.w + row.r == rival->w + rival->r && row.team < rival->team)) {
        rival = &row;
      }
    }
    return rival == nullptr || rival->w + rival->r == 0 ? 0 : rival->l;
  }

  // `division` must not be empty and must be in rank order, as its first row is taken as the
  // leader.
  void Division(int slot, const std::vector<TeamRow>& division) {
    const TeamRow& leader = division.front();
    const bool showE = !Real() && ThresholdMet(leader);
    const std::string name = oneDivision ? Padded(slot == 1 ? rules.League1Name : rules.League2Name)
                                         : rules.DivisionNames[slot].Str();
    Line header;
    header.Text("  ").Text(name.substr(0, 13)).At(20 + y).Text("  W    L    Pct    GB");
    if (request.View == StandingsView::Replay) {
      if (showE) header.Text("    E# ");
      header.Text("  L10  Stk Runs  Opp  Diff   Home    Road     Div     vsL     vsR    1Run      EI");
    } else if (request.View == StandingsView::ReplayReal) {
      header.Text("    Real");
    }
    lines.push_back(header.Str());
    // Season length plus one, less the leader's wins and the rival's losses; at 0 or below the
    // rival can no longer draw level. A leader at 95-60 with 7 left and a rival with 70 losses
    // give 163 - 95 - 70 = -2, so the leader gets "x-". Alone in its division, a leader stays at 1
    // or more and is not marked.
    const int magic = leader.w + leader.l + leader.r + 1 - leader.w - RivalLosses(division);
    for (const TeamRow& row : division) {
      // Compared by address, so a team level with the leader is still an ordinary row.
      const bool isLeader = &row == &leader;
      // Half the difference of the two win-loss margins: 50-30 against 45-36 is (20 - 9) / 2 =
      // 5.5.
      const double gb = ((leader.w - leader.l) - (row.w - row.l)) / 2.0;
      Line line;
      line.Text(isLeader && magic <= 0 && !Real() ? "x-" : "  ").Text(TeamName(row.team));
      line.At(20 + y).Right(row.w, 3).At(24 + y).Right(row.l, 4).At(28 + y).Right(Pct(row.w, row.l), 7);
      line.Right(gb == 0 ? "-" : store::FormatNumber(gb, "##0.0"), 6);
      if (showE) {
        const int e = EliminationNumber(leader.r, row.r, gb);
        line.Right(isLeader ? "-" : e > 0 ? std::to_string(e) : "E", 6).Text(" ");
      }
      const store::TeamRecord& t = store::Teams(row.team);
      if (request.View == StandingsView::ReplayReal) line.Text("  ").Right(t.RealWins, 3).Text("-").Left(t.RealLosses, 3);
      if (request.View == StandingsView::Replay) ReplayColumns(line, FiguresOf(row.team));
      lines.push_back(line.Str());
    }
  }

  static void ReplayColumns(Line& line, const StandingsFigures& f) {
    line.Right(f.TenW, 3).Text("-").Left(f.TenL, 3);
    const int size = std::abs(f.Streak);
    // The streak takes four characters for sizes up to 99, which keeps the later columns aligned:
    // " W3 ", "W12 ", or four blanks when there is none.
    if (size < 10) line.Text(" ");
    if (f.Streak == 0) {
      line.Text("   ");
    } else {
      line.Text(f.Streak > 0 ? "W" : "L").Left(size, 2);
    }
    if (size >= 10) line.Text(" ");
    line.Right(f.Runs, 4).Right(f.Allowed, 5).Right(f.Runs - f.Allowed, 6);
    line.Right(f.HomeW, 5).Text("-").Left(f.HomeL, 4);
    line.Right(f.RoadW, 3).Text("-").Left(f.RoadL, 3);
    line.Right(f.DivisionW, 4).Text("-").Left(f.DivisionL, 4);
    line.Right(f.VsLeftW, 3).Text("-").Left(f.VsLeftL, 4);
    line.Right(f.VsRightW, 3).Text("-").Left(f.VsRightL, 4);
    line.Right(f.OneRunW, 3).Text("-").Left(f.OneRunL, 4);
    line.Right(f.ExtraW, 3).Text("-").Text(std::to_string(f.ExtraL));
  }

  // One list for the league across its divisions, in the order of `ranked`. `leaders` is indexed
  // by team number and must have been filled while the division blocks were printed.
  void WildCards(int league, const std::vector<bool>& leaders) {
    Line header;
    const std::string name = Padded(league == 1 ? rules.League1Name : rules.League2Name);
    header.Text("  ").Text(name.substr(0, static_cast<std::size_t>(13 + y))).At(17 + y).Text("    W   L   Pct    GB ");
    lines.push_back(header.Str());
    const TeamRow* first = nullptr;
    for (const TeamRow& row : ranked) {
      if (store::TeamLeagueByNumber(row.team) != league) continue;
      const bool leader = leaders[static_cast<std::size_t>(row.team)];
      if (leader && (league == 2 || row.w >= 1)) continue;
      // The first row listed is the zero point for games behind, so its own cell shows "-".
      if (first == nullptr) first = &row;
      const double gb = ((first->w - first->l) - (row.w - row.l)) / 2.0;
      Line line;
      line.Text("  ");
      if (request.ShowTeamYears) line.Text(std::to_string(store::Teams(row.team).Season) + " ");
      line.Text(Padded(store::Teams(row.team).City));
      line.At(y + 19).Right(store::FormatNumber(row.w, "##0"), 3).At(y + 23).Right(store::FormatNumber(row.l, "##0"), 3);
      line.At(y + 27).Right(Pct(row.w, row.l), 5).At(y + 33);
      line.Right(&row == first ? "-" : store::FormatNumber(gb, "##0.0"), 5);
      lines.push_back(line.Str());
    }
  }
};

// The divisions in print order.
std::vector<int> DivisionOrder(bool oneDivision, bool reverse) {
  // The slots are league numbers here, and the reverse setting has no effect.
  if (oneDivision) return {1, 2};
  // Only 1 to 4 and 5 to 8 are turned round; 9 and 10 still close the first group, 11 and 12 the
  // second.
  if (reverse) return {4, 3, 2, 1, 9, 10, 8, 7, 6, 5, 11, 12};
  return {1, 2, 3, 4, 9, 10, 5, 6, 7, 8, 11, 12};
}

void AppendToReport(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  const std::filesystem::path path = store::ResolveFileName(store::Folders().LeagueFolder, store::kReportFile);
  // Writing from the current size keeps what the file already holds; without a size the text
  // starts at 0.
  const std::uint64_t end = store::Files().FileSize(path).value_or(0);
  store::Files().OpenForWriting(path)->WriteAt(
      end, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  store::NoteReportWritten();
}

}  // namespace

StandingsFigures FiguresOf(int team) {
  const store::TeamRecord& t = store::Teams(team);
  const store::ManagerRecord& m = store::Managers(team);
  StandingsFigures f;
  // LastTen is read from entry 1. A 2 counts as a win and a 1 as a loss; another value counts for
  // neither.
  for (int i = 1; i <= 10; ++i) {
    f.TenW += t.LastTen[i] == 2;
    f.TenL += t.LastTen[i] == 1;
  }
  f.Streak = t.Streak;
  f.Runs = t.BattingTotals[2].R;
  f.Allowed = t.PitchingTotals[2].R;
  f.HomeW = t.HomeWins;
  f.HomeL = t.HomeLosses;
  // Road records are what the home games leave of the total: 50 wins with 28 at home give 22 on
  // the road.
  f.RoadW = t.Wins - t.HomeWins;
  f.RoadL = t.Losses - t.HomeLosses;
  f.DivisionW = t.DivisionWins;
  f.DivisionL = t.DivisionLosses;
  f.VsLeftW = m.WinsVsLeftStarters;
  f.VsLeftL = m.LossesVsLeftStarters;
  f.VsRightW = m.WinsVsRightStarters;
  f.VsRightL = m.LossesVsRightStarters;
  f.OneRunW = m.OneRunWins;
  f.OneRunL = m.OneRunLosses;
  f.ExtraW = m.ExtraInningWins;
  f.ExtraL = m.ExtraInningLosses;
  return f;
}

int EliminationNumber(int leaderRemaining, int teamRemaining, double gamesBehind) {
  return static_cast<int>(store::Int((leaderRemaining + teamRemaining) / 2.0 - gamesBehind + 1 + 0.5));
}

// One request lives for the whole run. DisplayStandings does not reset it, so an earlier caller's
// choices stay until they are overwritten.
StandingsRequest& Standings() {
  static StandingsRequest request;
  return request;
}

void DisplayStandings() {
  game::Game().GameInProgress = false;
  // The viewer and the printout set the division and wild-card lines as headings by this kind.
  Report().ReportKind = "STANDINGS";
  const StandingsRequest& request = Standings();
  store::LeagueTables& league = store::League();
  // Must come before Title, which prints the league title held there.
  store::LoadAddressBook(store::Teams(1).Season, store::Teams(1).InLeague == 1);
  StandingsText report(request, league.LeagueRules, store::Setup());
  report.y = request.ShowTeamYears ? 5 : 0;
  report.oneDivision = league.LeagueRules.StandingsOneDivision != 0;

  store::LeagueTeams& tables = store::LeagueTeamTables();
  // These counts are shared and only incremented below, so without the reset they would grow with
  // each report.
  tables.DivisionTeamCount = {};
  for (int team : store::kTeamNumbers) {
    if (store::Teams(team).InLeague == 1) ++tables.DivisionTeamCount[store::TeamDivision(team)];
  }
  bool replayStarted = false;
  for (int team : store::kTeamNumbers) replayStarted = replayStarted || store::Teams(team).Wins != 0 || store::Teams(team).Losses != 0;
  // With a past date loaded, a team still at 0-0 on that day would have its splits zeroed and
  // written back, so the repair is skipped.
  if (!request.ByDateActive) RepairSplits();

  std::vector<int> remaining(store::kMaxTeamNumber + 1, 0);
  if (!report.Real()) {
    // A game with status 'U' counts as still to play for both of its teams. A number that is no
    // team's is passed over, as it must not index `remaining`.
    for (int n = 1; n <= league.ScheduleCount; ++n) {
      const store::ScheduleRecord& game = league.Schedule[n];
      if (!store::HasStatus(game, 'U')) continue;
      if (store::IsTeamNumber(game.VisitorTeam)) ++remaining[game.VisitorTeam];
      if (store::IsTeamNumber(game.HomeTeam)) ++remaining[game.HomeTeam];
    }
  }
  for (int team : store::kTeamNumbers) {
    const store::TeamRecord& t = store::Teams(team);
    if (t.InLeague != 1) continue;
    if (request.LeagueFilter == 2 && store::TeamLeagueByNumber(team) != 2) continue;
    TeamRow row;
    row.team = team;
    row.slot = report.oneDivision ? store::TeamLeagueByNumber(team) : store::TeamDivision(team);
    row.w = report.Real() ? t.RealWins : t.Wins;
    row.l = report.Real() ? t.RealLosses : t.Losses;
    row.r = remaining[static_cast<std::size_t>(team)];
    // Before the first replay game the replay records are all 0-0 and rank nobody, so the view
    // with both records is ordered by the real ones.
    const bool realKey = report.Real() || (request.View == StandingsView::ReplayReal && !replayStarted);
    row.key = realKey ? Key(t.RealWins, t.RealLosses) : Key(t.Wins, t.Losses);
    // Taken by reference, so the lineup table in memory is corrected; this loop does not write it
    // to disk.
    for (std::uint8_t& wins : store::TeamLineups(team).OpponentWins) {
      if (wins > kOpponentWinsLimit) wins = 0;
    }
    report.ranked.push_back(row);
  }
  std::vector<TeamRow>& ranked = report.ranked;
  // Highest key first. The swaps can reorder equal keys: A and B level, with C above them, become
  // C, B, A. This order decides who leads a tied division, so another sort could print a different
  // leader.
  for (std::size_t i = 0; i < ranked.size(); ++i) {
    for (std::size_t j = i; j < ranked.size(); ++j) {
      if (ranked[i].key < ranked[j].key) std::swap(ranked[i], ranked[j]);
    }
  }

  report.Title(store::AddressBooks().LeagueTitle);
  std::vector<bool> leaders(store::kMaxTeamNumber + 1, false);
  int printedOfLeague[3] = {0, 0, 0};
  // Printed slots numbered as the first league's divisions. With one
  // division per league the slots are 1 and 2, both of them such numbers,
  // so the first league's wild cards follow whenever both leagues print.
  int firstLeagueSlotsPrinted = 0;
  for (int slot : DivisionOrder(report.oneDivision, store::Setup().ReverseDivisionOrderInStandings != 0)) {
    // Filtering keeps the rank order, so the front row is the leader.
    std::vector<TeamRow> division;
    for (const TeamRow& row : ranked) {
      if (row.slot == slot) division.push_back(row);
    }
    if (division.empty()) continue;
    const int leagueOfSlot = report.oneDivision ? slot : store::DivisionLeague(slot);
    if (report.oneDivision) {
      // No line with the league's name is needed, as Division puts that name in the block's
      // header.
      report.lines.emplace_back();
    } else if (leagueOfSlot == 1) {
      if (printedOfLeague[1] == 0) {
        report.lines.push_back("  " + Padded(league.LeagueRules.League1Name));
      } else {
        report.lines.emplace_back();
      }
    } else if (printedOfLeague[2] == 0) {
      report.lines.emplace_back();
      report.lines.push_back("  " + Padded(league.LeagueRules.League2Name));
    } else {
      report.lines.emplace_back();
      report.lines.emplace_back();
    }
    // Raised after the spacing tests above, which must still see 0 at a league's first block.
    ++printedOfLeague[leagueOfSlot];
    if (store::DivisionLeague(slot) == 1) ++firstLeagueSlotsPrinted;
    leaders[static_cast<std::size_t>(division.front().team)] = true;
    report.Division(slot, division);
  }

  const bool wildCards = league.LeagueRules.WildCardStandings != 0;
  if (firstLeagueSlotsPrinted >= 2) {
    if (!wildCards) {
      // This path writes and leaves; the others go on to the write at the end, so the report is
      // appended once.
      AppendToReport(report.lines);
      return;
    }
    report.lines.emplace_back();
    report.lines.push_back("  Wild Card Standings");
    report.WildCards(1, leaders);
  }
  // With one division per league, league 2 prints a single block at most, so the test for two
  // divisions is waived.
  if (wildCards && (report.oneDivision || printedOfLeague[2] >= 2)) {
    report.lines.emplace_back();
    report.WildCards(2, leaders);
  }
  AppendToReport(report.lines);
}

}  // namespace zephra::reports
