/*
 * Gives the second screen's parts their access to a side's team, players, stat lines and pitch
 * estimates. Most functions are thin reads of the shared store; the two line functions also move
 * the shared cursors and leave them moved.
 */
#include "gamescreen/second_monitor/dual_sources.h"

#include "gamescreen/screen_services.h"
#include "platform/text_helpers.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"
#include "store/stats/batting_line.h"
#include "store/stats/pitching_line.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"

namespace zephra::gamescreen::dual {

// An unused side or a team number out of range gets one shared blank record, so the returned
// reference is valid in either case.
const store::TeamRecord& Club(int side) {
  static const store::TeamRecord none;
  const int team = store::Sides().SideTeam[side];
  return team >= 1 && team <= store::kMaxTeamNumber ? store::Teams(team) : none;
}

const store::PlayerRecord& Player(int side, int slot) { return store::Sides().SidePlayers(side, slot); }

bool ValidSlot(int slot) { return slot >= 1 && slot <= store::kRosterSlots; }

std::string Trim(std::string_view text) { return std::string(platform::TrimmedText(text)); }

std::string Letter(std::string_view raw) { return Trim(raw); }

// The calculation takes no arguments, so side, slot and stat set must all be in the cursors before
// it is called.
void BattingLineOf(int side, int slot, int statSet) {
  store::Cursors& c = store::Cursor();
  c.CurrentSide = side;
  c.PlayerSlot = slot;
  c.StatSet = statSet;
  store::CalcBattingLine();
}

void PitchingLineOf(int side, int slot, int statSet) {
  store::Cursors& c = store::Cursor();
  c.CurrentSide = side;
  c.PlayerSlot = slot;
  c.StatSet = statSet;
  store::CalcPitchingLine();
}

int AgainstTotal(const store::PlayerRecord& p, int statSet, std::int16_t store::BattingStatLine::*field) {
  return p.Against(statSet, 1).*field + p.Against(statSet, 2).*field;
}
// A second overload for the counts stored in a single byte. The sum is done in int, so 200 and 100
// give 300 and do not wrap.
int AgainstTotal(const store::PlayerRecord& p, int statSet, std::uint8_t store::BattingStatLine::*field) {
  return p.Against(statSet, 1).*field + p.Against(statSet, 2).*field;
}

std::string PositionName(int position) { return ScreenServiceTable().PositionAbbreviation(position); }

bool EstimatesShown() { return store::League().LeagueRules.ShowEstimatedPitchCounts != 0; }

int Estimate(int side, int slot) { return store::FatigueTables().EstimatedPitchCount(side, slot); }

// A count of 85 shows as "85-s" when its flag is 1 and as "85" otherwise.
std::string EstimateText(int side, int slot) {
  const store::SideFatigueTables& f = store::FatigueTables();
  return std::to_string(f.EstimatedPitchCount(side, slot)) + (f.EstimatedPitchCountFlag(side, slot) == 1 ? "-s" : "");
}

}  // namespace zephra::gamescreen::dual
