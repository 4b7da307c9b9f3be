/*
 * Carries a draft log from the 80-team tables into the 240-team ones and gives the age preferences
 * a starting value. Two mark bytes, one in each record, let each step run once, so both records
 * have to be saved together afterwards.
 */
#include "store/records/league/draft_log_record.h"

namespace zephra::store {

void UpgradeDraftLog(DraftLogRecord& log, DraftPreferences& preferences) {
  if (log.ConversionMark != 199) {
    log.ConversionMark = 199;
    // The old tables held 50 rounds and the new ones hold 40, so rounds 41 to 50 are dropped.
    if (log.Rounds > 40) log.Rounds = 40;
    for (int team = 1; team <= 80; ++team) {
      log.GMKind[team] = log.LegacyGMKind[team];
      for (int round = 1; round <= 40; ++round) {
        log.DraftOrder(round, team) = log.LegacyOrder(round, team);
        preferences.DraftPicks(round, team) = log.LegacyPicks(round, team);
      }
      for (int kind = 1; kind <= 10; ++kind) {
        preferences.Preferences(team, kind) = log.LegacyPreferences(team, kind);
      }
    }
    for (int team = 201; team <= 240; ++team) {
      log.GMKind[team] = 0;
      for (int round = 1; round <= 40; ++round) {
        log.DraftOrder(round, team) = 0;
        preferences.DraftPicks(round, team) = 0;
      }
      for (int kind = 1; kind <= 10; ++kind) preferences.Preferences(team, kind) = 0;
    }
  }
  if (preferences.AgePrefMark != 111) {
    preferences.AgePrefMark = 111;
    for (auto& preference : preferences.DraftAgePreference) preference = 1;
  }
}

}  // namespace zephra::store
