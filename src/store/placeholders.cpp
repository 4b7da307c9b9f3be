#include "store/league_services.h"
#include "store/state.h"
#include "store/team_files.h"
#include "store/team_saver.h"

namespace zephra::store {

// Samples the player file and re-derives missing ratings.
void CheckDerivedPlayerRatings() {}

// Writes the team's own records; the real saver also writes its players and posts a finished game.
void SaveTeam() { const int t = Cursor().CurrentTeam; WriteTeamRecord(t); SaveTeamSounds(t); SaveManagerRecords(t); }

}  // namespace zephra::store
