#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "ratings/corrections/correction_rows.h"

namespace zephra::store {
struct PlayerRecord;
}

// The keys the correction rows compare with a player, built once from his
// name fields and again only after a row has written one of them.
namespace zephra::ratings {

// A key of at most three names and their blanks, in a buffer of its own.
class KeyText {
 public:
  void Clear() { size_ = 0; }
  void Append(std::string_view text);
  void AppendUpper(std::string_view text);
  std::string_view View() const { return {chars_.data(), size_}; }

 private:
  std::array<char, 48> chars_{};
  std::size_t size_ = 0;
};

// A record text without the blanks (and never-written zero bytes) at its ends.
std::string_view TrimmedName(std::string_view raw);

// The 1979 catchers' key: the trimmed last name, a comma and the trimmed
// first name ("Varrow,Quen").
KeyText CatcherKey(const store::PlayerRecord& player);

// The team-city table's key: the club's trimmed city, the trimmed first
// and last names, a blank between each, all in capitals.
KeyText CityKey(std::string_view city, const store::PlayerRecord& player);

class PlayerKeys {
 public:
  explicit PlayerKeys(const store::PlayerRecord& player) { Build(player); }
  void Build(const store::PlayerRecord& player);
  // The player's key of a form; `City` has none here (the club's city is
  // compared by the row engine).
  std::string_view Of(KeyForm form) const;

 private:
  KeyText joinedCapital_, spacedCapital_, joined_, spaced_, firstCapital_, first_, last_, short_;
};

}  // namespace zephra::ratings
