/*
 * Tells how a fly ball is caught and credits the fielder for it. DescribeFlyOutCatch narrates the
 * flight and the catch, judges the fielder, may add a bobble or a robbed home run, and gives the
 * credits last. The steps speak to each other through flags on the current play, so a step must
 * follow the ones whose flags it reads. Several helpers overwrite the latest line and rely on
 * running right after it was written. The out is not yet counted while this runs.
 */
#include <string_view>

#include "engine/credits/fielding_credits.h"
#include "engine/outs/fly_balls/fly_out_steps.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/number_text.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrase_builders.h"
#include "narration/phrases/phrase_draw.h"
#include "store/state/cursors.h"
#include "store/basics/random.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

int Position() { return game::Game().Play.FielderPosition; }

store::PlayerRecord* Catcher() { return game::FielderAt(Position()); }

int RealSeasonGames(const store::PlayerRecord& fielder, int position) { return fielder.Fielding(position, 1).G; }

void MarkLastLine() {
  game::CurrentPlay& play = game::Game().Play;
  // Moves the latest mark to the newest line, so it has to be called after lines are added.
  // Without a mark there is nothing to move.
  if (play.MarkedLineCount >= 1) play.MarkedLines[play.MarkedLineCount] = play.PlayLineCount;
}

// A routine catch on the warning track, or near the distance painted on
// the wall.
void CatchOnTheTrack() {
  game::CurrentPlay& play = game::Game().Play;
  // Each later match overwrites the line chosen before it, so the last wording that applies wins.
  // TrackPhraseFlag must follow along, because TellHomeRunRobbed requires it to be 1.
  if (game::IsLong(play.HitDepthDetail) && play.TrackPhraseFlag == 0) {
    game::ReplacePlayLine({narration::Phrase(378)});
    play.TrackPhraseFlag = 1;
    if (store::RandomInt(10) <= 2) {
      const int distance = WallDistanceBehind(play.HitLocation);
      // At 200 or less the plain track line stays. Beyond that the line names the distance, and
      // the flag drops back to 0 since the track is no longer mentioned.
      if (distance > 200) {
        play.TrackPhraseFlag = 0;
        const std::string_view how = store::RandomInt(10) == 1 ? "and hauls it in near the " : "and catches it near the ";
        game::ReplacePlayLine({how, game::NumberText(distance).View(), " mark"});
      }
    }
    const int third = store::RandomInt(3);
    const int fifth = store::RandomInt(5);
    // A fifth of 3 asks for a fielding value of 8; across the draws the bar runs from 6 to 10.
    if (third == 1 && game::FieldingValue(Position()) >= fifth + 5 && play.UnderItPhraseFlag == 0) {
      play.TrackPhraseFlag = 1;
      game::ReplacePlayLine({"and makes a running catch on the track"});
    }
  }
  const int tenth = store::RandomInt(10);
  const int third = store::RandomInt(3);
  const int fifth = store::RandomInt(5);
  if (play.TwoFieldersChaseFlag == 1 && play.UnderItPhraseFlag == 0 &&
      (tenth == 1 || (third == 1 && game::FieldingValue(Position()) >= fifth + 5))) {
    game::ReplacePlayLine({narration::Phrase(376)});
  }
}

void TellCatch() {
  game::CurrentPlay& play = game::Game().Play;
  // A catch already told as a dramatic one gets its own ending and must not be overwritten by the
  // routine track lines.
  if (play.HitPhraseFlag == 1 || play.CatchPhraseFlag == 1 || play.ReachInPhraseFlag == 1) {
    narration::DescribeCatchForOut();
    return;
  }
  narration::DescribeFlyCatch();
  if (play.PronounNext == 1) CatchOnTheTrack();
}

// An infielder sent to the outfield, or an outfielder who seldom plays
// there, is unsteady under a fly.
void JudgeFielder() {
  game::CurrentPlay& play = game::Game().Play;
  const store::PlayerRecord* fielder = Catcher();
  // A missing fielder is not flagged here.
  play.NotAnOutfielderFlag = fielder != nullptr && RealSeasonGames(*fielder, 7) == 0 &&
                             RealSeasonGames(*fielder, 8) == 0 && RealSeasonGames(*fielder, 9) == 0;
  play.ShakyFielderFlag = false;
  if (store::RandomInt(3) != 1) return;
  const double r = store::NextRandom();
  const double games = fielder != nullptr ? fielder->BattingExtra[1].G : 0;
  const int position = Position();
  const int rating = fielder != nullptr && position >= 1 && position <= 9 ? fielder->Range[position] : 0;
  // With 100 games and r at 0.5 the limit is 0.15 x 100 = 15, and ScratchVariant must lie below
  // it. The man also needs more games than a draw of 21 to 40, and a range rating no higher than a
  // draw of up to 3. No fielder means 0 games, which fails.
  play.ShakyFielderFlag = play.ScratchVariant < (0.1 + 0.1 * r) * games && games > store::RandomInt(20) + 20 &&
                          rating <= store::RandomInt(3);
}

// Rewrites the line that says he has the ball after all. Seven draws in ten tell of a drop on the
// throw; the others tell of a ball held long enough. A draw of 2 also adds a second line, hence
// the new mark at the end.
void TellHeldOn() {
  const int k = store::RandomInt(10);
  if (k == 1) {
    game::ReplacePlayLine({"he held it long enough"});
  } else if (k == 2) {
    const int q = store::RandomInt(10);
    if (q <= 2) {
      game::ReplacePlayLine({"hold on.."});
    } else if (q <= 4) {
      game::ReplacePlayLine({"they're calling ", game::BatterName(), " out"});
    } else {
      game::ReplacePlayLine({"wait a minute.."});
    }
    game::AddPlayLine({"they're saying he held it long enough"});
  } else if (k == 3) {
    game::ReplacePlayLine({"they're saying he held it long enough"});
  } else {
    game::ReplacePlayLine({"he dropped it while trying to throw"});
  }
  MarkLastLine();
}

// The ball juggled and held: the catch stands in every case.
void TellBobble() {
  const game::GameState& g = game::Game();
  const game::CurrentPlay& play = g.Play;
  const game::GameCounts& c = g.Counts;
  // Three separate chances: 1 in 1200 for anyone, 1 in 500 in rain and 1 in 100 for a man who is
  // no outfielder. All three are drawn up front, so the random sequence does not depend on the
  // weather or the fielder.
  const bool a = store::RandomInt(1200) == 1;
  const bool b = store::RandomInt(500) == 1;
  const bool d = store::RandomInt(100) == 1;
  const bool rain = g.Weather.Precipitation.View().ends_with("Rain");
  if (!(a || (b && rain) || (d && play.NotAnOutfielderFlag))) return;
  const std::string_view name = play.FielderNameText.View();
  if (play.PronounNext == 1) {
    game::AddPlayLine({"and he ", narration::Phrase(174)});
  } else {
    game::AddPlayLine({"and ", name, " ", narration::Phrase(174)});
  }
  game::SetBobble(game::CurrentPlayLine(), play.FielderPosition);
  const int k = store::RandomInt(10);
  game::AddPlayLine({k == 1 ? "but now he's got it!" : k <= 5 ? "but he grabbed it with his other hand!" : "but now he has it!"});
  MarkLastLine();
  // Outs does not include this catch yet, so below 2 means the inning goes on and a runner could
  // draw a throw.
  if (c.BaseSituation != game::BaseState::Empty && c.Outs < 2 && store::RandomInt(3) == 1) TellHeldOn();
  const store::PlayerRecord* fielder = Catcher();
  const bool infielder = fielder != nullptr && (RealSeasonGames(*fielder, 6) > 0 || RealSeasonGames(*fielder, 4) > 0);
  // Games at second base or shortstop keep a man from being called unsteady, even when
  // JudgeFielder flagged him.
  if ((play.NotAnOutfielderFlag || play.ShakyFielderFlag) && c.Outs < 3 && !infielder) {
    const int how = store::RandomInt(10);
    if (how <= 3) {
      game::AddPlayLine({"it's an adventure for ", name, " in the outfield"});
    } else {
      game::AddPlayLine({name, how == 4 ? " is pretty shaky out there" : " looks pretty unsteady out there"});
    }
  }
}

// A leaping catch at a low wall on the track takes a home run away.
void TellHomeRunRobbed() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  play.HomeRunRobbedFlag = store::RandomInt(2) == 1 && play.CatchPhraseFlag == 1;
  const int third = store::RandomInt(3);
  const int seventh = store::RandomInt(7);
  const bool lowWall = WallHeightBehind(play.HitLocation) <= 10;
  const bool deep = play.HitDepthDetail != game::BallDepth::Short && play.HitDepthDetail != game::BallDepth::Medium;
  // Two times in three the fielding value must reach the draw of up to 7. A value of 3 then fails
  // on 4 to 7, while 7 or more passes on any draw.
  const bool surehanded = !(third <= 2 && game::FieldingValue(play.FielderPosition) < seventh);
  // Everything has to agree: a wall of at most 10, a deep ball, sure hands and a catch told on the
  // track. The flag is cleared otherwise, as the crowd and the credits read it later.
  if (!(lowWall && deep && surehanded && play.TrackPhraseFlag == 1)) play.HomeRunRobbedFlag = false;
  if (!play.HomeRunRobbedFlag) return;
  game::AddPlayLine({narration::Phrase(377), " ", game::BatterName(), "!"});
  g.Records.HighlightWorthy = true;
  // The personal praise is kept for a fielder on the human player's side.
  if (g.Records.HumanSide != g.Counts.FieldingSide) return;
  store::RandomInt(10);
  const store::PlayerRecord* fielder = Catcher();
  if (fielder != nullptr) {
    game::AddPlayLine({"that a boy ", game::TrimmedText(fielder->FirstName.Raw()), " ", game::TrimmedText(fielder->LastName.Raw()), "!"});
  }
}

// Returns null when no slot is found for the position, so callers must test it.
store::PlayerRecord2* CatcherRecord2() {
  const game::GameCounts& c = game::Game().Counts;
  const int slot = game::FielderSlot(Position());
  return slot != 0 ? &store::Sides().SidePlayers2(c.FieldingSide, slot) : nullptr;
}

void CreditRangeAndGreatPlay() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const int position = play.FielderPosition;
  const bool dramatic = play.HitPhraseFlag == 1 || play.CatchPhraseFlag == 1 || play.ReachInPhraseFlag == 1 ||
                        play.WallCatchChance == 1;
  store::PlayerRecord2* record = CatcherRecord2();
  // Rewards a fielder who left his own area for an ordinary catch: position 7 on a ball to 78
  // counts, 7 on a ball to 7 does not. Playoff games leave these counters alone.
  if (!dramatic && position != play.HitLocation && !g.PlayoffGame && record != nullptr) {
    for (int set = 2; set <= 3; ++set) ++record->FieldingCounter(position, set);
  }
  if (dramatic || play.CollisionFlag) {
    CreditGreatPlay(position);
    const int line = game::CurrentPlayLine();
    play.Cues.PlayFieldingGrade[line] = position;
    const int tenth = store::RandomInt(10);
    const int seventh = store::RandomInt(7);
    if (game::FieldingValue(position) >= tenth && (play.WallCatchChance == 1 || seventh == 1)) {
      // Adding 100 marks the better grade while keeping the position readable, so 108 is a center
      // fielder. It takes a good fielding draw plus either a wall catch or a 1 in 7 chance.
      play.Cues.PlayFieldingGrade[line] = position + 100;
    }
  }
  if (play.HomeRunRobbedFlag && !g.PlayoffGame && record != nullptr && position >= 7 && position <= 9) {
    for (int set = 2; set <= 3; ++set) {
      std::uint8_t& robbed = record->HomeRunsRobbed(position, set);
      // The counter is a single byte, so it stops at 255 instead of wrapping to 0.
      if (robbed < 255) ++robbed;
    }
  }
}

}  // namespace

void DescribeFlyOutCatch() {
  narration::DescribeFlyBallStart();
  store::Cursor().PlayerSlot = game::FielderSlot(Position());
  TellCatch();
  // The mark is set before TellBobble, whose extra lines then move it along through MarkLastLine.
  // JudgeFielder has to come in between, as the bobble's odds depend on its flags.
  game::MarkPlayLine();
  JudgeFielder();
  TellBobble();
  TellHomeRunRobbed();
  CreditRangeAndGreatPlay();
}

}  // namespace zephra::engine
