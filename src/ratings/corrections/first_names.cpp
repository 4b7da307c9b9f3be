#include "ratings/corrections/correction_tables.h"
#include "ratings/corrections/player_keys.h"
#include "ratings/corrections/row_engine.h"
#include "ratings/stat_corrections.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/state/sides.h"
#include "store/state/state.h"

namespace zephra::ratings {

namespace {

using store::PlayerRecord;

constexpr int kHighestTeamCode = 400;
constexpr int kFixSeason1920 = 1920;

bool SeasonHolds(PlayerRecord& player, const FirstNameRow& row) {
  for (const Condition& condition : row.Conditions) {
    if (!Holds(player, condition)) return false;
  }
  return true;
}

void ApplyFirstNameRow(PlayerRecord& player, const FirstNameRow& row) {
  if (!SeasonHolds(player, row)) return;
  const bool chosen = row.AtBats >= 0 && player.SeasonBatting.AB == row.AtBats;
  const std::string& first = chosen ? row.FirstNameAtThoseAtBats : row.FirstName;
  if (!first.empty()) player.FirstName = first;
  if (!row.LastName.empty()) player.LastName = row.LastName;
  if (!row.ShortName.empty()) player.ShortName = row.ShortName;
}

// A former player of a league team (its number + 100) keeps his record:
// clearing him would delete his statistics with that team.
bool InLeague(int team) {
  const int club = store::ClubOfTeamNumber(team);
  return club >= 1 && club <= store::kMaxTeamNumber && store::Teams(club).InLeague == 1;
}

void ClearUnknownTeam(PlayerRecord& player) {
  if (player.Team < 0 || player.Team > kHighestTeamCode) player.Team = 0;
  if (!InLeague(player.Team)) player.Team = 0;
}

// The 1920 pitcher who was given a namesake's single game, or one game
// and 224 outs short.
void Fix1920Pitcher(PlayerRecord& player, std::string_view key) {
  const std::string& fixKey = Corrections().Names().Key1920;
  if (fixKey.empty() || key != fixKey || player.Season != kFixSeason1920) return;
  store::PitchingStatLine& p = player.Pitching[1];
  if (p.G == 1) {
    player.Team = 0;
    player.LastName = "";
    player.FirstName = "";
    player.ShortName = "";
    player.SeasonBatting.AB = 0;
    player.SeasonAgainst.AB = 0;
    p.G = 0;
    player.BattingExtra[1].G = 0;
  } else if (p.G == 12) {
    p.G = 13;
    p.Outs = 224;
  }
}

}  // namespace

void CorrectPlayerFirstNames() {
  const store::Cursors& at = store::Cursor();
  PlayerRecord& player = store::Sides().SidePlayers(at.CurrentSide, at.PlayerSlot);
  const CorrectionTables& tables = Corrections();
  // One key for the whole routine: the 1920 row names the player as he was read.
  const PlayerKeys keys(player);
  if (const FirstNameRow* row = tables.FirstNameRowFor(keys.Of(KeyForm::Spaced))) ApplyFirstNameRow(player, *row);
  if (const LastNameRow* row = tables.LastNameRowFor(TrimmedName(player.LastName.Raw()))) {
    player.LastName = row->LastName;
  }
  ClearUnknownTeam(player);
  Fix1920Pitcher(player, keys.Of(KeyForm::Spaced));
}

}  // namespace zephra::ratings
