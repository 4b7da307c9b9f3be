#include "engine/frame/play_people.h"
#include "engine/game/number_text.h"
#include "engine/game/play_lines.h"
#include "engine/hits/hit_context.h"
#include "engine/hits/home_run/home_run_steps.h"
#include "engine/outcome/matchup_players.h"
#include "engine/state.h"
#include "store/random.h"
#include "store/sides.h"

namespace zephra::engine {

namespace {

constexpr std::string_view kHomeRunTypes[] = {"solo", "two run", "three run", "grand slam"};

void NoHitterBroken() {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  if (c.Inning <= 4 || g.PitchersUsedCount[c.FieldingSide] != 1 || c.TeamHits[c.BattingSide] != 1) return;
  AddPlayLine({Phrase(361)});
  if (c.Inning >= 9) g.Records.HighlightWorthy = true;
}

void GrandSlamLines() {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  ReplacePlayLine({Phrase(216)});
  const store::PlayerRecord* batter = PlayerAt(c.BattingSide, c.CurrentBatter);
  if (batter == nullptr) return;
  if (batter->BattingExtra[3].GrandSlams == 2) {
    AddPlayLine({"his 2nd of the day!"});
    g.Records.HighlightWorthy = true;
  }
  const int season = batter->BattingExtra[2].GrandSlams;
  if (season > 3 && !g.PlayoffGame) {
    AddPlayLine({"grand slam number ", SignedNumberText(season).View(), " on the season!"});
    g.Records.HighlightWorthy = true;
  }
}

void Labels() {
  if (OneIn(3)) ReplacePlayLine({HumanFields() ? "Home Run" : "Home Run!"});
  if (OneIn(10)) ReplacePlayLine({Phrase(217)});
  if (Game().Counts.BaseSituation == BaseState::Loaded) GrandSlamLines();
}

void WalkOff() {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  if (c.Inning <= 8 || c.BattingSide != 2 || c.Outs >= 3) return;
  if (c.TeamRuns[1] >= c.TeamRuns[2] + RunnersOnBase() + 1) return;
  g.Play.ExtraBase.WalkOffHomeRun = true;
  const std::string_view nickname = BatterNickname();
  const std::string_view name = nickname.size() > 1 ? nickname : BatterName();
  if (store::RandomInt(10) <= 3) {
    const store::TeamRecord* team = SideTeamRecord(c.BattingSide);
    AddPlayLine({name, " wins it for ", team != nullptr ? TrimmedText(team->City.Raw()) : std::string_view()});
  } else {
    AddPlayLine({name, " ", Phrase(236)});
  }
  g.Records.HighlightWorthy = true;
}

}  // namespace

int RunnersOnBase() {
  const GameCounts& c = Game().Counts;
  int runners = 0;
  for (int base = 1; base <= 3; ++base) {
    if (Occupied(c.BaseSituation, base)) ++runners;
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

int SeasonHomeRuns() {
  const GameState& g = Game();
  const GameCounts& c = g.Counts;
  if (c.BattingSide < 1 || c.BattingSide > 2) return 0;
  store::LoadedSides& sides = store::Sides();
  if (g.PlayoffGame) {
    const store::PlayoffStatsRecord& playoffs = sides.SidePlayoffStats(c.BattingSide, c.CurrentBatter);
    return playoffs.PlayoffBatting[1].HR + playoffs.PlayoffBatting[2].HR;
  }
  return BatterLine(2).HR;
}

void SummarizeHomeRun() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  FixedLine<120>& description = g.Scoring.PlayDescription;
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
