/*
 * Announces the batter coming to the plate and adds remarks about his lineup spot, position, pinch
 * hitting record and one rumour. Most of the wordings replace the current play line and do not add
 * to it, so the last remark to pass its draw is the one that remains. That makes the order of the
 * calls part of the result, and it is why the lead-off wording is applied at the end of a
 * sequence. Names come from the current play, figures from the batter's player record.
 */
#include <string_view>

#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "narration/pre_pitch/batter_topics.h"
#include "narration/pre_pitch/pitch_scene.h"
#include "narration/pre_pitch/topic_text.h"
#include "narration/state.h"

namespace zephra::narration {

namespace {

using game::AddPlayLine;
using game::ReplacePlayLine;

constexpr int kNowBatting = 141;
constexpr int kStepsInAgainst = 142;
constexpr int kLeadsOff = 143;

// The one player the announcer has heard rumours about.
constexpr std::string_view kRumouredPlayer = "Ezra Quillfeather";

std::string_view B() { return game::Game().Play.BatterNameText.View(); }
std::string_view BatterCall() { return game::Game().Play.BatterCallName.View(); }
std::string_view PitcherCall() { return game::Game().Play.PitcherCallName.View(); }

const store::PlayerRecord* BatterRecord() {
  const game::GameCounts& c = game::Game().Counts;
  return SidePlayer(c.BattingSide, c.CurrentBatter);
}

bool LeadsOff() { return game::Game().Step.HalfInningSwitched; }

// HalfInningSwitched marks the first batter of a half inning. The whole line is replaced, so
// whatever wording stood there is lost.
void LeadOffRemark() {
  if (LeadsOff()) ReplacePlayLine({BatterCall(), " ", Phrase(kLeadsOff)});
}

void FirstForm() {
  game::GameState& g = game::Game();
  const int d = Draw(10);
  if (d <= 3) {
    ReplacePlayLine({BatterCall(), " ", Phrase(kNowBatting)});
  } else if (d == 4) {
    ReplacePlayLine({BatterCall(), " steps in"});
  } else if (d == 5) {
    ReplacePlayLine({BatterCall(), " now batting"});
  } else {
    ReplacePlayLine({BatterCall(), " ", Phrase(kStepsInAgainst), " ", PitcherCall()});
    // Leaves word in the play state that the pitcher's name has been used.
    g.Play.PitcherNamedFlag = true;
  }
}

void SecondForm() {
  game::GameState& g = game::Game();
  switch (Draw(10)) {
    case 1:
      ReplacePlayLine({BatterCall(), " to face ", PitcherCall()});
      g.Play.PitcherNamedFlag = true;
      break;
    case 2: ReplacePlayLine({BatterCall(), " digs in against ", PitcherCall()}); break;
    case 3: ReplacePlayLine({BatterCall(), " to the plate"}); break;
    case 4: ReplacePlayLine({BatterCall(), " at the plate"}); break;
    case 5: ReplacePlayLine({BatterCall(), " against ", PitcherCall()}); break;
    case 6: ReplacePlayLine({BatterCall(), " comes up against ", PitcherCall()}); break;
    default: ReplacePlayLine({BatterCall(), " ", Phrase(kStepsInAgainst), " ", PitcherCall()}); break;
  }
}

// Words the record as "3 for 12", or as an average once there are enough at-bats. The home run
// ending is added after that choice, so it fits both forms.
void PinchFigures(const store::BattingStatLine& pinch) {
  std::string_view prefix = Chance(2) ? "" : "he's ";
  game::FixedLine<40> figures(Plain(pinch.H).View());
  figures += " for ";
  figures += Plain(pinch.AB).View();
  // The bar lies between 11 and 20 at-bats: with 12, a draw of 2 gives the average and a draw of 3
  // keeps "3 for 12". A hitless record always stays in the "for" form.
  if (pinch.AB >= Draw(10) + 10 && pinch.H > 0) {
    constexpr std::string_view kPrefixes[] = {"he's batting ", "hitting ", "batting ", "", "he's hitting "};
    // Pairs of draws share a prefix: 1 and 2 give index 0, 9 and 10 give index 4.
    prefix = kPrefixes[(Draw(10) - 1) / 2];
    figures = AverageText(ShownThousandths(pinch.H, pinch.AB)).View();
  }
  if (pinch.HR == 1) figures += " with a homer";
  if (pinch.HR > 1) {
    figures += " with ";
    figures += Plain(pinch.HR).View();
    figures += " homers";
  }
  AddPlayLine({prefix, " ", figures.View()});
  game::ExtendPlayLine({Draw(10) <= 3 ? " pinch hitting" : " as a pinch hitter"});
}

void LineupSpotRemark() {
  const game::GameCounts& c = game::Game().Counts;
  const int spot = c.BattingSpot[c.BattingSide];
  // Limited to the first inning, and the leadoff spot is left to its own remark.
  if (!Chance(3) || spot <= 1 || c.Inning != 1) return;
  // Kept in a local because the view taken from it must stay valid through the switch.
  const game::FixedLine<12> ord = PlainOrdinal(spot);
  const std::string_view o = ord.View();
  switch (Draw(10)) {
    case 1: ReplacePlayLine({"batting ", o, ", here's ", B()}); break;
    case 2: ReplacePlayLine({B(), " steps in, batting ", o}); break;
    case 3: ReplacePlayLine({"batting ", o, ", it's ", B()}); break;
    case 4: ReplacePlayLine({"hitting ", o, ", it's ", B()}); break;
    case 5: ReplacePlayLine({"hitting ", o, ", it will be ", B()}); break;
    case 6: ReplacePlayLine({"in the ", o, " spot, it's ", B()}); break;
    default: ReplacePlayLine({"hitting ", o, ", here's ", B()}); break;
  }
}

void PositionRemark() {
  const game::GameCounts& c = game::Game().Counts;
  const int position = c.BattingOrderPosition(c.BattingSide, c.BattingSpot[c.BattingSide]);
  // The position indexes the name table, so values outside 1 to 9 end the remark.
  if (!Chance(5) || position < 1 || position > 9) return;
  ReplacePlayLine({"the ", LowerCase(Names().PositionNames[position]).View(), ", ", B(), " steps in"});
  // For a batter leading off this replaces the position line just written, so the lead-off wording
  // wins.
  LeadOffRemark();
}

void RumourRemark() {
  const store::PlayerRecord* batter = BatterRecord();
  if (!Chance(100) || batter == nullptr) return;
  const int gameAtBats = batter->Batting(3, 1).AB + batter->Batting(3, 2).AB;
  // The rumour needs more than 10 in SB, no at-bats in this game and a season before 1920.
  if (batter->BattingExtra[2].SB <= 10 || gameAtBats > 0 || batter->Season >= 1920) return;
  const std::string_view first = FirstNameOf(batter);
  const std::string_view last = LastNameOf(batter);
  // Compares first name, space and last name piece by piece without building a joined string. The
  // matching length ensures that the pieces cover the whole name with nothing left between them.
  const bool named = kRumouredPlayer.size() == first.size() + 1 + last.size() && kRumouredPlayer.starts_with(first) &&
                     kRumouredPlayer[first.size()] == ' ' && kRumouredPlayer.ends_with(last);
  if (!named) return;
  AddPlayLine({Draw(10) <= 2 ? "rumor has it " : "rumored ", last, " threw a game last week"});
}

}  // namespace

void IntroduceBatter() {
  const game::CurrentPlay& play = game::Game().Play;
  // A current line of up to three characters is reused; a longer one is kept by opening a new
  // line, since the forms below overwrite whatever is current.
  if (play.PlayLineCount == 0 || game::PlayLineText(play.PlayLineCount).size() > 3) game::OpenPlayLine();
  FirstForm();
  // When chosen, the second form overwrites the first, leaving one introduction.
  if (Chance(2)) SecondForm();
  const store::PlayerRecord* batter = BatterRecord();
  if (Chance(15) && batter != nullptr && batter->Uniform >= 1 && batter->Uniform <= 99) {
    ReplacePlayLine({"now batting, number", " ", Plain(batter->Uniform).View()});
    // The name goes on a line of its own, so the number line above survives the lead-off
    // replacement that may follow.
    AddPlayLine({FirstNameOf(batter), " ", LastNameOf(batter)});
  }
  LeadOffRemark();
}

void DescribePinchHitter() {
  // Takes the place of the introduction already on the current line; the figures then go on a new
  // line.
  ReplacePlayLine({B(), Draw(10) <= 3 ? " steps in to pinch hit" : " will pinch hit"});
  const store::PlayerRecord* batter = BatterRecord();
  // Without a pinch hitting at-bat there is neither a record nor an average to give.
  if (batter != nullptr && batter->BattingPinch.AB > 0) PinchFigures(batter->BattingPinch);
}

void DescribeLineupSpot() {
  // The position remark comes second and so replaces the lineup spot line when both pass. The
  // rumour adds a line and leaves them alone.
  LineupSpotRemark();
  PositionRemark();
  RumourRemark();
}

}  // namespace zephra::narration
