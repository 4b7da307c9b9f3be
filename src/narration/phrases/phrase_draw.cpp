/*
 * Pairs an id with a variant picked afresh for each call, so the wording can change between calls.
 */
#include "narration/phrases/phrase_draw.h"

#include "narration/state.h"
#include "store/basics/random.h"

namespace zephra::narration {

std::string_view Phrase(int id) { return Phrases().Table.Text(id, store::PickPhraseVariant()); }

}  // namespace zephra::narration
