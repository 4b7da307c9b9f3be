/*
 * Scores and tells a foul pop that a fielder drops for an error. ResolveDroppedFoul writes the
 * notation and description, charges the error, and then either leaves one plain line for a play
 * entered in full or tells the pop, the call for the ball and the drop. ChargeTheError has to come
 * before the telling, because it stores the fielder's name that the later lines read. The spot of
 * the hit picks the phrases through small tables, and a strong wind blowing in may change the
 * telling.
 */
#include <array>
#include <string_view>

#include "engine/credits/fielding_credits.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/outs/out_resolvers.h"
#include "game/helpers/game_flags.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "narration/vocabulary/word_lists.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

// The spots where wind may carry the ball. A spot added here also needs a row in kPlaces with a
// wind phrase, because TellThePop uses that row without checking for null.
constexpr int kInfieldSpots[] = {3, 4, 5, 6, 30, 43, 50, 56, 64};

// The place of the pop by its spot: the phrase, or one in three the other
// phrase of a base line; 0 keeps the place told before.
struct PopPlace {
  int Spot;
  int PhraseId;
  int OneInThreeId;
  int WindBlownId;  // where the wind carries it
};

// For example, spot 30 is told with phrase 14, or with 36 in 1 case of 3, and with 18 when the
// wind takes it. Spot 1 has no wind phrase, which is fine because it is not among the wind spots.
constexpr std::array<PopPlace, 10> kPlaces = {{
    {1, 1, 0, 0},
    {3, 3, 0, 18},
    {4, 4, 0, 17},
    {5, 5, 0, 15},
    {6, 6, 0, 7},
    {30, 14, 36, 18},
    {43, 13, 0, 17},
    {50, 10, 37, 15},
    {56, 11, 0, 7},
    {64, 12, 0, 8},
}};

// The two fielders of a spot between them, 0 for a spot of one fielder.
struct SharedSpot {
  int Spot;
  int First;
  int Second;
};

// Positions are the scorebook numbers, so spot 43 lies between fielders 3 and 4.
constexpr std::array<SharedSpot, 3> kSharedSpots = {{{43, 3, 4}, {56, 5, 6}, {64, 6, 4}}};

const SharedSpot* SharedAt(int spot) {
  for (const SharedSpot& shared : kSharedSpots) {
    if (shared.Spot == spot) return &shared;
  }
  return nullptr;
}

// Returns null for a spot without a row; the caller then keeps the place text already there, or
// uses its own words for spot 2.
const PopPlace* PlaceAt(int spot) {
  for (const PopPlace& place : kPlaces) {
    if (place.Spot == spot) return &place;
  }
  return nullptr;
}

void ChargeTheError(int position) {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  // Normal play leaves the scoring to CreditError. Hand entry records the slot, the notation digit
  // and the code here instead, so shortstop gives "E6"; a position outside 1 to 9 records none of
  // them.
  if (!g.Manual.ManualEntryOn) {
    CreditError(position);
  } else if (position >= 1 && position <= 9) {
    // Entered by hand the error is the entry's own; the play still names it.
    const char digit[] = {static_cast<char>('0' + position), '\0'};
    play.ErrorFielderSlot = game::FielderSlot(position);
    g.Scoring.ErrorNotationText += digit;
    g.Step.ErrorCodeText = std::string_view("E");
    g.Step.ErrorCodeText += digit;
  }
  // Set on every path, even for an unknown position, because the description and the lines read
  // it.
  play.FielderNameText = game::FielderName(position);
}

bool WindBlown(int spot) {
  const game::GameState& g = game::Game();
  // Both numbers are drawn before any test, so calm weather uses as many draws as a gale.
  const int drift = store::RandomInt(5);
  const int gust = store::RandomInt(20);
  // The speed must beat 21 to 40. At 30, gusts 1 to 9 pass, so 9/20 times 1/5, or 9 in 100; at 21
  // or below it never happens.
  return Text(g.Weather.Wind).starts_with("In") && drift == 1 && g.Weather.WindSpeed > gust + 20 &&
         game::OneOf(spot, kInfieldSpots);
}

void TellThePop(std::string_view place, bool windBlown, int spot) {
  // A wind telling ignores the place passed in and uses the wind phrase of the spot.
  if (windBlown) {
    const PopPlace* row = PlaceAt(spot);
    const std::string_view drifted = narration::Phrase(row->WindBlownId);
    game::AddPlayLine({narration::Phrase(25), " ", drifted});
    game::AddPlayLine({narration::Phrase(389)});
    return;
  }
  // In 3 cases of 10 the place gets a line of its own, with room for an extra line before it;
  // otherwise it joins the opening phrase.
  if (store::RandomInt(10) <= 3) {
    game::AddPlayLine({narration::Phrase(19)});
    if (store::RandomInt(5) == 1) game::AddPlayLine({"on the infield"});
    game::AddPlayLine({place});
    return;
  }
  game::AddPlayLine({narration::Phrase(19), " ", place});
}

void TellTheCall(int spot) {
  const game::CurrentPlay& play = game::Game().Play;
  const std::string_view name = play.FielderNameText.View();
  const SharedSpot* shared = SharedAt(spot);
  // A shared spot always gets this line, so the replacement below has a line of its own to
  // overwrite.
  if (store::RandomInt(4) == 1 || shared != nullptr) game::AddPlayLine({name, " ", narration::Phrase(260)});
  if (store::RandomInt(4) != 1 || shared == nullptr) return;
  // At spot 43 with fielder 3 on the ball, the other man is 4. He calls for it first, then the
  // real fielder takes over, and it is the latter who drops it.
  const int other = play.FielderPosition == shared->First ? shared->Second : shared->First;
  game::ReplacePlayLine({game::FielderName(other), " ", narration::Phrase(260)});
  game::AddPlayLine({"now ", name, " ", narration::Phrase(260)});
  if (store::RandomInt(10) == 1) game::AddPlayLine({narration::Phrase(263)});
}

void TellTheDrop() {
  const game::CurrentPlay& play = game::Game().Play;
  const std::string_view name = play.FielderNameText.View();
  game::AddPlayLine({name, " ", narration::Phrase(35)});
  game::AddPlayLine({narration::Phrase(45)});
  // In 1 case of 20 the drop just told is replaced by a catch, and the line after it tells the
  // ball coming loose. The error stands either way.
  if (store::RandomInt(20) != 1) return;
  if (play.TwoFieldersChaseFlag == 1) {
    game::ReplacePlayLine({"and ", name, " makes the catch"});
  } else {
    game::ReplacePlayLine({narration::Phrase(34)});
  }
  game::AddPlayLine({narration::Phrase(133)});
}

}  // namespace

void ResolveDroppedFoul() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const game::GameCounts& c = g.Counts;
  const int position = play.FielderPosition;
  // Outside 1 to 9 the digit and the abbreviation index fall back to 0, which keeps the lookup
  // from running off the table with a bad position.
  const bool positionKnown = position >= 1 && position <= 9;
  play.FoulErrorFlag = 1;
  g.PlateAppearance.DroppedFoulThisAtBat = true;
  const char digit = static_cast<char>('0' + (positionKnown ? position : 0));
  const char cell[] = {'E', digit, ' '};
  AppendNotation(std::string_view(cell, sizeof cell));
  g.Scoring.PlayDescription = "Foul ball dropped by ";
  g.Scoring.PlayDescription += narration::kPositionAbbreviations[static_cast<std::size_t>(positionKnown ? position : 0)];
  ++g.Counts.OutsAfterPlay;
  ChargeTheError(position);
  // A play entered in full needs no story: the description is rewritten with the fielder's name,
  // earlier lines are cleared and the new text is the one line left.
  if (game::PlayEnteredInFull()) {
    g.Scoring.PlayDescription = play.FielderNameText.View();
    g.Scoring.PlayDescription += " dropped a foul ball";
    play.PlayLines = {};
    play.PlayLineCount = 0;
    game::AddPlayLine({g.Scoring.PlayDescription.View()});
    return;
  }
  const int spot = play.HitLocation;
  if (const PopPlace* row = PlaceAt(spot)) {
    const bool other = row->OneInThreeId != 0 && store::RandomInt(3) == 1;
    // The second phrase is drawn for only where a row has one; spots 30 and 50 do.
    play.ScratchText = narration::Phrase(other ? row->OneInThreeId : row->PhraseId);
  } else if (spot == 2) {
    play.ScratchText = "behind home plate";
  }
  const bool windBlown = WindBlown(spot);
  TellThePop(play.ScratchText.View(), windBlown, spot);
  if (store::RandomInt(5) == 1) {
    play.PlayEventFlagA = 1;
    game::AddPlayLine({narration::Phrase(292)});
  }
  game::AddPlayLine({narration::Phrase(26)});
  // Ninth inning or later, two outs, and the side batting second is behind: the catch would have
  // ended the game, so the drop gets an extra line.
  if (c.Inning > 8 && c.Outs == 2 && c.BattingSide == 2 && c.TeamRuns[2] < c.TeamRuns[1]) {
    game::AddPlayLine({narration::Phrase(237)});
  }
  TellTheCall(spot);
  TellTheDrop();
}

}  // namespace zephra::engine
