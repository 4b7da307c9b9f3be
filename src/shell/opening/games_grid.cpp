/*
 * Builds the opening screen's list of games in one of three views: recent results, headlines or
 * upcoming games with their probable starters. BuildGamesGrid picks the view, and GridFiller lays
 * out the rows while keeping each row's box file and schedule number beside it. The played views
 * walk the game scores from the newest back. The upcoming view borrows the shared game state while
 * it asks for starters, so its result is cached against the source files, the folder and the games
 * listed.
 */
#include "shell/opening/games_grid.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>

#include "game/run_flags.h"
#include "game/state.h"
#include "narration/vocabulary/word_lists.h"
#include "platform/text_helpers.h"
#include "season/probable_starters.h"
#include "store/state/cursors.h"
#include "store/files/file_names.h"
#include "store/files/file_stamp.h"
#include "store/league/schedule/game_scores.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/records/teams/manager_record.h"
#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"
#include "store/setup/folders_state.h"

namespace zephra::shell {

namespace {

// Row limits include the two lead rows and the separators, not just games.
constexpr int kPlayedListRows = 202;
constexpr int kHeadlineRowCap = 502;
constexpr int kUpcomingGames = 21;
constexpr int kUpcomingRows = 41;
constexpr int kPlayedDashes = 99;
constexpr int kUpcomingDashes = 299;

// A whole number as the number-to-text conversion writes it: a blank
// before a number that is not negative.
std::string Str(int n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

std::string Month(int month) {
  // A month out of range gives empty text instead of reading outside the name table.
  return month >= 1 && month <= 12 ? std::string(narration::kMonthAbbreviations[month - 1]) : std::string();
}

// Takes the field's full width of bytes and trims the end only, so leading blanks survive.
std::string Raw(const auto& text) {
  return std::string(platform::RightTrimmedText(std::string_view(text.bytes.data(), text.bytes.size())));
}

// Blanks dropped at the start; blanks and zero bytes at the end.
std::string_view Trim(std::string_view text) { return platform::RightTrimmedText(platform::LeftTrimmed(text)); }

// Fills the grid's rows for one game, a separator row first on a new date.
class GridFiller {
 public:
  GridFiller(GamesGrid& grid, int columns, int dashes) : grid_(grid), columns_(columns), dashes_(dashes) {
    // Rows, BoxFiles and Games run in parallel, one entry per row. The filler must be made before
    // a heading is written, since it creates the two lead rows.
    grid_.Rows.assign(2, std::vector<std::string>(static_cast<std::size_t>(columns)));
    grid_.BoxFiles.assign(2, std::string());
    grid_.Games.assign(2, 0);
  }

  int RowCount() const { return static_cast<int>(grid_.Rows.size()); }

  std::vector<std::string>& AddGame(int month, int day, std::string boxFile, int scheduleGame) {
    const int key = month * 100 + day;
    // Dates compare as month * 100 + day, so July 4 is 704. The row count holds back a separator
    // above the first game; a separator carries no box file and game 0.
    if (key != lastDate_ && RowCount() > 2) Add(std::vector<std::string>(columns_, std::string(dashes_, '-')), {}, 0);
    lastDate_ = key;
    return Add(std::vector<std::string>(columns_), std::move(boxFile), scheduleGame);
  }

 private:
  std::vector<std::string>& Add(std::vector<std::string> row, std::string boxFile, int scheduleGame) {
    grid_.Rows.push_back(std::move(row));
    grid_.BoxFiles.push_back(std::move(boxFile));
    grid_.Games.push_back(scheduleGame);
    // The reference holds until the next row is added, which may move the rows.
    return grid_.Rows.back();
  }

  GamesGrid& grid_;
  std::size_t columns_;
  std::size_t dashes_;
  int lastDate_ = -1;
};

// The played games newest first: by date from the end of the year back,
// within one date from the last record back.
std::vector<const store::GameScoreRecord*> PlayedNewestFirst() {
  // The pointers returned lead into the league's score list, so they last only while that list is
  // left as it is.
  store::LoadGameScores();
  const std::vector<store::GameScoreRecord>& scores = store::League().GameScores;
  // The stored count may exceed the records held; the smaller one bounds the walk.
  const int count = std::min<int>(store::League().GameScoreCount, static_cast<int>(scores.size()));
  std::vector<const store::GameScoreRecord*> games;
  games.reserve(static_cast<std::size_t>(count));
  for (int k = count; k >= 1; --k) {
    const store::ScheduleRecord& g = scores[static_cast<std::size_t>(k - 1)].Game;
    if (g.Month >= 1 && g.Month <= 12 && g.Day >= 1 && g.Day <= 31) games.push_back(&scores[static_cast<std::size_t>(k - 1)]);
  }
  // The walk above runs backwards and the sort is stable, so records 5, 6 and 7 of one date come
  // out as 7, 6, 5.
  std::stable_sort(games.begin(), games.end(), [](const auto* a, const auto* b) {
    return a->Game.Month * 100 + a->Game.Day > b->Game.Month * 100 + b->Game.Day;
  });
  return games;
}

// Str brings the blank between month and day.
std::string DateText(const store::ScheduleRecord& g) { return Month(g.Month) + Str(g.Day); }

// Extra innings show as "(11)"; nine or fewer leave a blank.
std::string Innings(const store::ScheduleRecord& g) {
  return g.InningsPlayed > 9 ? "(" + std::to_string(g.InningsPlayed) + ")" : " ";
}

std::string Abbreviation(int team) {
  return store::IsTeamNumber(team) ? store::Teams(team).Abbreviation.Str() : std::string();
}

std::string City(int team) { return store::IsTeamNumber(team) ? store::Teams(team).City.Str() : std::string(); }

void FillRecentGames(GamesGrid& grid) {
  grid.Widths = {0.085, 0.09, 0.09, 0.05, 0.2, 0.2, 0.4};
  GridFiller filler(grid, 7, kPlayedDashes);
  grid.Rows[0][4] = "             Recent Games";
  for (const store::GameScoreRecord* score : PlayedNewestFirst()) {
    // A game on a new date takes two rows, so the list stops one row short instead of passing its
    // limit: from 200 rows it can reach 202, from 201 it would reach 203.
    if (filler.RowCount() == kPlayedListRows - 1) break;
    const store::ScheduleRecord& g = score->Game;
    std::vector<std::string>& row = filler.AddGame(g.Month, g.Day, g.BoxFile.Str(), 0);
    row[0] = DateText(g);
    row[1] = " " + Abbreviation(g.VisitorTeam) + Str(g.Runs[1]);
    row[2] = Abbreviation(g.HomeTeam) + Str(g.Runs[2]);
    row[3] = Innings(g);
    row[4] = " W: " + Raw(g.WinningPitcherText);
    row[5] = "L: " + Raw(g.LosingPitcherText);
    row[6] = GameNote(*score);
    if (filler.RowCount() == kPlayedListRows) break;
  }
}

// Uses the same walk as the recent games, but the last column carries the game's title in place of
// pitchers and note.
void FillHeadlines(GamesGrid& grid) {
  grid.Widths = {0.09, 0.09, 0.09, 0.05, 0.73};
  GridFiller filler(grid, 5, kPlayedDashes);
  grid.Rows[0][4] = "Headlines";
  for (const store::GameScoreRecord* score : PlayedNewestFirst()) {
    if (filler.RowCount() >= kHeadlineRowCap) break;
    const store::ScheduleRecord& g = score->Game;
    std::vector<std::string>& row = filler.AddGame(g.Month, g.Day, g.BoxFile.Str(), 0);
    row[0] = DateText(g);
    row[1] = Abbreviation(g.VisitorTeam) + Str(g.Runs[1]) + " ";
    row[2] = Abbreviation(g.HomeTeam) + Str(g.Runs[2]);
    row[3] = Innings(g);
    row[4] = Raw(g.Title);
    if (filler.RowCount() == kPlayedListRows) break;
  }
}

// The unplayed games listed: earliest date first, the day's first game
// before its second, then by record number.
std::vector<int> UpcomingGames() {
  const store::LeagueTables& league = store::League();
  std::vector<int> games;
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    const store::ScheduleRecord& g = league.Schedule[n];
    if (!store::HasStatus(g, 'U') || g.VisitorTeam == 0 || g.HomeTeam == 0) continue;
    // These ranges keep the sort key below unambiguous, with one digit for the game of the day.
    if (g.Month < 1 || g.Month > 12 || g.Day < 1 || g.Day > 31 || g.GameOfDay < 1 || g.GameOfDay > 2) continue;
    games.push_back(n);
  }
  std::stable_sort(games.begin(), games.end(), [&](int a, int b) {
    const store::ScheduleRecord& x = league.Schedule[a];
    const store::ScheduleRecord& y = league.Schedule[b];
    // The second game on July 4 has key 7042, after 7041 and before 7051.
    return (x.Month * 100 + x.Day) * 10 + x.GameOfDay < (y.Month * 100 + y.Day) * 10 + y.GameOfDay;
  });
  // Cut after sorting, so the earliest games stay, not the first records.
  if (games.size() > kUpcomingGames) games.resize(kUpcomingGames);
  return games;
}

// How the files the probable starters come from stand now: the schedule,
// the players, the teams and the managers.
using StarterSources = std::array<store::FileStamp, 5>;

// Stamps are compared by position, so the order here must be the same for each call.
StarterSources StarterSourceStamps() {
  const std::filesystem::path& folder = store::Folders().LeagueFolder;
  const auto stamp = [&](std::string_view name) { return store::StampOf(store::ResolveFileName(folder, name)); };
  return {stamp(store::League().ScheduleFileName), stamp(store::kPlayerFile), stamp(store::kPlayerFile2),
          stamp(store::kTeamFile), stamp(store::kManagerFile)};
}

// The upcoming list as last built, with what it was built from: kept until
// one of its source files is written or another league is opened.
struct UpcomingCache {
  // False until a list has been built, so a blank cache is never taken for a match.
  bool Valid = false;
  StarterSources Sources{};
  std::filesystem::path Folder;
  std::vector<int> Games;
  GamesGrid Grid;
};

UpcomingCache& Cache() {
  static UpcomingCache cache;
  return cache;
}

void FillUpcoming(GamesGrid& grid) {
  store::LoadGameScores();
  const std::vector<int> games = UpcomingGames();
  UpcomingCache& cache = Cache();
  // The list of games is compared as well, which catches a schedule changed in memory while its
  // file stands as before.
  if (cache.Valid && cache.Sources == StarterSourceStamps() && cache.Folder == store::Folders().LeagueFolder &&
      cache.Games == games) {
    grid = cache.Grid;
    return;
  }
  grid.Widths = {0.09, 0.91, 0, 0, 0, 0, 0};
  GridFiller filler(grid, 7, kUpcomingDashes);
  grid.Rows[0][1] = "  Upcoming Games";
  game::GameState& g = game::Game();
  const bool daily = store::League().LeagueRules.UseDailyLineups != 0;
  // The loop points the shared state at each listed game; the game number and the player slot are
  // put back at the end.
  const int savedGame = g.CurrentScheduleGame;
  const int savedSlot = store::Cursor().PlayerSlot;
  std::set<int> teamsListed;
  for (const int n : games) {
    // A copy, so the row is written from the same figures whatever the starter calls do to the
    // schedule.
    const store::ScheduleRecord game = store::League().Schedule[n];
    g.CurrentScheduleGame = n;
    g.CurrentMonth = game.Month;
    g.CurrentDay = game.Day;
    // Index 1 is the visitors and 2 the home team, as in teams; 0 is unused.
    std::string pitcher[3];
    const int teams[3] = {0, game.VisitorTeam, game.HomeTeam};
    for (int side = 1; side <= 2; ++side) {
      if (daily) {
        pitcher[side] = season::DailyLineupStarterLine(teams[side], game, ", ");
      } else {
        const std::string text = season::ManagerStarterLine(side, teams[side], ", ");
        // With manager lineups a team's starter is named just for its first listed game: a team
        // listed on three days shows a name, then "TBD" twice.
        pitcher[side] = teamsListed.contains(teams[side]) ? "TBD" : text;
      }
    }
    // Added after both sides are settled, so a game is judged against earlier ones and not against
    // itself.
    teamsListed.insert(game.VisitorTeam);
    teamsListed.insert(game.HomeTeam);
    std::vector<std::string>& row = filler.AddGame(game.Month, game.Day, {}, n);
    row[0] = Month(game.Month) + " " + Str(game.Day);
    std::string text = " " + City(game.VisitorTeam);
    // An empty starter line leaves the brackets out.
    if (!pitcher[1].empty()) text += " (" + pitcher[1] + ")";
    text += " @ " + City(game.HomeTeam);
    if (!pitcher[2].empty()) text += " (" + pitcher[2] + ")";
    row[1] = text;
    // When each game has a new date, n games take 2n + 1 rows, so 20 games fill the 41 and the
    // 21st is left out.
    if (filler.RowCount() >= kUpcomingRows) break;
  }
  // Building with manager lineups leaves these flags false whatever they were before; a list
  // served from the cache does not touch them.
  if (!daily) {
    g.GameInProgress = false;
    g.GameUnderWay = false;
    game::Run().AutoPlayActive = false;
  }
  store::Cursor().PlayerSlot = savedSlot;
  g.CurrentScheduleGame = savedGame;
  // The stamps are read again here, so they describe the files as they stand once the starters
  // have been asked for.
  cache = {true, StarterSourceStamps(), store::Folders().LeagueFolder, games, grid};
}

}  // namespace

std::string GameNote(const store::GameScoreRecord& score) {
  const store::ScheduleRecord& g = score.Game;
  std::string note;
  // A save pitcher's name counts from four characters on, blanks aside.
  if (Trim(Raw(g.SavePitcherText)).size() > 3) note = "S: " + Raw(g.SavePitcherText);
  // The side with the larger value is taken; a tie goes to side 1.
  const int side = score.LineValues[store::LineIndex(1, 2)] > score.LineValues[store::LineIndex(1, 1)] ? 2 : 1;
  // A save note has at least seven characters, so the length test finds games without one. A value
  // of 7 or more puts the side's own text ahead of the save.
  if (Trim(note).size() < 6 || score.LineValues[store::LineIndex(1, side)] >= 7) {
    note = Raw(score.LineTexts[store::LineIndex(1, side)]);
  }
  // Special texts of more than four characters override the note, and side 2 wins when both have
  // one.
  for (int s = 1; s <= 2; ++s) {
    const std::string special(Trim(Raw(score.SideTexts[s])));
    if (special.size() > 4) note = special;
  }
  return note;
}

GridPlace PlaceGamesGrid(const GridRoom& room) {
  constexpr double kLeast = 500;
  // What is left under the standings after 2.75 list heights and a caption: 9000 - 5000 - 825 -
  // 400 gives 2775 for a list height of 300.
  const double height = room.PictureHeight - room.StandingsBottom - 2.75 * room.ListHeight - room.CaptionHeight;
  if (room.NoTeams || height < kLeast) return {};
  // The left edge of 150 and the 300 taken off the width leave equal margins on both sides.
  return {true, 150, room.StandingsBottom + 1.5 * room.LastLabelHeight, room.PictureWidth - 300, height};
}

GamesGrid BuildGamesGrid(GamesView view) {
  GamesGrid grid;
  grid.View = view;
  switch (view) {
    case GamesView::RecentGames:
      FillRecentGames(grid);
      break;
    case GamesView::Headlines:
      FillHeadlines(grid);
      break;
    case GamesView::Upcoming:
      FillUpcoming(grid);
      break;
  }
  return grid;
}

// Clears Valid with the rest, so the next upcoming view is built anew even if no source file has
// changed.
void ForgetUpcomingStarters() { Cache() = UpcomingCache{}; }

}  // namespace zephra::shell
