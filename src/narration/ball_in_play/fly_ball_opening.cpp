/*
 * Opens the telling of a fly ball. TellFlyOpening either makes it a blast, with the batter as
 * subject and an exclamation, or gives an ordinary opening in one of several sentence forms, which
 * a wind-carried pop-up may precede. The opening text is passed in, and FlyOpeningText draws such
 * a text by the length of the fly. BatterPronounNext and PronounNext record separately that the
 * batter and the fielder have been named, so that lines told afterwards can use a pronoun.
 */
#include <string_view>

#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/ball_in_play/batted_ball_opening.h"
#include "narration/ball_in_play/fly_ball_steps.h"
#include "narration/ball_in_play/phrase_frame.h"
#include "narration/phrases/phrase_draw.h"
#include "narration/pre_pitch/pitch_scene.h"

namespace zephra::narration {

namespace {

using game::AddPlayLine;
using game::BallDepth;
using game::ExtendPlayLine;
using game::ReplacePlayLine;
using game::ResultCode;

// Each number is the highest draw for its wording, so draws 6 to 10 give the last one. Two entries
// may share a text to raise its odds.
constexpr Wording kShortOpenings[] = {{1, "it's a shallow fly ball"}, {2, "it's a little fly ball"},
                                      {3, "here's a shallow fly ball"}, {4, "here's a little fly ball"},
                                      {5, "it's a shallow fly ball"},   {10, "here's a shallow fly ball"}};
constexpr Wording kMediumOpenings[] = {
    {2, "it's a fly ball"}, {3, "here's a fly ball"}, {4, "it's flied"}, {5, "it's a fly ball"}, {10, "here's a fly ball"}};
constexpr Wording kLongOpenings[] = {{1, "it's a deep fly ball"},        {2, "it's a well hit fly ball"},
                                     {3, "here's a deep fly"},           {4, "here's a well hit fly ball"},
                                     {5, "it's a deep fly ball"},        {6, "here's a well hit fly ball"},
                                     {10, "here's a deep fly ball"}};

// Stops at 4, as does kWellHit; the caller uses a phrase for draws 5 to 10.
constexpr Wording kNotDeep[] = {{1, "not deep"}, {2, "it's not deep"}, {3, "shallow"}, {4, "pretty shallow"}};
constexpr Wording kWellHit[] = {{1, "well hit"}, {2, "it's well hit"}, {3, "this ball is well hit"},
                                {4, "this one is well hit"}};
constexpr Wording kOhMy[] = {{2, "oh my, that's well hit"}, {3, "oh boy, it's well hit"}, {10, "oh oh, that's well hit"}};

// Runs to 13, so it needs a draw of 13: draws 11 to 13 also give the last verb. The texts start
// with a space because they follow the subject directly.
constexpr Wording kBlastVerbs[] = {{1, " really clobbered this one"}, {2, " clubs this one"},
                                   {3, " nailed this one"},           {4, " hammered this one"},
                                   {6, " got a hold of this one"},    {7, " clobbered this one"},
                                   {8, " really clubs this one"},     {9, " really nailed this one"},
                                   {10, " really hammered this one"}, {13, " really got a hold of this one"}};

// The outfield location codes and the phrase ids their texts come from.
struct OutfieldText {
  int location, phrase;
};
// Single digits are the spots of the outfield positions, 78 and 89 the gaps between them, and 70
// and 90 the two lines.
constexpr OutfieldText kOutfieldTexts[] = {{7, 7}, {8, 8}, {9, 9}, {70, 15}, {78, 16}, {89, 17}, {90, 18}};

// The phrase of "hits a ... fly ball" by the fly's length.
int HitsPhrase(FlyLength length) {
  switch (length) {
    case FlyLength::Short: return 96;
    case FlyLength::Medium: return 97;
    case FlyLength::Long: return 98;
  }
  // Lengths outside the enumerators are treated as Medium, here and in FlyPhrase.
  return 97;
}

// The plain fly-ball phrase by the fly's length: shallow, fly ball, deep.
int FlyPhrase(FlyLength length) {
  switch (length) {
    case FlyLength::Short: return 25;
    case FlyLength::Medium: return 24;
    case FlyLength::Long: return 23;
  }
  return 24;
}

// The batter named, unless he already was: the lines after say "he".
std::string_view NameBatter() {
  const std::string_view subject = FlyBatterSubject();
  BallPlay().BatterPronounNext = true;
  return subject;
}

void TellOrdinaryForm(std::string_view opening) {
  game::CurrentPlay& play = BallPlay();
  const FlyLength length = FlyLengthOf(play.HitDepthDetail);
  const std::string_view where = FlyLocationText();
  // Forms 1 to 4 and 9 come up once in 25 each, 5 to 8 together 4 in 25, and the last branch takes
  // 10 to 25, or 16 in 25. A change to the draw's size shifts only that last share.
  const int form = Draw(25);
  if (form == 1) {
    ReplacePlayLine({opening, ".."});
    // Overwrites the opening, trailing dots included, so "hit" and the location then follow the
    // plain phrase.
    if (length == FlyLength::Medium && Chance(3)) ReplacePlayLine({Phrase(24)});
    AddPlayLine({"hit ", where});
  } else if (form == 2) {
    const std::string_view batter = NameBatter();
    ReplacePlayLine({batter, " ", Phrase(HitsPhrase(length))});
    AddPlayLine({where});
  } else if (form == 3) {
    ReplacePlayLine({Phrase(24), " ", where});
    const int d = Draw(10);
    if (length == FlyLength::Short) {
      AddPlayLine({d <= 4 ? Pick(kNotDeep, d) : Phrase(55)});
    } else if (length == FlyLength::Long) {
      AddPlayLine({d <= 4 ? Pick(kWellHit, d) : Phrase(56)});
      // The tone follows the human's side: alarm when he fields, which replaces the well-hit
      // remark 1 time in 3, and an exclamation mark when he bats. If both tests hold, fielding
      // wins.
      if (game::HumanFields()) {
        if (Chance(3)) ReplacePlayLine({Pick(kOhMy, Draw(10))});
      } else if (game::HumanBats()) {
        ExtendPlayLine({"!"});
      }
    }
  } else if (form == 4) {
    play.FlyPhraseFlag = 1;
    const int d = Draw(10);
    ReplacePlayLine({d == 1 ? std::string_view("high fly ball") : d == 2 ? "this one's lifted way up" : Phrase(309)});
    // Medium adds no word, so the line is the location alone.
    const std::string_view how = length == FlyLength::Short ? "shallow " : length == FlyLength::Long ? "deep " : "";
    AddPlayLine({how, where});
    if (Chance(2)) AddPlayLine({".."});
  } else if (form <= 8) {
    ReplacePlayLine({opening, " ", where});
    // A ball straight at the fielder is told with his name in place of the location. Gap and line
    // codes such as 78 or 70 never equal a position number, so they keep the form above.
    if (!VeryLongFly(play.HitDepthDetail) && play.FielderPosition == play.HitLocation) {
      ReplacePlayLine({Phrase(FlyPhrase(length)), " to ", play.FielderNameText.View()});
      // Later fielder lines, such as the under-it line, can now say "he".
      play.PronounNext = 1;
    }
  } else if (form == 9) {
    if (length == FlyLength::Medium) {
      ReplacePlayLine({opening, " ", where});
      return;
    }
    const int d = Draw(10);
    if (length == FlyLength::Short) {
      // Draws 1 and 2 name the batter even if he was named before, and mark him as named. Beyond
      // this block only a Long fly is left, since Medium has returned.
      if (d <= 2) {
        const std::string_view batter = play.BatterNameText.View();
        play.BatterPronounNext = true;
        ReplacePlayLine({batter, d == 1 ? " lifts a shallow fly ball " : " lifts a little fly ball ", where});
      } else {
        ReplacePlayLine({"here's a little fly ball ", where});
      }
    } else if (d == 1) {
      ReplacePlayLine({"flied ", where, " and deep"});
    } else if (d == 2) {
      ReplacePlayLine({"fly ball ", where, " and deep"});
    } else if (d == 3) {
      ReplacePlayLine({"fly ball deep ", where});
    } else if (d == 4) {
      ReplacePlayLine({"flied deep ", where});
    } else {
      ReplacePlayLine({where, " and deep"});
    }
  } else {
    ReplacePlayLine({opening, " ", where});
    // A dive, leap or coming-in already chosen keeps the simple opening, so those flags must be
    // decided before this runs.
    const bool told = play.HitPhraseFlag == 1 || play.CatchPhraseFlag == 1 || play.NoDoublesPhraseFlag == 1;
    const bool quarter = Chance(4);
    const bool mostly = Draw(10) <= 7;
    // A batter not yet named is brought in unless both draws fail, 3 in 4 times 3 in 10, so about
    // 78 times in 100. Once he has been named it is 1 in 4.
    if (!told && (quarter || (mostly && !play.BatterPronounNext))) {
      const std::string_view batter = NameBatter();
      ReplacePlayLine({batter, " ", Phrase(HitsPhrase(length)), " ", where});
    }
  }
}

void TellOrdinaryOpening(std::string_view opening) {
  game::CurrentPlay& play = BallPlay();
  // The pop-up lines come before the batted-ball line is opened, because the form that follows
  // writes with ReplacePlayLine and would otherwise overwrite them.
  TellWindCarriedPopUp();
  // The count is read after opening, so it refers to the line just opened.
  if (OpenBattedBallLine(7)) play.BallInPlayLine = play.PlayLineCount;
  TellOrdinaryForm(opening);
}

void TellBlast(std::string_view opening) {
  game::CurrentPlay& play = BallPlay();
  OpenBattedBallLine(9);
  const std::string_view name = BatterNameForm(4);
  // The flag is read before it is raised below; the other way round, the batter would always be
  // "he".
  const std::string_view subject = play.BatterPronounNext ? std::string_view("he") : name;
  play.BatterPronounNext = true;
  ReplacePlayLine({subject, Pick(kBlastVerbs, Draw(13))});
  ExtendPlayLine({"!"});
  AddPlayLine({opening, " ", FlyLocationText()});
}

// A blast: a very long drive, 1 in 10, and then 1 in 10 or as the hit
// it is: always a home run, a double or triple 1 in 3.
bool IsBlast() {
  const game::CurrentPlay& play = BallPlay();
  if (!VeryLongFly(play.HitDepthDetail) || !Chance(10)) return false;
  const bool tenth = Chance(10);
  const bool third = Chance(3);
  const ResultCode r = play.Result;
  // Counting the first 1 in 10, a home run becomes a blast 10 times in 100, a double or triple 4
  // times (1 in 10 plus a third of the other nine tenths), and other results once.
  return tenth || r == ResultCode::HomeRun || ((r == ResultCode::Double || r == ResultCode::Triple) && third);
}

// The area a wind-carried pop-up drifts to; empty where none is named.
std::string_view PopUpArea(int location) {
  switch (location) {
    case 7:
    case 70: {
      const std::string_view line = Phrase(10);
      // The left side, codes 7 and 70, swaps in a second phrase 1 time in 3, and codes 9 and 90 do
      // the same with their own. The center and the gaps have one phrase each.
      return Chance(3) ? Phrase(37) : line;
    }
    case 8: return Phrase(12);
    case 9:
    case 90: {
      const std::string_view line = Phrase(14);
      return Chance(3) ? Phrase(36) : line;
    }
    case 78: return Phrase(11);
    case 89: return Phrase(13);
    default: return {};
  }
}

}  // namespace

std::string_view FlyOpeningText() {
  const FlyLength length = FlyLengthOf(BallPlay().HitDepthDetail);
  const std::string_view phrase = Phrase(FlyPhrase(length));
  // Four times in five the phrase is used as it is; otherwise a table for the same length supplies
  // a full sentence opening.
  if (!Chance(5)) return phrase;
  const int d = Draw(10);
  switch (length) {
    case FlyLength::Short: return Pick(kShortOpenings, d);
    case FlyLength::Medium: return Pick(kMediumOpenings, d);
    case FlyLength::Long: return Pick(kLongOpenings, d);
  }
  return phrase;
}

void RedrawOutfieldLocationText() {
  const int location = BallPlay().HitLocation;
  for (const OutfieldText& t : kOutfieldTexts) {
    // Writes into the shared location names, so the new text stays for later readers. Locations
    // not in the table keep the name they have.
    if (t.location == location) game::Game().Records.LocationNames[location] = Phrase(t.phrase);
  }
}

void TellWindCarriedPopUp() {
  const game::GameState& g = game::Game();
  const bool third = Chance(3);
  // The wind has to exceed a bar of 21 to 40. A speed of 30 passes on the bars 21 to 29, 9 of 20,
  // and with the 1 in 3 draw that makes 15 in 100; a speed of 21 never passes.
  const int gust = 20 + Draw(20);
  if (!WindBlowsOut(g.Weather.Wind) || !third || g.Play.HitDepthDetail != BallDepth::Short || g.Weather.WindSpeed <= gust) {
    return;
  }
  const std::string_view area = PopUpArea(g.Play.HitLocation);
  const std::string_view popped = Phrase(19);
  // Without a named area the phrase stands alone, which avoids a trailing space.
  if (area.empty()) {
    AddPlayLine({popped});
  } else {
    AddPlayLine({popped, " ", area});
  }
  AddPlayLine({Phrase(390)});
}

void TellFlyOpening(std::string_view opening) {
  if (IsBlast()) {
    TellBlast(opening);
  } else {
    TellOrdinaryOpening(opening);
  }
}

}  // namespace zephra::narration
