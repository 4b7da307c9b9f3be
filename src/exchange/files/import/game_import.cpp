#include "exchange/files/import/game_import.h"

#include <algorithm>

#include "engine/start/initialize_game.h"
#include "exchange/files/export/game_export.h"
#include "exchange/files/import/box_preparation.h"
#include "exchange/files/import/exported_game_reader.h"
#include "exchange/files/import/held_game.h"
#include "exchange/files/import/imported_game_records.h"
#include "exchange/files/import/schedule_match.h"
#include "exchange/files/posting/imported_game_posting.h"
#include "game/state.h"
#include "platform/talk.h"
#include "postgame/box_file/box_file_io.h"
#include "postgame/game_news.h"
#include "postgame/posting/game_score_append.h"
#include "postgame/state.h"
#include "store/files/file_error.h"
#include "store/files/file_error_report.h"
#include "store/files/file_layer.h"
#include "store/files/league_image.h"
#include "store/files/save_journal.h"
#include "store/league/open/failed_save_reread.h"
#include "store/league/league_tables.h"
#include "store/league/record_book.h"
#include "store/league/schedule/game_scores.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/league_teams_view.h"
#include "store/setup/active_league_scope.h"
#include "store/setup/folders_state.h"
#include "store/setup/screen_state.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"
#include "store/team_load/team_load_flags.h"

namespace zephra::exchange::files {

namespace fs = std::filesystem;

namespace {

constexpr char kRefusedTitle[] = "Game Will Not Be Imported!";
constexpr char kImportTitle[] = "Import Games";

enum class GameOutcome { Imported, Refused, Unreadable };

// `ImportInProgress` for the run's length.
class ImportingGames {
 public:
  ImportingGames() { store::LoadFlags().ImportingGames = true; }
  ~ImportingGames() { store::LoadFlags().ImportingGames = false; }
  ImportingGames(const ImportingGames&) = delete;
  ImportingGames& operator=(const ImportingGames&) = delete;
};

int ScheduledInningsOf(int entry) {
  const store::LeagueTables& league = store::League();
  if (entry >= 1 && entry <= league.ScheduleCount && league.Schedule[entry].GameOfDay == 2) {
    return league.LeagueRules.DoubleheaderInnings;
  }
  return 9;
}

void WriteNews(const postgame::BoxScoreRecord& box, int number) {
  game::GameState& g = game::Game();
  g.CurrentMonth = box.Header.Month;
  g.CurrentDay = box.Header.Day;
  postgame::Box().BoxFileName = ImportedBoxName(number);
  for (int side = 1; side <= 2; ++side) {
    g.Counts.TeamRuns[side] = box.Header.TeamRuns[side];
    g.Counts.TeamHits[side] = box.Header.TeamHits[side];
    g.Counts.TeamErrors[side] = box.Header.TeamErrors[side];
    const store::TeamSideScope cursor(store::Sides().SideTeam[side], side);
    postgame::WriteGameNews();
  }
}

// Everything the game writes, once it is found to belong to the league.
void PostGame(const fs::path& league, platform::Talk& talk, postgame::BoxScoreState& state, int scheduleGame, const ImportOptions& options) {
  postgame::BoxScoreRecord& box = state.CurrentBoxScore;
  const int number = postgame::AppendGameScore(ImportedGameScore(box, postgame::NextPlayedGameNumber()));
  const int month = box.Header.Month;
  const ImportedGameSetting setting{ScheduledInningsOf(scheduleGame), std::clamp(month - 3, 1, 6), false, league};
  game::Game().CurrentScheduleGame = scheduleGame;
  // The single-game highs and top performances it sets name this game.
  postgame::Summary().PlayedGameNumber = number;
  UpdateTeamAndPlayerData(talk, state, setting);
  const bool playoff = game::Game().PlayoffGame;
  if (!playoff) WriteNews(box, number);
  if (scheduleGame > 0) MarkScheduleEntryPlayed(league, scheduleGame, box, number);
  if (playoff) {
    const int winning = box.Header.TeamRuns[2] > box.Header.TeamRuns[1] ? 2 : 1;
    UpdateImportedSeries(league, box, winning, number,
                         options.Synchronizing ? SeriesCredit::BoxNameOnly : SeriesCredit::Win);
  }
  postgame::WriteBoxFile(league / (ImportedBoxName(number) + ".BOX"), state);
}

std::string City(int team) {
  return store::IsTeamNumber(team) ? store::Teams(team).City.Str() : "team " + std::to_string(team);
}

// What the run refuses, told in one box once it ends: a box for each of a
// season's games held already would leave the user no way out.
struct Refusals {
  std::vector<std::string> Texts;
  void Tell(platform::Talk& talk) const {
    if (Texts.empty()) return;
    if (Texts.size() == 1) {
      talk.MessageWith(platform::DialogIcon::Critical, Texts.front(), kRefusedTitle);
      return;
    }
    std::string text = "Not imported (" + std::to_string(Texts.size()) + "):";
    for (const std::string& one : Texts) text += "\r\r" + one;
    talk.MessageWith(platform::DialogIcon::Critical, text, kRefusedTitle);
  }
};

// A game the file holds only the start of, named by its place in the file
// and, when its first record is held whole, by its date and teams.
std::string CutGameText(const fs::path& file, int j, const postgame::BoxScoreRecord* box) {
  const std::uint64_t length = store::Files().FileSize(file).value_or(0);
  const std::uint64_t start = static_cast<std::uint64_t>(j - 1) * kExportGameLength;
  const std::uint64_t held = length > start ? length - start : 0;
  std::string named = "Game " + std::to_string(j) + " of " + file.filename().string();
  if (box != nullptr) {
    const postgame::BoxHeader& h = box->Header;
    named += " (" + std::to_string(h.Month) + "/" + std::to_string(h.Day) + ", " + City(h.SideTeam[1]) + " at " +
             City(h.SideTeam[2]) + ")";
  }
  return named + " is cut short: the file holds " + std::to_string(held) + " of its " +
         std::to_string(kExportGameLength) + " bytes. It is not imported.";
}

std::string NoGameText(const fs::path& file) {
  return file.filename().string() + " holds no game (" + std::to_string(store::Files().FileSize(file).value_or(0)) +
         " bytes). It is not imported.";
}

// The played game the league already holds, for a game that names no
// schedule entry; 0 when none. The synchronisation posts every game again
// into the league it emptied, so it asks nothing.
int HeldGame(const postgame::BoxScoreRecord& box, int seasonYear, const ImportOptions& options) {
  if (options.Synchronizing || box.Header.ScheduleGame > 0) return 0;
  const store::LeagueTables& league = store::League();
  const std::size_t count =
      std::min(static_cast<std::size_t>(std::max(league.GameScoreCount, 0)), league.GameScores.size());
  return HeldPlayedGame(box, std::span<const store::GameScoreRecord>(league.GameScores.data(), count), seasonYear);
}

// The file being imported and the facts of the league its games are held to.
struct FileRun {
  const fs::path& File;
  int FirstPlayoffDate = 0;
  int SeasonYear = 0;
};

GameOutcome ImportGame(const fs::path& league, platform::Talk& talk, const FileRun& run, int j,
                       const ImportOptions& options, Refusals& refusals) {
  const fs::path& file = run.File;
  if (options.Progress) options.Progress(" Please wait. Importing Game " + std::to_string(j) + ".. ");
  postgame::BoxScoreState& state = postgame::Box();
  if (!ExportedGameWhole(file, j)) {
    const bool named = ReadExportedGame(file, j, state);
    refusals.Texts.push_back(CutGameText(file, j, named ? &state.CurrentBoxScore : nullptr));
    return GameOutcome::Refused;
  }
  if (!ReadExportedGame(file, j, state)) {
    refusals.Texts.push_back("Game " + std::to_string(j) + " of " + file.filename().string() + " could not be read.");
    return GameOutcome::Unreadable;
  }
  postgame::BoxScoreRecord& box = state.CurrentBoxScore;
  // Nothing of a box that cannot be posted is written.
  if (const std::string fault = ImportedBoxFault(box); !fault.empty()) {
    refusals.Texts.push_back("Import Error!\r" + fault);
    return GameOutcome::Refused;
  }
  MarkDefenceBlock(box);
  FillMissingDecisions(box);
  SettlePlayoffMark(box, run.FirstPlayoffDate);
  const ScheduleMatch match = MatchSchedule(box);
  if (!match.Accepted) {
    refusals.Texts.push_back(match.Refusal);
    return GameOutcome::Refused;
  }
  box.Header.ScheduleGame = static_cast<std::int16_t>(match.ScheduleGame);
  if (const int held = HeldGame(box, run.SeasonYear, options); held > 0) {
    const store::GameScoreRecord& played = store::League().GameScores[static_cast<std::size_t>(held - 1)];
    refusals.Texts.push_back(AlreadyPlayedText(box, played.Game));
    return GameOutcome::Refused;
  }
  // The game's files change together or not at all.
  store::SaveJournal journal;
  PostGame(league, talk, state, match.ScheduleGame, options);
  journal.Keep();
  return GameOutcome::Imported;
}

// Imports the games of one file; true when every one was imported.
bool ImportFile(const fs::path& league, platform::Talk& talk, const FileRun& run, const ImportOptions& options,
                ImportOutcome& outcome, Refusals& refusals) {
  const int count = ExportedGamesBegun(run.File);
  if (count == 0) {
    refusals.Texts.push_back(NoGameText(run.File));
    return false;
  }
  // The game start's set-up, with nothing to show: no game is played.
  game::GameState& g = game::Game();
  g.PlayWithoutScreen = true;
  g.SideManagerType[1] = g.SideManagerType[2] = game::ManagerType::Computer;
  engine::InitializeGame();
  g.PlayWithoutScreen = true;
  bool whole = true;
  for (int j = 1; j <= count; ++j) {
    switch (ImportGame(league, talk, run, j, options, refusals)) {
      case GameOutcome::Imported:
        ++outcome.Imported;
        break;
      case GameOutcome::Refused:
        ++outcome.Refused;
        whole = false;
        break;
      case GameOutcome::Unreadable:
        ++outcome.Refused;
        return false;
    }
  }
  return whole;
}

}  // namespace

ImportOutcome ImportGames(const fs::path& league, platform::Talk& talk, std::span<const fs::path> files, const ImportOptions& options) {
  ImportOutcome outcome;
  if (files.empty()) {
    talk.Message("There are no games marked for import!");
    return outcome;
  }
  outcome.Processed = true;
  const ImportingGames importing;
  store::Screen().RefreshBlocked = false;
  store::Screen().RefreshSkipOnce = false;
  game::Game().GameInProgress = false;
  std::size_t next = 0;
  Refusals refusals;
  // The game's posting (its news, books, logs and leaders) writes the active
  // league's files: the handed league is the active one while it runs.
  const store::ActiveLeagueScope active(league);
  try {
    const store::LeagueImageScope image(store::LeagueImageScope::Writes::Held);
    // The played games as the files hold them: a game is held against them.
    store::LoadGameScores(league, store::GatherLeagueTeams());
    const int firstPlayoffDate = FirstPlayoffDate();
    const int seasonYear = store::GatherLeagueTeams().FirstInLeagueSeason(store::kMaxTeamNumber);
    for (; next < files.size(); ++next) {
      const FileRun run{files[next], firstPlayoffDate, seasonYear};
      const bool whole = ImportFile(league, talk, run, options, outcome, refusals);
      // The file goes only once its games are on the disk.
      store::FlushLeagueImage();
      if (whole) {
        store::Files().Remove(files[next]);
      } else {
        outcome.Kept.push_back(files[next]);
      }
    }
    store::LoadGameScores(league, store::GatherLeagueTeams());
    refusals.Tell(talk);
  } catch (const store::FileError& failure) {
    outcome.Failed = true;
    refusals.Tell(talk);
    store::ShowFileError(failure, kImportTitle);
    store::ReadLeagueAfterFailedSave(kImportTitle);
    for (; next < files.size(); ++next) outcome.Kept.push_back(files[next]);
  }
  return outcome;
}

std::string ImportCompleteText(const ImportOutcome& outcome) {
  return "Import Complete!\r" + std::to_string(outcome.Imported) + " games imported, " +
         std::to_string(outcome.Refused) + " not imported.";
}

}  // namespace zephra::exchange::files
