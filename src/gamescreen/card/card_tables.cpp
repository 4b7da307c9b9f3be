/*
 * Builds the fixed-width statistics rows of a player card from the player, playoff and game-start
 * records. PitcherTables and HitterTables assemble the rows: helpers gather the counts of a stat
 * set (1 the real season, 2 the replay season or playoffs, 3 today) and pad them into columns that
 * have to line up with the heading strings. Rates take another path through shared state: the
 * cursors are pointed at a player and stat set, a line calculation runs, and its texts are read
 * from the shared results. Those texts must be used before the next calculation replaces them.
 */
#include "gamescreen/card/card_tables.h"

#include "game/parts/game_start_snapshot.h"
#include "game/state.h"
#include "gamescreen/card/card_state.h"
#include "gamescreen/card/fielding_runs.h"
#include "gamescreen/screen_services.h"
#include "gamescreen/statbox/stat_box_texts.h"
#include "platform/text_helpers.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/basics/numbers.h"
#include "store/state/sides.h"
#include "store/stats/batting_line.h"
#include "store/stats/careers/career_records.h"
#include "store/stats/pitching_line.h"
#include "store/stats/stat_line_modes.h"
#include "store/stats/stat_line_results.h"
#include "store/stats/stat_texts.h"

namespace zephra::gamescreen {

namespace {

constexpr int kCatcher = 2;

std::string F(double value, std::string_view pattern) { return store::FormatNumber(value, pattern); }

bool Playoff() { return game::Game().PlayoffGame; }

// Set 2 changes its letter with the game, because in a playoff game that row shows playoff totals
// in place of the replay season.
std::string SetLabel(int statSet) {
  if (statSet == 1) return " R ";
  if (statSet == 2) return Playoff() ? " P " : " C ";
  return " G ";
}

double Percentage(int made, int errors) {
  // Chances are held at 1 or more, so a player without a chance gets 0 and not a division by zero.
  // With 95 plays made and 5 errors the result is 95 / 100, or .950.
  const int chances = made + errors;
  return static_cast<double>(made) / (chances < 1 ? 1 : chances);
}

// Runs created per game, held below four digits.
std::string Capped(const std::string& text) { return store::Val(text) > 999 ? "999.9" : text; }

// The line calculations take no arguments, so player and stat set have to be placed in the shared
// cursors before each of them. The cursors are not put back afterwards.
void Point(int side, int slot, int statSet) {
  store::Cursors& cursor = store::Cursor();
  cursor.CurrentSide = side;
  cursor.PlayerSlot = slot;
  cursor.StatSet = statSet;
}

// Subtracts only the fields that Counts::Add reads; the others, such as HBP, SH and SF, keep the
// values of the first line. The second line must be an earlier state of the first, since the
// narrow unsigned fields would wrap on a negative difference.
store::BattingStatLine Minus(store::BattingStatLine a, const store::BattingStatLine& b) {
  a.AB = static_cast<std::int16_t>(a.AB - b.AB);
  a.H = static_cast<std::int16_t>(a.H - b.H);
  a.Doubles = static_cast<std::uint8_t>(a.Doubles - b.Doubles);
  a.Triples = static_cast<std::uint8_t>(a.Triples - b.Triples);
  a.HR = static_cast<std::uint8_t>(a.HR - b.HR);
  a.RBI = static_cast<std::int16_t>(a.RBI - b.RBI);
  a.BB = static_cast<std::int16_t>(a.BB - b.BB);
  a.K = static_cast<std::int16_t>(a.K - b.K);
  return a;
}

// One row's counts, the two hands' lines summed.
struct Counts {
  int G = 0, GS = 0, Outs = 0, ER = 0;
  int AB = 0, H = 0, Doubles = 0, Triples = 0, HR = 0, RBI = 0, BB = 0, K = 0, SB = 0;
  void Add(const store::BattingStatLine& l) {
    AB += l.AB;
    H += l.H;
    Doubles += l.Doubles;
    Triples += l.Triples;
    HR += l.HR;
    RBI += l.RBI;
    BB += l.BB;
    K += l.K;
  }
};

// ---- pitchers

Counts PitcherCounts(int side, int slot, int statSet) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  const store::PlayoffStatsRecord& po = store::Sides().SidePlayoffStats(side, slot);
  const game::GameStartSnapshot& start = game::GameStart();
  const bool started = game::Game().PitchersUsed(side, 1) == slot;
  Counts c;
  // Outside the playoffs all three sets come straight from the player record. In a playoff game
  // only set 1 does: set 2 takes the playoff totals, and set 3 takes those totals less the
  // snapshot from the start of the game. With 40 outs now and 25 at the start, today's outs are
  // 15.
  if (statSet == 1 || !Playoff()) {
    const store::PitchingStatLine& line = p.Pitching[statSet];
    c.G = line.G;
    c.GS = line.GS;
    c.Outs = line.Outs;
    c.ER = line.ER;
    c.Add(p.Against(statSet, 1));
    c.Add(p.Against(statSet, 2));
  } else if (statSet == 2) {
    // The game being played is added to the recorded ones, so 3 playoff games on record show as 4.
    // A start is added only for the first pitcher his side used.
    c.G = po.PlayoffPitching.G + 1;
    c.GS = po.PlayoffPitching.GS + (started ? 1 : 0);
    c.Outs = po.PlayoffPitching.Outs;
    c.ER = po.PlayoffPitching.ER;
    c.Add(po.PlayoffAgainst[1]);
    c.Add(po.PlayoffAgainst[2]);
  } else {
    const store::PitchingStatLine& before = start.PlayoffPitchingAtGameStart(side, slot);
    c.Outs = po.PlayoffPitching.Outs - before.Outs;
    c.ER = po.PlayoffPitching.ER - before.ER;
    for (int hand = 1; hand <= 2; ++hand) {
      c.Add(Minus(po.PlayoffAgainst[hand], start.PlayoffAgainstAtGameStart(side, slot)[hand]));
    }
  }
  // Today is always one game, which replaces whatever the branches above put in G and GS.
  if (statSet == 3) {
    c.G = 1;
    c.GS = started ? 1 : 0;
  }
  return c;
}

std::string InningsText(int side, int slot, int statSet, const Counts& c) {
  // The playoff counts were assembled in PitcherCounts, so their innings are written from those
  // outs. For the other rows the line calculation works from the cursors and leaves the innings in
  // ScratchNumberText2.
  if (Playoff() && statSet >= 2) return store::InningsPitchedText(c.Outs);
  Point(side, slot, statSet);
  store::CalcPitchingLine();
  return store::StatLines().ScratchNumberText2;
}

std::string PitcherRow(int side, int slot, int statSet, const CardTableRules& rules) {
  const Counts c = PitcherCounts(side, slot, statSet);
  // The season rows always count. Today's G and GS are held back only under the rule, and then
  // only for a pitcher who neither started nor has thrown a pitch.
  const bool counted = statSet != 3 || !rules.GameCountsNeedAPitch || c.GS == 1 ||
                       game::Game().PitchesThrown(side, slot) > 0;
  return SetLabel(statSet) + (counted ? Column(c.G, 3) + Column(c.GS, 3) : std::string()) +
         Column(InningsText(side, slot, statSet, c), 6) +
         Column(c.H, 4) + Column(c.HR, 3) + Column(c.ER, 4) + Column(c.BB, 4) + Column(c.K, 4);
}

// Nine innings are 27 outs, so 6 walks over 54 outs give 27 * 6 / 54 = 3.0. The caller must make
// sure that outs is not zero.
std::string PerNine(int count, int outs) { return Column(F(27.0 * count / outs, "##0.0"), 5); }

std::string PitcherRateRow(int side, int slot, bool replay) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  const bool playoffRow = replay && Playoff();
  // The playoff row reads its record and rates from stat set 3.
  const int statSet = !replay ? 1 : playoffRow ? 3 : 2;
  Point(side, slot, statSet);
  // Assigned on each call and not merely switched on, so that the real-season row clears the mode
  // a playoff row left behind. It has to stand before the calculation.
  store::StatModes().PlayoffLineMode = playoffRow;
  store::CalcPitchingLine();
  const store::StatLineResults& out = store::StatLines();
  const store::PitchingStatLine& line = p.Pitching[statSet];
  std::string row = std::string(!replay ? " R" : playoffRow ? " P" : " C") +
                    Column(F(store::Val(out.ScratchNumberText), "##0.00"), 7) + Column(line.W, 3) +
                    Column(line.L, 3) + Column(line.Sv, 3) + Column(out.OpponentAverageTexts[3], 6);
  // A pitcher without an out has no rate per nine innings; the row then ends after the opponents'
  // average.
  if (line.Outs > 0) {
    row += PerNine(p.Against(statSet, 1).BB + p.Against(statSet, 2).BB, line.Outs);
    row += PerNine(p.Against(statSet, 1).K + p.Against(statSet, 2).K, line.Outs);
  }
  return row;
}

// The hand chooses two things at once: the fielding record on the left (1 the real season, 2 the
// replay season or playoffs) and the batting split on the right. The opponents' average is read
// from the shared results, so the caller must have run the pitching calculation for stat set 1
// just before.
std::string PitcherSplitRow(int side, int slot, int hand) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  const store::PlayoffStatsRecord& po = store::Sides().SidePlayoffStats(side, slot);
  constexpr int kPitcher = 1;
  const store::FieldingStatLine& f = hand == 1 ? p.Fielding(kPitcher, 1)
                                     : Playoff() ? po.PlayoffFielding[kPitcher]
                                                 : p.Fielding(kPitcher, 2);
  const std::string part = hand == 1 ? " Fld R " : Playoff() ? "     P " : "     C ";
  std::string row = part + Column(F(Percentage(f.PO + f.A, f.E), "#.000"), 5) + "  " +
                    (hand == 1 ? " RvL " : " RvR ") + Column(store::StatLines().OpponentAverageTexts[hand], 5);
  const store::BattingStatLine& real = p.Against(1, hand);
  // Outs against this hand are taken as at-bats less hits. With 300 at-bats, 75 hits and 150
  // strikeouts that is 225 outs, and 27 * 150 / 225 gives 18.0.
  const int outs = real.AB - real.H;
  if (outs >= 1) row += PerNine(real.BB, outs) + PerNine(real.K, outs);
  return row;
}

// ---- batters and fielders

Counts HitterCounts(int side, int slot, int statSet) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  const store::PlayoffStatsRecord& po = store::Sides().SidePlayoffStats(side, slot);
  const game::GameStartSnapshot& start = game::GameStart();
  Counts c;
  // The same choice of source as in PitcherCounts, with the steals taken from the extra line
  // because they are not split by hand.
  if (statSet == 1 || !Playoff()) {
    c.G = p.BattingExtra[statSet].G;
    c.SB = p.BattingExtra[statSet].SB;
    c.Add(p.Batting(statSet, 1));
    c.Add(p.Batting(statSet, 2));
  } else if (statSet == 2) {
    c.G = po.PlayoffBattingExtra.G + 1;
    c.SB = po.PlayoffBattingExtra.SB;
    c.Add(po.PlayoffBatting[1]);
    c.Add(po.PlayoffBatting[2]);
  } else {
    // G stays 0 in this branch; HitterRow writes today's game as a fixed 1 instead.
    c.SB = po.PlayoffBattingExtra.SB - start.PlayoffExtraAtGameStart(side, slot).SB;
    for (int hand = 1; hand <= 2; ++hand) {
      c.Add(Minus(po.PlayoffBatting[hand], start.PlayoffStatsAtGameStart(side, slot)[hand]));
    }
  }
  return c;
}

std::string HitterRow(int side, int slot, int statSet, bool wide) {
  const Counts c = HitterCounts(side, slot, statSet);
  // The wide form puts one more blank before the steals, since a count of three digits fills its
  // column and would run into the walks.
  return SetLabel(statSet) + (statSet == 3 ? std::string("  1") : Column(c.G, 3)) + Column(c.AB, 4) +
         Column(c.H, 4) + Column(c.Doubles, 3) + Column(c.Triples, 3) + Column(c.HR, 3) + Column(c.RBI, 4) +
         Column(c.BB, 4) + (wide ? " " : "") + Column(c.SB, 3);
}

// Adds the two texts as printed, not the unrounded rates, so the figure agrees with its
// neighbours: .350 and .480 give .830.
std::string Ops(const std::string& onBase, const std::string& slugging) {
  return F(store::Val(onBase) + store::Val(slugging), "#.000");
}

std::string HitterRateRow(int side, int slot, bool replay, std::string_view prefixEnd) {
  const bool playoffRow = replay && Playoff();
  // As for pitchers, the playoff row is calculated from stat set 3 with the playoff mode on, and
  // the mode is written each time so that no earlier row decides it.
  Point(side, slot, !replay ? 1 : playoffRow ? 3 : 2);
  store::StatModes().PlayoffLineMode = playoffRow;
  store::CalcBattingLine();
  const store::StatLineResults& out = store::StatLines();
  return std::string(!replay ? " R" : playoffRow ? " P" : " C") + std::string(prefixEnd) +
         Column(out.AverageTexts[3], 7) + Column(out.OnBaseTexts[3], 6) + Column(out.SluggingTexts[3], 6) +
         Column(Ops(out.OnBaseTexts[3], out.SluggingTexts[3]), 6) + Column(Capped(out.RunRateTexts[3]), 6);
}

// Reads what the last batting calculation left in the shared results, so it must follow a
// calculation for the wanted player and stat set. Entries 1 and 2 of each text array are the
// hands; the rate rows use entry 3.
std::string HitterSplitRow(int hand) {
  const store::StatLineResults& out = store::StatLines();
  // Brought to one decimal before the cap, so a rate of 1200 ends as 999.9 and keeps a blank
  // before it in the six-character column.
  const std::string runs = Capped(F(store::Val(out.RunRateTexts[hand]), "#####0.0"));
  return std::string(hand == 1 ? " RvL " : " RvR ") + Column(out.AverageTexts[hand], 5) +
         Column(out.OnBaseTexts[hand], 6) + Column(out.SluggingTexts[hand], 6) +
         Column(Ops(out.OnBaseTexts[hand], out.SluggingTexts[hand]), 6) + Column(runs, 6);
}

std::string StealPercentage(int stolen, int caught) {
  // No attempts would divide by zero, so they read as 0.0. Otherwise 3 stolen and 1 caught give
  // 75.0.
  if (stolen + caught == 0) return "0.0";
  const double pct = 100.0 * stolen / (stolen + caught);
  // The perfect rate drops its decimal: 100.0 would fill the five-character column, while 100%
  // leaves a blank once Column has trimmed it.
  return pct >= 100 ? " 100%" : F(pct, "##0.0");
}

// The position indexes per-position tables, so it must be 1 to 9; HitterTables checks this before
// calling.
std::array<std::string, 2> FieldingRows(int side, int slot, int position) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  const store::PlayerRecord2& p2 = store::Sides().SidePlayers2(side, slot);
  const store::PlayoffStatsRecord& po = store::Sides().SidePlayoffStats(side, slot);
  const bool playoff = Playoff();
  const bool catcher = position == kCatcher;
  const std::string abbreviation = ScreenServiceTable().PositionAbbreviation(position);
  // Catchers show passed balls and the steal percentage where other fielders show double plays and
  // poor plays. The widths in the rows below follow these headings, so a change to one needs the
  // same change in the other.
  std::string heading = " " + Column(abbreviation + "-G", 4) +
                        (catcher ? " Ast  E Grt PB  SB%  RS   Pct" : " Ast  E  DP Grt  Pr  RS   Pct");
  const store::FieldingStatLine& f = playoff ? po.PlayoffFielding[position] : p.Fielding(position, 2);
  std::string row = Column(f.G, 5) + Column(f.A, 4) + Column(f.E, 3);
  if (catcher) {
    const int passed = playoff ? po.PlayoffPassedBalls : p.PassedBalls[2];
    const int stolen = playoff ? po.PlayoffStolenVsCatcher : p.StolenVsCatcher[2];
    const int caught = playoff ? po.PlayoffCaughtStealingVsCatcher : p.CaughtStealingVsCatcher[2];
    row += Column(f.Great, 4) + Column(passed, 3) + Column(StealPercentage(stolen, caught), 5);
  } else {
    const int poor = playoff ? po.PlayoffPoorPlays[position] : p2.PoorPlays(position, 2);
    row += Column(f.DP, 4) + Column(f.Great, 4) + Column(poor, 4);
  }
  if (playoff) {
    row += Column("-", 4);
  } else {
    store::Cursors& cursor = store::Cursor();
    // FindPlayerRS takes its player and position from the cursors and leaves its result in the
    // card state, so the cursors come first and the read after the call. Playoff rows skip this
    // and show a dash.
    cursor.CurrentSide = side;
    cursor.PlayerSlot = slot;
    cursor.CurrentPosition = position;
    FindPlayerRS();
    row += Column(store::Int(Cards().FieldingRunsByPosition[position]), 4);
  }
  row += Column(F(Percentage(f.PO + f.A, f.E), "#.000"), 6);
  return {heading, row};
}

bool NoPlateAppearanceToday(const store::PlayerRecord& p) {
  for (int hand = 1; hand <= 2; ++hand) {
    const store::BattingStatLine& l = p.Batting(3, hand);
    // Walks, hit batsmen and sacrifices count besides at-bats, so a batter whose only trip was a
    // walk has already appeared and keeps today's row.
    if (l.AB + l.BB + l.HBP + l.SH + l.SF > 0) return false;
  }
  return true;
}

bool CareerShown() { return store::League().LeagueRules.DisplayCareerStats != 0; }

}  // namespace

std::string Column(std::string_view text, int width) {
  const std::string trimmed(platform::Trimmed(text));
  // Text wider than the column is returned whole and pushes the rest of the row to the right: "12"
  // in 4 gains two blanks, while "1234" in 3 stays as it is.
  const int pad = width - static_cast<int>(trimmed.size());
  return pad > 0 ? std::string(static_cast<std::size_t>(pad), ' ') + trimmed : trimmed;
}

std::string Column(long long value, int width) { return Column(std::to_string(value), width); }

std::string CareerLine(const store::PlayerRecord& p, bool pitcher, const CardTableRules& rules) {
  const store::CareerRecord& c = store::CareerOf(p.PlayerId);
  // Used as a factor, so that the replay season is added only when the career record lacks it and
  // is not counted twice. With 200 career wins and 12 in the replay, the line shows 212 when m is
  // 1 and 200 when it is 0.
  const int m = store::CareerSeasonMissing(c, p.Season) ? 1 : 0;
  if (pitcher) {
    const store::PitchingStatLine& r = p.Pitching[2];
    // The two tests part on small counts: with no career games, one replay game and m at 1, the
    // sum is 1 and the line shows, while the other rule wants at least two replay games.
    const bool pitched = rules.PitcherCareerOnRecordOrReplayGames ? c.PitchingGames > 0 || r.G > 1
                                                                  : c.PitchingGames + m * r.G > 0;
    if (!pitched) return {};
    const int saves = c.Saves + m * r.Sv;
    std::string line = "  Career  " + std::to_string(c.Wins + m * r.W) + "-" + std::to_string(c.Losses + m * r.L) +
                       "  " + store::EarnedRunAverageText(c.EarnedRuns + m * r.ER, c.Outs + m * r.Outs) + " ERA";
    if (saves > 0) line += "  " + std::to_string(saves) + " Sv";
    return line;
  }
  const store::BattingStatLine& a = p.Batting(2, 1);
  const store::BattingStatLine& b = p.Batting(2, 2);
  const int atBats = c.AtBats + m * (a.AB + b.AB);
  // Also keeps the average below from dividing by zero.
  if (atBats <= 0) return {};
  const int hits = c.Hits + m * (a.H + b.H);
  return "  Career " + F(static_cast<double>(hits) / atBats, "#.000") + " Avg" + "  " +
         std::to_string(c.HomeRuns + m * (a.HR + b.HR)) + " HR" + " " +
         std::to_string(c.RunsBattedIn + m * (a.RBI + b.RBI)) + " Rbi";
}

CardTables PitcherTables(int side, int slot, const CardTableRules& rules) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  CardTables t;
  t.Heading1 = "     G GS    IP   H HR  ER  BB   K";
  for (int statSet = 1; statSet <= 3; ++statSet) t.Rows1[statSet - 1] = PitcherRow(side, slot, statSet, rules);
  // By default the career line gives way to today's row at the first pitch. A pitcher with no
  // career line keeps today's row in either case.
  if (CareerShown() && (rules.PitcherCareerAfterPitching || game::Game().PitchesThrown(side, slot) == 0)) {
    if (std::string career = CareerLine(p, true, rules); !career.empty()) t.Rows1[2] = career;
  }
  t.Heading2 = "      ERA  W  L Sv   Avg  W/9  K/9";
  t.Rows2 = {PitcherRateRow(side, slot, false), PitcherRateRow(side, slot, true)};
  // The rate rows left their own results behind, so the real season is calculated again before the
  // two split rows read it.
  Point(side, slot, 1);
  store::CalcPitchingLine();
  t.Extra = {PitcherSplitRow(side, slot, 1), PitcherSplitRow(side, slot, 2)};
  return t;
}

CardTables HitterTables(int side, int slot, bool batter, int position, const CardTableRules& rules) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  const store::PlayoffStatsRecord& po = store::Sides().SidePlayoffStats(side, slot);
  const bool ownRow = Playoff() && rules.PlayoffStealsWidenOnlyTheirRow;
  // Under the rule a playoff game leaves the heading to the two season counts, and the playoff row
  // is judged by itself below. Without it the playoff steals stand in for the replay ones, and one
  // count above 99 widens the heading and all three rows.
  const int replaySteals = Playoff() && !ownRow ? po.PlayoffBattingExtra.SB : p.BattingExtra[2].SB;
  const bool wide = p.BattingExtra[1].SB > 99 || replaySteals > 99;
  CardTables t;
  t.Heading1 = wide ? "     G  AB   H 2B 3B HR Rbi  BB   SB" : "     G  AB   H 2B 3B HR Rbi  BB SB";
  for (int statSet = 1; statSet <= 3; ++statSet) {
    const bool rowWide = ownRow && statSet == 2 ? po.PlayoffBattingExtra.SB > 99 : wide;
    t.Rows1[statSet - 1] = HitterRow(side, slot, statSet, rowWide);
  }
  if (CareerShown() && NoPlateAppearanceToday(p)) {
    if (std::string career = CareerLine(p, false); !career.empty()) t.Rows1[2] = career;
  }
  t.Heading2 = "       Avg    Ob  Slug   OPS  RC27";
  t.Rows2 = {HitterRateRow(side, slot, false, rules.HitterRatePrefixEnd),
             HitterRateRow(side, slot, true, rules.HitterRatePrefixEnd)};
  if (batter) {
    // Both split rows read this one calculation, which must come after the rate rows because those
    // overwrite the same results.
    Point(side, slot, 1);
    store::CalcBattingLine();
    t.Extra = {HitterSplitRow(1), HitterSplitRow(2)};
  } else if (position >= 1 && position <= 9) {
    t.Extra = FieldingRows(side, slot, position);
  }
  return t;
}

}  // namespace zephra::gamescreen
