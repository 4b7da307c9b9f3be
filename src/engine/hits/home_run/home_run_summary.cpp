/*
 * Opens the call of a home run and supplies the runner count, season total and base wording that
 * other steps use. SummarizeHomeRun writes the play description, then tries the no-hitter, label
 * and walk-off lines in that order. It expects the hit and grand slam counts to include this homer
 * already, while team runs and bases are still as before the swing.
 */
#include "engine/hits/hit_context.h"
#include "engine/hits/home_run/home_run_steps.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_people.h"
#include "game/parts/number_text.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "store/basics/random.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

// Indexed by the runners on base, so two on gives "three run".
constexpr std::string_view kHomeRunTypes[] = {"solo", "two run", "three run", "grand slam"};

void NoHitterBroken() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // A hit total of 1 is this homer itself, already counted. The fielding side must have used one
  // pitcher, so a no-hitter shared by several is passed over.
  if (c.Inning <= 4 || g.PitchersUsedCount[c.FieldingSide] != 1 || c.TeamHits[c.BattingSide] != 1) return;
  game::AddPlayLine({narration::Phrase(361)});
  if (c.Inning >= 9) g.Records.HighlightWorthy = true;
}

void GrandSlamLines() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::ReplacePlayLine({narration::Phrase(216)});
  const store::PlayerRecord* batter = game::PlayerAt(c.BattingSide, c.CurrentBatter);
  if (batter == nullptr) return;
  if (batter->BattingExtra[3].GrandSlams == 2) {
    game::AddPlayLine({"his 2nd of the day!"});
    g.Records.HighlightWorthy = true;
  }
  const int season = batter->BattingExtra[2].GrandSlams;
  // The season line starts with the fourth grand slam and is left out of playoff games.
  if (season > 3 && !g.PlayoffGame) {
    game::AddPlayLine({"grand slam number ", SignedNumberText(season).View(), " on the season!"});
    g.Records.HighlightWorthy = true;
  }
}

void Labels() {
  if (game::OneIn(3)) game::ReplacePlayLine({game::HumanFields() ? "Home Run" : "Home Run!"});
  if (game::OneIn(10)) game::ReplacePlayLine({narration::Phrase(217)});
  // Comes last and without a draw, so a homer with the bases full gets its grand slam text
  // whatever the label draws gave.
  if (game::Game().Counts.BaseSituation == game::BaseState::Loaded) GrandSlamLines();
}

void WalkOff() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (c.Inning <= 8 || c.BattingSide != 2 || c.Outs >= 3) return;
  // This homer's runs are not in yet, so they are added here. Trailing 5 to 3, two on gives 3 + 2
  // + 1 = 6 and wins; one on gives 5, a tie, and returns.
  if (c.TeamRuns[1] >= c.TeamRuns[2] + RunnersOnBase() + 1) return;
  g.Play.ExtraBase.WalkOffHomeRun = true;
  const std::string_view nickname = game::BatterNickname();
  // A nickname of one character or none counts as missing, and the batter's name is used.
  const std::string_view name = nickname.size() > 1 ? nickname : game::BatterName();
  if (store::RandomInt(10) <= 3) {
    const store::TeamRecord* team = game::SideTeamRecord(c.BattingSide);
    game::AddPlayLine({name, " wins it for ", team != nullptr ? game::TrimmedText(team->City.Raw()) : std::string_view()});
  } else {
    game::AddPlayLine({name, " ", narration::Phrase(236)});
  }
  g.Records.HighlightWorthy = true;
}

}  // namespace

int RunnersOnBase() {
  const game::GameCounts& c = game::Game().Counts;
  int runners = 0;
  for (int base = 1; base <= 3; ++base) {
    if (game::Occupied(c.BaseSituation, base)) ++runners;
  }
  return runners;
}

std::string_view HomeRunPlaceText() {
  switch (RunnersOnBase()) {
    case 0:
      return "with bases empty";
    case 1:
      return "with 1 on base";
    case 2:
      return "with 2 on base";
    default:
      return "with bases full";
  }
}

// A playoff game sums the two playoff lines; a side outside 1 and 2 gives 0 before any record is
// touched.
int SeasonHomeRuns() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (c.BattingSide < 1 || c.BattingSide > 2) return 0;
  store::LoadedSides& sides = store::Sides();
  if (g.PlayoffGame) {
    const store::PlayoffStatsRecord& playoffs = sides.SidePlayoffStats(c.BattingSide, c.CurrentBatter);
    return playoffs.PlayoffBatting[1].HR + playoffs.PlayoffBatting[2].HR;
  }
  return BatterLine(2).HR;
}

void SummarizeHomeRun() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  game::FixedLine<120>& description = g.Scoring.PlayDescription;
  description = play.PlayBatterName.View();
  description += " hit a ";
  description += kHomeRunTypes[RunnersOnBase()];
  description += " homer ";
  description += HitLocationText(play.HitLocation);
  NoHitterBroken();
  Labels();
  WalkOff();
}

}  // namespace zephra::engine
