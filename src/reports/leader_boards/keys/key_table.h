#pragma once

#include <string_view>

#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"

// The vocabulary of key statistics: each upper-cased statistic name the
// custom leader reports rank by, with how its value is worked out and which
// minimum it must reach.
namespace zephra::reports {

// The minimum a key's value must reach, or the player gets 0.
enum class Qualification {
  Always,
  PlateAppearances,      // 3.1 per team game, on both lines
  HomePlateAppearances,  // one per team game, at home
  RoadPlateAppearances,  // one per team game, on the road
  Innings,               // one per team game
  StealAttempts,         // 0.1 per team game
  StealsOfSecond,        // 0.1 per team game, steals only
  StealsOfThird,         // at least one
  StealsOfHome,          // at least one
};

// What one evaluation works on and leaves.
struct KeyContext {
  int Player = 0;
  int StatSet = 1;
  const store::PlayerRecord& P;
  const store::PlayerRecord2& P2;
  double TeamGames = 1;
  int SumAtBats = 0;
  int SumHits = 0;
  int SumPlateAppearances = 0;
  double Value = 0;
};

// Works the key's value into `Value`; false when the key gives no number,
// which ends the evaluation with `Value` as it stands.
using KeyCompute = bool (*)(KeyContext& c, int arg);

struct KeyEntry {
  KeyCompute Compute = nullptr;
  int Arg = 0;
  Qualification Rule = Qualification::Always;
  // Read as 0 for real statistics.
  bool RealZero = false;
  // Lower is better: the value is 1000 minus the statistic.
  bool Inverted = false;
};

// Whether the player reaches the minimum (step 4 of an evaluation, and
// the keys that apply a minimum of their own).
bool MeetsRule(const KeyContext& c, Qualification rule);

// The key named exactly `key` (upper case, right-trimmed), or nullptr.
const KeyEntry* FindKey(std::string_view key);

// How the key parts register their keys.
class KeyTableBuilder {
 public:
  virtual ~KeyTableBuilder() = default;
  virtual void Add(std::string_view key, const KeyEntry& entry) = 0;
};
void AddBattingKeys(KeyTableBuilder& table);
void AddPitchingKeys(KeyTableBuilder& table);
void AddFieldingKeys(KeyTableBuilder& table);

}  // namespace zephra::reports
