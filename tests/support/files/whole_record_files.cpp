/*
 * Looks for record files that end in the middle of a record. It walks a fixed table pairing each
 * file name with its record length, asks the installed file layer for the size, and describes each
 * file whose size leaves a remainder. Nothing is opened or changed, and an empty result means that
 * no listed file is broken.
 */
#include "support/files/whole_record_files.h"

#include <cstddef>
#include <optional>

#include "game/parts/league_files/highlight_record.h"
#include "postgame/posting/win_loss_log.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/league/record_book.h"
#include "store/league/season_files.h"
#include "store/records/league/draft_log_record.h"
#include "store/records/league/game_score_record.h"
#include "store/records/league/league_rules_record.h"
#include "store/records/league/news_record.h"
#include "store/records/league/playoffs_record.h"
#include "store/records/league/schedule_record.h"
#include "store/records/league/ticker_record.h"
#include "store/records/players/pitch_count_record.h"
#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"
#include "store/records/players/player_record3.h"
#include "store/records/players/playoff_stats_record.h"
#include "store/records/teams/manager_record.h"
#include "store/records/teams/team_record.h"
#include "store/records/teams/team_sounds_record.h"

namespace zephra::test {

std::vector<std::string> PartRecordFiles(const std::filesystem::path& folder) {
  struct RecordFileOf {
    const char* Name;
    std::size_t Length;
  };
  // The lines come back in the order of this table. Each length divides a file size below, so none
  // may be 0, and a file left out of the table is not checked at all.
  static const RecordFileOf kFiles[] = {
      {store::kPlayerFile, store::kPlayerRecordLength},
      {store::kPlayerFile2, store::kPlayerRecord2Length},
      {store::kPlayerFile3, store::kPlayerRecord3Length},
      {store::kPitchCountFile, store::kPitchCountRecordLength},
      {store::kPlayoffStatsFile, store::kPlayoffStatsRecordLength},
      {store::kTeamFile, store::kTeamRecordLength},
      {store::kManagerFile, store::kManagerRecordLength},
      {store::kTeamSoundsFile, store::kTeamSoundsRecordLength},
      {store::kGameScoresFile, store::kGameScoreRecordLength},
      {store::kDefaultScheduleFile, store::kScheduleRecordLength},
      {store::kNewsFile, store::kNewsRecordLength},
      {store::kRulesFile, store::kRulesRecordLength},
      {store::kPlayoffsFile, store::kPlayoffsRecordLength},
      {store::kRecordBookFile, store::kRecordBookRecordLength},
      {store::kDraftLogFile, store::kDraftLogRecordLength},
      {store::kWinLossFile, postgame::kWinLossRecordLength},
      {store::kHighlightsFile, game::kHighlightRecordLength},
      {store::kTickerFile, store::kTickerRecordLength},
  };
  std::vector<std::string> part;
  for (const RecordFileOf& file : kFiles) {
    const std::optional<std::uint64_t> size = store::Files().FileSize(store::ResolveFileName(folder, file.Name));
    // An absent size is tested first, because dereferencing an empty optional is undefined. With
    // 100-byte records, for example, 250 bytes leave 50 and are reported, while 300 bytes pass,
    // and so does an empty file, since 0 leaves no remainder.
    if (!size || *size % file.Length == 0) continue;
    part.push_back(std::string(file.Name) + ": " + std::to_string(*size) + " bytes of " + std::to_string(file.Length) +
                   "-byte records");
  }
  return part;
}

}  // namespace zephra::test
