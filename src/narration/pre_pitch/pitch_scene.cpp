/*
 * Gives the commentary its shared look-ups: players by position, their trimmed names, the fielding
 * team's name, and numbers as text. Everything is read from the current game state on each call,
 * and a missing player or team number out of range becomes an empty text instead of an error.
 * SetPitchNames is the one function here that writes to the game state.
 */
#include "narration/pre_pitch/pitch_scene.h"

#include "game/helpers/matchup_players.h"
#include "game/parts/number_text.h"
#include "game/state.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/random.h"
#include "store/state/sides.h"

namespace zephra::narration {

int Draw(int n) { return store::RandomInt(n); }
bool Chance(int n) { return store::RandomInt(n) == 1; }

const store::PlayerRecord* FieldingPlayer(int position) { return game::FielderAt(position); }
const store::PlayerRecord* MoundPitcher() { return FieldingPlayer(1); }

std::string_view FirstNameOf(const store::PlayerRecord* player) {
  return player != nullptr ? game::TrimmedText(player->FirstName.Raw()) : std::string_view();
}

std::string_view LastNameOf(const store::PlayerRecord* player) {
  return player != nullptr ? game::TrimmedText(player->LastName.Raw()) : std::string_view();
}

const store::PlayerRecord* SpotBatterRecord() {
  const game::GameCounts& c = game::Game().Counts;
  return game::PlayerAt(c.BattingSide, game::SpotBatter());
}

void SetPitchNames() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  g.Play.PitcherNameText = LastNameOf(MoundPitcher());
  g.Play.BatterNameText = LastNameOf(game::PlayerAt(c.BattingSide, c.CurrentBatter));
  g.Play.CatcherNameText = LastNameOf(FieldingPlayer(2));
}

namespace {

int FieldingTeam() { return store::Sides().SideTeam[game::Game().Counts.FieldingSide]; }

bool IsTeam(int team) { return team >= 1 && team <= store::kMaxTeamNumber; }

}  // namespace

std::string_view FieldingTeamCity() {
  const int team = FieldingTeam();
  return IsTeam(team) ? game::TrimmedText(store::Teams(team).City.Raw()) : std::string_view();
}

std::string_view FieldingTeamName() {
  const int team = FieldingTeam();
  // The draw is made only for a valid home team in the field. Such a team is called by its city 40
  // times in 60, its nickname 19 times and its alternate nickname once. Each call draws anew, so
  // two calls in one remark can give different names.
  if (!IsTeam(team) || game::Game().Counts.FieldingSide != 2 || !Chance(3)) return FieldingTeamCity();
  if (Chance(20)) return game::TrimmedText(store::TeamLineups(team).AlternateNickname.Raw());
  return game::TrimmedText(store::Teams(team).Nickname.Raw());
}

game::FixedLine<8> CountText() {
  const game::GameCounts& c = game::Game().Counts;
  game::FixedLine<8> text(Plain(c.Balls).View());
  text += "-";
  text += Plain(c.Strikes).View();
  return text;
}

// Returns the digits by value, so the text does not depend on the NumberText temporary, which ends
// with this statement.
game::FixedLine<12> Plain(int value) { return game::FixedLine<12>(game::NumberText(value).View()); }

game::FixedLine<12> BlankLed(int value) {
  game::FixedLine<12> text(" ");
  text += game::NumberText(value).View();
  return text;
}

bool FreshCountOrAtBatMode() {
  const game::GameState& g = game::Game();
  // Any mode value other than 1 passes whatever the count is.
  return g.PitchByPitchMode != 1 || (g.Counts.Balls == 0 && g.Counts.Strikes == 0);
}

}  // namespace zephra::narration
