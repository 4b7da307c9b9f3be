/*
 * Builds the lines of a bunt, from the contact and its direction to the fielder's play, and fills
 * in the play's summary text. DescribeBunt runs the sequence and keeps its progress in the current
 * play and PlayMarks(), where FielderChargesFlag decides both whether Charges runs and how the
 * fielding line is reworded afterwards. Lines are added plain and then often replaced, so the last
 * replacement that applies is the one that stays.
 */
#include <string_view>

#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/ball_in_play/phrase_frame.h"
#include "narration/ball_in_play/play_marks.h"
#include "narration/phrases/phrase_draw.h"
#include "narration/play_commentary.h"

namespace zephra::narration {

namespace {

using game::AddPlayLine;
using game::ReplacePlayLine;
using game::ResultCode;

constexpr int kBuntEffect = 4;

// The bunt's fielder in the play's summary: "bunted to the pitcher".
constexpr std::string_view kPositionWords[] = {"the pitcher", "the catcher", "first", "second", "third", "short"};

// Positions 1 to 6 index the table from 0, so 6 gives "short"; any other position gives empty
// text.
std::string_view PositionWord(int position) {
  return position >= 1 && position <= 6 ? kPositionWords[position - 1] : std::string_view();
}

// Where the bunt goes: towards the mound, in front of the plate or towards
// a base line; a ball bunted to an outfielder keeps his area's text.
std::string_view BuntLocation() {
  const game::GameState& g = game::Game();
  const int location = g.Play.HitLocation;
  std::string_view where = location >= 1 && location <= 90 ? g.Records.LocationNames[location] : std::string_view();
  switch (location) {
    case 1: where = Phrase(127); break;
    case 2: where = Phrase(128); break;
    case 3:
    case 4: where = Phrase(125); break;
    case 5:
    case 6: where = Phrase(126); break;
    default: break;
  }
  // Both draws are made whatever the result. One bunt in ten is redirected, and a good bunt also
  // one time in three, which makes 0.1 + 0.9 / 3 = 0.4 of the good ones.
  const bool rare = Draw(10) == 1;
  const bool good = Draw(3) == 1;
  if (rare || (good && g.Play.Result == ResultCode::GoodBunt)) where = Draw(2) == 1 ? Phrase(128) : Phrase(127);
  return where;
}

constexpr Wording kVerbs[] = {{2, "bunted"}, {4, "it's bunted"}};
constexpr Wording kEasyChances[] = {{2, "it's out to "},
                                    {3, "easy chance for "},
                                    {5, "right to "},
                                    {6, "easy play for "},
                                    {10, "it's all the way out to "}};

// The fielder charges the bunt; the catcher pounces on it.
void Charges(std::string_view name) {
  game::CurrentPlay& play = BallPlay();
  play.HitPhraseFlag = 0;
  AddPlayLine({name, " ", Phrase(103)});
  // Only the catcher, position 2, goes on to the pouncing lines, which replace the charge line
  // just added.
  if (BallFielderPosition() != 2) return;
  ReplacePlayLine({name, " pounces"});
  if (Draw(3) == 1) ReplacePlayLine({name, " jumps on it"});
}

}  // namespace

void DescribeBunt() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  game::GameCounts& c = g.Counts;
  // With three strikes for a strikeout this is Draw(2) - 1, so 0 or 1, and the count stays below
  // the limit. It is settled even when the pickoff return below ends the description.
  if (c.Strikes == 0) c.Strikes = Draw(c.StrikesForStrikeout - 1) - 1;
  if (play.Calls.Strategy == game::PitchStrategy::Pickoff) return;
  play.HitLocation = BallFielderPosition();
  BallPlayMarks& marks = PlayMarks();
  marks.PositionWordText = PositionWord(BallFielderPosition());
  g.Scoring.PlayDescription = play.PlayBatterName.View();
  g.Scoring.PlayDescription += " bunted to ";
  g.Scoring.PlayDescription += marks.PositionWordText.View();
  g.Records.HitLabelText = g.Scoring.PlayDescription.View();
  const int v = Draw(10);
  std::string_view verb = v <= 4 ? Pick(kVerbs, v) : Phrase(102);
  if (v > 4) play.GroundBall.BuntPhraseFromTable = true;
  const std::string_view where = BuntLocation();
  game::SetEffectSound(game::CurrentPlayLine(), kBuntEffect);
  if (Draw(5) == 1) {
    AddPlayLine({verb});
    AddPlayLine({where});
  } else {
    AddPlayLine({verb, " ", where});
  }
  // A bunt that hit the batter is not fielded: its own lines follow.
  if (play.GrounderPhraseDone == 1 || play.GroundBall.BuntHitsBatterFlag) return;
  const bool beauty = Draw(3) == 1;
  if (play.Result == ResultCode::GoodBunt && c.Outs < 2 && game::HumanBats() && beauty) AddPlayLine({Phrase(105)});
  play.FielderNameText = game::FielderName(BallFielderPosition());
  const std::string_view name = BallFielderName();
  const bool half = Draw(2) == 1;
  const bool seventh = Draw(7) == 1;
  // A good bunt is charged half the time, a bad one only with the bases empty and then one time in
  // seven.
  if ((play.Result == ResultCode::GoodBunt && half) ||
      (play.Result == ResultCode::BadBunt && c.BaseSituation == game::BaseState::Empty && seventh)) {
    marks.FielderChargesFlag = 1;
  }
  if (marks.FielderChargesFlag == 1) Charges(name);
  if (Draw(5) == 1) {
    AddPlayLine({name, " ", Phrase(104)});
  } else {
    AddPlayLine({name, " ", Phrase(70)});
    if (Draw(2) == 1) ReplacePlayLine({Phrase(153), " ", name});
  }
  // Charges has already named the fielder, so the line just written gives way to one without his
  // name.
  if (marks.FielderChargesFlag == 1) {
    play.HitPhraseFlag = 0;
    ReplacePlayLine({Draw(4) == 1 ? Phrase(104) : Phrase(70)});
  }
  const bool runnersOn = c.BaseSituation != game::BaseState::Empty;
  // Comes last so that it overrides the wordings above; the pitcher and catcher, positions 1 and
  // 2, are left out.
  if (play.Result == ResultCode::BadBunt && BallFielderPosition() >= 3 && runnersOn) {
    ReplacePlayLine({Pick(kEasyChances, Draw(10)), name});
  }
}

}  // namespace zephra::narration
