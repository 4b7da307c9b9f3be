/*
 * Draws a variant on every call, so repeated calls with one id may differ in wording.
 */
#include "narration/phrase_draw.h"

#include "narration/state.h"
#include "store/random.h"

namespace zephra::narration {

std::string_view Phrase(int id) { return Phrases().Table.Text(id, store::PickPhraseVariant()); }

}  // namespace zephra::narration
