#include "postgame/posting/game_score_append.h"

#include <span>
#include <vector>

#include "postgame/posting/append_record.h"
#include "store/league/league_tables.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "store/team_load/played_games_cache.h"

namespace zephra::postgame {

namespace {

constexpr double kGameScoreFraction = 0.99;

store::RecordFile GameScoresFile() {
  return store::RecordFile(store::Folders().LeagueFolder / store::kGameScoresFile, store::kGameScoreRecordLength);
}

}  // namespace

int NextPlayedGameNumber() {
  return NextAppendRecord(GameScoresFile().ByteLength(), store::kGameScoreRecordLength, kGameScoreFraction);
}

int AppendGameScore(const store::GameScoreRecord& score) {
  store::RecordFile file = GameScoresFile();
  const int number = NextAppendRecord(file.ByteLength(), store::kGameScoreRecordLength, kGameScoreFraction);
  store::LeagueTables& league = store::League();
  // A regular-season table that matched the files before the append matches
  // them after it, so the next team load need not read them again; playoff
  // games are marked by that reading.
  const bool current = !league.PlayoffsActive && league.GameScoreCount == number - 1 && store::GameScoresCurrent();
  const std::vector<std::uint8_t> bytes = store::EncodeRecord(score);
  const std::span<const std::uint8_t> written(bytes.data(), kGameScoreWrittenBytes);
  if (league.GameScores.size() < static_cast<std::size_t>(number)) league.GameScores.resize(number);
  // The table holds the record as the file will: the bytes past those
  // written read as zeros.
  league.GameScores[number - 1] = store::GameScoreRecord{};
  store::DecodeRecord(written.data(), written.size(), league.GameScores[number - 1]);
  league.GameScoreCount = number;
  file.WriteBytes(number, written);
  if (current) store::NoteGameScoresCurrent();
  return number;
}

}  // namespace zephra::postgame
