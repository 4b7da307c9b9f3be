/*
 * Turns season and game numbers into the text of the batter and pitcher boxes. ChosenColumns
 * yields the column names; HeaderText and the row functions then take cell widths from the same
 * tables, which keeps headings and values lined up. The lines for the current game are built by
 * separate functions that leave out zero counts. The situational note and the fatigue words take
 * their chance from a draw function passed in, so the number and order of its calls affect every
 * later draw from the same generator.
 */
#include "gamescreen/statbox/stat_box_texts.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/text_helpers.h"
#include "store/basics/numbers.h"

namespace zephra::gamescreen {

namespace {

using platform::Trimmed;

std::string Upper(std::string text) {
  // The cast to unsigned char is needed because toupper is undefined for negative character
  // values.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The width covers the whole cell, including the blank Signed puts before a number: 45 home runs
// fill the 3 characters of "HR" as " 45".
struct ColumnWidth {
  std::string_view Name;
  int Width;
};

constexpr std::array<ColumnWidth, 19> kBatterColumns = {{
    {"G", 4},  {"PA", 4}, {"AB", 4}, {"H", 4},  {"2B", 3},   {"3B", 3},  {"HR", 3}, {"XB", 4},   {"RBI", 4}, {"R", 4},
    {"BB", 4}, {"K", 4},  {"SB", 3}, {"CS", 3}, {"GIDP", 5}, {"AVG", 6}, {"OB", 6}, {"SLUG", 6}, {"OPS", 6},
}};

// clang-format off
constexpr std::array<ColumnWidth, 17> kPitcherColumns = {{
    {"ERA", 6}, {"W", 3}, {"L", 3}, {"SV", 3}, {"IP", 6}, {"H", 4}, {"R", 4}, {"ER", 4}, {"HR", 3}, {"BB", 4},
    {"K", 4}, {"AVG", 6}, {"WHIP", 7}, {"H/9", 5}, {"HR/9", 5}, {"K/9", 5}, {"W/9", 5},
}};
// clang-format on

template <std::size_t N>
int WidthIn(const std::array<ColumnWidth, N>& table, std::string_view column) {
  for (const ColumnWidth& c : table) {
    if (c.Name == column) return c.Width;
  }
  return 3;
}

// The value of one batter column, or nothing for a name without a meaning.
std::string BatterValue(std::string_view column, const BatterRowFacts& f) {
  const store::BattingCounts& c = f.Counts;
  struct Count {
    std::string_view Name;
    int Value;
  };
  const Count counts[] = {
      {"G", f.Extra.G},       {"PA", c.AB + c.BB + c.SH + c.SF},
      {"AB", c.AB},           {"H", c.H},
      {"2B", c.Doubles},      {"3B", c.Triples},
      {"HR", c.HR},           {"XB", c.Doubles + c.Triples + c.HR},
      {"RBI", c.RBI},         {"R", f.Extra.R},
      {"BB", c.BB},           {"K", c.K},
      {"SB", f.Extra.SB},     {"CS", f.Extra.CS},
      {"GIDP", f.Extra.GIDP},
  };
  // Counts are tried first and rates after them; an unmatched name returns an empty string, which
  // makes the row add no cell.
  for (const Count& count : counts) {
    if (count.Name == column) return Signed(count.Value);
  }
  if (column == "AVG") return RateCell(f.Average);
  if (column == "OB") return RateCell(f.OnBase);
  if (column == "SLUG") return RateCell(f.Slugging);
  if (column == "OPS") return OpsCell(f.OnBase + f.Slugging);
  return {};
}

std::string PitcherValue(std::string_view column, const PitcherRowFacts& f) {
  const store::BattingCounts& c = f.Against;
  struct Count {
    std::string_view Name;
    int Value;
  };
  const Count counts[] = {
      {"W", f.Wins},        {"L", f.Losses}, {"SV", f.Saves}, {"H", c.H}, {"R", f.Runs},
      {"ER", f.EarnedRuns}, {"HR", c.HR},    {"BB", c.BB},    {"K", c.K},
  };
  for (const Count& count : counts) {
    if (count.Name == column) return Signed(count.Value);
  }
  // The rates divide by true innings from outs, not by the Innings field, where 6.1 stands for six
  // and a third. For 18 outs and 4 walks, "W/9" is 4 * 9 / 6 = 6.0. No outs gives 0 instead of a
  // division by zero.
  const double innings = f.Outs / 3.0;
  const auto perNine = [&](int count) { return store::FormatNumber(f.Outs > 0 ? count * 9 / innings : 0, "#0.0"); };
  if (column == "ERA") return store::FormatNumber(f.EarnedRunAverage, "#0.00");
  if (column == "IP") {
    std::string text = store::FormatNumber(f.Innings, "##0.0");
    // Full innings lose their decimal, so "7.0" shows as "7" while "6.1" stays.
    if (text.ends_with(".0")) text.resize(text.size() - 2);
    return text;
  }
  if (column == "AVG") return RateCell(f.OpponentAverage);
  if (column == "WHIP") return store::FormatNumber(f.Outs > 0 ? (c.BB + c.H) / innings : 0, "#####.000");
  if (column == "H/9") return perNine(c.H);
  if (column == "HR/9") return perNine(c.HR);
  if (column == "K/9") return perNine(c.K);
  if (column == "W/9") return perNine(c.BB);
  return {};
}

// " 2-RBI" style: one of a kind by its word, more with the count before it.
void AppendCount(std::string& text, int count, std::string_view word) {
  if (count == 1) {
    text += "  " + std::string(word);
  } else if (count > 1) {
    text += "  " + std::to_string(count) + "-" + std::string(word);
  }
}

std::string Ordinal(int inning) {
  switch (inning) {
    case 1:
      return "1st";
    case 2:
      return "2nd";
    case 3:
      return "3rd";
    default:
      return std::to_string(inning) + "th";
  }
}

}  // namespace

std::vector<std::string> ChosenColumns(const store::Array1<store::FixedText<4>, 0, 15>& stored) {
  std::vector<std::string> columns;
  // Entry 0 of the array is not read. The stored order is kept, and so are repeated names.
  for (int i = 1; i <= 15; ++i) {
    const std::string name = Upper(stored[i].Str());
    if (name.empty() || name.front() == '-') continue;
    columns.push_back(name);
  }
  return columns;
}

int BatterColumnWidth(std::string_view column) { return WidthIn(kBatterColumns, column); }
int PitcherColumnWidth(std::string_view column) { return WidthIn(kPitcherColumns, column); }

std::string RightAligned(std::string_view text, int width) {
  // Text longer than the width is never cut; it pushes the rest of the row to the right.
  const int pad = width - static_cast<int>(text.size());
  return std::string(pad > 0 ? pad : 0, ' ') + std::string(text);
}

std::string Signed(int value) { return value < 0 ? std::to_string(value) : " " + std::to_string(value); }

std::string HeaderText(const std::vector<std::string>& columns, int (*width)(std::string_view)) {
  // The three blanks stand over the row label, which is three characters long, as in " R ".
  std::string text = "   ";
  for (const std::string& column : columns) text += RightAligned(column, width(column));
  return text;
}

std::string RateCell(double rate) { return rate > 1 ? "1.000" : store::FormatNumber(rate, ".000"); }

std::string OpsCell(double ops) {
  // Above 1 the real value is shown, unlike RateCell, because this sum can properly exceed 1.
  if (ops > 1) return store::FormatNumber(ops, "#.000");
  if (ops == 1) return "1.000";
  return store::FormatNumber(ops, ".000");
}

std::string BatterRowText(std::string_view label, const std::vector<std::string>& columns,
                          const BatterRowFacts& facts) {
  std::string text(label);
  for (const std::string& column : columns) {
    const std::string value = BatterValue(column, facts);
    if (!value.empty()) text += RightAligned(value, BatterColumnWidth(column));
  }
  return text;
}

std::string PitcherRowText(std::string_view label, const std::vector<std::string>& columns,
                           const PitcherRowFacts& facts) {
  std::string text(label);
  for (const std::string& column : columns) {
    const std::string value = PitcherValue(column, facts);
    if (!value.empty()) text += RightAligned(value, PitcherColumnWidth(column));
  }
  return text;
}

std::string BatterTodayText(const store::BattingCounts& c) {
  if (c.AB + c.BB + c.HBP == 0) return {};
  std::string text = " ";
  // Without an at-bat the fraction is left out, so a lone walk reads just "BB".
  if (c.AB > 0) text = " " + std::to_string(c.H) + "/" + std::to_string(c.AB) + " ";
  struct Counter {
    int Count;
    std::string_view Word;
  };
  const Counter counters[] = {{c.BB, "BB"},   {c.Doubles, "2B"}, {c.Triples, "3B"}, {c.HR, "HR"},
                              {c.RBI, "RBI"}, {c.HBP, "HBP"},    {c.K, "K"}};
  for (const Counter& counter : counters) {
    if (counter.Count < 1) continue;
    // A single run batted in keeps the blank the at-bats left before it.
    if (!(counter.Word == "RBI" && counter.Count == 1)) text = std::string(Trimmed(text));
    AppendCount(text, counter.Count, counter.Word);
  }
  return std::string(Trimmed(text));
}

std::string InningsText(int outs) {
  // 19 outs give "6.1" and 18 give "6".
  const int whole = outs / 3;
  const int thirds = outs % 3;
  return thirds == 0 ? std::to_string(whole) : std::to_string(whole) + "." + std::to_string(thirds);
}

std::string PitcherTodayText(const PitcherToday& t, bool playoff) {
  std::string text = InningsText(t.Outs) + " IP ";
  // Zero counts are left out, and the uneven blanks in the words set the spacing. In a regular
  // game, 18 outs, 2 runs, both earned, 5 hits and 6 strikeouts read "6 IP  2-R  2-ER  5-H 6-K".
  const auto add = [&text](int count, std::string_view before, std::string_view after) {
    if (count > 0) text += std::string(before) + std::to_string(count) + std::string(after);
  };
  if (playoff) {
    add(t.Runs, " ", " R ");
    add(t.EarnedRuns, "", " ER ");
    add(t.Hits, "", " H  ");
    add(t.HomeRuns, "", " HR  ");
    add(t.Walks, "", " BB  ");
    add(t.Strikeouts, "", " K  ");
  } else {
    add(t.Runs, " ", "-R  ");
    add(t.EarnedRuns, "", "-ER ");
    add(t.Hits, " ", "-H ");
    add(t.HomeRuns, " ", "-HR ");
    add(t.Walks, "", "-BB  ");
    add(t.Strikeouts, "", "-K  ");
  }
  return std::string(Trimmed(text));
}

std::string SituationalNote(const NoteFacts& f, const BoxDraw& draw) {
  // Every call makes the same draws, in this order, whatever holds.
  const int stealBar = draw(30);
  const int stealChance = draw(3);
  const int homeRunBar = draw(30);
  const int homeRunChance = draw(3);
  const int streakBar = draw(5);
  const int winningChance = draw(3);
  std::string note;
  // Each check that holds overwrites the note, so the last one wins: a batter with 3 strikeouts
  // and 3 hits today gets the hits note. Moving a check changes its priority.
  const auto set = [&note](const std::string& name, int number, std::string_view words) {
    note = name + ": " + std::to_string(number) + std::string(words);
  };
  // With a draw of 1 to 30, the runner needs at least 7 steals at the lowest bar and 36 at the
  // highest, and then passes one time in three.
  if (f.RunnerOnFirstOnly && f.RunnerSeasonSteals > stealBar + 5 && stealChance == 1) {
    set(f.RunnerName, f.RunnerSeasonSteals, " steals on the season");
  }
  if (f.SeasonHomeRuns >= homeRunBar + 30 && homeRunChance == 1) set(f.Name, f.SeasonHomeRuns, " HR's on the season");
  if (f.StrikeoutsToday > 2) set(f.Name, f.StrikeoutsToday, " strikeouts today");
  if (f.StealsToday > 1) set(f.Name, f.StealsToday, " steals today");
  if (f.RunsBattedInToday > 2) set(f.Name, f.RunsBattedInToday, " RBI's today");
  // Exactly 99 is tested because the next run batted in makes 100; the 199 hits below work the
  // same way.
  if (f.RunnersOn > 0 && f.SeasonRunsBattedIn == 99) set(f.Name, 99, " RBI's on the season");
  if (f.HitsToday > 2) set(f.Name, f.HitsToday, " hits today");
  if (f.RunnersOn > 0 && f.SeasonHits == 199) set(f.Name, 199, " hits on the season");
  if (f.HomeRunsToday > 1) set(f.Name, f.HomeRunsToday, " HR's today");
  // The bar lies between 6 and 10 games, and the note stops once he has a hit today.
  if (f.HittingStreak >= streakBar + 5 && f.HitsToday == 0) set(f.Name, f.HittingStreak, " game hitting streak");
  if (f.BasesLoaded && f.GrandSlams >= 1) {
    set(f.Name, f.GrandSlams, f.GrandSlams == 1 ? " grand slam on the season" : " grand slams on the season");
  }
  // The last comparison asks whether the runners and the batter together could put the home side
  // ahead. Trailing 3 to 5 with two on, 5 < 3 + 2 + 1 holds; trailing 3 to 6 it fails. A single
  // runner also needs the one-in-three draw.
  if (f.GameWinningRunsBattedIn >= 1 && f.HomeBatting && f.Inning >= 9 && f.RunnersOn > 0 &&
      (f.RunnersOn > 1 || winningChance == 1) && f.FieldingRuns < f.BattingRuns + f.RunnersOn + 1) {
    set(f.Name, f.GameWinningRunsBattedIn,
        f.GameWinningRunsBattedIn == 1 ? " game winning RBI on the season" : " game winning RBI's on the season");
  }
  return note;
}

bool IsBatterLogText(std::string_view text, std::string_view lastName) {
  // Every text starts with an empty string, so without this test a missing name would match the
  // whole log.
  if (lastName.empty()) return false;
  return text.starts_with(lastName) || (text.starts_with("[ME] ") && text.substr(5).starts_with(lastName));
}

std::vector<std::string> BatterDayLines(const std::vector<LogLine>& log, std::string_view lastName) {
  std::vector<std::string> lines;
  for (const LogLine& entry : log) {
    // The limit counts lines kept, not entries read, so the earliest matching entries fill the
    // list.
    if (static_cast<int>(lines.size()) >= kBatterDayLines) break;
    if (!IsBatterLogText(entry.Text, lastName)) continue;
    std::string text(Trimmed(entry.Text));
    if (text.ends_with("a foul ball")) continue;
    // The size test keeps the unsigned subtraction from wrapping; a text shorter than seven
    // characters becomes empty.
    if (text.ends_with("out")) text.resize(text.size() >= 7 ? text.size() - 7 : 0);
    // The mark has to go before the name, because the name is only removed from the very start of
    // the text.
    if (text.starts_with("[ME] ")) text.erase(0, 5);
    if (text.starts_with(lastName)) text.erase(0, lastName.size());
    // Two characters are raised because the blank after the name is usually still in front: "
    // singles" becomes " Singles".
    for (std::size_t i = 0; i < 2 && i < text.size(); ++i) {
      text[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
    }
    lines.push_back(Ordinal(entry.Inning) + " " + text);
  }
  return lines;
}

bool FatiguePhraseDue(int pitches, int limit, int restMark, int restDraw) {
  // The three-quarter rule comes in earlier than the 30-pitch margin only for limits above 120: at
  // 140 it is due from 105 pitches instead of 110.
  return pitches + 30 >= limit || (restMark <= -restDraw && pitches + 20 >= limit) ||
         (limit > 99 && pitches >= 0.75 * limit);
}

std::string FatigueWords(int pitches, int limit, const BoxDraw& draw) {
  // Draws 1 to 3 give "appears", 4 to 6 "seems" and 7 to 10 "looks".
  const int verbDraw = draw(10);
  const std::string verb = verbDraw <= 3 ? "appears " : verbDraw <= 6 ? "seems " : "looks ";
  int margin = 0;
  if (draw(5) == 1) {
    // The margin lies between -4 and 4. Separate statements fix which draw comes first, which a
    // single subtraction of two calls would leave open.
    const int a = draw(5);
    const int b = draw(5);
    margin = a - b;
  }
  // Pitches past the limit, shifted by the margin: 95 pitches against a limit of 100 with no
  // margin give -5, the "okay" band.
  const int x = margin + pitches - limit;
  const auto oneIn = [&draw](int n) { return draw(n) == 1; };
  // In each band a later draw that hits replaces the earlier words, so the order of the lines sets
  // the odds.
  std::string words;
  if (x >= 15) {
    words = "is very tired";
    if (oneIn(2)) words = verb + "very tired";
    if (oneIn(20)) words = "has a sore arm";
    // Both draws are made, whichever decides.
    const bool chance = oneIn(3);
    // This test uses the real pitch count without the margin, and needs more than 21 to 40 pitches
    // over the limit.
    const bool past = pitches > limit + 20 + draw(20);
    if (chance && past) words = "has a sore arm";
  } else if (x >= 4) {
    words = "is tired";
    if (oneIn(2)) words = verb + "tired";
    if (oneIn(5)) words = "is out of gas";
  } else if (x >= -3) {
    words = "may be tired";
    if (oneIn(2)) words = "might be tired";
    if (oneIn(5)) words = "may be out of gas";
    // The inner draw is made only when the outer one hits, so the number of draws differs from
    // call to call.
    if (oneIn(2)) {
      words = "is tiring";
      if (oneIn(2)) words = verb + "to be tiring";
    }
    if (oneIn(5)) words = "has a bit left";
    if (oneIn(10)) words = "has some left";
  } else if (x >= -20) {
    // The last line wins half the time, "okay" with the verb a quarter, and "is fine" and "is
    // okay" an eighth each.
    words = "is okay";
    if (oneIn(2)) words = "is fine";
    if (oneIn(2)) words = verb + "okay";
    if (oneIn(2)) words = verb + "fine";
  } else {
    words = "is strong";
    if (oneIn(2)) words = verb + "strong";
  }
  return words;
}

}  // namespace zephra::gamescreen
