#include <string>
#include <string_view>

#include "game/state.h"
#include "postgame/box_file/box_file_io.h"
#include "postgame/box_file/save/box_save_steps.h"
#include "postgame/box_file/box_score_file.h"
#include "postgame/box_file/box_values.h"
#include "postgame/play_logs.h"
#include "postgame/playoff_game_lines.h"
#include "postgame/state.h"
#include "postgame/text_box_score.h"
#include "store/files/file_names.h"
#include "store/setup/folders_state.h"

namespace zephra::postgame {

namespace {

// `BoxSaveRunning` is 1 exactly while the writer runs, also when a write fails.
class SaveRunning {
 public:
  explicit SaveRunning(BoxScoreState& box) : box_(box) { box_.BoxSaveRunning = true; }
  ~SaveRunning() { box_.BoxSaveRunning = false; }
  SaveRunning(const SaveRunning&) = delete;
  SaveRunning& operator=(const SaveRunning&) = delete;

 private:
  BoxScoreState& box_;
};

}  // namespace

std::filesystem::path BoxFilePath() {
  const game::GameState& g = game::Game();
  std::string name = Box().BoxFileName;
  // A name that already ends in the box extension, like the box of a game in
  // progress, is the file's whole name: no second extension is added.
  constexpr std::string_view kExtension = ".BOX";
  const bool hasExtension = name.size() >= kExtension.size() &&
                            store::SameIgnoringCase(std::string_view(name).substr(name.size() - kExtension.size()), kExtension);
  if (!g.RestoringGame && !g.AutoSavingGame && !hasExtension) name += kExtension;
  return store::ResolveFileName(store::Folders().LeagueFolder, name);
}

void SaveBoxScore() {
  BoxScoreState& box = Box();
  const SaveRunning running(box);
  game::GameState& g = game::Game();
  if (g.PlayoffGame) {
    ComputeGameStatLines();
    if (g.PlayoffRound == 0) g.PlayoffRound = PlayoffRoundOfSeries(g.PlayoffSeriesIndex);
  }
  // The page and the log are built in memory: the report file is the
  // finished game's, written when the report is shown.
  BuildTextBoxScore();
  box_save::GameSummaryGroup(box);
  box_save::CaptureTextBoxScore(box);
  PrepareAtBatLog();
  box_save::TeamCells(box);
  box_save::DecisionNumbersAndRecords(box);
  box_save::GameNotesAndRunningNotes(box);
  box_save::GameStateFields(box);
  box_save::NoteLists(box);
  box_save::SideTables(box);
  box_save::PlayerEntries(box);
  box_save::HeaderAndScheduleGame(box);
  box_save::DecisionTexts(box);
  box_save::PitchLog(box);
  box_save::TextTail(box);
  box_save::SlotStatusTables(box);
  WriteBoxFile(BoxFilePath(), box);
}

}  // namespace zephra::postgame
