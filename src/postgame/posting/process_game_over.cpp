#include "game/state.h"
#include "narration/ticker/league_ticker.h"
#include "postgame/bookkeeping/game_parts.h"
#include "postgame/bookkeeping/side_books.h"
#include "postgame/box_file/box_score_file.h"
#include "postgame/box_file/box_values.h"
#include "postgame/game_news.h"
#include "postgame/game_posting.h"
#include "postgame/playoff_game_lines.h"
#include "postgame/playoffs/playoff_posting.h"
#include "postgame/posting/film_posting.h"
#include "postgame/posting/game_score_append.h"
#include "postgame/posting/game_score_fill.h"
#include "postgame/posting/headline_facts.h"
#include "postgame/posting/post_game_injury.h"
#include "postgame/posting/win_loss_log.h"
#include "postgame/record_book_checks.h"
#include "postgame/saves/save_names.h"
#include "postgame/state.h"
#include "postgame/summary/game_summary_lines.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/league/record_book.h"
#include "store/league/schedule/schedule.h"
#include "store/setup/folders_state.h"
#include "store/setup/screen_state.h"
#include "store/state/sides.h"

namespace zephra::postgame {

namespace {

constexpr int kBoxFormat = 2004;

// Runs step with `CurrentSide` (and its team) set to side, then puts both back.
template <class Step>
void AsSide(int side, Step step) {
  store::Cursors& cursor = store::Cursor();
  const int savedSide = cursor.CurrentSide;
  const int savedTeam = cursor.CurrentTeam;
  cursor.CurrentSide = side;
  cursor.CurrentTeam = store::Sides().SideTeam[side];
  step();
  cursor.CurrentSide = savedSide;
  cursor.CurrentTeam = savedTeam;
}

// A game from the playoff bracket counts as a playoff game with its round;
// its game lines are its playoff lines less those at game start.
void SettlePlayoffGame() {
  game::GameState& g = game::Game();
  if (g.PlayoffSeriesIndex > 0) g.PlayoffGame = true;
  if (!g.PlayoffGame) return;
  if (g.PlayoffRound == 0) g.PlayoffRound = PlayoffRoundOfSeries(g.PlayoffSeriesIndex);
  ComputeGameStatLines();
}

void SettleLastPitchLogEntry() {
  game::GameState& g = game::Game();
  const int last = g.Play.PitchLogCount;
  if (last >= 1 && last <= game::kPitchLogCapacity) g.Play.PitchLog[last].Description = g.Scoring.PlayDescription.View();
}

// The side's players still on its team, then its club, against the book;
// the changes are kept in memory until the game's last side is checked.
void CheckBook(int side) {
  store::LoadRecordBook();
  store::Cursors& cursor = store::Cursor();
  const store::Cursors saved = cursor;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (!store::IsTeamPlayer(side, slot)) continue;
    const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    for (int set = 2; set <= 3; ++set) {
      if (p.BattingExtra[set].G == 0 && p.Pitching[set].G == 0) continue;
      cursor.PlayerSlot = slot;
      cursor.StatSet = set;
      CheckPlayerGameRecords();
    }
  }
  cursor = saved;
  CheckTeamGameRecords();
  store::KeepRecordBook();
}

// The league's book, and the all-time book when the league's records go there
// too. Each book's changed records are written once, after the home side.
void CheckRecordBooks(int side) {
  store::RecordBookTables& books = store::RecordBooks();
  books.DataRootWeb.clear();
  CheckBook(side);
  if (store::League().LeagueRules.ApplyAllTimeRecords == 1) {
    books.DataRootWeb = store::Folders().DataRoot;
    CheckBook(side);
    books.DataRootWeb.clear();
    // The league's book is the one in use again; it comes from memory.
    store::LoadRecordBook();
  }
  if (side == 2) store::WriteKeptRecordBooks();
}

// The game-level records, once both sides' books are kept.
void PostGameRecords() {
  game::GameState& g = game::Game();
  store::ScheduleRecord* entry = ScheduleEntryOfGame();
  store::ScheduleRecord posted = entry != nullptr ? *entry : store::ScheduleRecord{};
  const bool fromSchedule = !g.PlayoffGame && entry != nullptr;
  const int number = NextPlayedGameNumber();
  // The final snapshot goes in before the game counts as played, so that it
  // carries the game's own number, as its snapshots during play did: the
  // out-of-town scoreboard lists one game per number.
  if (store::League().LeagueRules.TenMinuteTicker == 1) narration::RecordTickerSnapshot();
  if (fromSchedule) PostScheduleResult(posted, number);
  AppendGameScore(BuildGameScore(posted, number));
  Box().BoxFileName = BoxBaseName(number);
  if (fromSchedule) {
    *entry = posted;
    store::SaveScheduleGame(g.CurrentScheduleGame);
  }
  for (int side = 1; side <= 2; ++side) AsSide(side, WriteGameNews);
  AsSide(2, SaveBoxScore);
  if (g.PlayoffGame) AsSide(2, PostPlayoffGame);
  AppendWinLossRecords(g.CurrentMonth, g.CurrentDay);
  PostGameFilm();
}

}  // namespace

void ProcessGameOver(int team, int side) {
  game::GameState& g = game::Game();
  // Nothing of the game is touched by a save while it is still under way or
  // once it was posted: no autosave deleted, no pitch-log text replaced.
  if (!g.GameOver || !g.GameInProgress || g.GameDoneShown || side < 1 || side > 2) return;
  // The posting's steps read the team and side from the cursor.
  const store::TeamSideScope working(team, side);
  postgame::DeleteCurrentGameHalFiles();
  SettlePlayoffGame();
  if (side == 1) {
    Summary().PlayedGameNumber = NextPlayedGameNumber();
    BuildGameSummaryLines();
  }
  SettleLastPitchLogEntry();
  store::Screen().RefreshBlocked = false;
  Box().GameYear = kBoxFormat;

  KeepBooksBeforeHeadline(side);
  g.ZoomTarget = std::string_view("N");
  Box().GameTitle = BuildGameHeadline(GatherHeadlineFacts());
  KeepUsageLimits();
  if (side == 1) DrawPostGameInjury();
  KeepBooksAfterInjury(side);
  if (!g.PlayoffGame) CheckRecordBooks(side);
  if (side == 2) PostGameRecords();
}

}  // namespace zephra::postgame
