/*
 * Lists the league's teams and played games and turns the chosen games into one text or HTML file.
 * A game row carries the box file name that a request later hands to the loader. The request check
 * belongs before the write, since the writer itself neither validates the name nor asks before
 * replacing a file. For each game the loader fills the shared box score state, from which the
 * heading, box text and recap are then read, so games are handled strictly one at a time.
 */
#include "reports/recaps/recap_file.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "narration/vocabulary/word_lists.h"
#include "postgame/logs/report_text.h"
#include "postgame/state.h"
#include "reports/html_report.h"
#include "reports/recaps/recap_writers.h"
#include "store/files/file_error.h"
#include "store/files/file_names.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "platform/text_helpers.h"

namespace zephra::reports {

namespace {

constexpr std::size_t kShortestName = 3;
constexpr int kHeadingLines = 3;
constexpr int kFirstBoxLine = 5;
// Used as the highest box line number copied, however large the stored line count is.
constexpr int kBoxLineWidth = 150;
const std::string kRule(132, '_');
constexpr const char* kHtmlHead[] = {"<HTML>", "<HEAD>", "<BASEFONT FACE=COURIER NEW>", "</HEAD>", "<BODY>", "<PRE>"};
constexpr const char* kHtmlTail[] = {"</PRE>", "</BODY>", "</HTML>"};

bool InRecapLeague(int team) { return store::IsTeamNumber(team) && store::Teams(team).InLeague != 0; }

// Schedule records can hold numbers that are no team; those give an empty name instead of indexing
// the team table.
std::string City(int team) { return store::IsTeamNumber(team) ? store::Teams(team).City.Str() : std::string(); }

std::string BoxTextLine(int n) {
  const postgame::BoxScoreText& t = postgame::Box().CurrentBoxScoreText;
  return postgame::RawText(t.Lines[n].Raw());
}

// One game: its heading lines, its box text when asked, its recap when asked.
void AddGame(std::vector<std::string>& lines, const RecapRequest& request) {
  for (int n = 1; n <= kHeadingLines; ++n) lines.push_back(BoxTextLine(n));
  lines.emplace_back();
  if (request.BoxScore) {
    const int count = std::min<int>(postgame::Box().CurrentBoxScoreText.LineCount, kBoxLineWidth);
    for (int n = kFirstBoxLine; n <= count; ++n) lines.push_back(BoxTextLine(n));
    lines.emplace_back();
  }
  // The flag tells the recap whether box text precedes it, which adds one more empty line between
  // the two.
  if (request.GameRecap) DisplayGameRecap(lines, request.BoxScore);
  lines.emplace_back();
  lines.push_back(kRule);
  lines.emplace_back();
}

}  // namespace

std::vector<int> RecapTeamNumbers() {
  std::vector<int> teams;
  for (int team = 1; team <= store::kMaxTeamNumber; ++team) {
    if (InRecapLeague(team)) teams.push_back(team);
  }
  // By the 15-character city field as stored, ties keeping their order.
  std::stable_sort(teams.begin(), teams.end(),
                   [](int a, int b) { return store::Teams(a).City.Raw() < store::Teams(b).City.Raw(); });
  return teams;
}

std::vector<RecapGameRow> BuildRecapGameRows(int team) {
  const std::vector<store::GameScoreRecord>& games = store::League().GameScores;
  std::vector<RecapGameRow> rows;
  // Walking backwards gives newest first only because games are kept in the order they were
  // played.
  for (auto game = games.rbegin(); game != games.rend(); ++game) {
    const store::ScheduleRecord& g = game->Game;
    // With team 0 a record still needs at least one real team number, which drops records that
    // hold no game.
    const bool chosen = team == 0 ? store::IsTeamNumber(g.VisitorTeam) || store::IsTeamNumber(g.HomeTeam)
                                  : g.VisitorTeam == team || g.HomeTeam == team;
    if (!chosen) continue;
    // The abbreviations count from 0, so month 7 reads entry 6. A month outside 1 to 12 leaves the
    // name empty rather than reading past the table.
    const std::string month = g.Month >= 1 && g.Month <= 12 ? std::string(narration::kMonthAbbreviations[g.Month - 1u]) : "";
    rows.push_back({month + " " + postgame::RightAligned(g.Day, 2) + " " + City(g.VisitorTeam) + " " +
                        std::to_string(g.Runs[1]) + " " + City(g.HomeTeam) + " " + std::to_string(g.Runs[2]),
                    g.BoxFile.Str()});
  }
  return rows;
}

std::string DefaultRecapName(const std::filesystem::path& leagueFolder, const platform::CalendarDate& today) {
  // A folder kept with its trailing separator names itself in its parent part.
  const std::filesystem::path folder = leagueFolder.has_filename() ? leagueFolder : leagueFolder.parent_path();
  const std::string name = folder.filename().string();
  char date[16];
  std::snprintf(date, sizeof date, "%02d-%02d-%04d", today.Month, today.Day, today.Year);
  return "Recap-" + name + " " + date;
}

const char* RecapExtension(RecapFileType type) { return type == RecapFileType::Html ? ".htm" : ".txt"; }

std::filesystem::path RecapFilePath(const RecapRequest& request, const std::filesystem::path& leagueFolder) {
  // The extension is appended as text, not set through the path, so a name with a dot keeps all of
  // it: "Week.1" becomes "Week.1.txt".
  return leagueFolder / (std::string(platform::TrimmedText(request.Name)) + RecapExtension(request.Type));
}

RecapCheck CheckRecapRequest(const RecapRequest& request, const std::filesystem::path& leagueFolder) {
  const std::string name(platform::TrimmedText(request.Name));
  if (name.size() < kShortestName) return RecapCheck::NameTooShort;
  if (request.BoxNames.empty()) return RecapCheck::NoGame;
  // Must pass before the path below is built, so that the name cannot lead out of the league
  // folder. An embedded null is tested separately.
  if (!store::IsPlainFileName(name) || name.find('\0') != std::string::npos) return RecapCheck::BadName;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(RecapFilePath(request, leagueFolder), error);
  // A missing file sets the error and counts as ready. An existing but empty file is also ready,
  // so it is replaced without a question.
  return !error && size > 0 ? RecapCheck::AskOverwrite : RecapCheck::Ready;
}

RecapWriteResult WriteRecapFile(const RecapRequest& request, const std::filesystem::path& leagueFolder,
                                const RecapGameLoader& loadGame) {
  std::vector<std::string> lines;
  const bool html = request.Type == RecapFileType::Html;
  if (html) lines.insert(lines.end(), std::begin(kHtmlHead), std::end(kHtmlHead));
  // Marks where escaping starts: 6 for HTML, after the head tags, and 0 for text, where nothing is
  // escaped.
  const std::size_t bodyStart = lines.size();
  lines.emplace_back();
  lines.push_back(kRule);
  for (const std::string& box : request.BoxNames) {
    // Loading has to come before adding, which reads the game in memory. One unreadable game ends
    // the whole job before anything reaches the disk, so an older file stays as it was.
    if (!loadGame(box)) return {false, "The box score of game " + box + " could not be read."};
    AddGame(lines, request);
  }
  std::string bytes;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (html && i >= bodyStart) {
      AppendEscaped(bytes, lines[i]);
    } else {
      bytes += lines[i];
    }
    bytes += "\r\n";
  }
  if (html) {
    // The closing tags are added after the escaping loop, otherwise they would show as text in the
    // page.
    for (const char* line : kHtmlTail) bytes += std::string(line) + "\r\n";
  }
  try {
    store::WriteFileAtomically(RecapFilePath(request, leagueFolder), bytes);
  } catch (const store::FileError& error) {
    return {false, error.what()};
  }
  return {true, {}};
}

}  // namespace zephra::reports
