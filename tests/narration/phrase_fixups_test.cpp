/*
 * Runs ApplyPhraseFixUps over a table of built-in texts in which chosen entries were replaced by
 * older wordings. The rules are tied to an id, and many also to a variant or an exact text, so the
 * cases pair rewritten entries with near misses that must stay. The second test covers a rule
 * where one variant's text changes its neighbours.
 */
#include <gtest/gtest.h>

#include <string>

#include "narration/phrases/phrase_defaults.h"
#include "narration/phrases/phrase_fixups.h"
#include "support/fixtures/store_test.h"

namespace zephra::narration {
namespace {

class PhraseFixUpsTest : public test::StoreTest {
 protected:
  // Every entry its built-in text, as a load from a fresh file leaves it.
  void SetUp() override {
    StoreTest::SetUp();
    for (int id = 1; id <= kPhraseIdsInUse; ++id) {
      for (int variant = 1; variant <= kPhraseVariants; ++variant) {
        // Ids count from 1 and the built-in array from 0. Filling the whole table first means that
        // a rule can't meet an empty entry.
        table_.Set(id, variant, kBuiltInPhrases[static_cast<std::size_t>(id - 1)]);
      }
    }
  }

  PhraseTable table_;
};

TEST_F(PhraseFixUpsTest, OlderWordingsAreRewritten) {
  struct Case {
    int id;
    int variant;
    std::string before;
    std::string after;
  };
  // Rows with equal before and after texts are near misses. Phrase 166 is changed in variant 8 but
  // not in 7, "he didn't" matches only as the whole text, and "He popped it up" is spared by its
  // capital letter.
  const Case cases[] = {
      {126, 6, "heads to 1rd", "to 3rd"},
      {257, 4, "hits a Texas leaguer", "hits a blooper"},
      {242, 5, "a knuckle ball", "knuckleball"},
      {166, 8, "he underhand's it", "he underhands to"},
      {166, 7, "he underhand's it", "he underhand's it"},
      {93, 2, "with a roller", "hits a slower roller"},
      {96, 2, "with a fly", "hits a shallow fly"},
      {96, 3, "hits a short fly", "hits a shallow fly ball"},
      {21, 8, "its' a bouncer", "it's a bouncer"},
      {231, 4, "with a standing double", "with a stand-up double"},
      {343, 5, "he didn't", "he doesn't have to move"},
      {343, 6, "he didn't move", "he didn't move"},
      {219, 7, "takes a look at third", "and holds there"},
      {186, 2, "checks the ump", "appeals to first"},
      {268, 2, "diving", "dropping"},
      {38, 6, "but he can't come up with it", "he can't come up with it"},
      {38, 7, "but x", "but x"},
      {19, 3, "he popped it up", "it's popped up"},
      {19, 4, "He popped it up", "He popped it up"},
      {184, 2, "just got a piece of it", "tips it"},
      {106, 3, "his only play is at 1st", "his only play is to first"},
      {223, 4, "holds second", "holds up at second"},
      {20, 2, "haard one", "hard grounder"},
      {35, 2, "got under it", "gets under it"},
      {25, 2, "flied short", "shallow fly"},
      {126, 2, "toward to third", "towards third"},
      {126, 3, "toward 3rd", "towards 3rd"},
      {127, 4, "toward the mound", "towards the mound"},
      // Fixed texts win over the file.
      {4, 3, "to the second baseman", "to second"},
      {401, 5, "whatever", "that's an error for"},
      {402, 1, "whatever", "and he puts it away for the out"},
  };
  // No id and variant pair occurs twice, so the cases can share one table and one pass.
  for (const Case& c : cases) table_.Set(c.id, c.variant, c.before);
  ApplyPhraseFixUps(table_);
  for (const Case& c : cases) EXPECT_EQ(table_.Text(c.id, c.variant), c.after) << c.id << "/" << c.variant;
}

TEST_F(PhraseFixUpsTest, AnOldBlooperInVariant9RewritesVariants7To10) {
  // The placeholder letters match no older wording, so variants 7, 8 and 10 can change only
  // because of the text in variant 9.
  table_.Set(257, 7, "a");
  table_.Set(257, 8, "b");
  table_.Set(257, 9, "hits a Texas leaguer");
  table_.Set(257, 10, "c");
  ApplyPhraseFixUps(table_);
  EXPECT_EQ(table_.Text(257, 7), "lifts a soft liner");
  EXPECT_EQ(table_.Text(257, 8), "lifts a little bloop");
  EXPECT_EQ(table_.Text(257, 9), "hits a soft liner");
  EXPECT_EQ(table_.Text(257, 10), "hits a little bloop");
  // Variant 6 lies just outside the rewritten range.
  EXPECT_EQ(table_.Text(257, 6), "hits a blooper");
}

}  // namespace
}  // namespace zephra::narration
