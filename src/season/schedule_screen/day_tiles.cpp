/*
 * Turns schedule records into what the day view shows: the games of a date, the texts of their
 * tiles, the rows of the day list and the status counts. Games are passed around by schedule
 * number, counted from 1, and read from the shared league tables on each call. ShownUnderFilter
 * decides visibility for the tiles, the counts and the unmarking, which keeps the three in
 * agreement. UnmarkGamesOutsideFilter is the one function here that changes the schedule.
 */
#include "season/schedule_screen/day_tiles.h"

#include <algorithm>

#include "narration/vocabulary/word_lists.h"
#include "season/autoplay/game_marking.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"

namespace zephra::season {

namespace {

// Highest display slot that gets a tile; DayTileGames leaves out a game whose slot lies outside
// 0..20.
constexpr int kLastStartKey = 20;
constexpr int kTilesWithoutScroll = 12;
constexpr char kTickerMask[] = "**********************";

const store::ScheduleRecord& Game(int n) { return store::League().Schedule[n]; }

std::string MonthAbbreviation(int month) {
  if (month < 1 || month > 12) return {};
  return std::string(narration::kMonthAbbreviations[static_cast<std::size_t>(month - 1)].substr(0, 3));
}

std::string City(int team) { return store::IsTeamNumber(team) ? store::Teams(team).City.Str() : std::string(); }

// The number test must come first, since it guards the lookup in the team table.
bool LeagueTeam(int team) { return store::IsTeamNumber(team) && store::Teams(team).InLeague == 1; }

// A run refuses a game one of whose sides is no league team: said on its tile.
std::string Refusal(const store::ScheduleRecord& g) {
  for (int team : {static_cast<int>(g.VisitorTeam), static_cast<int>(g.HomeTeam)}) {
    if (!LeagueTeam(team)) return "Not played: team " + std::to_string(team) + " is not a league team";
  }
  return {};
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The first game of the pair's day before a later one: " (1)" for each
// later game of the same teams on the same date.
std::string GameOfDayMark(int n) {
  const store::ScheduleRecord& g = Game(n);
  if (g.GameOfDay == 2) return " (2)";
  std::string mark;
  const store::LeagueTables& league = store::League();
  for (int o = 1; o <= league.ScheduleCount; ++o) {
    const store::ScheduleRecord& other = league.Schedule[o];
    if (o != n && other.GameOfDay > 1 && other.Month == g.Month && other.Day == g.Day &&
        other.VisitorTeam == g.VisitorTeam && other.HomeTeam == g.HomeTeam) {
      mark += " (1)";
    }
  }
  return mark;
}

const store::GameScoreRecord* PlayedRecord(int n) {
  const store::LeagueTables& league = store::League();
  // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
  // number. Taking the smaller value keeps the scan inside the stored records.
  const std::size_t count = std::min(league.GameScores.size(), static_cast<std::size_t>(std::max(league.GameScoreCount, 0)));
  for (std::size_t k = 0; k < count; ++k) {
    if (league.GameScores[k].ScheduleGameNumber == n) return &league.GameScores[k];
  }
  return nullptr;
}

std::string ScoreText(const store::ScheduleRecord& g) {
  // Visitor runs come first. An 11-inning game reads "5-4  (11)"; nine innings or fewer show no
  // number.
  std::string text = std::to_string(g.Runs[1]) + "-" + std::to_string(g.Runs[2]);
  if (g.InningsPlayed > 9) text += "  (" + std::to_string(g.InningsPlayed) + ")";
  if (g.RainShortened.bytes[0] == 'Y') text += " (Rain)";
  return text;
}

// Current standing from the team table, used for unplayed games; played ones show the record
// stored with the game.
std::string WinsLosses(int team) {
  if (!store::IsTeamNumber(team)) return {};
  return std::to_string(store::Teams(team).Wins) + "-" + std::to_string(store::Teams(team).Losses);
}

}  // namespace

bool ShownUnderFilter(int game, int filter) {
  const store::ScheduleRecord& g = Game(game);
  return !store::HasStatus(g, 'X') && g.VisitorTeam != 0 && g.HomeTeam != 0 && PassesLeagueFilter(game, filter);
}

void UnmarkGamesOutsideFilter(int filter) {
  store::LeagueTables& league = store::League();
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    // Games marked to play go back to unplayed once the filter hides them, so no hidden game stays
    // marked. Played games keep their status.
    if (store::HasStatus(league.Schedule[n], 'N') && !ShownUnderFilter(n, filter)) {
      store::SetStatus(league.Schedule[n], 'U');
    }
  }
}

std::vector<int> DayTileGames(int month, int day, int filter) {
  const store::LeagueTables& league = store::League();
  std::vector<int> sameDay;
  // Walking backwards puts the higher game number first among games that share a display slot.
  // Games 5 and 9 in slot 3 and game 12 in slot 1 come out as 12, 9, 5.
  for (int n = league.ScheduleCount; n >= 1; --n) {
    const store::ScheduleRecord& g = league.Schedule[n];
    if (g.Month != month || g.Day != day || !ShownUnderFilter(n, filter)) continue;
    const char s = g.Status.bytes[0];
    if (s == 'N' || s == 'P' || s == 'U') sameDay.push_back(n);
  }
  std::vector<int> tiles;
  for (int key = 0; key <= kLastStartKey; ++key) {
    for (int n : sameDay) {
      if (league.ScheduleDisplaySlot[n] == key) tiles.push_back(n);
    }
  }
  return tiles;
}

int TileScrollMaximum(int tiles) {
  if (tiles <= kTilesWithoutScroll) return 0;
  // Rounds up to whole rows of three: 13 to 15 tiles give 1, 16 give 2.
  return (tiles - kTilesWithoutScroll + 2) / 3;
}

DayListCells DayListHeader(int month, int day) {
  return {MonthAbbreviation(month) + " " + std::to_string(day), "T", "Visitor", "", "Home", "", "Score", "Win",
          "Loss", ""};
}

// Later sources replace earlier ones: the save text, then a line text from the score record, then
// a side text longer than 4 characters, with side 2 ahead of side 1. Without a score record the
// save text is all there is.
std::string PlayedNote(int n) {
  const store::ScheduleRecord& g = Game(n);
  const std::string save = g.SavePitcherText.Str();
  std::string note = save.size() > 2 ? "Sv: " + save : std::string();
  if (const store::GameScoreRecord* score = PlayedRecord(n)) {
    const int side = score->LineValues[store::LineIndex(1, 2)] > score->LineValues[store::LineIndex(1, 1)] ? 2 : 1;
    // A save text of 3 to 5 characters passes the test above but is still replaced here, even by
    // an empty line text.
    if (save.size() < 6 || score->LineValues[store::LineIndex(1, side)] >= 7) {
      note = score->LineTexts[store::LineIndex(1, side)].Str();
    }
    for (int s = 1; s <= 2; ++s) {
      const std::string sideNote = score->SideTexts[s].Str();
      if (sideNote.size() > 4) note = sideNote;
    }
  }
  return note;
}

DayListCells DayListRow(int n, bool ticker) {
  const store::ScheduleRecord& g = Game(n);
  const bool played = store::HasStatus(g, 'P');
  DayListCells row;
  row[0] = (played ? "Played" : store::HasStatus(g, 'N') ? "Play Now" : "Unplayed") + GameOfDayMark(n);
  const char letter = Upper(store::DayNight(g));
  row[1] = letter == 'D' || letter == 'N' ? std::string(1, letter) : "-----";
  row[2] = City(g.VisitorTeam);
  row[4] = City(g.HomeTeam);
  if (played) {
    row[2] += " " + g.TeamRecords[1].Str();
    row[4] += " " + g.TeamRecords[2].Str();
  }
  row[3] = std::string(1, Upper(g.ManagerType[1].bytes[0]));
  row[5] = std::string(1, Upper(g.ManagerType[2].bytes[0]));
  if (played) {
    row[6] = ScoreText(g);
    row[7] = Padded(g.WinningPitcherText);
    row[8] = Padded(g.LosingPitcherText);
    row[9] = PlayedNote(n);
  }
  // Must stay after the normal filling, because it overwrites those cells: team records give way
  // to asterisks and the result columns of a played game are masked, so the row does not reveal
  // the score.
  if (ticker) {
    row[2] = City(g.VisitorTeam) + (played ? " *****" : "");
    row[4] = City(g.HomeTeam) + (played ? " *****" : "");
    row[3] = std::string(1, g.ManagerType[1].bytes[0]);
    row[5] = std::string(1, g.ManagerType[2].bytes[0]);
    if (played) {
      for (int c = 6; c < kDayListColumns; ++c) row[static_cast<std::size_t>(c)] = kTickerMask;
    }
  }
  return row;
}

ScheduleCounts CountScheduleGames(int filter) {
  ScheduleCounts counts;
  const store::LeagueTables& league = store::League();
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    if (!ShownUnderFilter(n, filter)) continue;
    const store::ScheduleRecord& g = league.Schedule[n];
    if (store::HasStatus(g, 'P')) ++counts.Played;
    if (store::HasStatus(g, 'N')) ++counts.ToPlay;
    // A game marked to play counts twice, as to play and as unplayed: 3 played, 2 marked and 5
    // unmarked give 3, 2 and 7.
    if (store::HasStatus(g, 'U') || store::HasStatus(g, 'N')) ++counts.Unplayed;
  }
  return counts;
}

std::string StatusText(const ScheduleCounts& counts) {
  return "Played: " + std::to_string(counts.Played) + "\nTo Play: " + std::to_string(counts.ToPlay) +
         "\nUnplayed: " + std::to_string(counts.Unplayed);
}

TileTexts TileTextsOf(int n, bool ticker, bool showYears, const std::array<std::string, 2>& starters) {
  const store::ScheduleRecord& g = Game(n);
  TileTexts tile;
  tile.Played = store::HasStatus(g, 'P');
  if (!tile.Played) tile.Refusal = Refusal(g);
  const int teams[2] = {g.VisitorTeam, g.HomeTeam};
  // The pointer arrays let one loop fill both sides. Index 0 is the visitor here, while the record
  // fields count from 1, hence i + 1.
  std::string* names[2] = {&tile.VisitorName, &tile.HomeName};
  std::string* records[2] = {&tile.VisitorRecord, &tile.HomeRecord};
  for (int i = 0; i < 2; ++i) {
    std::string score;
    if (ticker) {
      score = "*********";
    } else if (tile.Played) {
      *records[i] = g.TeamRecords[i + 1].Str();
      score = std::to_string(g.Runs[i + 1]);
    } else {
      *records[i] = WinsLosses(teams[i]);
    }
    std::string year;
    if (showYears && LeagueTeam(teams[i])) year = std::to_string(store::Teams(teams[i]).Season) + " ";
    std::string name = City(teams[i]);
    // A side outside the league without a city still gets a label, such as "Team 250", matching
    // the number in the refusal text.
    if (!LeagueTeam(teams[i]) && name.empty()) name = "Team " + std::to_string(teams[i]);
    if (!score.empty()) name += " " + score;
    *names[i] = year + name;
  }
  tile.VisitorCoach = std::string(1, g.ManagerType[1].bytes[0]);
  tile.HomeCoach = std::string(1, g.ManagerType[2].bytes[0]);
  // In ticker mode the game line stays empty, so pitchers and notes cannot give the result away.
  if (!ticker) {
    if (tile.Played) {
      tile.GameLine = "W: " + g.WinningPitcherText.Str() + "  L: " + g.LosingPitcherText.Str() + "\n" + PlayedNote(n);
      if (g.InningsPlayed > 9) tile.GameLine = std::to_string(g.InningsPlayed) + " Inn " + tile.GameLine;
    } else if (!tile.Refusal.empty()) {
      tile.GameLine = tile.Refusal;
    } else {
      tile.GameLine = starters[0] + "\n" + starters[1];
    }
  }
  // Whatever is not 'D' counts as night here, whereas DayListRow shows dashes for an unknown
  // letter.
  tile.Night = store::DayNight(g) != 'D';
  tile.DayNight = tile.Night ? " Night " : " Day ";
  // Marked games carry their number in the label, as in " Day(1) " instead of " Day ".
  if (store::League().DoubleheaderMark[n] == 1) {
    tile.DayNight = (tile.Night ? " Night" : " Day") + std::string("(") + std::to_string(g.GameOfDay) + ") ";
  }
  return tile;
}

}  // namespace zephra::season
