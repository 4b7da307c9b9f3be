/*
 * Takes the playoffs back to the state before their first game, in memory and in the league's
 * files. ClearPlayoffs asks first, then resets and saves the brackets, and after that clears the
 * club records, the played playoff games and the player lines, each with its own helper. The
 * helpers ask nothing themselves, so they belong behind that question.
 */
#include <vector>

#include "platform/dialogs.h"
#include "season/playoffs/playoff_bracket.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/schedule/playoffs.h"
#include "store/league/teams/team_files.h"
#include "store/records/players/playoff_stats_record.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"

namespace zephra::season {

namespace {

// The dates a cleared bracket starts from: games 1..9 in October.
constexpr int kDefaultDays[] = {3, 4, 6, 7, 9, 10, 12, 13, 15};
constexpr int kOctober = 10;

// Seeds and round lengths are left alone, so the same field can be paired again. Game 5 of any
// series, for example, goes back to October 9.
void ResetBracket(store::PlayoffsRecord& b) {
  for (int s = 0; s <= 15; ++s) {
    b.SeriesTeamA[s] = b.SeriesTeamB[s] = 0;
    b.SeriesWinsA[s] = b.SeriesWinsB[s] = 0;
    b.LastGameMonth[s] = b.LastGameDay[s] = 0;
    for (int g = 1; g <= 9; ++g) {
      const int entry = store::GameEntry(s, g);
      b.GameResults[entry] = "";
      b.GameBoxFiles[entry] = "";
      b.GameMonth[entry] = kOctober;
      b.GameDay[entry] = static_cast<std::uint8_t>(kDefaultDays[g - 1]);
    }
    b.GameResults[s] = "";
    b.GameBoxFiles[s] = "";
  }
}

void ClearClubPlayoffRecords() {
  for (int team : store::kTeamNumbers) {
    store::ManagerRecord& m = store::Managers(team);
    // Clubs without a playoff record are skipped, which saves writing their files.
    if (m.PlayoffWins == 0 && m.PlayoffLosses == 0) continue;
    m.PlayoffWins = m.PlayoffLosses = 0;
    store::WriteManagerRecord(team);
  }
}

void DropPlayedPlayoffGames() {
  store::LeagueTables& league = store::League();
  store::RecordFile file(store::Folders().LeagueFolder / store::kGameScoresFile, store::kGameScoreRecordLength);
  const std::size_t size = file.ReadWhole().size();
  // Rounds up, so an incomplete last record still counts: with 100-byte records, 250 bytes would
  // make 3.
  const int count = static_cast<int>((size + store::kGameScoreRecordLength - 1) / store::kGameScoreRecordLength);
  std::vector<store::GameScoreRecord> played;
  file.ReadAll(count, played);
  std::erase_if(played, [](const store::GameScoreRecord& score) { return store::IsPlayoffGame(score); });
  // No playoff game was found, so the file and the tables in memory stay untouched.
  if (static_cast<int>(played.size()) == count) return;
  file.RewriteAll(std::span<const store::GameScoreRecord>(played));
  league.GameScores = played;
  league.GameScoreCount = static_cast<int>(played.size());
}

void ClearPlayerPlayoffLines() {
  store::RecordFile file(store::Folders().LeagueFolder / store::kPlayoffStatsFile, store::kPlayoffStatsRecordLength);
  const std::size_t size = file.ReadWhole().size();
  const long count = static_cast<long>((size + store::kPlayoffStatsRecordLength - 1) / store::kPlayoffStatsRecordLength);
  const store::PlayoffStatsRecord empty{};
  // Records are numbered from 1 and overwritten in place, so the file keeps its length and each
  // line its number.
  for (long n = 1; n <= count; ++n) file.Write(n, empty);
}

}  // namespace

bool ClearPlayoffs() {
  if (!platform::CurrentDialogs().AskYesNo("Clear all pairings, results and playoff statistics?",
                                           "Clear all pairings, results and playoff statistics?")) {
    return false;
  }
  store::LeagueTables& league = store::League();
  CurrentPlayoffs().FinalHomeFieldSwapped = 0;
  for (int bracket = 1; bracket <= store::kBracketCount; ++bracket) ResetBracket(league.Playoffs[bracket]);
  // Saved before the reload, which would otherwise bring the old results back from the file.
  store::SavePlayoffs();
  store::LoadPlayoffs();
  ClearClubPlayoffRecords();
  DropPlayedPlayoffGames();
  ClearPlayerPlayoffLines();
  return true;
}

}  // namespace zephra::season
