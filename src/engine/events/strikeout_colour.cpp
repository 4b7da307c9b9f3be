/*
 * Adds the talk around a strikeout: how the batter was beaten, the outs, crowd noise, totals,
 * streaks and a side struck out. ResolveStrikeout calls the public line functions in turn once the
 * out and the credits are in, so totals and Outs here are meant to take in this strikeout. Much of
 * the text hangs on random draws, but the inning lines also keep the pitcher's strikeout count for
 * the inning, which has to grow whether or not anything is said. StrikeoutNames carries the name
 * forms the caller drew.
 */
#include <array>
#include <cstdlib>

#include "engine/events/strikeout_lines.h"
#include "engine/frame/play_cues.h"
#include "engine/frame/play_people.h"
#include "engine/game/game_notes.h"
#include "engine/game/inning_ordinal.h"
#include "engine/game/number_text.h"
#include "engine/game/play_lines.h"
#include "engine/game/player_names.h"
#include "engine/outcome/matchup_players.h"
#include "engine/state.h"
#include "narration/phrase_builders.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

std::string_view Nickname(int side, int slot) {
  // A slot outside the table or a nickname under three characters gives empty text, which
  // MilestoneLines tests for.
  if (!store::PerSlot<int>::Contains(side, slot)) return {};
  const std::string_view nick = TrimmedText(store::Sides().PlayerNicknames(side, slot));
  return nick.size() >= 3 ? nick : std::string_view();
}

void TakenColour(std::string_view name) {
  switch (store::RandomInt(10)) {
    case 1: AddPlayLine({name, " goes down looking"}); break;
    case 2: AddPlayLine({"not what ", name, " was looking for"}); break;
    case 3: AddPlayLine({name, " was fooled on that one"}); break;
    case 4: AddPlayLine({name, " was crossed up there"}); break;
    default: AddPlayLine({Phrase(180)}); break;
  }
}

void ChangeUpColour(std::string_view name) {
  switch (store::RandomInt(10)) {
    case 1: AddPlayLine({"he was well in front of that pitch"}); break;
    case 2: AddPlayLine({name, " was way ahead of that one"}); break;
    case 3: AddPlayLine({"way ahead of that one"}); break;
    case 4: AddPlayLine({"he was way ahead of that one"}); break;
    default: AddPlayLine({name, " swung way too early"}); break;
  }
}

void HeaterColour() {
  const GameState& g = Game();
  const GameCounts& c = g.Counts;
  const NumberText speed(g.Step.PitchSpeed);
  const int d = store::RandomInt(10);
  if (d == 1) {
    AddPlayLine({"he got him on a ", speed.View(), " MPH heater!"});
  } else if (d <= 3) {
    AddPlayLine({PlayerFirstName(c.FieldingSide, c.CurrentPitcher), " got him on a ", speed.View(), " MPH heater!"});
  } else {
    AddPlayLine({"he got him on a ", speed.View(), " MPH fastball!"});
  }
}

void TakeASeat(std::string_view name) {
  const GameCounts& c = Game().Counts;
  // Cases 6 and 7 speak to the batter by first and last name and so do without the name passed in.
  const std::string_view first = PlayerFirstName(c.BattingSide, c.CurrentBatter);
  const std::string_view last = PlayerLastName(c.BattingSide, c.CurrentBatter);
  switch (store::RandomInt(10)) {
    case 1: AddPlayLine({"and ", name, " will take a seat"}); break;
    case 2: AddPlayLine({"and ", name, " is gone"}); break;
    case 3: AddPlayLine({"and ", name, " sits down"}); break;
    case 4: AddPlayLine({name, " is outta here"}); break;
    case 5: AddPlayLine({name, " will take a seat"}); break;
    case 6: AddPlayLine({"take a seat ", first, " ", last, "!"}); break;
    case 7: AddPlayLine({"sit down ", first, " ", last, "!"}); break;
    case 8: AddPlayLine({name, " can take a seat"}); break;
    default: AddPlayLine({"and ", name, " is outta here"}); break;
  }
}

// The home crowd groans at its batter's third strikeout; the visitors'
// fans cheer on a feared hitter.
void StrikeoutCrowd() {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  const int line = g.Play.PlayLineCount;
  if (c.BattingSide == 2 && BatterStrikeoutsToday() >= 3) SetCrowdSound(line, 90);
  // Only the visitors' batters get past here, and only with the score within three runs.
  if (c.BattingSide != 1 || std::abs(c.TeamRuns[1] - c.TeamRuns[2]) > 3) return;
  const store::BattingStatLine& season = Batter().SeasonBatting;
  // The bar runs from 21 to 40 homers, so 30 passes on 9 of the 20 draws.
  if (OneIn(2) && season.HR > store::RandomInt(20) + 20) SetCrowdSound(line, 60);
  // The at-bat floor keeps a short season's average out and the division below away from zero.
  if (season.AB > 300 && OneIn(2)) {
    const double average = static_cast<double>(season.H) / season.AB;
    // The bar starts at .311 and the draw lifts it, so a hitter at .350 passes on draws under
    // 0.39.
    if (average > 0.311 + store::NextRandom() * 0.1) SetCrowdSound(line, 60);
  }
}

std::string_view StrikeoutVerb() {
  const int d = store::RandomInt(10);
  if (d <= 3) return "struck out";
  if (d <= 5) return "K'ed";
  return d == 6 ? "whiffed" : "fanned";
}

void BatterCountLine(std::string_view name) {
  const int k = BatterStrikeoutsToday();
  if (k < 3 || k > 5) return;
  const std::string_view verb = StrikeoutVerb();
  AddPlayLine({name, " has ", verb, " ", NumberText(k).View(), " times today!"});
  // The fourth strikeout's line is replaced, not joined, one time in three.
  if (k == 4 && OneIn(3)) ReplacePlayLine({"the 'Golden Sombrero' for ", BatterName()});
}

void PitcherCountLines() {
  GameState& g = Game();
  if (g.PlayoffGame || !HumanFielding()) return;
  const int n = PitcherStrikeoutsToday();
  if (n <= 9) return;
  AddPlayLine({NumberText(n).View(), " ", Phrase(327)});
  // A home pitcher also gets a row with one K per strikeout: ten give "KKKKKKKKKK".
  if (g.Counts.FieldingSide == 2) {
    PlayLine ks;
    for (int i = 0; i < n; ++i) ks += "K";
    AddPlayLine({ks.View()});
  }
  if (n >= 15) g.Records.HighlightWorthy = true;
}

void StreakLine() {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  const int inRow = g.Players.ConsecutiveStrikeouts(c.FieldingSide, c.CurrentPitcher);
  // Draws a bar of 4 or 5: four in a row is told half the time, five or more always.
  if (inRow < store::RandomInt(2) + 3) return;
  const NumberText count(inRow);
  const int d = store::RandomInt(10);
  const std::string_view words = d <= 2 ? " in a row for " : d <= 4 ? " straight strikeouts for " : " straight for ";
  AddPlayLine({count.View(), words, PitcherName(), inRow >= 6 ? "!" : ""});
  if (inRow < 6) return;
  const int note = AddGameNote(c.Inning, c.CurrentPitcher, c.FieldingSide);
  // Zero means no note was given, so there is no text to fill in.
  if (note == 0) return;
  FixedLine<kGameNoteWidth>& text = g.Notes.GameNoteTexts[note];
  text = "with ";
  text += count.View();
  text += " straight K's";
}

void MilestoneLines() {
  GameState& g = Game();
  if (g.PlayoffGame) return;
  const store::PlayerRecord& pitcher = Pitcher();
  const int season = pitcher.Against(2, 1).K + pitcher.Against(2, 2).K;
  // Speaks at 200, 300, 400, 500 and 600 only; 250 fails the remainder test. The season total is
  // the sum of two splits.
  if (season < 200 || season > 600 || season % 100 != 0) return;
  AddPlayLine({"strikeout number ", NumberText(season).View()});
  const GameCounts& c = g.Counts;
  const std::string_view nick = Nickname(c.FieldingSide, c.CurrentPitcher);
  const bool useNick = HumanFielding() && OneIn(10) && !nick.empty();
  AddPlayLine({"on the season for ", useNick ? nick : PitcherName()});
}

}  // namespace

int BatterStrikeoutsToday() {
  // With zero in the playoffs, the third-strikeout groan and BatterCountLine stay quiet there.
  if (Game().PlayoffGame) return 0;
  const store::PlayerRecord& batter = Batter();
  return batter.Batting(3, 1).K + batter.Batting(3, 2).K;
}

// Sums the two splits of set 3. It makes no playoff test; the ticker and the pitcher's count lines
// make their own.
int PitcherStrikeoutsToday() {
  const store::PlayerRecord& pitcher = Pitcher();
  return pitcher.Against(3, 1).K + pitcher.Against(3, 2).K;
}

void StrikeoutColourLines(const StrikeoutNames& names) {
  const GameState& g = Game();
  const CurrentPlay& play = g.Play;
  if (play.SwingingStrikeFlag == 0 && !play.Calls.BuntOn && OneIn(3)) TakenColour(names.Batter);
  if (play.SwingingStrikeFlag == 1 && g.Step.PitchType == PitchKind::Change && OneIn(3)) {
    ChangeUpColour(names.Batter);
  }
  // The bar is 94 to 103 and must be beaten: 97 does so on draws 1 to 3, 94 never.
  if (HumanFielding() && g.Step.PitchType == PitchKind::Fastball && OneIn(3) &&
      g.Step.PitchSpeed > store::RandomInt(10) + 93) {
    HeaterColour();
  }
}

void StrikeoutOutLines(const StrikeoutNames& names) {
  if (OneIn(3)) {
    narration::DescribeOutCount();
  } else {
    const int d = store::RandomInt(10);
    if (d <= 3) {
      AddPlayLine({PitcherName(), " ", Phrase(329)});
    } else if (d <= 5) {
      AddPlayLine({names.Pitcher, " ", Phrase(329)});
    } else {
      AddPlayLine({Phrase(89)});
    }
  }
  if (OneIn(3) && HumanFielding()) TakeASeat(BatterName());
  StrikeoutCrowd();
}

void StrikeoutCountLines(const StrikeoutNames& names) {
  BatterCountLine(names.Batter);
  PitcherCountLines();
  StreakLine();
  MilestoneLines();
}

void StrikeoutInningLines(const StrikeoutNames& names) {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  int& inInning = g.Endings.StrikeoutsThisInning(c.FieldingSide, c.CurrentPitcher);
  // Counted before the tests, so strikeouts that earn no line still build toward the third.
  ++inInning;
  const bool noRuns = c.InningRuns(c.BattingSide, LineScoreColumn(c.Inning)) == 0;
  // Three strikeouts alone are not enough: a run scored or a runner left on base keeps the line
  // out.
  if (inInning == 3 && c.Outs == 3 && noRuns && c.BaseSituation == BaseState::Empty) {
    const int d = store::RandomInt(10);
    if (d <= 3) {
      AddPlayLine({"and ", names.Pitcher, " strikes out the side"});
    } else if (d <= 5) {
      AddPlayLine({"and ", names.Pitcher, " strikes out the side in the ", InningOrdinal(c.Inning).View()});
    } else {
      AddPlayLine({names.Pitcher, " struck out the side"});
    }
  }
  const int runners = RunnerCount(c.BaseSituation);
  const int deficit = c.TeamRuns[c.FieldingSide] - c.TeamRuns[c.BattingSide];
  // From the eighth inning on, the stranded runners must outnumber the fielding side's lead: two
  // on with a lead of one passes, as do three with a lead of two; two on with a lead of two does
  // not. A tie or a batting side in front is left out.
  if (c.Inning <= 7 || c.Outs != 3 || deficit <= 0 || runners < 2 || deficit >= runners) return;
  const int note = AddGameNote(c.Inning, c.CurrentBatter, c.BattingSide);
  if (note == 0) return;
  FixedLine<kGameNoteWidth>& text = g.Notes.GameNoteTexts[note];
  text = "K'd with ";
  text += runners == 2 ? "2 on" : "bases loaded";
  text += ", end ";
  text += InningOrdinal(c.Inning).View();
}

}  // namespace zephra::engine
