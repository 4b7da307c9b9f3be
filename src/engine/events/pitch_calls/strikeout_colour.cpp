/*
 * Puts a strikeout into words and sounds once the out is booked: how the pitch beat the batter,
 * the out itself, the running totals, and the end of the inning. The caller hands in the names it
 * chose and calls the four public functions in story order, each appending to the shared play
 * lines. Random draws vary the wording, while the totals come from the player records and must
 * already include this strikeout. Besides telling the play, the code sets crowd sounds, writes
 * game notes, flags a highlight and keeps the pitcher's strikeout count for the inning.
 */
#include <array>
#include <cstdlib>

#include "engine/events/pitch_calls/strikeout_lines.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/box_score/game_notes.h"
#include "game/parts/inning_ordinal.h"
#include "game/parts/number_text.h"
#include "game/parts/lines/play_lines.h"
#include "game/parts/player_names.h"
#include "game/state.h"
#include "narration/phrase_builders.h"
#include "narration/phrases/phrase_draw.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

// Gives an empty view for a slot outside the table or a nickname shorter than three characters, so
// callers need to test only for empty.
std::string_view Nickname(int side, int slot) {
  if (!store::PerSlot<int>::Contains(side, slot)) return {};
  const std::string_view nick = game::TrimmedText(store::Sides().PlayerNicknames(side, slot));
  return nick.size() >= 3 ? nick : std::string_view();
}

void TakenColour(std::string_view name) {
  switch (store::RandomInt(10)) {
    case 1: game::AddPlayLine({name, " goes down looking"}); break;
    case 2: game::AddPlayLine({"not what ", name, " was looking for"}); break;
    case 3: game::AddPlayLine({name, " was fooled on that one"}); break;
    case 4: game::AddPlayLine({name, " was crossed up there"}); break;
    // Draws of 5 to 10 land here, so the phrase table supplies six of these lines in ten.
    default: game::AddPlayLine({narration::Phrase(180)}); break;
  }
}

void ChangeUpColour(std::string_view name) {
  switch (store::RandomInt(10)) {
    case 1: game::AddPlayLine({"he was well in front of that pitch"}); break;
    case 2: game::AddPlayLine({name, " was way ahead of that one"}); break;
    case 3: game::AddPlayLine({"way ahead of that one"}); break;
    case 4: game::AddPlayLine({"he was way ahead of that one"}); break;
    default: game::AddPlayLine({name, " swung way too early"}); break;
  }
}

void HeaterColour() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // Held in a local because the views passed on below point into it.
  const game::NumberText speed(g.Step.PitchSpeed);
  const int d = store::RandomInt(10);
  // One draw in ten says "he" with heater, two use the pitcher's first name, and the other seven
  // say fastball.
  if (d == 1) {
    game::AddPlayLine({"he got him on a ", speed.View(), " MPH heater!"});
  } else if (d <= 3) {
    game::AddPlayLine({game::PlayerFirstName(c.FieldingSide, c.CurrentPitcher), " got him on a ", speed.View(), " MPH heater!"});
  } else {
    game::AddPlayLine({"he got him on a ", speed.View(), " MPH fastball!"});
  }
}

void TakeASeat(std::string_view name) {
  const game::GameCounts& c = game::Game().Counts;
  const std::string_view first = game::PlayerFirstName(c.BattingSide, c.CurrentBatter);
  const std::string_view last = game::PlayerLastName(c.BattingSide, c.CurrentBatter);
  switch (store::RandomInt(10)) {
    case 1: game::AddPlayLine({"and ", name, " will take a seat"}); break;
    case 2: game::AddPlayLine({"and ", name, " is gone"}); break;
    case 3: game::AddPlayLine({"and ", name, " sits down"}); break;
    case 4: game::AddPlayLine({name, " is outta here"}); break;
    case 5: game::AddPlayLine({name, " will take a seat"}); break;
    case 6: game::AddPlayLine({"take a seat ", first, " ", last, "!"}); break;
    case 7: game::AddPlayLine({"sit down ", first, " ", last, "!"}); break;
    case 8: game::AddPlayLine({name, " can take a seat"}); break;
    default: game::AddPlayLine({"and ", name, " is outta here"}); break;
  }
}

// The home crowd groans at its batter's third strikeout; the visitors'
// fans cheer on a feared hitter.
void StrikeoutCrowd() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // Sounds go on the last line already written, so this has to run after the out has been told.
  const int line = g.Play.PlayLineCount;
  // BatterStrikeoutsToday returns 0 in a playoff game, so this sound is kept to other games.
  if (c.BattingSide == 2 && BatterStrikeoutsToday() >= 3) game::SetCrowdSound(line, 90);
  // Past this point the visitors are batting and the score is within three runs either way.
  if (c.BattingSide != 1 || std::abs(c.TeamRuns[1] - c.TeamRuns[2]) > 3) return;
  const store::BattingStatLine& season = game::Batter().SeasonBatting;
  // The bar lies between 21 and 40 home runs: a hitter with 21 never clears it, one with 41 always
  // does.
  if (game::OneIn(2) && season.HR > store::RandomInt(20) + 20) game::SetCrowdSound(line, 60);
  if (season.AB > 300 && game::OneIn(2)) {
    // The cast keeps the fraction, since 170 hits in 500 at bats would be 0 as whole numbers
    // instead of .340. The test for more than 300 at bats also rules out dividing by zero.
    const double average = static_cast<double>(season.H) / season.AB;
    if (average > 0.311 + store::NextRandom() * 0.1) game::SetCrowdSound(line, 60);
  }
}

// Out of ten draws, three give "struck out", two "K'ed", one "whiffed" and four "fanned".
std::string_view StrikeoutVerb() {
  const int d = store::RandomInt(10);
  if (d <= 3) return "struck out";
  if (d <= 5) return "K'ed";
  return d == 6 ? "whiffed" : "fanned";
}

void BatterCountLine(std::string_view name) {
  const int k = BatterStrikeoutsToday();
  // Silent below three and again above five, and also in playoff games, where the count comes back
  // as 0.
  if (k < 3 || k > 5) return;
  const std::string_view verb = StrikeoutVerb();
  // The NumberText temporary lasts until the end of this statement, so its view may be passed here
  // but not kept.
  game::AddPlayLine({name, " has ", verb, " ", game::NumberText(k).View(), " times today!"});
  // Swaps out the line just added instead of adding another, so it has to follow it directly.
  if (k == 4 && game::OneIn(3)) game::ReplacePlayLine({"the 'Golden Sombrero' for ", game::BatterName()});
}

void PitcherCountLines() {
  game::GameState& g = game::Game();
  if (g.PlayoffGame || !game::HumanFielding()) return;
  const int n = PitcherStrikeoutsToday();
  if (n <= 9) return;
  game::AddPlayLine({game::NumberText(n).View(), " ", narration::Phrase(327)});
  if (g.Counts.FieldingSide == 2) {
    game::PlayLine ks;
    // One letter for each strikeout, so a pitcher with 12 gets a row of 12.
    for (int i = 0; i < n; ++i) ks += "K";
    game::AddPlayLine({ks.View()});
  }
  if (n >= 15) g.Records.HighlightWorthy = true;
}

void StreakLine() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int inRow = g.Players.ConsecutiveStrikeouts(c.FieldingSide, c.CurrentPitcher);
  // The bar is 4 or 5 by the draw: three in a row is never told, four only sometimes, five or more
  // always.
  if (inRow < store::RandomInt(2) + 3) return;
  const game::NumberText count(inRow);
  const int d = store::RandomInt(10);
  const std::string_view words = d <= 2 ? " in a row for " : d <= 4 ? " straight strikeouts for " : " straight for ";
  game::AddPlayLine({count.View(), words, game::PitcherName(), inRow >= 6 ? "!" : ""});
  if (inRow < 6) return;
  const int note = game::AddGameNote(c.Inning, c.CurrentPitcher, c.FieldingSide);
  // Zero means there is no note to write to, so the text is left alone.
  if (note == 0) return;
  game::FixedLine<game::kGameNoteWidth>& text = g.Notes.GameNoteTexts[note];
  text = "with ";
  text += count.View();
  text += " straight K's";
}

// Speaks only on the strikeout that lands exactly on 200, 300, 400, 500 or 600. The next one, 201,
// fails the remainder test, so no record of told milestones is needed.
void MilestoneLines() {
  game::GameState& g = game::Game();
  if (g.PlayoffGame) return;
  const store::PlayerRecord& pitcher = game::Pitcher();
  // Stat set 2 holds the season and set 3 today, each split in two parts that have to be added for
  // the full total.
  const int season = pitcher.Against(2, 1).K + pitcher.Against(2, 2).K;
  if (season < 200 || season > 600 || season % 100 != 0) return;
  game::AddPlayLine({"strikeout number ", game::NumberText(season).View()});
  const game::GameCounts& c = g.Counts;
  const std::string_view nick = Nickname(c.FieldingSide, c.CurrentPitcher);
  const bool useNick = game::HumanFielding() && game::OneIn(10) && !nick.empty();
  // Finishes the sentence begun by the line above, so nothing may be added between the two.
  game::AddPlayLine({"on the season for ", useNick ? nick : game::PitcherName()});
}

}  // namespace

int BatterStrikeoutsToday() {
  // This early zero also quiets BatterCountLine and the home crowd's sound, which both start at
  // three.
  if (game::Game().PlayoffGame) return 0;
  const store::PlayerRecord& batter = game::Batter();
  return batter.Batting(3, 1).K + batter.Batting(3, 2).K;
}

int PitcherStrikeoutsToday() {
  const store::PlayerRecord& pitcher = game::Pitcher();
  return pitcher.Against(3, 1).K + pitcher.Against(3, 2).K;
}

// The taken and change-up lines exclude each other through the swing flag, but the fastball line
// tests neither, so it can follow a called strike.
void StrikeoutColourLines(const StrikeoutNames& names) {
  const game::GameState& g = game::Game();
  const game::CurrentPlay& play = g.Play;
  if (play.SwingingStrikeFlag == 0 && !play.Calls.BuntOn && game::OneIn(3)) TakenColour(names.Batter);
  if (play.SwingingStrikeFlag == 1 && g.Step.PitchType == game::PitchKind::Change && game::OneIn(3)) {
    ChangeUpColour(names.Batter);
  }
  if (game::HumanFielding() && g.Step.PitchType == game::PitchKind::Fastball && game::OneIn(3) &&
      g.Step.PitchSpeed > store::RandomInt(10) + 93) {
    HeaterColour();
  }
}

void StrikeoutOutLines(const StrikeoutNames& names) {
  // One time in three the out count is described. Otherwise the pitcher is named in half the
  // draws, three in ten by PitcherName and two by the chosen name, and the rest use a phrase
  // without him.
  if (game::OneIn(3)) {
    narration::DescribeOutCount();
  } else {
    const int d = store::RandomInt(10);
    if (d <= 3) {
      game::AddPlayLine({game::PitcherName(), " ", narration::Phrase(329)});
    } else if (d <= 5) {
      game::AddPlayLine({names.Pitcher, " ", narration::Phrase(329)});
    } else {
      game::AddPlayLine({narration::Phrase(89)});
    }
  }
  if (game::OneIn(3) && game::HumanFielding()) TakeASeat(game::BatterName());
  // Runs last so that the crowd sound sits on the final line of this group.
  StrikeoutCrowd();
}

void StrikeoutCountLines(const StrikeoutNames& names) {
  BatterCountLine(names.Batter);
  PitcherCountLines();
  StreakLine();
  MilestoneLines();
}

void StrikeoutInningLines(const StrikeoutNames& names) {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // A reference into the stored table, so the increment below is kept. This function must
  // therefore run once per strikeout, even when it tells nothing.
  int& inInning = g.Endings.StrikeoutsThisInning(c.FieldingSide, c.CurrentPitcher);
  ++inInning;
  const bool noRuns = c.InningRuns(c.BattingSide, game::LineScoreColumn(c.Inning)) == 0;
  // Counted after the increment, so the third strikeout reads as 3. A run in the inning or a
  // runner left on base keeps the side from being called struck out, even with three strikeouts.
  if (inInning == 3 && c.Outs == 3 && noRuns && c.BaseSituation == game::BaseState::Empty) {
    const int d = store::RandomInt(10);
    if (d <= 3) {
      game::AddPlayLine({"and ", names.Pitcher, " strikes out the side"});
    } else if (d <= 5) {
      game::AddPlayLine({"and ", names.Pitcher, " strikes out the side in the ", game::InningOrdinal(c.Inning).View()});
    } else {
      game::AddPlayLine({names.Pitcher, " struck out the side"});
    }
  }
  const int runners = game::RunnerCount(c.BaseSituation);
  // Positive when the batting side trails.
  const int deficit = c.TeamRuns[c.FieldingSide] - c.TeamRuns[c.BattingSide];
  // From the eighth inning on, notes a third out that strands more runners than the batting side
  // is behind. Down 4 to 5 with two on qualifies (1 < 2), down 3 to 5 needs the bases loaded (2 <
  // 3), and a tie or a lead never does.
  if (c.Inning <= 7 || c.Outs != 3 || deficit <= 0 || runners < 2 || deficit >= runners) return;
  // Filed under the batter and his side, unlike the streak note, which goes to the pitcher.
  const int note = game::AddGameNote(c.Inning, c.CurrentBatter, c.BattingSide);
  if (note == 0) return;
  game::FixedLine<game::kGameNoteWidth>& text = g.Notes.GameNoteTexts[note];
  text = "K'd with ";
  text += runners == 2 ? "2 on" : "bases loaded";
  text += ", end ";
  text += game::InningOrdinal(c.Inning).View();
}

}  // namespace zephra::engine
