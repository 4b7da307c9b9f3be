/*
 * Answers how far the game has gone and prepares what the game window needs when it opens or
 * resumes: entry codes, crowd loudness and menu captions. The progress tests read the live counts
 * and change nothing, while recording the entry codes writes to the lineup and player tables.
 */
#include "gamescreen/window_cycle.h"

#include <string>

#include "game/state.h"
#include "gamescreen/screen_table.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"

namespace zephra::gamescreen {

namespace {

bool RunnerOn(const game::GameCounts& c) { return c.RunnerOnBase[1] != 0 || c.RunnerOnBase[2] != 0 || c.RunnerOnBase[3] != 0; }

int RunsThisInning(const game::GameCounts& c) {
  // Any side other than 2 is read as side 1, which keeps the index valid.
  const int side = c.BattingSide == 2 ? 2 : 1;
  return c.InningRuns(side, game::LineScoreColumn(c.Inning));
}

// The very first pitch: inning 1, top half, no outs, no runners, no runs.
bool AtFirstPitch(const game::GameCounts& c) {
  return c.Inning == 1 && c.BattingSide == 1 && c.Outs == 0 && !RunnerOn(c) && c.TeamRuns[1] == 0 && c.TeamRuns[2] == 0;
}

std::string City(int side) {
  const int team = store::Sides().SideTeam[side];
  // A side without a valid team yields an empty city, so its caption is just " Roster" or "
  // Bullpen".
  if (team < 1 || team > store::kMaxTeamNumber) return {};
  return store::Teams(team).City.Str();
}

}  // namespace

bool PastFirstPitch() {
  const game::GameCounts& c = game::Game().Counts;
  return c.Inning > 1 || c.BattingSide == 2 || c.Outs > 0 || (c.Inning == 1 && RunsThisInning(c) > 0) || RunnerOn(c) ||
         c.Balls > 0 || c.Strikes > 0;
}

bool GameHasMoved() {
  const game::GameCounts& c = game::Game().Counts;
  // Balls and strikes are left out, so a 1-0 count on the first batter counts as past the first
  // pitch but not as a game that has moved.
  return c.Inning > 1 || c.Outs > 0 || c.BattingSide == 2 || RunnerOn(c) || RunsThisInning(c) > 0;
}

void RecordEntryCodes(std::string_view (*abbreviation)(int position)) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const bool firstPitch = AtFirstPitch(c);
  for (int side = 1; side <= 2; ++side) {
    for (int spot = 1; spot <= 9; ++spot) {
      const int player = c.BattingOrder(side, spot);
      if (player < 1 || player > store::kRosterSlots) continue;
      int& count = g.Lineup.SpotPlayerCount(side, spot);
      auto& code = g.Lineup.SubstituteCodes(side, player);
      // Must run before count is raised below, since a count of 0 marks a spot nobody has been
      // recorded in.
      if (count == 0 && code.View().empty()) code = abbreviation(c.BattingOrderPosition(side, spot));
      int& entry = g.Players.GameEntryCodes(side, player);
      // A player already coded is skipped, so repeated calls neither raise the spot's count nor
      // renumber him.
      if (entry != 0) continue;
      // Before the first pitch a changed starter still counts as player 1; later the next man in
      // spot 4 gets 4 * 20 + 2 = 82.
      count = firstPitch ? 1 : count + 1;
      entry = spot * 20 + count;
    }
  }
}

double AmbienceFactorFor(int inning) {
  double factor = 0.7;
  // Inning 1 gives 0.7 - 0.05 * 4 = 0.5, and inning 4 gives 0.65.
  if (inning <= 4) factor -= 0.05 * (5 - inning);
  return factor;
}

void ShowRosterMenus() {
  ScreenTable& t = GameScreen();
  t.SetCaption("VISITORLINEUP", City(1) + " Roster");
  t.SetCaption("HOMELINEUP", City(2) + " Roster");
  // Each bullpen entry names its club, as the roster entries do: two
  // entries both reading "Bullpen" could not be told apart.
  t.SetCaption("VisitorBullpenMenu", City(1) + " Bullpen");
  t.SetCaption("HomeBullpenMenu", City(2) + " Bullpen");
}

}  // namespace zephra::gamescreen
