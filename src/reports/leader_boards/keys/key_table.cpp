/*
 * Keeps one table from key text to key entry, filled by the three groups of keys when FindKey is
 * first called and only read after that.
 */
#include "reports/leader_boards/keys/key_table.h"

#include <string>
#include <unordered_map>

namespace zephra::reports {

namespace {

// Together with std::equal_to<> this lets find take a string_view without building a string.
struct TransparentHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

class KeyMap : public KeyTableBuilder {
 public:
  KeyMap() {
    AddBattingKeys(*this);
    AddPitchingKeys(*this);
    AddFieldingKeys(*this);
  }
  // A key added twice keeps the later entry, so the order of the calls in the constructor matters.
  void Add(std::string_view key, const KeyEntry& entry) override { keys_.insert_or_assign(std::string(key), entry); }
  const KeyEntry* Find(std::string_view key) const {
    const auto found = keys_.find(key);
    return found == keys_.end() ? nullptr : &found->second;
  }

 private:
  std::unordered_map<std::string, KeyEntry, TransparentHash, std::equal_to<>> keys_;
};

}  // namespace

// Returns null for an unknown key. Case counts, and the pointer stays valid because the table no
// longer changes.
const KeyEntry* FindKey(std::string_view key) {
  static const KeyMap table;
  return table.Find(key);
}

}  // namespace zephra::reports
