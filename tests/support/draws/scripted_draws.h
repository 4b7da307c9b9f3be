#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "store/basics/random.h"

namespace zephra::test {

// Answers the program's draws from a script, so a test decides every draw a
// rule makes and sees the order they come in. While it lives, each
// RandomInt(n), uniform draw and phrase variant takes the next entry:
// - an entry of another kind, or a RandomInt entry for another n, fails the test;
// - a draw past the end fails the test (strict) or is left to the seeded
//   generator (lenient);
// - entries still queued when the script is checked or destroyed fail the test.
class ScriptedDraws : public store::DrawSource {
 public:
  enum class Mode { Strict, Lenient };

  explicit ScriptedDraws(Mode mode = Mode::Strict);
  ~ScriptedDraws() override;
  ScriptedDraws(const ScriptedDraws&) = delete;
  ScriptedDraws& operator=(const ScriptedDraws&) = delete;

  // The next answer to RandomInt(n).
  ScriptedDraws& Int(int n, int value);
  // The next answer to a uniform draw in [0, 1).
  ScriptedDraws& Uniform(float value);
  // The next phrase variant.
  ScriptedDraws& Phrase(int variant);

  // Fails the test when entries are left; the destructor checks too.
  void ExpectAllUsed();
  // Every draw made so far, in order: "RandomInt(10)", "Uniform", "Phrase".
  const std::vector<std::string>& Log() const { return log_; }

  std::optional<int> OfferRandomInt(int n) override;
  std::optional<float> OfferNextRandom() override;
  std::optional<int> OfferPhraseVariant() override;

 private:
  enum class Kind { Int, Uniform, Phrase };
  struct Entry {
    Kind kind;
    int n = 0;
    double value = 0;
  };
  static std::string Describe(Kind kind, int n);
  // The next entry when it is of the kind (and n) asked for; otherwise
  // records the failure the mode calls for.
  std::optional<Entry> Take(Kind kind, int n);

  Mode mode_;
  std::deque<Entry> queue_;
  std::vector<std::string> log_;
  bool checked_ = false;
};

}  // namespace zephra::test
