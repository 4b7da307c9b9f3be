#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "narration/phrases/phrase_table.h"

// The fix-ups that bring the wording of older phrase files up to date and
// pin a few variants to fixed texts; they run on every load.
namespace zephra::narration {

enum class PhraseTest {
  Is,          // the entry, trimmed, equals a pattern
  BeginsWith,  // the entry starts with a pattern
  EndsWith,    // the entry ends with a pattern
};

enum class PhraseChange {
  Text,          // the rule's text
  Variant1,      // the id's variant 1
  Scouted,       // the rule's text, or in one draw of three "he has him scouted perfectly"
  DropPattern,   // the entry without the pattern it begins with
};

struct PhraseFixUp {
  int id = 0;
  int firstVariant = 1;
  int lastVariant = kPhraseVariants;
  // The variant the test reads; 0 reads the variant being changed.
  int testedVariant = 0;
  PhraseTest test = PhraseTest::Is;
  std::array<std::string_view, 3> patterns{};
  PhraseChange change = PhraseChange::Text;
  std::string_view text{};
  // The entry must be at least this long for the rule to apply.
  std::size_t minLength = 0;
};

// The rewriting rules, in the order they apply.
extern const std::array<PhraseFixUp, 45> kPhraseFixUps;

// Variants 1..10 as bits 1..10.
constexpr std::uint16_t Variants(std::initializer_list<int> variants) {
  std::uint16_t mask = 0;
  for (const int v : variants) mask = static_cast<std::uint16_t>(mask | (1u << v));
  return mask;
}
inline constexpr std::uint16_t kAllVariants = Variants({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});

struct FixedPhrase {
  int id = 0;
  std::uint16_t variants = 0;
  std::string_view text{};
};

// Texts set after the rules, whatever the file held.
extern const std::array<FixedPhrase, 31> kFixedPhrases;

// Applies the rules in order, then the fixed texts.
void ApplyPhraseFixUps(PhraseTable& table);

}  // namespace zephra::narration
