/*
 * Loads the whole file, then makes one pass that condenses each record and notes its season's
 * bounds. A snip is pushed for every record, whatever its season, which keeps record numbers and
 * table positions in step.
 */
#include "tools/data/history/history_snips.h"

#include "store/basics/numbers.h"
#include "store/records/players/player_record.h"
#include "store/records/record_file.h"

namespace zephra::tools::data {

namespace {

// The strict comparison keeps the lower position on a tie: 40 games at both 4 and 6 give 4. A
// record without fielding games keeps the starting value 9.
int MainPosition(const store::PlayerRecord& r) {
  int best = 9;
  int most = 0;
  for (int position = 1; position <= 9; ++position) {
    if (r.Fielding(position, 1).G > most) {
      most = r.Fielding(position, 1).G;
      best = position;
    }
  }
  return best;
}

PlayerSnip SnipOf(const store::PlayerRecord& r) {
  PlayerSnip s;
  s.LastName = r.LastName.Str();
  s.FirstName = r.FirstName.Str();
  s.Bats = r.Bats.Str();
  s.Throws = r.Throws.Str();
  s.Age = r.Age;
  s.Season = r.Season;
  const std::string team = r.OriginalTeam.Str();
  // front() must not be called on an empty string, so an empty team becomes a space.
  s.OriginalTeamLetter = team.empty() ? ' ' : team.front();
  s.PlateAppearances = r.SeasonBatting.AB + r.SeasonBatting.BB;
  s.GamesPitched = r.Pitching[1].G;
  s.GamesStarted = r.Pitching[1].GS;
  // Three outs make an inning: 200 outs are 66.67 innings and become 67.
  s.Innings = static_cast<int>(store::RoundHalfEven(r.Pitching[1].Outs / 3.0));
  s.MainPosition = MainPosition(r);
  return s;
}

}  // namespace

HistorySnips LoadHistorySnip(const std::filesystem::path& historyFile) {
  HistorySnips table;
  const store::RecordFile file(historyFile, store::kPlayerRecordLength);
  std::vector<store::PlayerRecord> records;
  file.ReadAll(file.CountRecordsRounded(), records);
  table.SnipRecordCount = static_cast<int>(records.size());
  table.Snips.reserve(records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    const int number = static_cast<int>(i + 1);
    const int season = records[i].Season;
    if (season >= kFirstSnipSeason && season <= kLastSnipSeason) {
      // The first number is set once, while the last is overwritten by each later record: a season
      // at records 5, 6 and 9 gets the bounds 5 and 9.
      if (table.FirstRecord[season] == 0) table.FirstRecord[season] = number;
      table.LastRecord[season] = number;
    }
    table.Snips.push_back(SnipOf(records[i]));
  }
  return table;
}

}  // namespace zephra::tools::data
