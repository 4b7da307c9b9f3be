#include "teams/windows/player_card/card_box_report.h"

#include <QTableWidget>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "game/state.h"
#include "gamescreen/substitutions/substitution_state.h"
#include "loading/team_load.h"
#include "postgame/box_file/box_format.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "season/archive/played_game_box.h"
#include "store/state/cursors.h"
#include "store/state/game_facts.h"
#include "store/league/league_tables.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/numbers.h"
#include "store/state/sides.h"
#include "teams/card/card_activation.h"
#include "teams/card/card_state.h"
#include "teams/card/game_logs/game_logs.h"
#include "teams/roster/roster_state.h"

namespace zephra::teams {

namespace {

constexpr int kHighGameColumn = 3;
constexpr int kFirstHighRow = 2;

// Everything the box display changes that the card and the window behind
// it go on with: the cursors, the game date and both loaded sides.
class SavedCardState {
 public:
  SavedCardState()
      : cursor_(store::Cursor()),
        selected_(gamescreen::Substitutions().PlayerWindow.SelectedPlayerSlot),
        facts_(store::CurrentGameFacts()),
        runs_(game::Game().Counts.TeamRuns),
        sides_(std::make_unique<store::LoadedSides>(store::Sides())) {}

  // Reloads each side's own team, so every table a team load fills is his
  // again, then puts back the sides exactly as they were, unsaved changes
  // and a player copied in from the league file included.
  void Restore() const {
    store::Cursors& cursor = store::Cursor();
    for (int side = 1; side <= 2; ++side) {
      const int team = sides_->SideTeam[side];
      if (!store::IsTeamNumber(team) || team == store::Sides().SideTeam[side]) continue;
      loading::LoadTeam(team, side);
    }
    store::Sides() = *sides_;
    cursor.CurrentSide = cursor_.CurrentSide;
    cursor.CurrentTeam = cursor_.CurrentTeam;
    cursor.PlayerSlot = cursor_.PlayerSlot;
    gamescreen::Substitutions().PlayerWindow.SelectedPlayerSlot = selected_;
    store::GameFacts& facts = store::CurrentGameFacts();
    facts.CurrentScheduleGame = facts_.CurrentScheduleGame;
    facts.CurrentMonth = facts_.CurrentMonth;
    facts.CurrentDay = facts_.CurrentDay;
    facts.GameInProgress = facts_.GameInProgress;
    game::Game().Counts.TeamRuns = runs_;
  }

 private:
  store::Cursors cursor_;
  int selected_;
  store::GameFacts facts_;
  decltype(game::Game().Counts.TeamRuns) runs_;
  std::unique_ptr<store::LoadedSides> sides_;
};

bool ClicksIgnored() {
  const store::GameFacts& facts = store::CurrentGameFacts();
  return facts.IsInternetClient || facts.GameInProgress;
}

// Writes the box of `boxFile` with its logs, shows it and puts the card's
// state back.
void ShowBox(const std::string& boxFile, int gameYear, int scheduleGame) {
  const SavedCardState saved;
  // The roster's own edits reach its files before the sides are reused.
  const store::Cursors& cursor = store::Cursor();
  if (RosterScreen().WindowVisible && store::Sides().SideTeam[cursor.CurrentSide] == cursor.CurrentTeam) {
    loading::SaveTeam(cursor.CurrentSide);
  }
  if (scheduleGame > 0) store::CurrentGameFacts().CurrentScheduleGame = scheduleGame;
  season::OpenPlayedGameBox(boxFile, gameYear, {.BeforeReport = [] { PlayerCard().SkipNextActivate = true; }});
  saved.Restore();
  // The card is active again once the report is closed: that activation
  // only clears the flag, so the card's next opening rebuilds it.
  ActivatePlayerCard();
}

void LogGridClick(const char* grid, int row) {
  if (ClicksIgnored() || row <= 0) return;
  const int game = GameOfLogRow(Grid(grid), row);
  const auto& scores = store::League().GameScores;
  if (game <= 0 || static_cast<std::size_t>(game) > scores.size()) return;
  const store::ScheduleRecord& score = scores[static_cast<std::size_t>(game - 1)].Game;
  ShowBox(season::PlayedGameBoxName(game), score.ResultFormatYear, game);
}

void HighGridClick(const char* grid, int row) {
  if (ClicksIgnored() || row < kFirstHighRow) return;
  const CardGrid& high = Grid(grid);
  if (row >= high.Rows() || high.Cols() <= kHighGameColumn) return;
  const int game = static_cast<int>(store::Val(high.Cell(row, kHighGameColumn)));
  if (game <= 0) return;
  ShowBox(season::PlayedGameBoxName(game), postgame::kCurrentBoxFormat, 0);
}

}  // namespace

void BatLogGrid_Click(int row) { LogGridClick("BatLogGrid", row); }
void PitchLogGrid_Click(int row) { LogGridClick("PitchLogGrid", row); }
void BatterHighGameGrid_Click(int row) { HighGridClick("BatterHighGameGrid", row); }
void PitcherHighGameGrid_Click(int row) { HighGridClick("PitcherHighGameGrid", row); }

void ConnectBoxClicks(QWidget* window) {
  const std::pair<const char*, void (*)(int)> clicks[] = {{"BatLogGrid", BatLogGrid_Click},
                                                          {"PitchLogGrid", PitchLogGrid_Click},
                                                          {"BatterHighGameGrid", BatterHighGameGrid_Click},
                                                          {"PitcherHighGameGrid", PitcherHighGameGrid_Click}};
  for (const auto& [name, click] : clicks) {
    auto* table = window->findChild<QTableWidget*>(name);
    if (table == nullptr) continue;
    QObject::connect(table, &QTableWidget::cellClicked, window, [table, click](int row, int) {
      // The log stays still until its box is closed.
      table->setEnabled(false);
      click(row);
      table->setEnabled(true);
    });
  }
}

}  // namespace zephra::teams
