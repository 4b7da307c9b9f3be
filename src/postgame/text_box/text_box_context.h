#pragma once

#include <string>
#include <string_view>

#include "store/records/teams/team_record.h"
#include "store/stats/batting_counts.h"

// What every section of the text box score reads: the box-score
// preferences of the page being written and the sides' teams and players.
namespace zephra::postgame::text_box {

struct BoxOptions {
  bool Compact = false;  // the short batting lines of the scoreboard pop-up
  bool BattingAverage = false;
  bool Fielding = false;
  bool WalksStrikeouts = false;
  bool ExtraBaseHits = false;
  bool BatterLeftOnBase = false;
  bool Ops = false;
  bool PitcherHomeRuns = false;
  bool StrikesBalls = false;
  bool Era = false;
  bool PitchReport = false;  // needs a finished game too
  bool GameScore = false;
  bool SubDescriptions = false;
  bool HomeRunsOff = false;
  bool StolenBasesOff = false;
  bool IntentionalWalksOff = false;
  bool RbiTotals = false;
  bool GreatPlays = false;
  bool OutfieldAssists = false;
  bool LeftOnBaseSummary = false;
  bool Pickoffs = false;
  bool TimeStamp = false;
};

// The preferences as they stand; `compact` asks for the short batting lines.
BoxOptions ReadBoxOptions(bool compact);

// The team of a side; an empty record for a side without a team.
const store::TeamRecord& SideTeamRecord(int side);
// The team abbreviation trimmed and right-justified in three.
std::string SideAbbreviation(int side);
// The city field without its trailing blanks.
std::string_view SideCity(int side);
// A player's box-score name without its trailing blanks.
std::string_view BoxName(int side, int slot);

// An exhibition is never posted: the team's season lines do not hold it, as
// they hold a league game by the time its box is written.
bool GameLeftOutOfTeamSeason();

// A player's batting line of the game (stat set 3), both splits.
store::BattingCounts GameBatting(int side, int slot);
// What batters did against him in the game, both splits.
store::BattingCounts GameAgainst(int side, int slot);

}  // namespace zephra::postgame::text_box
