/*
 * Adds figures about the batter: his average against the pitcher's hand, his day so far, his
 * record with runners on, the missing part of a cycle and the infield shift. The main entry
 * fetches the batter's record and today's counts once and hands them to a series of independent
 * remarks, which may add a line or stay silent. Some of them look at the number of lines already
 * present, so earlier remarks can crowd out later ones. The entries do nothing without a batter
 * record.
 */
#include <array>
#include <string_view>

#include "game/helpers/matchup_players.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "narration/pre_pitch/batter_topics.h"
#include "narration/pre_pitch/pitch_scene.h"
#include "narration/pre_pitch/topic_text.h"
#include "store/state/sides.h"

namespace zephra::narration {

namespace {

using game::AddPlayLine;
using game::ExtendPlayLine;
using game::ReplacePlayLine;

int LineCount() { return game::Game().Play.PlayLineCount; }

const store::PlayerRecord* BatterRecord() {
  const game::GameCounts& c = game::Game().Counts;
  return SidePlayer(c.BattingSide, c.CurrentBatter);
}

BattingCounts Today(const store::PlayerRecord& p) { return BothHandsCounts(p, 3); }

// Quotes the season average against left or right handed pitching when it is extreme, or now and
// then early in the batter's game.
void PlatoonSplit(const store::PlayerRecord& batter, int gamePlateAppearances) {
  const store::PlayerRecord* pitcher = MoundPitcher();
  if (pitcher == nullptr || game::Game().PlayoffGame) return;
  const char throws = game::Letter(pitcher->Throws);
  // The hand picks the batting row: 1 holds the figures against left handers, 2 those against
  // right handers.
  const int hand = throws == 'L' ? 1 : 2;
  const std::string_view word = throws == 'R' ? "right handers" : "lefties";
  const store::BattingStatLine& line = batter.Batting(2, hand);
  const int a = ShownThousandths(line.H, line.AB);
  // Small samples are kept out by drawn limits: a draw of 20 needs at least 26 at-bats. A full
  // 1000 is never quoted.
  if (LineCount() >= Draw(3) + 4 || line.AB <= Draw(50) + 5 || line.H < Draw(5) || a >= 1000) return;
  // The average is in thousandths, so 150 or less counts as low and 452 or more as high.
  const bool low = a < 151 && Chance(3);
  const bool high = a > 451 && Chance(3);
  // An ordinary average can pass too, but only while the batter has few plate appearances today.
  const bool now = Chance(10) && gamePlateAppearances < Draw(5);
  if (!(low || high || now)) return;
  const game::FixedLine<8> t = AverageText(a);
  switch (Draw(10)) {
    case 1: AddPlayLine({"batting ", t.View(), " against ", word}); break;
    case 2: AddPlayLine({t.View(), " against ", word, " on the year"}); break;
    case 4: AddPlayLine({"hitting ", t.View(), " versus ", word}); break;
    default: AddPlayLine({t.View(), " against ", word}); break;
  }
}

constexpr std::array<std::string_view, 6> kCountWords = {"two", "three", "four", "five", "six", "seven"};

// "three" for 3 .. "seven" for 7; empty for any other count.
std::string_view CountWord(int n) {
  // The table begins at two, so the count is shifted by 2: 5 gives entry 3, "five". The range test
  // keeps the index valid.
  return n >= 2 && n <= 7 ? kCountWords[static_cast<std::size_t>(n - 2)] : std::string_view();
}

// Extends the current line, so the line it belongs to must have been added just before.
void DayEnding() {
  const int d = Draw(10);
  ExtendPlayLine({d <= 2 ? " in the ballgame" : d == 3 ? " in the game" : d <= 5 ? " on the day" : " today"});
}

void TodaysLine(const BattingCounts& t) {
  if (game::Game().PlayoffGame) return;
  // A perfect day needs at least two hits, as in "three for three". The hitless remark below
  // cannot also apply, as it requires zero hits.
  if (Chance(2) && t.AtBats == t.Hits && t.Hits > 1) {
    const std::string_view n = CountWord(t.AtBats);
    if (n.empty()) {
      game::OpenPlayLine();
    } else {
      AddPlayLine({n, " for ", n});
    }
    DayEnding();
  }
  if (Chance(4) && t.AtBats > 2 && t.Hits == 0) {
    const std::string_view none = Chance(3) ? "nothing" : "0";
    const std::string_view n = CountWord(t.AtBats);
    if (n.empty()) {
      game::OpenPlayLine();
    } else {
      AddPlayLine({none, " for ", n});
    }
    DayEnding();
  }
}

// One remark on strikeouts or walks in every at-bat today: the three
// wordings by count 2, 3 and 4.
struct AllDayRemark {
  bool Walks;
  int Count;
  std::array<std::string_view, 3> Lines;
};
constexpr std::array<AllDayRemark, 6> kAllDayRemarks = {{
    {false, 2, {"he's struck out twice today", "he's whiffed twice today", "twice a strikeout victim"}},
    {false, 3, {"he's struck out three times today", "he's whiffed three times today", "three strikeouts today"}},
    {false, 4, {"he's struck out four times today", "he's whiffed four times today", "four strikeouts today"}},
    {true, 2, {"he's walked twice today", "walked twice today", "two walks today"}},
    {true, 3, {"he's walked three times today", "he's walked three times today", "three walks today"}},
    {true, 4, {"he's walked four times today!", "he's walked four times today!", "four walks today!"}},
}};

void StrikeoutsAndWalks(const BattingCounts& t) {
  for (const AllDayRemark& r : kAllDayRemarks) {
    const int count = r.Walks ? t.Walks : t.Strikeouts;
    // The at-bats must equal the count as well: two strikeouts in two at-bats match the first row,
    // two in three at-bats match none.
    if (!(count == r.Count && t.AtBats == r.Count) || !Chance(3)) continue;
    const int d = Draw(10);
    // Draws 1 to 3 take the first wording, 4 the second and the rest the third.
    AddPlayLine({r.Lines[d <= 3 ? 0 : d == 4 ? 1 : 2]});
  }
}

void LeftyAgainstLefty(const store::PlayerRecord& batter) {
  const game::GameCounts& c = game::Game().Counts;
  const store::PlayerRecord* pitcher = MoundPitcher();
  // The pitcher is tested for null before his throwing hand is read. The ninth spot gets no such
  // remark.
  if (!Chance(10) || pitcher == nullptr || game::Letter(batter.Bats) != 'L' || game::Letter(pitcher->Throws) != 'L' ||
      c.BattingSpot[c.BattingSide] >= 9) {
    return;
  }
  AddPlayLine({Draw(10) <= 2 ? "lefty versus lefty" : "lefty against lefty"});
}

// The text of a scoring-position average with its "he's hitting" forms.
game::FixedLine<60> RispText(int hits, int atBats) {
  const game::FixedLine<8> t = AverageText(Thousandths(hits, atBats));
  game::FixedLine<60> text(t.View());
  // The three prefixes do not pile up, since each restarts from the bare average; the last chance
  // to pass decides the wording.
  if (Chance(3)) text = game::FixedLine<60>("he's hitting ") += t.View();
  if (Chance(3)) text = game::FixedLine<60>("hitting ") += t.View();
  if (Chance(3)) text = game::FixedLine<60>("batting ") += t.View();
  return text;
}

// Builds the remark over several lines, such as "he's 3 for 7", "with 2 Home Runs", "with the
// bases loaded". It has no minimum sample beyond one at-bat.
void BasesLoaded(const store::PlayerRecord& b) {
  if (b.LoadedAtBats == 0) return;
  AddPlayLine({"he's ", Plain(b.LoadedHits).View(), " for ", Plain(b.LoadedAtBats).View()});
  if (b.LoadedHomeRuns == 1) AddPlayLine({"with a Home Run"});
  if (b.LoadedHomeRuns > 1) AddPlayLine({"with ", Plain(b.LoadedHomeRuns).View(), " Home Runs"});
  AddPlayLine({"with the bases loaded"});
}

void ScoringPosition(const store::PlayerRecord& b) {
  // Four at-bats are the least for an average to be quoted.
  if (b.RispAtBats <= 3) return;
  game::FixedLine<60> text = RispText(b.RispHits, b.RispAtBats);
  if (b.RispHomeRuns == 1) text += Draw(10) <= 3 ? " with a homer" : " with a Home Run";
  if (b.RispHomeRuns > 1) {
    // Drawn once before the number is written, so the noun is settled independently of the count.
    const bool homers = Draw(10) <= 3;
    text += " with ";
    text += Plain(b.RispHomeRuns).View();
    text += homers ? " homers" : " Home Runs";
  }
  AddPlayLine({text.View()});
  // Text under 16 characters is joined with its explanation on one line. The prefix "he's hitting
  // " takes 13 of those by itself, so longer forms go over two lines, with ".." marking the
  // continuation.
  if (text.Size() < 16) {
    ReplacePlayLine({text.View(), " with runners in scoring position"});
  } else {
    ExtendPlayLine({".."});
    AddPlayLine({"with runners in scoring position"});
  }
}

// Works like the scoring position remark, but on the two-out figures and always split over two
// lines.
void TwoOutScoringPosition(const store::PlayerRecord& b) {
  if (b.Risp2OutAtBats <= 3) return;
  game::FixedLine<60> text = RispText(b.Risp2OutHits, b.Risp2OutAtBats);
  if (b.Risp2OutHomeRuns == 1) text += " with a Home Run";
  if (b.Risp2OutHomeRuns > 1) {
    text += " with ";
    text += Plain(b.Risp2OutHomeRuns).View();
    text += " Home Runs";
  }
  AddPlayLine({text.View(), ".."});
  AddPlayLine({"with 2 out and runners in scoring position"});
}

enum class Situation { None, Risp, RispTwoOut, Loaded };

// Picks at most one situation and tells its record, from the third inning on.
void SituationalSplits(const store::PlayerRecord& b) {
  const game::GameCounts& c = game::Game().Counts;
  if (c.Inning <= 2 || game::Game().BatterFoundOnFirst || LineCount() >= Draw(4) + 3) return;
  const game::BaseState bases = c.BaseSituation;
  Situation s = Situation::None;
  // Loaded bases must be tested first, because second and third are then occupied too and would
  // match the next branch.
  if (bases == game::BaseState::Loaded) {
    s = Situation::Loaded;
  } else if (game::Occupied(bases, 2) || game::Occupied(bases, 3)) {
    // Two outs switch to the separate two-out figures.
    s = c.Outs == 2 ? Situation::RispTwoOut : Situation::Risp;
  }
  // Most calls end here: only a draw of 9 or 10 goes on, and the line limit is drawn again with a
  // tighter range.
  if (Draw(10) <= 8 || LineCount() >= Draw(3) + 3) s = Situation::None;
  switch (s) {
    case Situation::Loaded: BasesLoaded(b); break;
    case Situation::Risp: ScoringPosition(b); break;
    case Situation::RispTwoOut: TwoOutScoringPosition(b); break;
    case Situation::None: break;
  }
}

}  // namespace

void DescribeBatterSplits() {
  const store::PlayerRecord* batter = BatterRecord();
  if (batter == nullptr) return;
  const BattingCounts today = Today(*batter);
  // The platoon and situational remarks check the line count, so moving them in this order changes
  // how often they are heard.
  PlatoonSplit(*batter, today.PlateAppearances);
  TodaysLine(today);
  StrikeoutsAndWalks(today);
  LeftyAgainstLefty(*batter);
  SituationalSplits(*batter);
}

void WatchForCycle() {
  const store::PlayerRecord* batter = BatterRecord();
  if (batter == nullptr) return;
  const BattingCounts t = Today(*batter);
  // Singles are not counted directly but are what remains of the hits: three hits with one double
  // and one home run leave one single.
  const std::array<bool, 4> kinds = {t.Hits - t.Doubles - t.Triples - t.HomeRuns > 0, t.Doubles > 0, t.Triples > 0,
                                     t.HomeRuns > 0};
  int present = 0;
  int missing = 0;
  for (int k = 1; k <= 4; ++k) {
    if (kinds[static_cast<std::size_t>(k - 1)]) {
      ++present;
    } else {
      // Holds the last kind not yet hit, which is the only one when three are present; that is why
      // it is read only in that case.
      missing = k;
    }
  }
  constexpr int kCyclePhrases = 361;
  // The kinds count from 1, so a missing single gives phrase 362 and a missing home run 365.
  if (present == 3) AddPlayLine({Phrase(kCyclePhrases + missing)});
}

void DescribeInfieldShift() {
  const store::PlayerRecord* batter = BatterRecord();
  if (batter == nullptr) return;
  // With exactly one plate appearance today the gate is always open; otherwise it takes a chance.
  const bool gate = Chance(3) || Today(*batter).PlateAppearances == 1;
  if (!gate || batter->BatterType != 2) return;
  const char bats = game::Letter(batter->Bats);
  // Left and right handed batters have separate odds. Another letter in Bats never brings up the
  // shift.
  const bool pulls = (bats == 'L' && Chance(3)) || (bats == 'R' && Chance(6));
  if (!pulls) return;
  const std::string_view name = game::Game().Play.BatterNameText.View();
  const int d = Draw(10);
  AddPlayLine({d == 1 ? "big shift for " : d == 2 ? "infield shift for " : "the shift is on for ", name});
}

}  // namespace zephra::narration
