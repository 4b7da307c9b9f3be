/*
 * Turns the stored preferences, the team table and the side lineups into the values the page
 * sections print. ReadBoxOptions takes a snapshot, so a preference changed later does not reach
 * options already read. The team and player helpers look at the live store on each call instead,
 * and the text views they hand back own nothing.
 */
#include "postgame/text_box/text_box_context.h"

#include "game/parts/fixed_line.h"
#include "game/state.h"
#include "postgame/box_file/box_values.h"
#include "postgame/text_box/text_box_layout.h"
#include "postgame/text_box/number_texts.h"
#include "store/basics/line_writer.h"
#include "store/league/league_tables.h"
#include "store/setup/setup_state.h"

namespace zephra::postgame::text_box {

BoxOptions ReadBoxOptions(bool compact) {
  const store::SetupRecord& s = store::Setup();
  // Only the value 1 turns a preference on; 0 and every other number read as off.
  const auto on = [](int byte) { return byte == 1; };
  BoxOptions o;
  o.Compact = compact;
  o.BattingAverage = on(s.BattingAverage);
  o.Fielding = on(s.FieldingStats);
  o.WalksStrikeouts = on(s.StrikeoutWalkStats);
  o.ExtraBaseHits = on(s.ExtraBaseHitStats);
  o.BatterLeftOnBase = on(s.BatterLob);
  o.Ops = on(s.BattingOps);
  o.PitcherHomeRuns = on(s.HomeRunsAllowed);
  o.StrikesBalls = on(s.BallStrikeCount);
  o.Era = on(s.ShowEra);
  // Read before the game is over, this is false even with the preference on, so options kept from
  // an earlier page do not serve for the final one.
  o.PitchReport = on(s.EndOfGameStuffReport) && game::Game().GameOver;
  o.GameScore = on(s.StartingPitcherGameScore);
  o.SubDescriptions = on(s.SubDescriptions);
  o.HomeRunsOff = on(s.HomeRunHitOff);
  o.StolenBasesOff = on(s.StolenBasesOff);
  o.IntentionalWalksOff = on(s.IntentionalWalksOff);
  o.RbiTotals = on(s.BatterRbiTotals);
  o.GreatPlays = on(s.GreatPlays);
  o.OutfieldAssists = on(s.OutfieldAssists);
  o.LeftOnBaseSummary = on(s.BatterLobSummary);
  o.Pickoffs = on(s.Pickoffs);
  o.TimeStamp = on(store::League().LeagueRules.BoxDateTimeStamp);
  return o;
}

// Both the side and its team number are range-checked before the table is indexed. The caller gets
// a reference either way: into the team table, or to one shared blank record that lives as long as
// the program.
const store::TeamRecord& SideTeamRecord(int side) {
  static const store::TeamRecord kNoTeam{};
  if (side < 1 || side > 2) return kNoTeam;
  const int team = store::Sides().SideTeam[side];
  if (team < 1 || team > store::kMaxTeamNumber) return kNoTeam;
  return store::Teams(team);
}

std::string SideAbbreviation(int side) {
  return store::RightJustified(game::TrimmedText(SideTeamRecord(side).Abbreviation.Raw()), kAbbreviationWidth);
}

std::string_view SideCity(int side) { return RightTrimmedText(SideTeamRecord(side).City.Raw()); }

std::string_view BoxName(int side, int slot) { return RightTrimmedText(store::Sides().SidePlayers(side, slot).ShortName.Raw()); }

bool GameLeftOutOfTeamSeason() { return game::Game().GameType == game::GameKind::Exhibition; }

store::BattingCounts GameBatting(int side, int slot) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  return store::CountsOf(p.Batting(3, 1)) + store::CountsOf(p.Batting(3, 2));
}

store::BattingCounts GameAgainst(int side, int slot) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  return store::CountsOf(p.Against(3, 1)) + store::CountsOf(p.Against(3, 2));
}

}  // namespace zephra::postgame::text_box
