#include "narration/phrases/phrase_fixups.h"

namespace zephra::narration {

namespace {

using enum PhraseTest;
using enum PhraseChange;

}  // namespace

// A rule naming several ids is one row per id: the ids do not affect each
// other. The blooper texts are tested on variant 9, which changes last.
const std::array<PhraseFixUp, 45> kPhraseFixUps = {{
    {.id = 126, .test = EndsWith, .patterns = {"1rd"}, .text = "to 3rd"},
    {.id = 257, .patterns = {"hits a Texas leaguer"}, .change = Variant1},
    {.id = 242, .test = EndsWith, .patterns = {"knuckle ball"}, .text = "knuckleball"},
    {.id = 166, .firstVariant = 8, .lastVariant = 8, .test = BeginsWith, .patterns = {"he underhand's"},
     .text = "he underhands to"},
    {.id = 93, .test = BeginsWith, .patterns = {"with"}, .text = "hits a slower roller"},
    {.id = 94, .test = BeginsWith, .patterns = {"with"}, .text = "hits a ground ball"},
    {.id = 95, .test = BeginsWith, .patterns = {"with"}, .text = "hits a hard grounder"},
    {.id = 96, .test = BeginsWith, .patterns = {"with"}, .text = "hits a shallow fly"},
    {.id = 97, .test = BeginsWith, .patterns = {"with"}, .text = "hits a fly ball"},
    {.id = 98, .test = BeginsWith, .patterns = {"with"}, .text = "hits a deep fly"},
    {.id = 257, .firstVariant = 7, .lastVariant = 7, .testedVariant = 9, .patterns = {"hits a blooper"},
     .text = "lifts a soft liner"},
    {.id = 257, .firstVariant = 8, .lastVariant = 8, .testedVariant = 9, .patterns = {"hits a blooper"},
     .text = "lifts a little bloop"},
    {.id = 257, .firstVariant = 10, .lastVariant = 10, .testedVariant = 9, .patterns = {"hits a blooper"},
     .text = "hits a little bloop"},
    {.id = 257, .firstVariant = 9, .lastVariant = 9, .testedVariant = 9, .patterns = {"hits a blooper"},
     .text = "hits a soft liner"},
    {.id = 21, .firstVariant = 8, .lastVariant = 8, .test = BeginsWith, .patterns = {"its'"}, .text = "it's a bouncer"},
    {.id = 231, .patterns = {"with a standing double"}, .text = "with a stand-up double"},
    {.id = 231, .patterns = {"is in with a standing double"}, .text = "is in with a stand-up double"},
    {.id = 343, .patterns = {"he didn't"}, .text = "he doesn't have to move"},
    {.id = 343, .test = BeginsWith, .patterns = {"he has", "he had", "he was"}, .change = Scouted,
     .text = "he has him played perfectly"},
    {.id = 219, .patterns = {"takes a look at third"}, .text = "and holds there"},
    {.id = 186, .test = BeginsWith, .patterns = {"checks"}, .text = "appeals to first"},
    {.id = 187, .test = BeginsWith, .patterns = {"checks"}, .text = "appeals to third"},
    {.id = 268, .test = BeginsWith, .patterns = {"diving"}, .text = "dropping"},
    {.id = 38, .test = BeginsWith, .patterns = {"but "}, .change = DropPattern, .minLength = 6},
    {.id = 65, .test = BeginsWith, .patterns = {"but "}, .change = DropPattern, .minLength = 6},
    {.id = 68, .test = BeginsWith, .patterns = {"but "}, .change = DropPattern, .minLength = 6},
    {.id = 92, .test = BeginsWith, .patterns = {"but "}, .change = DropPattern, .minLength = 6},
    {.id = 137, .test = BeginsWith, .patterns = {"but "}, .change = DropPattern, .minLength = 6},
    {.id = 310, .test = BeginsWith, .patterns = {"but "}, .change = DropPattern, .minLength = 6},
    {.id = 149, .patterns = {"he shook that one off"}, .text = "he shakes that one off"},
    {.id = 19, .patterns = {"he popped it up"}, .text = "it's popped up"},
    {.id = 184, .patterns = {"foul tipped it", "just got a piece of it"}, .text = "tips it"},
    {.id = 106, .patterns = {"his only play is at first", "his only play is at 1st"}, .text = "his only play is to first"},
    {.id = 222, .patterns = {"holds first"}, .text = "holds up at first"},
    {.id = 223, .patterns = {"holds second"}, .text = "holds up at second"},
    {.id = 224, .patterns = {"holds third"}, .text = "holds up at third"},
    {.id = 20, .test = BeginsWith, .patterns = {"haard"}, .text = "hard grounder"},
    {.id = 35, .patterns = {"is camped under it"}, .text = "camps under it"},
    {.id = 35, .patterns = {"got under it"}, .text = "gets under it"},
    {.id = 96, .test = BeginsWith, .patterns = {"hits a short"}, .text = "hits a shallow fly ball"},
    {.id = 25, .patterns = {"short fly ball", "short fly", "flied short"}, .text = "shallow fly"},
    {.id = 125, .patterns = {"toward first", "at 1st", "at first"}, .text = "towards first"},
    {.id = 126, .patterns = {"toward third", "toward to third", "at third"}, .text = "towards third"},
    {.id = 126, .patterns = {"toward 3rd"}, .text = "towards 3rd"},
    {.id = 127, .patterns = {"toward the mound"}, .text = "towards the mound"},
}};

}  // namespace zephra::narration
