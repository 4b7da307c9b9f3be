/*
 * Rewrites the loaded phrase table in place, in two passes: the pattern rules in table order, then
 * the fixed texts. Each rule runs over its range of variants, tests one entry and, on a match,
 * stores the new wording, so a later rule sees what earlier ones wrote.
 */
#include "narration/phrases/phrase_fixups.h"

#include <algorithm>

#include "store/basics/random.h"

namespace zephra::narration {

namespace {

bool Matches(const PhraseFixUp& rule, std::string_view entry) {
  if (entry.size() < rule.minLength) return false;
  return std::ranges::any_of(rule.patterns, [&](std::string_view pattern) {
    // A rule with fewer than three patterns leaves empty ones, and every text begins and ends with
    // an empty pattern: without this line such a rule would match every entry.
    if (pattern.empty()) return false;
    switch (rule.test) {
      case PhraseTest::Is: return TrimmedText(entry) == pattern;
      case PhraseTest::BeginsWith: return entry.starts_with(pattern);
      case PhraseTest::EndsWith: return entry.ends_with(pattern);
    }
    return false;
  });
}

void Apply(const PhraseFixUp& rule, PhraseTable& table) {
  for (int variant = rule.firstVariant; variant <= rule.lastVariant; ++variant) {
    // The three rules that change variants 7, 8 and 10 of id 257 read variant 9, so they must run
    // before the rule that rewrites 9.
    const int tested = rule.testedVariant != 0 ? rule.testedVariant : variant;
    const std::string_view entry = table.Text(rule.id, tested);
    if (!Matches(rule, entry)) continue;
    switch (rule.change) {
      case PhraseChange::Text:
        table.Set(rule.id, variant, rule.text);
        break;
      case PhraseChange::Variant1:
        table.Set(rule.id, variant, table.Text(rule.id, 1));
        break;
      case PhraseChange::Scouted:
        table.Set(rule.id, variant, rule.text);
        if (store::RandomInt(3) == 1) table.Set(rule.id, variant, "he has him scouted perfectly");
        break;
      case PhraseChange::DropPattern:
        // Only the first pattern's length is cut, so such a rule needs BeginsWith and a single
        // pattern. With minLength 6, "but he" becomes "he" while "but I" stays.
        table.Set(rule.id, variant, entry.substr(rule.patterns[0].size()));
        break;
    }
  }
}

}  // namespace

void ApplyPhraseFixUps(PhraseTable& table) {
  for (const PhraseFixUp& rule : kPhraseFixUps) Apply(rule, table);
  for (const FixedPhrase& fixed : kFixedPhrases) {
    for (int variant = 1; variant <= kPhraseVariants; ++variant) {
      // Bit v stands for variant v and bit 0 is unused: variants 2, 9 and 10 give 4 + 512 + 1024 =
      // 1540.
      if ((fixed.variants & (1u << variant)) != 0) table.Set(fixed.id, variant, fixed.text);
    }
  }
}

}  // namespace zephra::narration
