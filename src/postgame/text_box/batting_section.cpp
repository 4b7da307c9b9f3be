/*
 * Builds the batting part of the text box score as strings and then prints both sides next to each
 * other. SideBattingLines picks the players by entry code, formats a row for each through
 * PlayerLine and ends with TotalsLine. BattingHeader, PlayerLine and TotalsLine test the same
 * options in the same column order, so a change to one column must be made in all three.
 * WriteBattingBlock places the home side by the header's length, so the header and rows must come
 * from the same options.
 */
#include "postgame/text_box/batting_section.h"

#include <algorithm>
#include <utility>

#include "game/parts/game_start_snapshot.h"
#include "game/state.h"
#include "postgame/text_box/number_texts.h"
#include "postgame/text_box/text_box_layout.h"
#include "store/state/cursors.h"
#include "store/basics/numbers.h"
#include "store/stats/batting_line.h"
#include "store/stats/stat_line_results.h"

namespace zephra::postgame::text_box {

namespace {

constexpr int kFirstListedCode = 11;
constexpr int kLastListedCode = 250;

// In the listed range these are 21, 41, 61 and so on up to 241. A code such as 42 therefore sorts
// right behind 41 and is printed as a substitute.
bool IsStarterCode(int code) { return code % 20 == 1; }

// The side's players with an entry code of 11..250, by code and then slot.
std::vector<std::pair<int, int>> ListedPlayers(int side) {
  std::vector<std::pair<int, int>> listed;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    const int code = game::Game().Players.GameEntryCodes(side, slot);
    if (code >= kFirstListedCode && code <= kLastListedCode) listed.emplace_back(code, slot);
  }
  std::ranges::sort(listed);
  return listed;
}

std::string PlayerLine(int side, int slot, int code, const BoxOptions& o) {
  store::Cursors& cursor = store::Cursor();
  // CalcOverallRateTexts takes no arguments, so the player reaches it through the shared cursor,
  // which must be set first and stays on this player afterwards. The results are shared too and
  // have to be used before the next player's are worked out.
  cursor.CurrentSide = side;
  cursor.PlayerSlot = slot;
  cursor.StatSet = 2;
  store::CalcOverallRateTexts();
  const store::StatLineResults& rates = store::StatLines();

  store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  std::string name = std::string(BoxName(side, slot)) + " " +
                     std::string(game::Game().Lineup.SubstituteCodes(side, slot).View());
  // The substitute's indent goes in before the name is fitted to its column, so it takes room from
  // the name and does not shift the numbers.
  if (!IsStarterCode(code)) name.insert(0, " ");
  std::string line = store::LeftPadded(name, kBattingNameWidth);

  const store::BattingCounts b = GameBatting(side, slot);
  line += store::RightJustified(Untrimmed(b.AB), kAtBatsWidth);
  line += " " + Untrimmed(p.BattingExtra[3].R);
  line += " " + Untrimmed(b.H);
  line += store::RightJustified(Untrimmed(b.RBI), kRbiWidth);
  if (o.WalksStrikeouts) line += " " + Untrimmed(b.BB) + " " + Untrimmed(b.K);
  if (o.Compact) return line;
  if (o.ExtraBaseHits) line += " " + Untrimmed(b.Doubles) + " " + Untrimmed(b.Triples) + " " + Untrimmed(b.HR);
  std::int16_t& leftOnBase = store::Sides().SidePlayers2(side, slot).LeftOnBase[3];
  // The reset is made in the record itself, whether or not the column is shown, so TotalsLine,
  // which runs after the player rows, does not add the discarded count. A compact box returns
  // before this point.
  if (leftOnBase > kBatterLeftOnBaseCap) leftOnBase = 0;
  if (o.BatterLeftOnBase) line += " " + store::RightJustified(Untrimmed(leftOnBase), kLeftOnBaseWidth);
  if (o.BattingAverage) line += " " + rates.AverageTexts[3];
  if (o.Ops) {
    // The two rates are read back from their texts, so the sum carries the rounding of those
    // texts: ".500" and ".400" give .900.
    const double ops = store::Val(rates.SluggingTexts[3]) + store::Val(rates.OnBaseTexts[3]);
    line += " " + store::RightJustified(store::FormatNumber(ops, "#.000"), kRateWidth);
  }
  if (o.Fielding) {
    int putouts = 0;
    int assists = 0;
    int errors = 0;
    for (int pos = 1; pos <= 9; ++pos) {
      putouts += p.Fielding(pos, 3).PO;
      assists += p.Fielding(pos, 3).A;
      errors += p.Fielding(pos, 3).E;
    }
    line += "  " + store::RightJustified(Untrimmed(putouts), kFieldingWidth) + " " +
            store::RightJustified(Untrimmed(assists), kFieldingWidth) + " " + store::RightJustified(Untrimmed(errors), kFieldingWidth);
  }
  return line;
}

struct TeamRates {
  double Average = 0;
  double Ops = 0;
};

// The side's season average and on-base plus slugging: the team's season
// lines with this game, or in a playoff game its players' playoff lines.
TeamRates SideRates(int side) {
  store::BattingCounts c;
  if (game::Game().PlayoffGame) {
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      if (!store::IsTeamPlayer(side, slot)) continue;
      const store::PlayoffStatsRecord& p = store::Sides().SidePlayoffStats(side, slot);
      c = c + store::CountsOf(p.PlayoffBatting[1]) + store::CountsOf(p.PlayoffBatting[2]);
    }
  } else {
    for (int hand = 1; hand <= 2; ++hand) {
      // The two hands of the team's stat set 2 are added, taking just the counters that the rates
      // below need.
      const store::TeamBattingLine& t = store::TeamBatting(SideTeamRecord(side), hand, 2);
      c.AB += t.AB;
      c.H += t.H;
      c.Doubles += t.Doubles;
      c.Triples += t.Triples;
      c.HR += t.HR;
      c.BB += t.BB;
      c.HBP += t.HBP;
      c.SF += t.SF;
    }
    // The players' season lines already count this game; the team's too.
    if (GameLeftOutOfTeamSeason()) {
      // Here the team's lines stand without this game, so the players' game lines are added to
      // bring the totals row level with the player rows.
      for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
        if (store::IsTeamPlayer(side, slot)) c = c + GameBatting(side, slot);
      }
    }
  }
  TeamRates r;
  // With no AB both rates stay 0 instead of dividing by zero. For 30 AB, 9 H, 15 total bases, 3 BB
  // and 1 SF the average is 9 / 30 = .300, and Ops is 15 / 30 plus 12 / 34, or .853.
  if (c.AB > 0) {
    r.Average = static_cast<double>(c.H) / c.AB;
    r.Ops = static_cast<double>(store::TotalBases(c)) / c.AB;
  }
  // This is tested apart from AB, since a side can have BB or HBP without an AB; Ops then consists
  // of the on-base part alone.
  const int chances = c.AB + c.BB + c.HBP + c.SF;
  if (chances > 0) r.Ops += static_cast<double>(c.H + c.BB + c.HBP) / chances;
  return r;
}

std::string TotalsLine(int side, const BoxOptions& o) {
  const game::GameState& g = game::Game();
  store::BattingCounts b;
  int putouts = 0;
  int assists = 0;
  int leftOnBase = 0;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (!store::IsTeamPlayer(side, slot)) continue;
    b = b + GameBatting(side, slot);
    const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    for (int pos = 1; pos <= 9; ++pos) {
      putouts += p.Fielding(pos, 3).PO;
      assists += p.Fielding(pos, 3).A;
    }
    std::int16_t& lob = store::Sides().SidePlayers2(side, slot).LeftOnBase[3];
    // An internet client applies its own cap and also resets negative counts, again in the record,
    // before the sum is taken.
    if (g.IsInternetClient && (lob < 0 || lob > kClientLeftOnBaseCap)) lob = 0;
    leftOnBase += lob;
  }
  std::string line(kBattingNameWidth, ' ');
  // Runs and hits come from the game's team counters, while AB and RBI are summed over the team's
  // players, including those without a row of their own.
  line += TwoWide(b.AB) + " " + TwoWide(g.Counts.TeamRuns[side]) + " " + TwoWide(g.Counts.TeamHits[side]) + " " +
          TwoWide(b.RBI);
  if (o.WalksStrikeouts) line += " " + TwoWide(b.BB) + " " + TwoWide(b.K) + " ";
  if (o.Compact) return line;
  if (o.ExtraBaseHits) {
    // The extra blanks here and below depend on which neighbouring columns are on, because the
    // walks and left-on-base cells bring a trailing blank of their own. Check the combinations of
    // options when changing a width.
    if (!o.WalksStrikeouts && o.BattingAverage) line += " ";
    line += TwoWide(b.Doubles) + " " + TwoWide(b.Triples) + " " + TwoWide(b.HR);
  }
  if (o.BatterLeftOnBase) {
    line += " ";
    if (o.ExtraBaseHits && o.WalksStrikeouts) line += " ";
    line += TwoWide(leftOnBase) + " ";
  }
  const TeamRates rates = SideRates(side);
  if (o.BattingAverage) {
    if (!o.WalksStrikeouts || (o.ExtraBaseHits && !o.BatterLeftOnBase)) line += " ";
    line += store::RightJustified(store::FormatNumber(rates.Average, ".000"), kRateWidth);
  }
  if (!o.WalksStrikeouts && !o.Fielding) line += " ";
  if (o.Ops) {
    if (o.WalksStrikeouts || o.ExtraBaseHits) line += " ";
    line += store::RightJustified(store::FormatNumber(rates.Ops, "#.000"), kRateWidth);
  }
  if (o.Fielding) {
    line += "  " + TwoWide(putouts) + " " + TwoWide(assists) + " " + TwoWide(g.Counts.TeamErrors[side]);
  }
  return line;
}

}  // namespace

std::string BattingHeader(const BoxOptions& o) {
  std::string header(kBattingBaseHeader);
  if (o.WalksStrikeouts) header += kWalksStrikeoutsHeader;
  if (o.Compact) return header;
  if (o.ExtraBaseHits) header += kExtraBaseHitsHeader;
  if (o.BatterLeftOnBase) header += kLeftOnBaseHeader;
  if (o.BattingAverage) header += kAverageHeader;
  if (o.Ops) header += kOpsHeader;
  if (o.Fielding) header += kFieldingHeader;
  return header;
}

std::vector<std::string> SideBattingLines(int side, const BoxOptions& options) {
  std::vector<std::string> lines;
  for (const auto& [code, slot] : ListedPlayers(side)) lines.push_back(PlayerLine(side, slot, code, options));
  lines.push_back(TotalsLine(side, options));
  return lines;
}

void WriteBattingBlock(store::LineWriter& page, const std::string& header, const std::vector<std::string>& visitors,
                       const std::vector<std::string>& home) {
  const int length = static_cast<int>(header.size());
  page.EndLine();
  page.Write(store::LeftPadded(SideCity(1), kCityWidth));
  page.TabTo(kBattingHeaderColumn);
  page.Write(header);
  page.TabTo(length + kHomeBlockOffset);
  page.Write(store::LeftPadded(SideCity(2), kCityWidth));
  page.TabTo(length + kHomeHeaderOffset);
  page.Line(header);
  // The sides can list different numbers of players. The tab is made even when the visitors have
  // run out, so the remaining home rows keep their column.
  const std::size_t rows = std::max(visitors.size(), home.size());
  for (std::size_t i = 0; i < rows; ++i) {
    if (i < visitors.size()) page.Write(visitors[i]);
    page.TabTo(length + kHomeBlockOffset);
    if (i < home.size()) page.Write(home[i]);
    page.EndLine();
  }
}

}  // namespace zephra::postgame::text_box
