#include "fuzz/harness/program_steps.h"

#include "loading/team_load.h"
#include "store/league/schedule/schedule.h"
#include "store/records/league/game_score_record.h"
#include "store/records/record_file.h"
#include "store/state/state.h"

namespace zephra::fuzz {

void LoadGameSide() {
  store::Cursor().CurrentTeam = kLoadedTeam;
  store::Cursor().CurrentSide = 1;
  store::Sides().SideTeam[1] = kLoadedTeam;
  loading::LoadTeam(store::Cursor().CurrentTeam, store::Cursor().CurrentSide);
}

void WriteFirstScores() {
  store::LoadSchedule();
  store::RecordFile file(store::Folders().LeagueFolder / store::kGameScoresFile, store::kGameScoreRecordLength);
  for (int g = 1; g <= 4; ++g) {
    store::GameScoreRecord score;
    score.Game = store::League().Schedule[g];
    score.Game.Status.Set("P");
    score.Game.Runs[1] = static_cast<std::uint8_t>(g);
    file.Write(g, score);
  }
}

}  // namespace zephra::fuzz
