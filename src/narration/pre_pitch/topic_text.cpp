/*
 * Turns batting and pitching counts into numbers and short texts for the remarks, and looks up the
 * teams and players they concern. Averages travel as whole thousandths, so callers compare them as
 * integers and format them only when they speak. Texts built here are returned by value in
 * fixed-size lines.
 */
#include "narration/pre_pitch/topic_text.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "game/helpers/matchup_players.h"
#include "game/parts/number_text.h"
#include "narration/state.h"
#include "store/basics/numbers.h"
#include "store/stats/stat_texts.h"

namespace zephra::narration {

int Thousandths(int hits, int atBats) {
  if (atBats <= 0) return 0;
  return static_cast<int>(store::RoundHalfEven(1000.0 * hits / atBats));
}

int ShownThousandths(int hits, int atBats) {
  return static_cast<int>(store::RoundHalfEven(1000.0 * store::ShownRate(hits, atBats, store::RateStyle::Average)));
}

game::FixedLine<8> AverageText(int thousandths) {
  // Handled apart because the buffer below has room for a point and three digits only.
  if (thousandths >= 1000) return game::FixedLine<8>("1.000");
  const int t = std::max(thousandths, 0);
  // For 285 the three digits come from 285 / 100 = 2, 28 % 10 = 8 and 285 % 10 = 5. The array has
  // no terminator, so the view is given its size.
  const char digits[] = {'.', static_cast<char>('0' + t / 100), static_cast<char>('0' + t / 10 % 10),
                         static_cast<char>('0' + t % 10)};
  return game::FixedLine<8>(std::string_view(digits, sizeof digits));
}

game::FixedLine<16> EarnedRunAverage(int earnedRuns, int outs) {
  // 27 outs are nine innings: 20 earned runs in 180 outs give 3.00.
  const double average = outs > 0 ? earnedRuns * 27.0 / outs : 0.0;
  // Rounding once to whole hundredths lets a carry reach the whole part: 2.996 becomes 300 and
  // reads "3.00".
  const long long hundredths = std::llround(average * 100);
  game::FixedLine<16> text(game::NumberText(hundredths / 100).View());
  text += ".";
  // Restores the zero that the number text drops: 305 hundredths read "3.05", not "3.5".
  text += hundredths % 100 < 10 ? "0" : "";
  text += game::NumberText(hundredths % 100).View();
  return text;
}

game::FixedLine<12> PlainOrdinal(int n) {
  constexpr std::string_view kFirst[] = {"1st", "2nd", "3rd"};
  if (n >= 1 && n <= 3) return game::FixedLine<12>(kFirst[n - 1]);
  game::FixedLine<12> text(game::NumberText(n).View());
  text += "th";
  return text;
}

std::string_view OrdinalText(int n) {
  const auto& texts = Names().OrdinalTexts;
  return n >= 1 && n <= 999 ? std::string_view(texts[n]) : std::string_view();
}

game::FixedLine<20> LowerCase(std::string_view text) {
  game::FixedLine<20> lower;
  for (char c : text) {
    // The cast keeps a negative char from reaching tolower, where it would be undefined behaviour.
    const char l = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    lower += std::string_view(&l, 1);
  }
  return lower;
}

const store::TeamRecord* SideTeamOf(int side) { return game::SideTeamRecord(side); }

const store::PlayerRecord* SidePlayer(int side, int slot) { return game::PlayerAt(side, slot); }

BattingCounts BothHandsCounts(const store::PlayerRecord& player, int statSet) {
  BattingCounts t;
  // Batting lines are stored by hand under 1 and 2, so the loop does not start at 0.
  for (int hand = 1; hand <= 2; ++hand) {
    const store::BattingStatLine& l = player.Batting(statSet, hand);
    t.AtBats += l.AB;
    t.Hits += l.H;
    t.Doubles += l.Doubles;
    t.Triples += l.Triples;
    t.HomeRuns += l.HR;
    t.Walks += l.BB;
    t.Strikeouts += l.K;
    t.Rbi += l.RBI;
    t.PlateAppearances += l.AB + l.BB + l.HBP + l.SH + l.SF;
  }
  return t;
}

}  // namespace zephra::narration
