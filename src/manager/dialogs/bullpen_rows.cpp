/*
 * Turns roster records, game state, fatigue tables and projected matchups into the text cells of
 * the quick bullpen. DisplayBullpen asks Relievers for the slots of one hand at a time, has Row
 * build a vector of cells for each slot, and orders the rows by their earned run average cell.
 * Cells are addressed by fixed index, so Headers, Row and its helpers, and the sort must change
 * together when a column moves. The bench list, batting orders and key batter panel are built
 * separately from the same records. Building the lists is not a pure read, because filtering
 * relievers can reset a pitch count.
 */
#include "manager/dialogs/bullpen_rows.h"

#include <algorithm>
#include <cmath>

#include "game/state.h"
#include "manager/dialogs/dialog_facts.h"
#include "manager/dialogs/matchup_projection.h"
#include "platform/text_helpers.h"
#include "store/state/cursors.h"
#include "store/eras_parks/era_tables.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/records/teams/team_lineup_record.h"
#include "store/state/sides.h"
#include "store/stats/batting_line.h"
#include "store/stats/stat_line_results.h"

namespace zephra::manager::dialogs {

namespace {

const store::LeagueRulesRecord& Rules() { return store::League().LeagueRules; }

// Columns from here to the end of a row belong to MatchupCells. Six percentages plus the run
// chance make 25 + 7 = 32 cells; four averages plus the run chance make 25 + 5 = 30.
constexpr int kMatchupColumn = 25;
constexpr const char* kRuleOffDashes = "----------------------";    // 22
constexpr const char* kIncompleteDashes = "--------------------";   // 20
constexpr const char* kPanelDashes = "-------------------------------------";  // 37

int PrimaryPosition(const store::PlayerRecord& p) {
  int best = 1;
  for (int position = 2; position <= 9; ++position) {
    // The strict comparison gives ties to the lower position number, so a man with no fielding
    // games at all counts as a pitcher.
    if (p.Fielding(position, 1).G > p.Fielding(best, 1).G) best = position;
  }
  return best;
}

// Whether the reliever in `slot` is listed, in the order of the rules.
bool Listed(int side, int slot, bool starters) {
  game::GameState& g = game::Game();
  const store::PlayerRecord& p = Man(side, slot);
  // These two tests return at once, so asking for starters cannot bring such a man back.
  if (!store::IsTeamPlayer(side, slot) || p.Pitching[1].G == 0) return false;
  bool listed = !AmongUsed(side, slot);
  // This writes to the game state: every pass over the roster zeroes the pitch count of a pitcher
  // without games in set 3.
  if (p.Pitching[3].G == 0) g.PitchesThrown(side, slot) = 0;
  // A man already entered in the game stays a candidate only while he bats without a fielding
  // position and the pitcher has a spot in the order. A pinch hitter at position 11 passes when
  // the pitcher's spot is 9, but not when it is 10, which means the pitcher does not bat.
  if (g.Players.GameEntryCodes(side, slot) > 0) {
    const int spot = BattingSpotOf(side, slot);
    const bool loose = spot != 0 && WithoutPosition(g.Counts.BattingOrderPosition(side, spot));
    if (!(g.Lineup.DesignatedHitterSpot[side] <= 9 && loose)) return false;
  }
  // The pitcher now in the game is recognised both by the used list and by fielding position 1;
  // either one is enough to leave him out.
  if (slot == LastUsed(side) || store::Sides().UsedInGame(side, slot) == 1 || slot == g.Counts.Fielders(side, 1)) {
    return false;
  }
  // A man whose games were all starts is no reliever, unless starters were asked for.
  if (!starters && p.Pitching[1].G == p.Pitching[1].GS) listed = false;
  // Overrides only the flag as set so far. The returns above still hold, and the two tests below
  // can still drop him.
  if (starters) listed = true;
  const int primary = PrimaryPosition(p);
  // Keeps out fielders who pitched once or twice. With 2 games pitched, 13 games at his main
  // position exclude him (13 > 12), while 12 do not.
  if (primary != 1 && p.Pitching[1].G < 3 && p.Fielding(primary, 1).G > p.Pitching[1].G + 10) listed = false;
  if (p.Fielding(1, 3).G > 0 || p.Pitching[3].G > 0) listed = false;
  return listed;
}

std::string Number(double value, const char* pattern) { return store::FormatNumber(value, pattern); }

// The digit after the point counts outs, not tenths: 200 outs give "66.2".
std::string Innings(int outs) { return std::to_string(outs / 3) + "." + std::to_string(outs % 3); }

void SeasonCells(const store::PlayerRecord& p, int set, BullpenRow& row) {
  const store::PitchingStatLine& line = p.Pitching[set];
  // Hits, walks, home runs and strikeouts exist here only as splits by the batter's side, so
  // totals are the sum of left and right.
  const store::BattingStatLine& left = p.Against(set, 1);
  const store::BattingStatLine& right = p.Against(set, 2);
  const double innings = line.Outs / 3.0;
  const auto perNine = [&](double n, const char* pattern) {
    // The test on outs also guards the division, since `innings` is 0 when he recorded none. 18
    // hits in 60 outs give 18 * 9 / 20 = 8.1.
    return Number(line.Outs > 0 ? n * 9 / innings : 0, pattern);
  };
  const auto average = [](double hits, double atBats) { return Number(atBats > 0 ? hits / atBats : 0, "#.##0"); };
  const double hits = left.H + right.H;
  const double walks = left.BB + right.BB;
  row[3] = std::to_string(line.G);
  row[4] = std::to_string(line.GS);
  row[5] = Innings(line.Outs);
  row[6] = Number(line.Outs > 0 ? line.ER * 27.0 / line.Outs : 0, "##0.00") + " ";
  // Nine innings are 27 outs, so 20 earned runs in 180 outs give 3.00. DisplayBullpen sorts on
  // this cell, which puts a man without outs, shown as 0, at the top.
  row[7] = std::to_string(line.Sv);
  row[8] = Number(line.Outs > 0 ? (hits + walks) / innings : 0, "#####.000");
  row[9] = perNine(hits, "#0.0");
  row[10] = perNine(left.HR + right.HR, "##.0");
  row[11] = perNine(walks, "##.0");
  row[12] = perNine(left.K + right.K, "#0.0");
  row[13] = average(hits, left.AB + right.AB);
  row[14] = average(left.H, left.AB);
  row[15] = average(right.H, right.AB);
}

std::string PitchCountCell(int side, int slot) {
  const store::SideFatigueTables& f = store::FatigueTables();
  const int count = f.EstimatedPitchCount(side, slot);
  // Rounds to the nearest multiple of 5: 12 becomes 10 and 13 becomes 15.
  const std::string rounded = std::to_string(5 * static_cast<int>(std::floor(count / 5.0 + 0.5)));
  if (Rules().ShowEstimatedPitchCounts != 0) {
    return rounded + (f.EstimatedPitchCountFlag(side, slot) == 1 ? "-s" : "");
  }
  // With estimates switched off, a count of 1 or more is replaced by blanks, and only a man
  // without pitches still shows his figure.
  return count < 1 ? rounded : "   ";
}

// " Jul 4": the first date from today whose daily lineup starts him.
std::string NextStart(int side, int slot) {
  const game::GameState& g = game::Game();
  if (Rules().UseDailyLineups == 0 || g.GameType == game::GameKind::Exhibition) return {};
  static constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const int team = store::Sides().SideTeam[side];
  store::ManagerRecord& manager = store::Managers(team);
  store::TeamLineupRecord& lineups = store::TeamLineups(team);
  // The search begins in March at the earliest and stops in December without wrapping into the
  // next year.
  for (int month = std::max(g.CurrentMonth, 3); month <= 12; ++month) {
    const int lastDay = month == 4 || month == 6 || month == 9 ? 30 : 31;
    // Today counts as a possible start in the current month; later months are searched from day 1.
    for (int day = month == g.CurrentMonth ? std::max(g.CurrentDay, 1) : 1; day <= lastDay; ++day) {
      for (int game = 1; game <= 2; ++game) {
        for (int entry = 1; entry <= 10; ++entry) {
          // Only entries marked 1 are considered. Because days are walked in order, the first
          // match is his earliest date.
          if (store::DailyLineupMark(manager, lineups, month, day, entry, game) != 1) continue;
          if (store::DailyLineupSlot(manager, lineups, month, day, entry, game) == slot) {
            return " " + std::string(kMonths[static_cast<std::size_t>(month - 1)]) + " " + std::to_string(day);
          }
        }
      }
    }
  }
  return {};
}

void UsageCells(int side, const store::PlayerRecord& p, BullpenRow& row) {
  const bool byBatters = Rules().PitchingQualifierBasis != 0;
  // Both measures are whole numbers; the division drops partial innings, so 200 outs count as 66.
  const auto workload = [&](int set) { return byBatters ? p.Pitching[set].BF : p.Pitching[set].Outs / 3; };
  const int real = workload(1);
  const int replay = workload(2);
  if (real == 0 && replay == 0) return;
  if (replay > 0) row[22] = std::to_string(replay);
  if (HideReal()) {
    row[22].clear();
    return;
  }
  if (real > 0) row[23] = std::to_string(real);
  const store::TeamRecord& team = store::Teams(store::Sides().SideTeam[side]);
  // A season length of 0 in the rules means it is taken from the era row for the player's league
  // and season.
  const int seasonGames = Rules().RulesSeasonGames != 0 ? Rules().RulesSeasonGames
                                                        : store::EraRowClamped(p.League, p.Season).SeasonGames;
  const double progress = seasonGames > 0 ? static_cast<double>(team.Wins + team.Losses) / seasonGames : 0;
  // Projects the workload to a full season: 30 innings after 81 of 162 games give 30 / 0.5 = 60.
  // Before the team's first decision progress is 0, so the cell stays empty instead of dividing by
  // zero.
  if (replay > 0 && progress > 0) row[24] = std::to_string(static_cast<int>(replay / progress));
}

void MatchupCells(const Matchup& m, int analysisType, BullpenRow& row) {
  const game::ChanceTable& t = m.Chances;
  const std::size_t last = row.size() - 1;
  if (!AnalysisShown() || m.Incomplete) {
    // The two dash strings differ in length and tell the cases apart: analysis switched off by the
    // rules, or a projection that is incomplete.
    for (std::size_t i = kMatchupColumn; i <= last; ++i) row[i] = AnalysisShown() ? kIncompleteDashes : kRuleOffDashes;
    return;
  }
  std::size_t i = kMatchupColumn;
  if (analysisType == 0) {
    for (double chance : {t.HitChance, t.DoubleChance, t.TripleChance, t.HomeRunChance, t.WalkChance,
                          t.StrikeoutChance}) {
      // Chances are held per thousand, so 253 is shown as 25.3.
      row[i++] = Number(chance / 10, "####.0");
    }
  } else {
    // Out of 1000 plate appearances, walks and hit batters are no at bats. The floor of 1 keeps
    // the divisions below defined.
    const double atBats = std::max(1.0, 1000 - t.WalkChance - t.HitByPitchChance);
    const double onBase = (t.HitChance + t.WalkChance + t.HitByPitchChance) / atBats;
    // The hit chance already counts every hit for one base, so doubles add 1, triples 2 and home
    // runs 3. Hits 250, doubles 50, triples 5 and home runs 30 over 900 at bats give 400 / 900 =
    // .444.
    const double slugging = (t.HitChance + t.DoubleChance + 2 * t.TripleChance + 3 * t.HomeRunChance) / atBats;
    for (double rate : {t.HitChance / atBats, onBase, slugging, onBase + slugging}) {
      row[i++] = Number(rate, "#.000") + " ";
    }
  }
  row[last] = Number(m.RunChance, "###.0");
}

BullpenRow Row(int side, int slot, int keyBatter, int analysisType) {
  const store::PlayerRecord& p = Man(side, slot);
  // The size must be right from the start, because the helpers assign by index and MatchupCells
  // finds the run chance cell from it.
  BullpenRow row(analysisType == 0 ? 32 : 30);
  const Matchup& m = ProjectedMatchup(side, slot, keyBatter);
  const game::GameState& g = game::Game();
  row[0] = std::to_string(slot);
  row[1] = PitchCountCell(side, slot);
  const int spot = BattingSpotOf(side, slot);
  // The -1 keeps a man outside the batting order apart from one who is in it at position 0.
  const int held = spot != 0 ? g.Counts.BattingOrderPosition(side, spot) : -1;
  // The star marks a man who is in the batting order without a fielding position; "U!-" marks a
  // projection that carries a usage penalty.
  row[2] = std::string(m.UsagePenalty ? "U!-" : "") + (spot != 0 && (held == 0 || held > 10) ? "*" : "") +
           LastName(side, slot) + "," + std::string(platform::TrimmedText(p.FirstName.Raw())) +
           (p.Pitching[1].GS > 0 ? " (sp)" : "");
  SeasonCells(p, HideReal() ? 2 : 1, row);
  static constexpr std::array<const char*, 3> kWarm = {"", "Warming", "  Ready"};
  const int status = g.Players.BullpenStatus(side, slot);
  // A status outside 0..2 leaves the cell empty rather than reading past the table.
  row[16] = status >= 0 && status <= 2 ? kWarm[static_cast<std::size_t>(status)] : "";
  // Recent counts 1..4 land in cells 17..20, under the dates that Headers writes for the same
  // index.
  for (int k = 1; k <= 4; ++k) row[16 + static_cast<std::size_t>(k)] = std::to_string(p.RecentPitchCounts[k]);
  row[21] = NextStart(side, slot);
  UsageCells(side, p, row);
  MatchupCells(m, analysisType, row);
  return row;
}

double SortValue(const std::string& text) { return store::Val(text); }

BullpenRow Headers(int analysisType) {
  // These 17 texts fill columns 0..16; everything pushed afterwards must follow the order of the
  // cell indices used by Row.
  BullpenRow h = {"",      "EPC",  "",     "  G",  "GS",   "    IP", " ERA", "Sv",  "WHIP", " H/9", "HR/9",
                  " W/9",  "  K/9", "  Avg", " vs L", " vs R", "  Warm"};
  const store::SideFatigueTables& f = store::FatigueTables();
  for (int k = 1; k <= 4; ++k) {
    h.push_back(std::string(platform::TrimmedText(std::to_string(f.RecentDateMonth[k]) + "/" +
                                                  std::to_string(f.RecentDateDay[k]))));
  }
  h.push_back("Next Start");
  h.push_back(Rules().PitchingQualifierBasis != 0 ? " BF" : "   IP");
  h.push_back("Real");
  h.push_back("Pace");
  if (analysisType == 0) {
    for (const char* t : {" Hit%", " 2B%", " 3B%", " HR%", " BB%", "  K%"}) h.push_back(t);
  } else {
    for (const char* t : {"    Avg", "   OB%", "  Slug", "  OPS"}) h.push_back(t);
  }
  h.push_back("Run%");
  return h;
}

std::string PositionsPlayed(const store::PlayerRecord& p) {
  std::array<int, 8> positions = {2, 3, 4, 5, 6, 7, 8, 9};
  // Games are capped at 82, so two positions played that often tie and the stable sort keeps them
  // in number order: 90 games at position 5 come before 120 at position 6.
  const auto games = [&](int position) { return std::min<int>(p.Fielding(position, 1).G, 82); };
  std::ranges::stable_sort(positions, [&](int a, int b) { return games(a) > games(b); });
  std::string text;
  for (int position : positions) {
    if (p.Fielding(position, 1).G == 0) continue;
    if (!text.empty()) text += "-";
    text += PositionAbbreviation(position);
  }
  return text;
}

bool OnBench(int side, int slot) {
  const game::GameState& g = game::Game();
  const store::PlayerRecord& p = Man(side, slot);
  if (!store::IsTeamPlayer(side, slot) || BattingSpotOf(side, slot) != 0) return false;
  // Ten home runs admit a batter who has never fielded, such as a pure designated hitter; anyone
  // else needs a game at positions 2..9.
  bool fields = p.Batting(1, 1).HR + p.Batting(1, 2).HR >= 10;
  for (int position = 2; position <= 9; ++position) fields = fields || p.Fielding(position, 1).G > 0;
  return fields && p.Pitching[3].G == 0 && p.Fielding(1, 3).G == 0 && g.Players.GameEntryCodes(side, slot) == 0 &&
         slot != LastUsed(side) && slot != g.Counts.Fielders(side, 1) && store::Sides().UsedInGame(side, slot) != 1;
}

// Runs the batting line of `slot` of `side` for the set the panel shows.
void BattingLineOf(int side, int slot) {
  store::Cursors& cursor = store::Cursor();
  // CalcBattingLine takes its player, side and set from the shared cursors, so they are saved and
  // put back for the other code that uses them. The result stays in StatLines() and should be read
  // before the next calculation.
  const store::Cursors kept = cursor;
  cursor.CurrentSide = side;
  cursor.PlayerSlot = slot;
  cursor.StatSet = HideReal() ? 2 : 1;
  store::CalcBattingLine();
  cursor = kept;
}

}  // namespace

std::vector<int> Relievers(int side, bool starters, int hand) {
  std::vector<int> slots;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (!Listed(side, slot, starters)) continue;
    const bool right = Man(side, slot).Throws.Str() == "R";
    // Only "R" counts as right-handed; any other value puts the man in the left-handed grid, so
    // nobody is lost between the two.
    if ((hand == 2) == right) slots.push_back(slot);
  }
  return slots;
}

BullpenGrids DisplayBullpen(int side, int keyBatter, bool starters, int analysisType) {
  BullpenGrids grids;
  grids.Headers = Headers(analysisType);
  grids.Titles = {"", "Left Handed", "Right Handed"};
  for (int hand = 1; hand <= 2; ++hand) {
    // Each slot travels with its row through the sort, so that Slots and Rows stay parallel and a
    // clicked row leads to the right man.
    std::vector<std::pair<BullpenRow, int>> rows;
    for (int slot : Relievers(side, starters, hand)) rows.emplace_back(Row(side, slot, keyBatter, analysisType), slot);
    // Compares the average as displayed, so men equal to two decimals keep their roster order.
    std::ranges::stable_sort(rows, [](const auto& a, const auto& b) {
      return SortValue(a.first[6]) < SortValue(b.first[6]);
    });
    for (auto& [row, slot] : rows) {
      grids.Slots[static_cast<std::size_t>(hand)].push_back(slot);
      grids.Rows[static_cast<std::size_t>(hand)].push_back(std::move(row));
    }
  }
  return grids;
}

std::vector<BenchEntry> DisplayBenchList(int side) {
  // Sides are 1 and 2, so 3 - side is the opponent.
  const int other = 3 - side;
  std::vector<BenchEntry> bench;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (OnBench(other, slot)) bench.push_back({slot, {}});
  }
  const auto key = [other](int slot) {
    return std::string(Man(other, slot).LastName.Raw()) + std::string(Man(other, slot).FirstName.Raw());
  };
  std::ranges::stable_sort(bench, [&](const BenchEntry& a, const BenchEntry& b) { return key(a.Slot) < key(b.Slot); });
  for (BenchEntry& e : bench) {
    const store::PlayerRecord& p = Man(other, e.Slot);
    e.Text = p.Bats.Str() + " " + platform::Padded(LastName(other, e.Slot), 15) + " " + PositionsPlayed(p);
  }
  return bench;
}

std::vector<std::string> LineupRows(int side) {
  const game::GameCounts& c = game::Game().Counts;
  std::vector<std::string> rows;
  for (int spot = 1; spot <= 9; ++spot) {
    const int slot = c.BattingOrder(side, spot);
    std::string row = spot == c.BattingSpot[side] ? ">" : " ";
    // An empty spot still yields a row with just the marker, so the result has nine rows in any
    // case.
    if (ValidSlot(slot)) {
      row += " " + Man(side, slot).Bats.Str() + " " + ThirdName(side, slot) + " " +
             std::string(PositionAbbreviation(c.BattingOrderPosition(side, spot)));
    }
    rows.push_back(row);
  }
  return rows;
}

std::string PitcherSpotText(int side) {
  const int ahead = PitcherSpotAhead(side, game::Game().Lineup.DesignatedHitterSpot[side]);
  if (ahead == 0) return {};
  return City(side) + " pitcher batting " + std::string(ShortOrdinal(ahead)) + " next inning";
}

KeyBatterPanel DisplayKeyBatter(int side, int keyBatter, int analysisType) {
  KeyBatterPanel panel;
  const int other = 3 - side;
  const int pitcher = game::Game().Counts.Fielders(side, 1);
  const Matchup& m = ProjectedMatchup(side, pitcher, keyBatter);
  if (analysisType == 0) {
    panel.MatchupHeaders = {" Hit%", " 2B%", " 3B%", " HR%", " BB%", "   K%"};
  } else {
    panel.MatchupHeaders = {"    Avg", " OB%", "  Slug", "  OPS"};
  }
  if (!AnalysisShown() || m.Incomplete) {
    // One dash cell per header keeps the two vectors the same length.
    panel.MatchupCells.assign(panel.MatchupHeaders.size(), kPanelDashes);
  } else if (analysisType == 0) {
    const game::ChanceTable& t = m.Chances;
    panel.MatchupCells.push_back(Number(t.HitChance / 10, "##0.0"));
    for (double chance : {t.DoubleChance, t.TripleChance, t.HomeRunChance, t.WalkChance, t.StrikeoutChance}) {
      panel.MatchupCells.push_back(Number(chance / 10, "###.0"));
    }
  } else {
    // Borrows the averages from MatchupCells through a scratch row: cells 25..27 are average,
    // on-base and slugging, 28 is their sum figure, and 29, the run chance, is not used. This
    // branch runs only with a complete projection, so the cells hold numbers and not dashes.
    BullpenRow cells(30);
    MatchupCells(m, 1, cells);
    for (std::size_t i = 0; i < 3; ++i) panel.MatchupCells.push_back(Number(store::Val(cells[25 + i]), "#.000"));
    panel.MatchupCells.push_back(Number(store::Val(cells[28]), "##.000"));
  }
  // Without a valid key batter the panel keeps its matchup part while names and lines stay empty.
  // The test must come before the name lookups, which do not check the slot.
  if (!ValidSlot(keyBatter)) return panel;
  panel.Frame = FirstAndLast(other, keyBatter) + " - " + City(other);
  panel.VsPitcher = LastName(other, keyBatter) + " Vs " + (ValidSlot(pitcher) ? LastName(side, pitcher) : "");
  // Has to run before the texts below are read, as it fills them.
  BattingLineOf(other, keyBatter);
  const store::StatLineResults& s = store::StatLines();
  panel.Lines[0] = {FirstAndLast(other, keyBatter), "  Avg", "   Ob", " Slug", "  OPS"};
  static constexpr std::array<const char*, 4> kRows = {"", "vs Lefty", "vs Righty", "Total"};
  for (int hand = 1; hand <= 3; ++hand) {
    // Adds the displayed texts rather than the exact rates, so the sum agrees with the row: .345
    // and .456 give .801.
    const double ops = store::Val(s.OnBaseTexts[hand]) + store::Val(s.SluggingTexts[hand]);
    panel.Lines[static_cast<std::size_t>(hand)] = {kRows[static_cast<std::size_t>(hand)], s.AverageTexts[hand],
                                                   s.OnBaseTexts[hand], s.SluggingTexts[hand],
                                                   Number(ops, "#.000") + " "};
  }
  return panel;
}

}  // namespace zephra::manager::dialogs
