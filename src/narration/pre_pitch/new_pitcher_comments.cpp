/*
 * Introduces a reliever and picks what to say about him, adding the result to the play lines. The
 * fielding side's first pitcher gets no line, but his last name is still stored for later text.
 * Any later pitcher gets a name line first; outside the playoffs his season record and his history
 * against the batting team follow, or a first-appearance line, and last the career save remark.
 * Random draws choose the wording and some of the remarks, so the same state can give different
 * text.
 */
#include <algorithm>
#include <string_view>

#include "game/parts/number_text.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/play_commentary.h"
#include "narration/pre_pitch/pitch_scene.h"
#include "narration/pre_pitch/topic_text.h"
#include "narration/state.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/state/sides.h"
#include "store/stats/careers/career_records.h"

namespace zephra::narration {

namespace {

using game::AddPlayLine;

void SeasonLines(const store::PlayerRecord& pitcher) {
  // Entry 2 counts the games before this outing, hence the +1: 30 games so far make this
  // appearance 31.
  const store::PitchingStatLine& season = pitcher.Pitching[2];
  const game::FixedLine<12> next = BlankLed(season.G + 1);
  if (Draw(10) <= 3) {
    AddPlayLine({"appearance ", next.View(), " on the year"});
  } else {
    AddPlayLine({"appearance number", next.View(), " on the season"});
  }
  const game::FixedLine<12> wins = BlankLed(season.W);
  const game::FixedLine<12> losses = BlankLed(season.L);
  const int d = Draw(10);
  if (d == 1) {
    AddPlayLine({"he has a", wins.View(), " and", losses.View(), " record"});
  } else if (d == 2) {
    AddPlayLine({Plain(season.W).View(), " wins and", losses.View(), " losses on the year"});
  } else {
    AddPlayLine({"he's", wins.View(), " and", losses.View()});
  }
  // Continues the record line, so it has to come straight after whichever of the three adds above
  // ran.
  game::ExtendPlayLine({" with a ", EarnedRunAverage(season.ER, season.Outs).View(), " ERA"});
}

void OpponentLine(int side, int slot) {
  const game::GameCounts& c = game::Game().Counts;
  const int team = store::Sides().SideTeam[c.BattingSide];
  const int entry = store::OpponentIndex(team);
  // Entry 0 stands for no opponent entry; leaving here also skips the draw below.
  if (entry == 0) return;
  const store::PlayerRecord3& against = store::Sides().SidePlayers3(side, slot);
  const int before = against.OppPitchedGames[entry];
  const bool regular = store::Sides().SidePlayers(side, slot).Pitching[1].G > 4;
  const bool oneInThree = Chance(3);
  // Five or more games in entry 1 need the one-in-three draw as well; two or more earlier games
  // against this team are enough alone.
  if (!((regular && oneInThree) || before > 1)) return;
  // The ordinal includes today's game, so 2 earlier games read entry 3; the cap keeps the index
  // within 999.
  AddPlayLine({Names().OrdinalTexts[std::min(before + 1, 999)], " appearance against ",
               game::TrimmedText(store::Teams(team).City.Raw())});
  if (before > 1) {
    game::ExtendPlayLine({", ", EarnedRunAverage(against.OppER[entry], against.OppOuts[entry]).View(), " ERA"});
  }
}

void FirstAppearanceLine() {
  const int d = Draw(10);
  if (d == 1) {
    AddPlayLine({"it's his first appearance of the year"});
  } else if (d == 2) {
    AddPlayLine({"his first appearance on the season"});
  } else {
    AddPlayLine({"he's making his first appearance of the year"});
  }
}

// In a close game a reliever one save short of a round number is watched:
// every hundredth and every fiftieth after the first hundred, counting
// this season only when his career record holds it.
void CareerSaveWatch(const store::PlayerRecord& pitcher) {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int lead = c.TeamRuns[c.FieldingSide] - c.TeamRuns[c.BattingSide];
  if (store::League().LeagueRules.DisplayCareerStats == 0 || g.GameType == game::GameKind::Exhibition || lead < 1 ||
      lead > 3) {
    return;
  }
  const store::CareerRecord& career = store::CareerOf(pitcher.PlayerId);
  if (store::CareerSeasonMissing(career, pitcher.Season)) return;
  // The save he could earn now counts too: 280 career saves, 19 this season and this one make 300,
  // which is told. A total of 50 is not, since nothing below 100 passes.
  const int n = career.Saves + pitcher.Pitching[2].Sv + 1;
  if (n < 100 || (n % 100 != 0 && n % 100 != 50)) return;
  AddPlayLine({"looking for career save number ", Plain(n).View()});
  game::OpenPlayLine();
}

}  // namespace

void ColorNewPitcherComments() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (g.Play.Calls.Strategy == game::PitchStrategy::Pickoff || !FreshCountOrAtBatMode()) return;
  const store::PlayerRecord* pitcher = MoundPitcher();
  if (pitcher == nullptr) return;
  // A count of 1 means the side's first pitcher is still in.
  if (g.PitchersUsedCount[c.FieldingSide] != 1) {
    AddPlayLine({FirstNameOf(pitcher), " ", LastNameOf(pitcher), Chance(10) ? " now takes the mound" : " now pitching"});
    if (!g.PlayoffGame && pitcher->Pitching[2].G > 0) {
      SeasonLines(*pitcher);
      OpponentLine(c.FieldingSide, c.Fielders(c.FieldingSide, 1));
    } else if (!g.PlayoffGame) {
      FirstAppearanceLine();
    }
    if (!g.PlayoffGame) CareerSaveWatch(*pitcher);
  }
  g.Play.PitcherNameText = LastNameOf(pitcher);
}

}  // namespace zephra::narration
