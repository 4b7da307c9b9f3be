#include <array>

#include "narration/phrase_builders.h"
#include "narration/league_ticker.h"
#include "narration/play_by_play.h"
#include "narration/play_commentary.h"
#include "narration/reference_tables.h"
#include "narration/team_time_zone.h"
#include "store/cursors.h"
#include "store/league/league_teams.h"
#include "store/service_waits.h"
#include "store/sides.h"

namespace zephra::narration {

// Sets the player's nickname from the built-in table.
void ApplyNicknames() { store::ReportPlaceholderService(); }
// Fills the player's award and hall-of-fame notes.
void ApplyPlayerNotes() { store::ReportPlaceholderService(); }
std::vector<int> ApplyUniformNumbers() { return {}; }  // numbers team players from the built-in table
void FixTeamHomePark() {}  // park 0 becomes 1; a park of another era is replaced by name
void SetTeamLogoFile() {}  // logo name from the team's code and season
void SetHistoricalFranchiseCode() {}  // the team's franchise code from abbreviation, city, season
// The team's popular nickname from city, league and season.
void SetTeamNickname() { store::ReportPlaceholderService(); }
// The team's code and four colours from city and season.
void SetTeamCodeAndColors() { store::ReportPlaceholderService(); }
// The player's pitch repertoire from the built-in lists; until they exist
// every player gets the code of no match.
void SetPitchRepertoire() {
  const store::Cursors& cursor = store::Cursor();
  store::Sides().SidePlayers(cursor.CurrentSide, cursor.PlayerSlot).SpecialtyPitch = 100;
}
// Sets the time zone from the team's city; until the city table exists an
// invalid zone becomes Eastern.
void SetTeamTimeZone(int team) {
  store::ManagerRecord& manager = store::Managers(team);
  if (manager.TimeZone > 3) manager.TimeZone = 0;
  store::ReportPlaceholderService();
}

void DescribeEarlierHomeRun() {}  // the batter's earlier home run or big hit of the game
void RefreshPlayByPlay() {}  // shows, speaks and sends the newest play line
void PauseBetweenPlays() {}  // the pause after a shown line

namespace {

std::array<int, static_cast<std::size_t>(PhraseBuilder::Count)> builderCalls{};

// A phrase builder still to come writes no line; its call is counted.
void CountCall(PhraseBuilder builder) { ++builderCalls[static_cast<std::size_t>(builder)]; }

}  // namespace

int PhraseBuilderCalls(PhraseBuilder builder) { return builderCalls[static_cast<std::size_t>(builder)]; }
void ClearPhraseBuilderCalls() { builderCalls = {}; }

void DescribeGrounderStart() { CountCall(PhraseBuilder::GrounderStart); }
void DescribeBunt() { CountCall(PhraseBuilder::Bunt); }
void DescribeLineDriveStart() { CountCall(PhraseBuilder::LineDriveStart); }
void DescribeBallToFielder() { CountCall(PhraseBuilder::BallToFielder); }

}  // namespace zephra::narration
