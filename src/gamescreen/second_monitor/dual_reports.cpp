/*
 * Makes the lines for each report tab and keeps the report file as a copy of the tab shown. One
 * static record remembers the text last written, the write count at that moment and the two ranked
 * leader lists. Box score, at-bat log and leaders are built first and written only if the file is
 * not already theirs; the standings go the other way, written first and read back.
 */
#include "gamescreen/second_monitor/dual_reports.h"

#include <cstdint>
#include <optional>

#include "game/state.h"
#include "gamescreen/reports/box_panel.h"
#include "gamescreen/reports/leader_orders.h"
#include "gamescreen/second_monitor/dual_services.h"
#include "store/files/file_error.h"
#include "store/league/league_players.h"
#include "store/basics/report_file.h"

namespace zephra::gamescreen {

namespace {

// A leader report as last ranked, with the table and stat set it came from.
struct RankedLeaders {
  // Empty until the first ranking, so that no digest value can match by chance.
  std::optional<std::uint64_t> TableDigest;
  int StatSet = 0;
  std::vector<std::string> Lines;
};

struct DualReports {
  std::string Written;  // the report file's text as this window last wrote it
  unsigned WriteCount = 0;
  RankedLeaders Batting;
  RankedLeaders Pitching;
};

DualReports& Reports() {
  static DualReports reports;
  return reports;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Equal text alone is not enough: if the count stood at 7 after our write and is 8 now, another
// report has been written since and the file needs ours again.
bool FileCurrent(const std::string& text) {
  const DualReports& r = Reports();
  return r.Written == text && r.WriteCount == store::ReportWriteCount();
}

// Call after the write, so that the stored count includes it; otherwise our own write would look
// like another report's.
void NoteWritten(std::string text) {
  Reports().Written = std::move(text);
  Reports().WriteCount = store::ReportWriteCount();
}

void WriteIfChanged(const std::vector<std::string>& lines) {
  std::string text = Joined(lines);
  if (FileCurrent(text)) return;
  try {
    WriteReportText(lines);
  } catch (const store::FileError&) {
    // The grid still shows the report; the file is only its copy.
  }
  // Noted even after a failed write, so the same text is not tried again until it changes or
  // another report is written.
  NoteWritten(std::move(text));
}

// Takes both "\n" and "\r\n" endings and keeps blank lines: "A\r\n\r\nB\r\n" gives "A", "" and
// "B", with no extra line for the final ending.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

std::vector<std::string> BoxScore() {
  std::vector<std::string> lines = DualServiceTable().TextBoxScoreLines();
  std::string text = Joined(lines);
  if (!FileCurrent(text)) {
    try {
      DualServiceTable().WriteTextBoxScore();
    } catch (const store::FileError&) {
      // As above: the grid shows the lines built.
    }
    NoteWritten(std::move(text));
  }
  return lines;
}

std::vector<std::string> Standings() {
  DualServiceTable().WriteStandings();
  // Needed here because the standings tab returns before DualReportLines reaches its own setting
  // of this flag.
  game::Game().GameInProgress = true;
  std::vector<std::string> lines = ReportText();
  NoteWritten(Joined(lines));
  return lines;
}

LeaderInputs Inputs() {
  LeaderInputs in;
  in.SelectedLeagues = {false, true, true};
  in.StatSet = LeaderServiceTable().DisplayStatSet();
  in.ReadPlayer = [](int n) { return store::ReadPlayer(n); };
  return in;
}

// Ranks again only if the table digest or the displayed stat set differs from the stored one. The
// keys are stored after build() returns, so a build that throws is repeated next time. The result
// refers into `ranked` and changes with the next ranking; the caller copies it.
template <class Build>
const std::vector<std::string>& Leaders(RankedLeaders& ranked, std::uint64_t tableDigest, Build build) {
  const int statSet = LeaderServiceTable().DisplayStatSet();
  if (ranked.TableDigest != tableDigest || ranked.StatSet != statSet) {
    ranked.Lines = build();
    ranked.TableDigest = tableDigest;
    ranked.StatSet = statSet;
  }
  return ranked.Lines;
}

// The lead is added for the grid alone, after the file text has been settled.
std::vector<std::string> Shown(const std::vector<std::string>& lines, const char* lead) {
  std::vector<std::string> shown;
  shown.reserve(lines.size());
  for (const std::string& line : lines) shown.push_back(lead + line);
  return shown;
}

}  // namespace

const char* DualTabCaption(int tab) {
  static constexpr const char* kCaptions[kDualTabs] = {"Game",      "Box",           "Scoresheet",
                                                      "Standings", "Batting Leaders", " Pitching Leaders"};
  return tab >= 0 && tab < kDualTabs ? kCaptions[tab] : "";
}

std::vector<std::string> DualReportLines(DualTab tab) {
  std::vector<std::string> lines;
  switch (tab) {
    case DualTab::Game:
      return {};
    case DualTab::Box:
      lines = BoxScore();
      break;
    case DualTab::Scoresheet:
      lines = Split(DualServiceTable().AtBatLogText());
      WriteIfChanged(lines);
      break;
    case DualTab::Standings:
      return Shown(Standings(), "  ");
    case DualTab::BattingLeaders:
      lines = Leaders(Reports().Batting, LeaderServiceTable().BattingTableDigest(),
                      [] { return BattingLeaderLines(NewsBattingOrders(), Inputs()); });
      WriteIfChanged(lines);
      break;
    case DualTab::PitchingLeaders:
      lines = Leaders(Reports().Pitching, LeaderServiceTable().PitchingTableDigest(),
                      [] { return PitchingLeaderLines(NewsPitchingOrders(), Inputs()); });
      WriteIfChanged(lines);
      break;
  }
  game::Game().GameInProgress = true;
  return Shown(lines, " ");
}

void ResetDualReports() { Reports() = DualReports{}; }

}  // namespace zephra::gamescreen
