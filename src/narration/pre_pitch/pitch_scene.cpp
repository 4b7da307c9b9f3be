#include "narration/pre_pitch/pitch_scene.h"

#include "engine/game/number_text.h"
#include "engine/outcome/matchup_players.h"
#include "engine/state.h"
#include "store/league/league_teams.h"
#include "store/random.h"
#include "store/sides.h"

namespace zephra::narration {

int Draw(int n) { return store::RandomInt(n); }
bool Chance(int n) { return store::RandomInt(n) == 1; }

const store::PlayerRecord* FieldingPlayer(int position) { return engine::FielderAt(position); }
const store::PlayerRecord* MoundPitcher() { return FieldingPlayer(1); }

std::string_view FirstNameOf(const store::PlayerRecord* player) {
  return player != nullptr ? engine::TrimmedText(player->FirstName.Raw()) : std::string_view();
}

std::string_view LastNameOf(const store::PlayerRecord* player) {
  return player != nullptr ? engine::TrimmedText(player->LastName.Raw()) : std::string_view();
}

const store::PlayerRecord* SpotBatterRecord() {
  const engine::GameCounts& c = engine::Game().Counts;
  return engine::PlayerAt(c.BattingSide, engine::SpotBatter());
}

void SetPitchNames() {
  engine::GameState& g = engine::Game();
  const engine::GameCounts& c = g.Counts;
  g.Play.PitcherNameText = LastNameOf(MoundPitcher());
  g.Play.BatterNameText = LastNameOf(engine::PlayerAt(c.BattingSide, c.CurrentBatter));
  g.Play.CatcherNameText = LastNameOf(FieldingPlayer(2));
}

namespace {

int FieldingTeam() { return store::Sides().SideTeam[engine::Game().Counts.FieldingSide]; }

bool IsTeam(int team) { return team >= 1 && team <= store::kMaxTeamNumber; }

}  // namespace

std::string_view FieldingTeamCity() {
  const int team = FieldingTeam();
  return IsTeam(team) ? engine::TrimmedText(store::Teams(team).City.Raw()) : std::string_view();
}

std::string_view FieldingTeamName() {
  const int team = FieldingTeam();
  if (!IsTeam(team) || engine::Game().Counts.FieldingSide != 2 || !Chance(3)) return FieldingTeamCity();
  if (Chance(20)) return engine::TrimmedText(store::TeamLineups(team).AlternateNickname.Raw());
  return engine::TrimmedText(store::Teams(team).Nickname.Raw());
}

engine::FixedLine<8> CountText() {
  const engine::GameCounts& c = engine::Game().Counts;
  engine::FixedLine<8> text(Plain(c.Balls).View());
  text += "-";
  text += Plain(c.Strikes).View();
  return text;
}

engine::FixedLine<12> Plain(int value) { return engine::FixedLine<12>(engine::NumberText(value).View()); }

engine::FixedLine<12> BlankLed(int value) {
  engine::FixedLine<12> text(" ");
  text += engine::NumberText(value).View();
  return text;
}

bool FreshCountOrAtBatMode() {
  const engine::GameState& g = engine::Game();
  return g.PitchByPitchMode != 1 || (g.Counts.Balls == 0 && g.Counts.Strikes == 0);
}

}  // namespace zephra::narration
