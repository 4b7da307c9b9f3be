/*
 * Turns the played-game records into a list of text lines with a parallel list of game numbers.
 * `BuildBoxList` filters the records, sorts their numbers and has `BoxListLine` format them,
 * adding separators between dates. `BoxListGameAt` goes the other way, from a line back to its
 * game, so both lists must grow together.
 */
#include "season/archive/games_summary.h"

#include <algorithm>

#include "narration/state.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/line_writer.h"

namespace zephra::season {

namespace {

constexpr int kSeparatorWidth = 150;
constexpr int kScoreWidth = 50;
constexpr int kPitcherWidth = 18;
constexpr int kLastGameOfDay = 5;
constexpr std::size_t kShortestGameLine = 40;

// Whole numbers as the score piece writes them: one blank before a number
// that is not negative.
std::string Counted(int value) { return (value < 0 ? "" : " ") + std::to_string(value); }

// A side whose team number is not valid gets an empty city, but its record and runs still appear;
// 4 runs end the text in ") 4".
std::string SideText(const store::ScheduleRecord& g, int side) {
  const int team = side == 1 ? g.VisitorTeam : g.HomeTeam;
  const std::string city = store::IsTeamNumber(team) ? store::Teams(team).City.Str() : "";
  return city + "(" + g.TeamRecords[side].Str() + ")" + Counted(g.Runs[side]);
}

// The upper limit on the game of the day keeps it from carrying into the day in `DateSlot`.
bool Listed(const store::ScheduleRecord& g) {
  return g.Month >= 1 && g.Month <= 12 && g.Day >= 1 && g.Day <= 31 && g.GameOfDay <= kLastGameOfDay;
}

// Month, day and game make one ordered number: July 4, game 2 gives (704) * 10 + 2 = 7042.
int DateSlot(const store::ScheduleRecord& g) { return (g.Month * 100 + g.Day) * 10 + g.GameOfDay; }

}  // namespace

// The gaps follow the pitcher field of 18 and its blank: 19 - 3 = 16 after "Win", 19 - 4 = 15
// after "Loss". Changing `kPitcherWidth` means changing them too.
std::string BoxListHeading() { return "  Date " + std::string(61, ' ') + "Win" + std::string(16, ' ') + "Loss" + std::string(15, ' ') + "Save"; }

std::string BoxListLine(const store::GameScoreRecord& game) {
  const store::ScheduleRecord& g = game.Game;
  std::string line = store::IsPlayoffGame(game) ? "P-" : "  ";
  // Keeps the table index valid for a record that did not pass `Listed`.
  const int month = std::clamp<int>(g.Month, 1, 12);
  line += store::LeftPadded(narration::Names().MonthAbbreviations[month], 3) + " " +
          store::RightJustified(std::to_string(g.Day), 2) + " ";
  // Both forms take 7 characters, so the score starts in the same place for a game of any usual
  // length.
  line += g.InningsPlayed == 9 ? std::string(7, ' ') : store::RightJustified(std::to_string(g.InningsPlayed), 2) + " Inn ";
  line += store::LeftPadded(SideText(g, 1) + ", " + SideText(g, 2), kScoreWidth);
  line += "  " + store::LeftPadded(g.WinningPitcherText.Str(), kPitcherWidth);
  line += " " + store::LeftPadded(g.LosingPitcherText.Str(), kPitcherWidth);
  line += " " + store::LeftPadded(g.SavePitcherText.Str(), kPitcherWidth) + " ";
  return line;
}

BoxList BuildBoxList(std::span<const store::GameScoreRecord> scores, bool oldestFirst) {
  std::vector<int> games;
  for (std::size_t n = 0; n < scores.size(); ++n) {
    if (Listed(scores[n].Game)) games.push_back(static_cast<int>(n) + 1);
  }
  const auto slot = [&](int game) { return DateSlot(scores[static_cast<std::size_t>(game - 1)].Game); };
  // Newest first swaps the comparison instead of reversing the result, so equal slots stay in
  // record order either way.
  std::ranges::stable_sort(games, [&](int a, int b) { return oldestFirst ? slot(a) < slot(b) : slot(a) > slot(b); });
  BoxList list;
  int lastDate = -1;
  for (const int game : games) {
    const store::ScheduleRecord& g = scores[static_cast<std::size_t>(game - 1)].Game;
    const int date = g.Month * 100 + g.Day;
    // The date leaves out the game of the day, so a doubleheader is not split; the empty check
    // keeps a separator off the top.
    if (!list.Lines.empty() && date != lastDate) {
      list.Lines.emplace_back(kSeparatorWidth, '-');
      list.BoxListGames.push_back(0);
    }
    lastDate = date;
    list.Lines.push_back(BoxListLine(scores[static_cast<std::size_t>(game - 1)]));
    list.BoxListGames.push_back(game);
  }
  return list;
}

std::vector<std::string> BoxListReport(const BoxList& list) {
  std::vector<std::string> lines{BoxListHeading()};
  lines.insert(lines.end(), list.Lines.begin(), list.Lines.end());
  return lines;
}

int BoxListGameAt(const BoxList& list, int line) {
  if (line < 0 || line >= static_cast<int>(list.Lines.size())) return 0;
  const std::string& text = list.Lines[static_cast<std::size_t>(line)];
  if (text.size() < kShortestGameLine || text.starts_with("---")) return 0;
  return list.BoxListGames[static_cast<std::size_t>(line)];
}

}  // namespace zephra::season
