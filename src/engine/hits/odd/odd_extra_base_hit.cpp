/*
 * Chooses between an odd triple and an odd double, and holds the safe, out and stat-correcting
 * endings that the double calls. Whichever play runs, SettleBases comes after it, once the
 * batter's final place is known.
 */
#include "engine/credits/credit_parties.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/hits/hit_resolvers.h"
#include "engine/hits/odd/odd_extra_base_steps.h"
#include "engine/hits/odd/odd_plays.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

// Moves one hit up by a base. The limits at 0 and 255 are tested separately, so neither counter
// wraps.
void Trade(store::BattingStatLine& line, bool fromDouble) {
  if (fromDouble) {
    if (line.Doubles > 0) --line.Doubles;
    if (line.Triples < 255) ++line.Triples;
    return;
  }
  if (line.Triples > 0) --line.Triples;
  if (line.HR < 255) ++line.HR;
}

}  // namespace

void BatterRunnerLine(int phrase) { game::AddPlayLine({game::BatterName(), " ", narration::Phrase(phrase)}); }

void SafeEnding() {
  BatterRunnerLine(300);
  CallSafe();
  game::AddPlayLine({"that was close"});
}

void BatterOutAt(int base, std::string_view note, int tagger, int assist, int putout) {
  game::GameState& g = game::Game();
  g.Scoring.PlayDescription += note;
  BatterRunnerLine(300);
  if (tagger != 0) game::AddPlayLine({game::FielderName(tagger), " makes the tag"});
  CallOut(game::OneIn(2) ? "out!" : "they got him!");
  RecordOutOnBase(base, putout, assist);
  // Positions become single digits, assist before putout: a throw from 8 to 4 is noted as "/84 ".
  const char fielders[] = {'/', static_cast<char>('0' + assist), static_cast<char>('0' + putout), ' ', '\0'};
  AppendNotationAsIs(fielders);
}

int DrawRelayMan() { return store::RandomInt(2) == 1 ? 4 : 6; }

void TradeBattingLineHit(bool fromDouble) {
  const auto parties = CurrentParties("TradeBattingLineHit");
  if (!parties) return;
  if (game::Game().PlayoffGame) {
    Trade(parties->BatterPlayoffs().PlayoffBatting[parties->PitcherHand], fromDouble);
    return;
  }
  // Sets 2 and 3 hold the season and the day, so both must change or they would disagree about
  // this hit. The pitcher's hand selects the split in each.
  for (int set = 2; set <= 3; ++set) Trade(parties->BatterRecord().Batting(set, parties->PitcherHand), fromDouble);
}

// An extra-base hit with the bases empty, then something odd on the bases:
// one time in ten a triple, otherwise a double.
void ResolveOddExtraBaseHit() {
  if (game::OneIn(10)) {
    PlayOddTriple();
  } else {
    PlayOddDouble();
  }
  SettleBases();
}

}  // namespace zephra::engine
