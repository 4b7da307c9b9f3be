/*
 * Brings the played games into memory and tells playoff games from regular ones by looking each up
 * in the schedule. The schedule must therefore be in memory before LoadGameScores runs. Records
 * are decoded and completed first, then the brackets are loaded, and the marks are set if a
 * bracket has started. The write-back at the end compares each record with the bytes read at the
 * start, so the changes of all earlier steps reach the file together.
 */
#include "store/league/schedule/game_scores.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <unordered_set>
#include <vector>

#include "store/league/schedule/playoffs.h"
#include "store/records/record_file.h"
#include "store/state/state.h"

namespace zephra::store {

namespace {

// Teams, date and runs: what tells a regular-season game in the played games.
std::uint64_t ResultKey(const ScheduleRecord& g) {
  // Each part shifts the earlier ones up by eight bits: visitor 3 and home 5 give 3 * 256 + 5 =
  // 773 before the month is added. The game number of the day is not part of the key.
  std::uint64_t key = g.VisitorTeam;
  for (std::uint64_t part : {std::uint64_t{g.HomeTeam}, std::uint64_t{g.Month}, std::uint64_t{g.Day},
                             std::uint64_t{g.Runs[1]}, std::uint64_t{g.Runs[2]}}) {
    key = key << 8 | part;
  }
  return key;
}

void ClearOldFields(GameScoreRecord& score) {
  // The marker is stored with the record, so a record is cleared once and later values in these
  // fields survive the next load.
  if (score.ClearedMarker == 99) return;
  score.ClearedMarker = 99;
  score.ScheduleGameNumber = 0;
  score.Note.Set("");
  for (auto& text : score.SideTexts) text.Set("");
  for (auto& text : score.LineTexts) text.Set("");
  for (auto& value : score.LineValues) value = 0;
}

bool AnyBracketStarted() {
  const LeagueTables& league = League();
  for (int b = 1; b <= kBracketCount; ++b) {
    const PlayoffsRecord& bracket = league.Playoffs[b];
    for (int s = 1; s <= 15; ++s) {
      if (bracket.SeriesWinsA[s] != 0 || bracket.SeriesWinsB[s] != 0) return true;
      // A series with one team known does not count as started.
      if (bracket.SeriesTeamA[s] != 0 && bracket.SeriesTeamB[s] != 0) return true;
    }
  }
  return false;
}

void MarkPlayoffGames() {
  LeagueTables& league = League();
  std::unordered_set<std::uint64_t> regular;
  for (int g = 1; g <= league.ScheduleCount; ++g) regular.insert(ResultKey(league.Schedule[g]));
  // Lies above every month * 100 + day, where December 31 is 1231, and so stands for no playoff
  // game found.
  int firstPlayoffDate = 99999;
  for (const GameScoreRecord& score : league.GameScores) {
    if (IsPlayoffGame(score)) firstPlayoffDate = std::min(firstPlayoffDate, score.Game.Month * 100 + score.Game.Day);
  }
  for (GameScoreRecord& score : league.GameScores) {
    // A game that is also in the schedule with the same runs is a regular one, whatever its mark
    // said.
    if (IsPlayoffGame(score) && regular.count(ResultKey(score.Game)) > 0) score.Game.PlayoffMark.Set("L");
  }
  if (firstPlayoffDate == 99999) return;
  for (GameScoreRecord& score : league.GameScores) {
    if (IsPlayoffGame(score)) continue;
    // With a first playoff date of 1003, an unmarked game of October 5 (1005) that the schedule
    // lacks becomes "P", while one of September 30 (930) is left alone.
    const bool onOrAfter = score.Game.Month * 100 + score.Game.Day >= firstPlayoffDate;
    if (onOrAfter && regular.count(ResultKey(score.Game)) == 0) score.Game.PlayoffMark.Set("P");
  }
}

}  // namespace

void LoadGameScores() { LoadGameScores(GatherLeagueTeams()); }

void LoadGameScores(const LeagueTeamsView& teams) { LoadGameScores(Folders().LeagueFolder, teams); }

void LoadGameScores(const std::filesystem::path& folder, const LeagueTeamsView& teams) {
  LeagueTables& league = League();
  const int leagueYear = teams.FirstInLeagueSeason(240);
  RecordFile file(folder / kGameScoresFile, kGameScoreRecordLength);
  const std::vector<std::uint8_t> stored = file.ReadWhole();
  const std::size_t length = kGameScoreRecordLength;
  // Rounds up, so a cut-off last record still counts as a game; one byte past two whole records
  // gives three.
  league.GameScoreCount = static_cast<int>((stored.size() + length - 1) / length);
  league.GameScores.assign(league.GameScoreCount, GameScoreRecord{});
  for (int k = 0; k < league.GameScoreCount; ++k) {
    const std::size_t start = k * length;
    GameScoreRecord& score = league.GameScores[k];
    DecodeRecord(stored.data() + start, stored.size() - start, score);
    if (score.Game.Year == 0) score.Game.Year = static_cast<std::int16_t>(leagueYear);
    ClearOldFields(score);
  }
  LoadPlayoffs(folder, teams);
  // Needs the brackets just loaded, as moving winners on can complete the teams of a series.
  league.PlayoffsActive = AnyBracketStarted();
  if (league.PlayoffsActive) MarkPlayoffGames();

  // Only records that differ from the file are written.
  for (int k = 0; k < league.GameScoreCount; ++k) {
    const std::vector<std::uint8_t> bytes = EncodeRecord(league.GameScores[k]);
    const std::size_t start = k * length;
    // A cut-off last record has too few stored bytes to compare. It is written in full, and the
    // test order keeps memcmp within the buffer.
    const bool whole = start + length <= stored.size();
    if (!whole || std::memcmp(bytes.data(), stored.data() + start, bytes.size()) != 0) {
      file.WriteBytes(k + 1, bytes);
    }
  }
}

std::vector<GameScoreRecord> ReadPlayedGames(const std::filesystem::path& folder) {
  const std::vector<std::uint8_t> stored = RecordFile(folder / kGameScoresFile, kGameScoreRecordLength).ReadWhole();
  const std::size_t length = kGameScoreRecordLength;
  // Rounds up as in LoadGameScores, but the records get no year, cleared fields or marks here, and
  // nothing is written.
  std::vector<GameScoreRecord> scores((stored.size() + length - 1) / length);
  for (std::size_t k = 0; k < scores.size(); ++k) {
    DecodeRecord(stored.data() + k * length, stored.size() - k * length, scores[k]);
  }
  return scores;
}

}  // namespace zephra::store
