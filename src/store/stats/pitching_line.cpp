/*
 * Fills the shared StatLines() texts for the pitcher picked by the shared cursor. The routine
 * empties the opponent texts, checks the cursor, chooses between playoff and ordinary opponent
 * counts, then stores the totals before formatting the rates that read them. Innings choose their
 * source by a separate test from the opponent counts. PlayoffLineMode serves one call only and is
 * cleared on both ways out.
 */
#include "store/stats/pitching_line.h"

#include "store/state/game_facts.h"
#include "store/state/sides.h"
#include "store/state/state.h"
#include "store/stats/batting_counts.h"
#include "store/stats/stat_line_modes.h"
#include "store/stats/stat_line_results.h"

namespace zephra::store {

namespace {

// Only stat set 3 can take opponent counts from the playoff record, and one reason is enough. With
// no playoff appearance, no playoff game under way and both flags off, set 3 shows its own lines.
bool AgainstFromPlayoffs(int statSet, const PlayoffStatsRecord& playoff) {
  const StatLineModes& modes = StatModes();
  const GameFacts& game = CurrentGameFacts();
  return statSet == 3 && ((game.GameInProgress && game.PlayoffGame) || playoff.PlayoffPitching.G >= 1 ||
                          modes.PlayoffLineMode || modes.PlayerCardOpen);
}

std::string InningsText(int statSet, const PitchingStatLine& line, const PitchingStatLine& playoffLine) {
  const StatLineModes& modes = StatModes();
  const bool playoffGame = CurrentGameFacts().PlayoffGame;
  int outs = line.Outs;
  // PlayoffLineMode alone switches the outs but not shownOuts, so the short form for 0 to 2 outs
  // still follows the stat set's own line.
  if ((statSet == 3 && playoffGame && !modes.TextBoxScoreUnderWay) || modes.PlayoffLineMode) outs = playoffLine.Outs;
  int shownOuts = line.Outs;
  if (!modes.TextBoxScoreUnderWay && statSet == 3 && playoffGame) shownOuts = playoffLine.Outs;
  return InningsPitchedText(outs, shownOuts);
}

}  // namespace

void CalcPitchingLine() {
  Cursors& cursor = Cursor();
  StatLineModes& modes = StatModes();
  StatLineResults& out = StatLines();
  for (auto* table : {&out.OpponentAverageTexts, &out.OpponentOnBaseTexts, &out.OpponentSluggingTexts}) {
    for (std::string& text : *table) text.clear();
  }
  out.ScratchNumberText.clear();
  // Written back to the cursor, so the caller finds StatSet 1 afterwards.
  if (cursor.StatSet == 4) cursor.StatSet = 1;
  const int side = cursor.CurrentSide;
  const int slot = cursor.PlayerSlot;
  const int statSet = cursor.StatSet;
  // These checks must precede the table look-ups below, which use side, slot and statSet as
  // indexes.
  if (side < 1 || side > kSideCount || slot < 1 || slot > kSpareSlot || statSet < 1 || statSet > 3) {
    modes.PlayoffLineMode = false;
    return;
  }
  const PlayerRecord& player = Sides().SidePlayers(side, slot);
  const PlayerRecord2& extended = Sides().SidePlayers2(side, slot);
  const PlayoffStatsRecord& playoff = Sides().SidePlayoffStats(side, slot);

  const bool fromPlayoffs = AgainstFromPlayoffs(statSet, playoff);
  auto splitLine = [&](int hand) {
    return CountsOf(fromPlayoffs ? playoff.PlayoffAgainst[hand] : player.Against(statSet, hand));
  };
  BattingCounts sum = splitLine(1) + splitLine(2);
  // The real season keeps its own totals, all eleven counts of them.
  if (statSet == 1) sum = CountsOf(player.SeasonAgainst);
  // Must run before the overall rates below, which read the Sum fields of the same results.
  StoreLineTotals(sum, out);

  for (int hand = 1; hand <= 2; ++hand) {
    cursor.HandIndex = hand;
    out.OpponentAverageTexts[hand] = FormatRateText(AverageOf(splitLine(hand)), RateStyle::Average);
  }
  out.OpponentAverageTexts[3] = FormatRateText(static_cast<double>(out.SumHits) / out.SumAtBats, RateStyle::Average);
  for (int hand = 1; hand <= 2; ++hand) {
    cursor.HandIndex = hand;
    out.OpponentOnBaseTexts[hand] = FormatRateText(OnBaseOf(splitLine(hand)), RateStyle::Average);
  }
  // Sacrifice hits are left out of the on-base denominator: 240 plate appearances with 4 of them
  // and 72 times on base give 72 / 236, shown as " .305".
  const std::int32_t chances = out.SumPlateAppearances - out.SumSacrificeHits;
  out.OpponentOnBaseTexts[3] = FormatRateText(
      chances < 1 ? 0.0 : static_cast<double>(sum.H + sum.BB + sum.HBP) / chances, RateStyle::Average);
  for (int hand = 1; hand <= 2; ++hand) {
    cursor.HandIndex = hand;
    out.OpponentSluggingTexts[hand] = FormatRateText(SluggingOf(splitLine(hand)), RateStyle::Slugging);
  }
  cursor.HandIndex = 3;
  out.OpponentSluggingTexts[3] =
      FormatRateText(static_cast<double>(out.SumTotalBases) / out.SumAtBats, RateStyle::Slugging);

  const PitchingStatLine& pitching = player.Pitching[statSet];
  out.ScratchNumberText = EarnedRunAverageText(pitching.ER, pitching.Outs);
  out.ScratchNumberText2 = InningsText(statSet, pitching, playoff.PlayoffPitching);

  const BattingCounts home = CountsOf(player.AgainstHome);
  AssignRateTexts(home, out.HomeAverageText, out.HomeOnBaseText, out.HomeSluggingText);
  // Road counts are not stored but derived as both hands of set 2 less the home counts: 300 + 280
  // at-bats with 290 at home leave 290. Home and road thus show set 2 whatever StatSet is.
  AssignRateTexts(CountsOf(player.Against(2, 1)) + CountsOf(player.Against(2, 2)) - home, out.AwayAverageText,
                  out.AwayOnBaseText, out.AwaySluggingText);
  AssignRateTexts(CountsOf(extended.DayNightAgainst[1]), out.DayAverageText, out.DayOnBaseText, out.DaySluggingText);
  AssignRateTexts(CountsOf(extended.DayNightAgainst[2]), out.NightAverageText, out.NightOnBaseText,
                  out.NightSluggingText);

  modes.PlayoffLineMode = false;
}

}  // namespace zephra::store
