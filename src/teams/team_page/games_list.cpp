/*
 * Turns one team's games from the shared league tables into lines of text for a list box. Played
 * games are picked by record index, sorted by date and formatted one by one; games still to play
 * follow in schedule order of date, behind a dashed rule. The columns are held together by padding
 * alone, so a change of width in a line has to be matched in the heading. For each played line the
 * number of its score record is stored at the same position, and the rule and unplayed lines come
 * after those, so a line index leads straight to its game.
 */
#include "teams/team_page/games_list.h"

#include <algorithm>

#include "narration/state.h"
#include "platform/text_helpers.h"
#include "store/league/teams/team_numbers.h"
#include "store/state/state.h"

namespace zephra::teams {

namespace {

// `IsGamesListRule` looks at the first five dashes only, so this width can change as long as it
// stays at five or more.
constexpr std::size_t kRuleWidth = 199;

using platform::Padded;

// Pads on the left. Text already wider than `width` is returned uncut and pushes the rest of the
// line to the right.
std::string Right(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string Month(int month) {
  const auto& months = narration::Names().MonthAbbreviations;
  return Padded(months.Contains(month) ? months[month] : "", 3);
}

// A number that is no team gives 15 blanks, so the columns behind the city still have something to
// stand on.
std::string OpponentCity(int opponent) {
  return store::IsTeamNumber(opponent) ? std::string(store::Teams(opponent).City.Raw()) : std::string(15, ' ');
}

// Without daily lineups the line ends after the city. With them the first starter row of this game
// is used, and a game without a row ends in blanks.
std::string UnplayedLine(const store::ScheduleRecord& game, int gameNumber, int team,
                         const std::vector<DailyStarterRow>& starters) {
  const bool visitor = game.VisitorTeam == team;
  const int opponent = visitor ? game.HomeTeam : game.VisitorTeam;
  std::string line = "  " + Month(game.Month) + " " + Right(std::to_string(game.Day), 2) + " " +
                     (visitor ? "@" : " ") + OpponentCity(opponent) + " ";
  if (store::League().LeagueRules.UseDailyLineups != 1) return line;
  line += " " + store::Teams(team).Abbreviation.Str() + ": ";
  for (const DailyStarterRow& row : starters) {
    if (row.ScheduleGame != gameNumber) continue;
    // Keeps the last three characters, which drops the "@" of an away game: "@BOS" becomes "BOS".
    const std::string opp = row.Opponent.size() > 3 ? row.Opponent.substr(row.Opponent.size() - 3) : row.Opponent;
    return line + Padded(row.Starter, 20) + opp + ": " + row.OpponentStarter;
  }
  return line + std::string(17, ' ');
}

}  // namespace

bool IsGamesListRule(const std::string& line) { return line.rfind("-----", 0) == 0; }

std::string PlayedGameLine(const store::GameScoreRecord& score, int team, bool showYears) {
  const store::ScheduleRecord& game = score.Game;
  const bool visitor = game.VisitorTeam == team;
  // The per-side arrays hold the visitor at 1 and the home team at 2, so 3 - side is the opponent:
  // 3 - 1 = 2 and 3 - 2 = 1.
  const int side = visitor ? 1 : 2;
  const int other = 3 - side;
  const int opponent = visitor ? game.HomeTeam : game.VisitorTeam;
  std::string line = store::IsPlayoffGame(score) ? "P-" : "  ";
  line += Month(game.Month) + " " + Right(std::to_string(game.Day), 2) + " " + (visitor ? "@" : " ");
  if (showYears) {
    // The year is the opponent's season, not that of `team`.
    const int year = store::IsTeamNumber(opponent) ? store::Teams(opponent).Season : 0;
    line += Padded(std::to_string(year), 4) + " ";
  }
  line += OpponentCity(opponent) + " ";
  line += game.Runs[side] > game.Runs[other] ? "W" : "L";
  line += " " + Right(std::to_string(game.Runs[side]), 2) + "-" + Padded(std::to_string(game.Runs[other]), 2);
  // Only games of another length than nine innings show it: 11 innings give " (11)", while 9 or an
  // unset 0 give five blanks of the same width.
  line += game.InningsPlayed == 9 || game.InningsPlayed == 0
              ? std::string(5, ' ')
              : Right("(" + std::to_string(game.InningsPlayed) + ")", 5);
  line += " " + std::string(game.TeamRecords[side].Raw()) + "   ";
  line += std::string(game.WinningPitcherText.Raw()) + " " + std::string(game.LosingPitcherText.Raw()) + " " +
          std::string(game.SavePitcherText.Raw());
  // The raw fields can carry NUL characters, which could end the line early when it is shown;
  // blanks keep its length.
  for (char& c : line) {
    if (c == '\0') c = ' ';
  }
  return line;
}

namespace {

// Drops entries without a usable date. The day is checked against 31 in every month.
bool InCalendar(const store::ScheduleRecord& game) {
  return game.Month >= 1 && game.Month <= 12 && game.Day >= 1 && game.Day <= 31;
}

// The last digit is left free for the game of the day: July 4 gives 7040, and its second game
// sorts as 7042. The key holds no year.
int DateKey(const store::ScheduleRecord& game) { return game.Month * 1000 + game.Day * 10; }

}  // namespace

GamesList BuildGamesList(int team, const std::vector<DailyStarterRow>& starters) {
  const store::LeagueTables& league = store::League();
  const bool showYears = store::Screen().ShowTeamYears;
  GamesList list;
  // The five extra blanks match the four-character year and its blank in `PlayedGameLine`.
  list.Heading = std::string("  Date    Opponent") + (showYears ? "     " : "") +
                 "         Score       Record    Win                  Loss                 Save";
  // Newest first runs the dates and the games of a day backwards; games of
  // the same date and number keep their record order either way.
  const bool newestFirst = store::Setup().GameLogSortChoice == 0;
  // The stored count is capped at the table's size, so the loop cannot read past its end.
  const int count = std::min<int>(league.GameScoreCount, static_cast<int>(league.GameScores.size()));
  std::vector<int> played;
  for (int k = 0; k < count; ++k) {
    const store::ScheduleRecord& game = league.GameScores[static_cast<std::size_t>(k)].Game;
    if (game.VisitorTeam != team && game.HomeTeam != team) continue;
    // The limit on `GameOfDay` keeps it within the digit that `DateKey` leaves free.
    if (InCalendar(game) && game.GameOfDay <= 5) played.push_back(k);
  }
  const auto key = [&](int k) {
    const store::ScheduleRecord& game = league.GameScores[static_cast<std::size_t>(k)].Game;
    return DateKey(game) + game.GameOfDay;
  };
  // The comparison is turned round instead of the finished list, since reversing the list would
  // also reverse games with equal keys.
  std::stable_sort(played.begin(), played.end(),
                   [&](int a, int b) { return newestFirst ? key(a) > key(b) : key(a) < key(b); });
  for (int k : played) {
    // `k` counts from 0 and the stored number from 1. Both lists must grow together here.
    list.BoxListGames.push_back(k + 1);
    list.Lines.push_back(PlayedGameLine(league.GameScores[static_cast<std::size_t>(k)], team, showYears));
  }
  std::vector<int> unplayed;
  for (int g = 1; g <= league.ScheduleCount; ++g) {
    const store::ScheduleRecord& game = league.Schedule[g];
    if (game.VisitorTeam != team && game.HomeTeam != team) continue;
    if (InCalendar(game) && store::HasStatus(game, 'U')) unplayed.push_back(g);
  }
  // Unplayed games run oldest first whatever the sort setting; games of one date keep their
  // schedule order.
  std::stable_sort(unplayed.begin(), unplayed.end(),
                   [&](int a, int b) { return DateKey(league.Schedule[a]) < DateKey(league.Schedule[b]); });
  if (!unplayed.empty()) list.Lines.push_back(std::string(kRuleWidth, '-'));
  for (int g : unplayed) list.Lines.push_back(UnplayedLine(league.Schedule[g], g, team, starters));
  return list;
}

}  // namespace zephra::teams
