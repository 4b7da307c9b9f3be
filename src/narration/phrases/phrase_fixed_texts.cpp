/*
 * Pins chosen variants of some phrase ids to fixed wordings: `ApplyPhraseFixUps` walks the rows
 * after the rewriting rules and stores each row's text in the variants its mask names.
 */
#include "narration/phrases/phrase_fixups.h"

namespace zephra::narration {

// An id may take several rows with different texts, as 401 does: variant 5 ends in "for", the
// other nine in "on". No variant of an id is named twice, so the order of the rows does not
// matter. A row wins over the rules: variants 2 and 3 of id 222 end as "holds at first" even where
// a rule has just written "holds up at first".
const std::array<FixedPhrase, 31> kFixedPhrases = {{
    {3, Variants({3, 10}), "towards first"},
    {4, Variants({2, 9, 10}), "towards second"},
    {4, Variants({3}), "to second"},
    {5, Variants({2, 9}), "towards third"},
    {5, Variants({4}), "to third"},
    {6, Variants({2}), "towards short"},
    {6, Variants({3}), "to short"},
    {7, Variants({3}), "towards left"},
    {8, Variants({3}), "towards center"},
    {9, Variants({3}), "towards right"},
    {18, Variants({8}), "down the line in right"},
    {88, Variants({4}), "checks the runner"},
    {94, Variants({6}), "hits a ground ball"},
    {119, Variants({4}), "that will get to the screen"},
    {120, Variants({5}), "misplayed it"},
    {125, Variants({4}), "towards first"},
    {127, Variants({3}), "back towards the mound"},
    {218, Variants({6}), "rounds first"},
    {219, Variants({2, 5}), "rounds second"},
    {220, Variants({4}), "rounds third"},
    {221, Variants({5, 6, 7}), "and holds"},
    {222, Variants({2, 3}), "holds at first"},
    {223, Variants({2, 3}), "holds at second"},
    {224, Variants({2, 3}), "holds at third"},
    {264, Variants({3}), "it drops between them"},
    {265, Variants({2}), "diving stop by"},
    {281, Variants({4}), "bobbled and dropped it!"},
    {305, Variants({9, 10}), "that's three"},
    {401, Variants({1, 2, 3, 4, 6, 7, 8, 9, 10}), "that's an error on"},
    {401, Variants({5}), "that's an error for"},
    {402, kAllVariants, "and he puts it away for the out"},
}};

}  // namespace zephra::narration
