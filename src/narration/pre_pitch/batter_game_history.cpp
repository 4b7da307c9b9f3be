/*
 * Remembers what batters did inning by inning and turns it into sentences about their game so far.
 * Recording stores one entry per side, inning and roster slot, plus a finished text for home runs,
 * and notes the last inning batted. Describing reads those entries back, joins them with the box
 * tables and fielding notes, words them and appends the time. A result must therefore be recorded
 * before it can be told. Innings beyond kRecalledInnings are not kept, and an empty sentence means
 * that nothing is said.
 */
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

#include "game/parts/number_text.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/play_commentary.h"
#include "narration/pre_pitch/batter_topics.h"
#include "narration/pre_pitch/pitch_scene.h"
#include "narration/pre_pitch/topic_text.h"
#include "store/state/sides.h"

namespace zephra::narration {

namespace {

using game::RecalledEnding;
using game::RecalledPlateAppearance;
using game::ResultCode;

// In order of position number, so position 6 is entry 5, "short".
constexpr std::array<std::string_view, 9> kFielderWords = {"the pitcher", "the catcher", "first", "second", "third",
                                                           "short",       "left",        "center", "right"};

// RunnerOnBase holds the runner's roster slot, with bases counted from 1, so the batter is found
// by comparing slots.
bool OnBase(const game::GameCounts& c, int slot) {
  for (int base = 1; base <= 3; ++base) {
    if (c.RunnerOnBase[base] == slot) return true;
  }
  return false;
}

// Adds the two batting rows, from the playoff record in a playoff game and from the season record
// otherwise. A missing season record counts as 0.
int SeasonHomeRuns(const game::GameState& g, int side, int slot) {
  if (g.PlayoffGame) {
    const store::PlayoffStatsRecord& playoffs = store::Sides().SidePlayoffStats(side, slot);
    return playoffs.PlayoffBatting[1].HR + playoffs.PlayoffBatting[2].HR;
  }
  const store::PlayerRecord* batter = SidePlayer(side, slot);
  return batter != nullptr ? batter->Batting(2, 1).HR + batter->Batting(2, 2).HR : 0;
}

// The home run as it will be recalled: "hit a 440 foot grand slam(12) off Hurler".
void KeepHomeRunText(RecalledPlateAppearance& entry, int side, int slot) {
  game::GameState& g = game::Game();
  game::PitchCommentary& k = g.Commentary;
  const std::string_view kind = Chance(3) ? "homer" : "home run";
  // The bases as they stood before the play are used, since the home run itself clears them.
  const int runners = game::RunnerCount(g.Play.BasesBeforePlay);
  constexpr std::array<std::string_view, 3> kRuns = {"solo ", "two run ", "three run "};
  const int distance = g.Scoring.HitDistance;
  const bool blasted = Chance(3) && distance > Draw(20) + 400;
  // Once the store is full the entry's HomeRunText stays 0, and Tell then has no sentence for this
  // home run.
  if (k.HomeRunTextCount >= game::kRecalledHomeRuns) return;
  // The count goes up before it is used, so texts start at index 1 and 0 is free to mean "no
  // text".
  game::FixedLine<60>& text = k.HomeRunTexts[++k.HomeRunTextCount];
  text = blasted ? "blasted a " : "hit a ";
  if (distance > 424) {
    text += game::NumberText(distance).View();
    text += " foot ";
  }
  // Three runners must be caught here because kRuns only covers 0 to 2: one runner gives "two run
  // ", two give "three run ".
  if (runners >= 3) {
    text += "grand slam";
  } else {
    text += kRuns[static_cast<std::size_t>(runners)];
    text += kind;
  }
  text += "(";
  text += game::NumberText(SeasonHomeRuns(g, side, slot)).View();
  text += ") off ";
  text += LastNameOf(SidePlayer(g.Records.VideoFieldingSide, g.Records.VideoPitcherSlot));
  // The entry keeps the index, not the text, so the sentence reads the same whenever it is
  // recalled.
  entry.HomeRunText = static_cast<std::uint8_t>(k.HomeRunTextCount);
}

// What the telling reads of one inning of the batter's game.
struct Inning {
  RecalledPlateAppearance Entry;
  bool Scored = false;
  int Rbi = 0;
  int Fielder = 0;
  game::BatterPlay Play = game::BatterPlay::None;
};

// Gathers one inning from three stores. The recalled entry is looked up by inning, while the box
// tables and the notes use the line score column, so the two keys must not be swapped.
Inning InningOf(int side, int slot, int inning) {
  const game::GameState& g = game::Game();
  const int column = game::LineScoreColumn(inning);
  Inning i;
  i.Entry = g.Commentary.BatterInningResult(side, inning)[slot];
  i.Scored = g.BoxTables.RunScoredInInning(column, side)[slot] != 0;
  i.Rbi = g.BoxTables.RbiInInning(column, side)[slot];
  // Notes exist only for the lower slots. Above them Fielder stays 0 and Play stays None, which
  // the wording takes as "fielder unknown".
  if (slot <= game::kBatterNoteSlots) {
    i.Fielder = g.Notes.BatterBallFielder(side, column)[slot];
    i.Play = g.Notes.BatterPlayNote(side, column)[slot];
  }
  return i;
}

bool Reached(ResultCode r) {
  return r == ResultCode::Single || r == ResultCode::Walk || r == ResultCode::Double || r == ResultCode::Triple ||
         r == ResultCode::HomeRun || r == ResultCode::HitByPitch;
}

// Outs dull enough to be passed over mostly in silence. A deep fly is left out because its ending
// is DeepFlyOut and not AsCoded.
bool RoutineOut(const Inning& i) {
  const ResultCode r = i.Entry.Result;
  const bool plainFly = r == ResultCode::FlyOut && i.Entry.Ending == RecalledEnding::AsCoded;
  return r == ResultCode::Strikeout || plainFly || r == ResultCode::PopOut || r == ResultCode::LineOut ||
         r == ResultCode::GroundBall || r == ResultCode::GroundBallError;
}

// An error shows up in two ways: as a result code of its own, or as a plain ground ball whose
// ending was set when the result was recorded.
bool ReachedOnError(const Inning& i) {
  const ResultCode r = i.Entry.Result;
  return r == ResultCode::GroundBallError || r == ResultCode::FlyOutError || r == ResultCode::PopOutError ||
         (r == ResultCode::GroundBall && i.Entry.Ending == RecalledEnding::ReachedOnGroundBallError);
}

using Sentence = game::FixedLine<60>;

// Gives an empty view outside 1 to 9, which keeps the table index in range.
std::string_view FielderWord(int position) {
  return position >= 1 && position <= 9 ? kFielderWords[static_cast<std::size_t>(position - 1)] : std::string_view();
}

// "grounded out to short": the short or long verb by a draw, then the fielder.
Sentence OutTo(std::string_view longVerb, std::string_view shortVerb, int fielder) {
  // Without a known fielder the long verb has to stand alone, as "grounded" without "to short"
  // would be cut off.
  if (fielder < 1 || fielder > 9) return Sentence(longVerb);
  Sentence s(Draw(10) <= 3 ? longVerb : shortVerb);
  s += " to ";
  s += FielderWord(fielder);
  return s;
}

// A hit by the runs it drove in; three and more clear the bases. One or two
// runs are now and then "knocked in" when `worded` by a draw.
Sentence HitWords(const Inning& i, std::string_view plain, std::string_view with, bool worded = true) {
  Sentence s;
  if (i.Rbi == 0) return Sentence(plain);
  // The draw comes last in the test, so it is made only for one or two runs with worded set. With
  // two runs a draw of 3 gives "knocked in two runs with a double", a draw of 4 "drove in two with
  // a double".
  const bool knocked = i.Rbi <= 2 && worded && Draw(10) <= 3;
  if (i.Rbi == 1) {
    s = knocked ? "knocked in a run with " : "drove in a run with ";
  } else if (i.Rbi == 2) {
    s = knocked ? "knocked in two runs with " : "drove in two with ";
  } else {
    s = "cleared the bases with ";
  }
  s += with;
  return s;
}

// The sentence of an inning, empty when it tells nothing.
Sentence Tell(const Inning& i, bool recap, int told) {
  // The number of sentences already told raises the bar for hits, so a long telling thins out. A
  // recap skips that bar for singles and doubles but not for triples.
  const game::GameState& g = game::Game();
  const bool involved = i.Scored || i.Rbi > 0;
  const std::string_view note = game::Text(i.Play);
  const RecalledEnding ending = i.Entry.Ending;
  switch (i.Entry.Result) {
    case ResultCode::GroundBall:
      if (ending == RecalledEnding::FieldersChoice) {
        return Sentence(Draw(10) <= 3 ? "was safe on a fielder's choice" : "reached on a fielder's choice");
      }
      // Leaves the switch and does not return, so that the error test at the end can still word
      // this inning.
      if (ending == RecalledEnding::ReachedOnGroundBallError) break;
      // A double play note replaces the usual "grounded out to" wording entirely.
      if (i.Play == game::BatterPlay::GroundedIntoDoublePlay) return Sentence(note);
      return OutTo("grounded out", "grounded", i.Fielder);
    case ResultCode::LineOut:
      if (i.Play == game::BatterPlay::LinedIntoDoublePlay) return Sentence(note);
      return OutTo("lined out", "lined", i.Fielder);
    case ResultCode::PopOut: {
      if (i.Fielder < 1 || i.Fielder > 9) return Sentence("popped out");
      const int d = Draw(10);
      Sentence s(d <= 3 ? "popped out" : d <= 6 ? "popped up" : "popped");
      s += " to ";
      s += FielderWord(i.Fielder);
      return s;
    }
    case ResultCode::FlyOut: {
      // With no known fielder the depth is dropped too, because "deep" only makes sense in front
      // of a field.
      if (i.Fielder < 1 || i.Fielder > 9) return Sentence(i.Rbi > 0 ? "hit a sacrifice fly" : "flied out");
      const bool deep = ending == RecalledEnding::DeepFlyOut;
      Sentence s(i.Rbi > 0 ? "hit a sacrifice fly" : Draw(10) <= 3 ? "flied out" : "flied");
      s += deep ? " to deep " : " to ";
      s += FielderWord(i.Fielder);
      if (deep) s += " field";
      return s;
    }
    case ResultCode::Strikeout: return Sentence("struck out");
    case ResultCode::Walk: {
      const int d = Draw(10);
      return Sentence(d == 1 ? "drew a walk" : d == 2 ? "drew a base on balls" : "walked");
    }
    case ResultCode::HitByPitch: return Sentence("was hit by a pitch");
    case ResultCode::HomeRun:
      // A home run recorded after the store was full has index 0 and yields an empty sentence,
      // which callers skip.
      return i.Entry.HomeRunText != 0 ? g.Commentary.HomeRunTexts[i.Entry.HomeRunText] : Sentence();
    case ResultCode::Single:
      if ((recap || told <= Draw(3)) && (Chance(8) || involved)) return HitWords(i, "singled", "a single");
      return {};
    case ResultCode::Double:
      // With one sentence told, a double always meets this limit, while a single needs a draw of
      // at least 1 out of the same range; the extra 1 and the 3 for triples favour bigger hits.
      if ((recap || told <= Draw(3) + 1) && (recap || Chance(3) || involved)) return HitWords(i, "doubled", "a double");
      return {};
    case ResultCode::Triple:
      if (told <= Draw(3) + 3 && (recap || Chance(3) || involved)) return HitWords(i, "tripled", "a triple");
      return {};
    default: break;
  }
  // Results without a return above arrive here. Reaching on an error is worth telling only if he
  // went on to score.
  if (ReachedOnError(i) && i.Scored && (recap || told <= Draw(2))) return Sentence("reached on an error");
  return {};
}

// "in the 3rd", "earlier this inning", or for his last time up now and
// then "last time up" and the like.
std::string_view TimePhrase(int inning, bool last) {
  if (last && Chance(4)) {
    const int d = Draw(10);
    return d <= 2   ? "last at bat"
           : d == 3 ? "last trip to the plate"
           : d <= 6 ? "last time up"
           : d == 7 ? "last time"
                    : "his last trip";
  }
  // An empty result tells the caller to write "in the" and the inning's ordinal itself.
  return inning == game::Game().Counts.Inning ? "earlier this inning" : std::string_view();
}

// Collects the reasons to say nothing: a lopsided score, enough lines already, busy bases or no
// earlier time up. A margin of 4 silences from the 7th inning on when both draws of the first
// margin test are 1.
bool Silent() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (g.BatterFoundOnFirst) return true;
  const int margin = std::abs(c.TeamRuns[1] - c.TeamRuns[2]);
  if (margin >= Draw(3) + 3 && c.Inning >= Draw(2) + 6) return true;
  if (margin >= Draw(4) + 4 && c.Inning >= Draw(2) + 4) return true;
  if (g.Play.PlayLineCount >= Draw(3) + 2) return true;
  if (game::RunnerCount(c.BaseSituation) >= Draw(2) + 1 && Chance(2)) return true;
  // The slot range is checked before the slot is used as an index. Passing this test also promises
  // the caller a valid slot and a last inning above 0.
  return c.CurrentBatter < 1 || c.CurrentBatter > store::kRosterSlots ||
         g.Commentary.LastInningBatted(c.BattingSide, c.CurrentBatter) == 0;
}

// Decides whether to tell the whole game and not just the last time up. It happens once per side
// and slot, not before the 5th inning, and only while few lines stand.
bool RecapChosen(int side, int slot) {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (g.Commentary.GameRecapMade(side, slot) || c.Inning < Draw(3) + 4 || g.Play.PlayLineCount > Draw(3)) return false;
  int innings = 0;
  int reached = 0;
  // Stops at the last kept inning so that extra innings do not read past the store.
  for (int inning = 1; inning <= std::min(c.Inning, game::kRecalledInnings); ++inning) {
    const ResultCode r = g.Commentary.BatterInningResult(side, inning)[slot].Result;
    if (r == ResultCode::None) continue;
    ++innings;
    if (Reached(r)) ++reached;
  }
  const bool quiet = c.BaseSituation == game::BaseState::Empty && c.Outs == 0 &&
                     c.InningRuns(c.BattingSide, game::LineScoreColumn(c.Inning)) == 0;
  // Having reached base twice is enough by itself; otherwise it takes a chance, with better odds
  // when the inning has only just begun.
  const bool passes = Chance(10) || (Chance(3) && quiet) || reached >= 2;
  // Four innings with a result always pass and five pass on a draw of 2, which keeps the recap
  // short.
  return passes && innings < Draw(2) + 4;
}

std::string_view Subject() {
  const game::GameState& g = game::Game();
  const std::string_view name = g.Play.BatterNameText.View();
  const std::string_view line = game::TrimmedText(game::PlayLineText(g.Play.PlayLineCount));
  // If the current line already starts or ends with the batter's name, a pronoun avoids repeating
  // it. The trailing space is part of the result, so the caller adds none.
  if (!name.empty() && (line.starts_with(name) || line.ends_with(name))) return "he ";
  return {};
}

// The entry of the play's batter for the inning; nullptr for a batter or
// inning not kept.
RecalledPlateAppearance* PlayBatterEntry() {
  game::GameState& g = game::Game();
  const int inning = g.Counts.Inning;
  const int slot = g.Records.VideoBatterSlot;
  const int side = g.Records.VideoBattingSide;
  if (slot < 1 || slot > store::kRosterSlots || side < 1 || side > 2 || inning < 1 ||
      inning > game::kRecalledInnings) {
    return nullptr;
  }
  return &g.Commentary.BatterInningResult(side, inning)[slot];
}

}  // namespace

// Stores the finished play for its batter. A second plate appearance in the same inning overwrites
// the first, since there is one entry per inning.
void RecordBatterInningResult() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  RecalledPlateAppearance* found = PlayBatterEntry();
  if (found == nullptr) return;
  RecalledPlateAppearance& entry = *found;
  const int slot = g.Records.VideoBatterSlot;
  const int side = g.Records.VideoBattingSide;
  const ResultCode r = g.Play.Result;
  // Starting from a fresh entry clears the ending and the home run index of an earlier appearance.
  entry = RecalledPlateAppearance{r};
  const bool onBase = OnBase(c, slot);
  if (r == ResultCode::GroundBall && onBase) {
    // A batter who grounded and stands on base either reached on an error, when PlayFinished is
    // set, or on a fielder's choice. With three outs neither is claimed and the ending stays as
    // coded.
    entry.Ending = g.Scoring.PlayFinished ? RecalledEnding::ReachedOnGroundBallError
                   : c.Outs < 3           ? RecalledEnding::FieldersChoice
                                          : RecalledEnding::AsCoded;
  }
  const game::BallDepth depth = g.Play.HitDepthDetail;
  if (r == ResultCode::FlyOut && (depth == game::BallDepth::LongPlus || depth == game::BallDepth::LongPlusPlus)) {
    entry.Ending = RecalledEnding::DeepFlyOut;
  }
  // Silent and the telling rely on this number; while it is 0 the batter counts as not having
  // batted.
  g.Commentary.LastInningBatted(side, slot) = c.Inning;
  if (r == ResultCode::HomeRun) KeepHomeRunText(entry, side, slot);
}

void RecordChangedBatterResult() {
  const game::GameState& g = game::Game();
  // Without the screen the play goes on before the step records it, and the
  // step's own record keeps the final result.
  if (g.PlayWithoutScreen) return;
  RecalledPlateAppearance* entry = PlayBatterEntry();
  if (entry == nullptr) return;
  *entry = RecalledPlateAppearance{g.Play.Result};
  // The entry was just replaced, so its home run text must be made anew.
  if (g.Play.Result == ResultCode::HomeRun) KeepHomeRunText(*entry, g.Records.VideoBattingSide, g.Records.VideoBatterSlot);
}

void DescribeBatterGameContext() {
  // Has to come first: the lookups below use the slot and the last inning without checking them
  // again.
  if (Silent()) return;
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int side = c.BattingSide;
  const int slot = c.CurrentBatter;
  const int last = std::min(g.Commentary.LastInningBatted(side, slot), game::kRecalledInnings);
  // Chosen before a line is added, because the decision depends on the number of lines present.
  const bool recap = RecapChosen(side, slot);
  // Also read up front, as it looks at the line that precedes this telling.
  const std::string_view heSubject = Subject();
  // The human manager's own batter is now and then called by his first name.
  std::string_view name = g.Play.BatterNameText.View();
  if (g.Records.HumanSide == side && Chance(10)) {
    const std::string_view first = FirstNameOf(SidePlayer(side, slot));
    if (!first.empty()) name = first;
  }
  int told = 0;
  // A recap walks from the first inning to the last one batted; otherwise the loop runs once, for
  // the last inning.
  for (int inning = recap ? 1 : last; inning <= last; ++inning) {
    const Inning i = InningOf(side, slot, inning);
    if (i.Entry.Result == ResultCode::None) continue;
    // Outside a recap a routine out gets through only on a draw of 9 or 10.
    if (!recap && RoutineOut(i) && Draw(10) < 9) continue;
    const bool quietReach = i.Entry.Result == ResultCode::Single || i.Entry.Result == ResultCode::Walk ||
                            i.Entry.Result == ResultCode::HitByPitch;
    if (!recap && quietReach && !i.Scored && i.Rbi == 0 && Chance(2)) continue;
    const Sentence sentence = Tell(i, recap, told);
    if (sentence.Empty()) continue;
    // Only the first sentence carries a subject; the later ones continue it, as in "Smith singled
    // in the 2nd", "struck out in the 4th".
    if (told == 0) {
      game::AddPlayLine({heSubject.empty() ? name : heSubject, heSubject.empty() ? " " : "", sentence.View()});
    } else {
      game::AddPlayLine({sentence.View()});
    }
    ++told;
    // A home run already implies the run, so it gets no "and scored".
    if (i.Entry.Result != ResultCode::HomeRun && i.Scored) game::ExtendPlayLine({" and scored"});
    const std::string_view time = TimePhrase(inning, inning == last);
    if (time.empty()) {
      game::ExtendPlayLine({" in the ", OrdinalText(inning)});
    } else {
      game::ExtendPlayLine({" ", time});
    }
    if (recap && inning == last && told >= 2) {
      // The finished line is taken into a local first, because the new text is built from the line
      // it replaces.
      const game::PlayLine line(game::PlayLineText(g.Play.PlayLineCount));
      game::ReplacePlayLine({"and ", line.View()});
    }
  }
  // Set even if no inning produced a sentence, so the recap is not tried again for him.
  if (recap) g.Commentary.GameRecapMade(side, slot) = true;
}

// After a home run, recalls one earlier feat of the same batter in this game. It uses the play's
// recorded batter, not the current one.
void DescribeEarlierHomeRun() {
  game::GameState& g = game::Game();
  if (g.Play.Result != game::ResultCode::HomeRun) return;
  const int side = g.Records.VideoBattingSide;
  const int slot = g.Records.VideoBatterSlot;
  if (side < 1 || side > 2 || slot < 1 || slot > store::kRosterSlots) return;
  // The inning under way holds this plate appearance, so only the innings
  // before it are earlier; the latest home run, else the latest big hit.
  int homeRun = 0;
  int bigHit = 0;
  for (int inning = std::min(g.Counts.Inning - 1, game::kRecalledInnings); inning >= 1; --inning) {
    const game::ResultCode r = g.Commentary.BatterInningResult(side, inning)[slot].Result;
    // The loop runs backwards, so the first match is the latest one and the zero test protects it
    // from older innings.
    if (r == game::ResultCode::HomeRun && homeRun == 0) homeRun = inning;
    if ((r == game::ResultCode::Double || r == game::ResultCode::Triple) && bigHit == 0) bigHit = inning;
  }
  const int inning = homeRun != 0 ? homeRun : bigHit;
  if (inning == 0) return;
  const Inning i = InningOf(side, slot, inning);
  Sentence sentence;
  if (homeRun != 0) {
    // If the home run has no stored text the sentence stays empty and nothing is said, even when a
    // big hit was also found.
    if (i.Entry.HomeRunText != 0) sentence = g.Commentary.HomeRunTexts[i.Entry.HomeRunText];
  } else if (i.Entry.Result == game::ResultCode::Double) {
    // Passing false rules out the "knocked in" wording, so the runs are always "drove in" or
    // "cleared the bases".
    sentence = HitWords(i, "doubled", "a double", false);
  } else {
    sentence = HitWords(i, "tripled", "a triple", false);
  }
  if (sentence.Empty()) return;
  game::AddPlayLine({g.Records.VideoBatterName.View(), " ", sentence.View()});
  game::ExtendPlayLine({" in the ", OrdinalText(inning)});
}

}  // namespace zephra::narration
