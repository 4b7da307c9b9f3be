/*
 * Keeps a queue of scripted answers and hands them out one per draw. Int, Uniform and Phrase
 * append entries, the three Offer overrides all go through Take, and an empty answer leaves the
 * draw to whoever asked. The object is the installed draw source from constructor to destructor.
 */
#include "support/draws/scripted_draws.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zephra::test {

ScriptedDraws::ScriptedDraws(Mode mode) : mode_(mode) { store::SetDrawSource(this); }

ScriptedDraws::~ScriptedDraws() {
  store::SetDrawSource(nullptr);
  if (!checked_) ExpectAllUsed();
}

ScriptedDraws& ScriptedDraws::Int(int n, int value) {
  // With n of 0 or less only 1 is accepted. The failure doesn't stop the test, and the entry is
  // queued anyway.
  if (value < 1 || value > std::max(n, 1)) ADD_FAILURE() << "RandomInt(" << n << ") cannot give " << value;
  queue_.push_back({Kind::Int, n, static_cast<double>(value)});
  // A new entry reopens the check, so the destructor looks again even after an earlier
  // ExpectAllUsed.
  checked_ = false;
  return *this;
}

ScriptedDraws& ScriptedDraws::Uniform(float value) {
  queue_.push_back({Kind::Uniform, 0, value});
  checked_ = false;
  return *this;
}

ScriptedDraws& ScriptedDraws::Phrase(int variant) {
  queue_.push_back({Kind::Phrase, 0, static_cast<double>(variant)});
  checked_ = false;
  return *this;
}

void ScriptedDraws::ExpectAllUsed() {
  checked_ = true;
  if (queue_.empty()) return;
  ADD_FAILURE() << queue_.size() << " scripted draws left over, the next " << Describe(queue_.front().kind, queue_.front().n);
  // Emptied so that a second check doesn't report the same entries again.
  queue_.clear();
}

std::string ScriptedDraws::Describe(Kind kind, int n) {
  switch (kind) {
    case Kind::Int:
      return "RandomInt(" + std::to_string(n) + ")";
    case Kind::Uniform:
      return "Uniform";
    case Kind::Phrase:
      return "Phrase";
  }
  return "";
}

std::optional<ScriptedDraws::Entry> ScriptedDraws::Take(Kind kind, int n) {
  // Logged before any check, so refused and unscripted draws count too.
  log_.push_back(Describe(kind, n));
  if (queue_.empty()) {
    if (mode_ == Mode::Strict) ADD_FAILURE() << "unscripted draw " << log_.back() << " (draw " << log_.size() << ")";
    return std::nullopt;
  }
  const Entry next = queue_.front();
  queue_.pop_front();
  // The mismatched entry is already gone: with Int(6, 2) then Uniform scripted, RandomInt(10)
  // fails, yet a uniform draw after it still matches.
  if (next.kind != kind || next.n != n) {
    ADD_FAILURE() << "draw " << log_.size() << " is " << log_.back() << ", the script has " << Describe(next.kind, next.n);
    return std::nullopt;
  }
  return next;
}

std::optional<int> ScriptedDraws::OfferRandomInt(int n) {
  const std::optional<Entry> e = Take(Kind::Int, n);
  if (!e) return std::nullopt;
  return static_cast<int>(e->value);
}

std::optional<float> ScriptedDraws::OfferNextRandom() {
  const std::optional<Entry> e = Take(Kind::Uniform, 0);
  if (!e) return std::nullopt;
  return static_cast<float>(e->value);
}

std::optional<int> ScriptedDraws::OfferPhraseVariant() {
  const std::optional<Entry> e = Take(Kind::Phrase, 0);
  if (!e) return std::nullopt;
  return static_cast<int>(e->value);
}

}  // namespace zephra::test
