#pragma once

#include <vector>

// A fixed-length leader list, ranks 1..N, highest value first. Every list
// starts empty (player 0, value 0), so only values above 0 ever enter.
namespace zephra::reports {

class RankedList {
 public:
  // Empties the list and gives it `length` ranks; keeps its storage.
  void Reset(int length);

  // The insertion rule: a value strictly above the last rank's replaces it,
  // and only then is the list sorted again, by the leaders' exchange sort, so
  // equal values keep the order that sort leaves (at the last rank, the entry
  // met first stays). True when the candidate entered.
  bool Insert(int player, double value);

  int Length() const { return static_cast<int>(players_.size()) - 1; }
  // Rank r's player, 0 when empty; its value.
  int Player(int rank) const { return players_[static_cast<std::size_t>(rank)]; }
  double Value(int rank) const { return values_[static_cast<std::size_t>(rank)]; }

 private:
  std::vector<int> players_ = std::vector<int>(1);
  std::vector<double> values_ = std::vector<double>(1);
};

}  // namespace zephra::reports
