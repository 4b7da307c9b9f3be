/*
 * Tests the scripted source of random draws, which answers the store's random functions from a
 * list while a script object is alive. The failure tests put the script inside a lambda, so that
 * failures raised when it is destroyed are caught too.
 */
#include "support/draws/scripted_draws.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "store/basics/random.h"

namespace zephra::test {
namespace {

TEST(ScriptedDrawsTest, AnswersEachDrawInTurnAndLogsIt) {
  ScriptedDraws script;
  script.Int(10, 7).Uniform(0.25f).Phrase(3).Int(2, 2);
  EXPECT_EQ(store::RandomInt(10), 7);
  EXPECT_EQ(store::NextRandom(), 0.25f);
  EXPECT_EQ(store::PickPhraseVariant(), 3);
  EXPECT_EQ(store::RandomInt(2), 2);
  script.ExpectAllUsed();
  EXPECT_EQ(script.Log(), (std::vector<std::string>{"RandomInt(10)", "Uniform", "Phrase", "RandomInt(2)"}));
}

TEST(ScriptedDrawsTest, AMismatchFails) {
  const auto wrongN = [] {
    ScriptedDraws script;
    script.Int(10, 1);
    store::RandomInt(5);
  };
  // The macro accepts exactly one failure, so a mismatched draw must not be reported again as a
  // leftover entry.
  EXPECT_NONFATAL_FAILURE(wrongN(), "draw 1 is RandomInt(5), the script has RandomInt(10)");
  const auto wrongKind = [] {
    ScriptedDraws script;
    script.Uniform(0.5f);
    store::RandomInt(3);
  };
  EXPECT_NONFATAL_FAILURE(wrongKind(), "the script has Uniform");
}

TEST(ScriptedDrawsTest, ALeftoverEntryFails) {
  const auto leftover = [] {
    ScriptedDraws script;
    script.Int(6, 2).Phrase(1);
    store::RandomInt(6);
  };
  // Nothing in the lambda asks for the check, so the report comes as the script goes out of scope.
  EXPECT_NONFATAL_FAILURE(leftover(), "1 scripted draws left over, the next Phrase");
}

TEST(ScriptedDrawsTest, StrictFailsPastTheScriptLenientUsesTheGenerator) {
  const auto strict = [] {
    ScriptedDraws script;
    store::NextRandom();
  };
  EXPECT_NONFATAL_FAILURE(strict(), "unscripted draw Uniform");

  store::SeedRandom(7);
  const int seeded = store::RandomInt(1000);
  store::SeedRandom(7);
  ScriptedDraws lenient(ScriptedDraws::Mode::Lenient);
  lenient.Int(3, 3);
  // The scripted answer must not advance the generator; otherwise the next draw would differ from
  // the first one after seeding with 7.
  EXPECT_EQ(store::RandomInt(3), 3);
  EXPECT_EQ(store::RandomInt(1000), seeded);
}

TEST(ScriptedDrawsTest, WithoutAScriptTheGeneratorDraws) {
  store::SeedRandom(11);
  const int first = store::RandomInt(100);
  {
    // An empty script that comes and goes must leave the generator in charge again.
    ScriptedDraws script(ScriptedDraws::Mode::Lenient);
  }
  store::SeedRandom(11);
  EXPECT_EQ(store::RandomInt(100), first);
}

}  // namespace
}  // namespace zephra::test
