/*
 * Words the throws, tags and the batter's try for second after a hit. Some functions add a line,
 * while DescribeChanceToGetRunner and DescribeGoingForItExclamation overwrite the last one, so
 * they need a line that may be lost. The two about second base look at the text already told, to
 * avoid naming the batter twice in a row. The fielder's name comes from the play and must be set
 * beforehand.
 */
#include <string_view>

#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/ball_in_play/phrase_frame.h"
#include "narration/ball_in_play/play_marks.h"
#include "narration/phrase_builders.h"
#include "narration/phrases/phrase_draw.h"

namespace zephra::narration {

namespace {

using game::AddPlayLine;
using game::ReplacePlayLine;

constexpr Wording kChance[] = {
    {1, "they could get him"}, {2, "they have a shot at him"}, {3, "they have a chance at him"},
    {10, "they have a chance to get him"}};
constexpr Wording kHoldOn[] = {
    {3, "no"}, {4, "hold on"}, {5, "hold on a minute"}, {6, "maybe not"}, {10, "wait a minute"}};
constexpr Wording kTag[] = {{1, " tags him"},          {2, " puts the tag on him "}, {3, " slaps the tag on him"},
                            {4, " puts the leather on him"}, {5, "'s tag"},       {6, " with the tag"},
                            {7, " reaches for the tag"}, {8, " on the tag"},        {9, " applies the tag"}};
constexpr Wording kLook[] = {
    {1, "takes a look at 2nd"}, {2, "takes a look at two"}, {4, "looks at two"}, {10, "takes a look at second"}};
constexpr Wording kPronounTwo[] = {{4, "he's trying for two"}, {8, "he's going for two"}};
constexpr Wording kGoingForIt[] = {{2, "and he's going for it!"},      {4, "and he's trying for it!"},
                                   {6, "and he's trying for second!"}, {7, "he's gonna try for two!"},
                                   {10, "and he's going for two!"}};

// The batter-runner's going-for-two line of a draw of 10.
void GoingForTwoLine(std::string_view name) {
  const game::GameState& g = game::Game();
  const int d = Draw(10);
  if (d <= 3) {
    AddPlayLine({d <= 2 ? Phrase(345) : std::string_view("he's trying for two")});
    // The pronoun stays only when the batter looked at second with nobody on.
    if (g.Counts.BaseSituation != game::BaseState::Empty || PlayMarks().LookedAtSecondFlag == 0) {
      ReplacePlayLine({name, " is going for two"});
    }
  } else if (d == 4) {
    AddPlayLine({name, " is going for two"});
  } else if (d == 5) {
    AddPlayLine({name, " is going for second"});
  } else {
    AddPlayLine({name, " ", Phrase(228), "!"});
  }
}

}  // namespace

void DescribeThrowFrom() {
  const int d = Draw(10);
  if (d <= 2) {
    AddPlayLine({BallFielderName(), "'s throw"});
  } else if (d == 3) {
    AddPlayLine({"the throw from ", BallFielderName()});
  } else {
    AddPlayLine({Phrase(225), " ", BallFielderName()});
  }
}

void DescribeFiresTo() {
  const std::string_view joint = Draw(10) <= 3 ? " fires it into " : " fires to ";
  AddPlayLine({BallFielderName(), joint, BallPlay().FiresToNameText.View()});
}

void DescribeChanceToGetRunner() { ReplacePlayLine({Pick(kChance, Draw(10))}); }

void DescribeTag() {
  // Each draw up to 9 has its own wording in kTag; 10 to 15, two in five, use the phrase instead.
  const int d = Draw(15);
  if (d <= 9) {
    AddPlayLine({BallFielderName(), Pick(kTag, d)});
  } else {
    AddPlayLine({BallFielderName(), " ", Phrase(232)});
  }
  // The game step's injury check looks at the fielder who tagged.
  BallPlay().TaggingFielderSlot = game::FielderSlot(BallPlay().RelayPosition);
}

void DescribeHoldOn() { AddPlayLine({Pick(kHoldOn, Draw(10))}); }

void DescribeLookAtSecond() {
  game::GameState& g = game::Game();
  // The batter already stands on second, so there is nothing to look at.
  if (g.Counts.RunnerOnBase[2] == g.Counts.CurrentBatter) return;
  game::CurrentPlay& play = g.Play;
  const std::string_view last = game::BatterLastName();
  // Cleared first, so that when the name is left out the line starts directly with the look, as in
  // "looks at two".
  play.ScratchText.Clear();
  play.ScratchVariant = static_cast<double>(last.size());
  // The name is left out when the line before already begins or ends with it.
  const std::string_view before = CurrentLineTrimmed();
  if (!before.starts_with(last) && !before.ends_with(last)) {
    play.ScratchText = last;
    play.ScratchText += " ";
  }
  AddPlayLine({play.ScratchText.View(), Pick(kLook, Draw(10))});
}

void DescribeGoingForTwo() {
  GoingForTwoLine(BatterNameForm(3));
  const game::CurrentPlay& play = BallPlay();
  // The going-for-two line has just been added, so the one before it is at the count less one. If
  // the batter's name begins or ends that line, the new one is reworded with a pronoun or a
  // phrase.
  const int before = play.PlayLineCount - 1;
  const std::string_view batter = play.BatterNameText.View();
  if (StoredLineBegins(before, batter) || StoredLineEnds(before, batter)) {
    const int d = Draw(10);
    ReplacePlayLine({d <= 8 ? Pick(kPronounTwo, d) : Phrase(345)});
  }
  // The limit varies from 1 to 3, so slower batters get this line more often: a speed of 2 passes
  // two times in three, on top of the one in ten.
  const int slowest = Draw(3);
  if (Draw(10) == 1 && game::BatterSpeed() <= slowest) ReplacePlayLine({"he's chugging for second"});
  // Some wordings above already end in "!", and Exclaim leaves those as they are.
  Exclaim();
}

// The wordings carry their own "!", so Exclaim is not needed here.
void DescribeGoingForItExclamation() { ReplacePlayLine({Pick(kGoingForIt, Draw(10))}); }

}  // namespace zephra::narration
