/*
 * Finds the date the league's playoffs began and repairs a decoded box in place before it is
 * matched. The date is worked out once per import run, after the played games are loaded, and
 * handed to SettlePlayoffMark for the boxes of that run. The playoff mark must be settled before
 * HeldPlayedGame and ImportedGameScore, which both read it.
 */
#include "exchange/files/import/box_preparation.h"

#include <algorithm>
#include <string>

#include "exchange/files/played_dates.h"
#include "platform/text_helpers.h"
#include "store/basics/numbers.h"
#include "store/league/league_tables.h"

namespace zephra::exchange::files {

namespace {

constexpr int kDefenceMarker = 123;
constexpr int kNoPlayoffGameDate = 1231;

}  // namespace

int FirstPlayoffDate() {
  const store::LeagueTables& league = store::League();
  bool underWay = false;
  for (int b = 1; b <= store::kBracketCount && !underWay; ++b) {
    const store::PlayoffsRecord& bracket = league.Playoffs[b];
    for (int s = 1; s <= 15; ++s) underWay = underWay || bracket.SeriesWinsA[s] > 0 || bracket.SeriesWinsB[s] > 0;
  }
  if (!underWay) return 0;
  int first = kNoPlayoffGameDate;
  // The count is held to the list's own size, so a larger stored count cannot index past its end.
  const int count = std::min(league.GameScoreCount, static_cast<int>(league.GameScores.size()));
  for (int n = 0; n < count; ++n) {
    const store::GameScoreRecord& score = league.GameScores[static_cast<std::size_t>(n)];
    if (store::IsPlayoffGame(score)) first = std::min(first, DateNumber(score.Game.Month, score.Game.Day));
  }
  return first;
}

void MarkDefenceBlock(postgame::BoxScoreRecord& box) {
  const std::string_view saved = platform::Trimmed(box.Header.SavedDate.Raw());
  // On a shorter text size() - 4 would wrap round and substr would throw.
  if (saved.size() < 4) return;
  const int year = static_cast<int>(store::Val(saved.substr(saved.size() - 4)));
  const int month = static_cast<int>(store::Val(saved.substr(0, 2)));
  if (year >= 2020 || (year == 2019 && month >= 12)) box.DefenceMarker = kDefenceMarker;
}

void FillMissingDecisions(postgame::BoxScoreRecord& box) {
  postgame::BoxHeader& h = box.Header;
  // Equal runs make side 1 the winner; 3 - winning then names the other side, 1 for 2 and 2 for 1.
  const int winning = h.TeamRuns[2] > h.TeamRuns[1] ? 2 : 1;
  if (h.WinningPitcherSlot == 0) h.WinningPitcherSlot = box.Game.PitchersUsed(1, winning);
  if (h.LosingPitcherSlot == 0) h.LosingPitcherSlot = box.Game.PitchersUsed(1, 3 - winning);
}

void SettlePlayoffMark(postgame::BoxScoreRecord& box, int firstPlayoffDate) {
  // With a first date of 1002, a game of October 5 gives 1005 and is marked.
  if (box.PlayoffGame.bytes[0] != 'Y' && firstPlayoffDate > 0 &&
      DateNumber(box.Header.Month, box.Header.Day) >= firstPlayoffDate) {
    box.PlayoffGame = "Y";
  }
  // Tested apart from the step above, so a box that arrived marked loses its schedule number too.
  if (box.PlayoffGame.bytes[0] == 'Y') box.Header.ScheduleGame = 0;
}

}  // namespace zephra::exchange::files
