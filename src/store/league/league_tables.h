#pragma once

#include <string>
#include <vector>

#include "store/records/league/draft_log_record.h"
#include "store/records/league/game_score_record.h"
#include "store/records/indexed_array.h"
#include "store/records/league/league_rules_record.h"
#include "store/records/league/playoffs_record.h"
#include "store/records/league/schedule_record.h"

namespace zephra::store {

// The open league's program-wide tables: its rules, draft log, schedule,
// played games and playoff brackets, with the values derived from them.
// Large: it lives on the heap.
struct LeagueTables {
  std::string LeagueFolderName;
  LeagueRulesRecord LeagueRules;
  DraftLogRecord DraftLog;
  DraftPreferences DraftPrefs;

  std::string ScheduleFileName = "SKED.SKD";
  // The refused schedule name the user was last told about.
  std::string RefusedScheduleName;
  double PhotoHeightRatio = 1.5;
  bool PitchPenaltiesActive = false;
  int ActiveRosterLimit = 101;  // 101: no limit
  int PitcherLimit = 101;
  // The calendar choice of the screens: the league date outside a game.
  int SelectedMonth = 0;
  int SelectedDay = 0;

  // Games 1..ScheduleCount; game number = record number of the schedule file.
  Array1<ScheduleRecord, 1, kScheduleCapacity> Schedule;
  int ScheduleCount = 0;
  Array1<std::uint8_t, 1, kScheduleCapacity> ScheduleDisplaySlot;
  Array1<std::uint8_t, 1, kScheduleCapacity> DoubleheaderMark;

  // GameScores[k - 1] is the k-th game played.
  std::vector<GameScoreRecord> GameScores;
  int GameScoreCount = 0;

  Array1<PlayoffsRecord, 1, kBracketCount> Playoffs;
  int CurrentBracket = 1;
  bool PlayoffsLoadSuspended = false;
  bool PlayoffsActive = false;
};

LeagueTables& League();

}  // namespace zephra::store
