#include "postgame/posting/game_score_append.h"

#include <span>
#include <vector>

#include "postgame/posting/append_record.h"
#include "store/league/league_tables.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"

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
  if (league.GameScores.size() < static_cast<std::size_t>(number)) league.GameScores.resize(number);
  league.GameScores[number - 1] = score;
  league.GameScoreCount = number;
  const std::vector<std::uint8_t> bytes = store::EncodeRecord(score);
  file.WriteBytes(number, std::span<const std::uint8_t>(bytes.data(), kGameScoreWrittenBytes));
  return number;
}

}  // namespace zephra::postgame
