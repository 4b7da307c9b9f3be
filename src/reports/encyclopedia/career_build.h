#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/busy_pointer.h"
#include "reports/encyclopedia/encyclopedia_state.h"
#include "store/records/players/career_record.h"
#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"

namespace zephra::reports {

// The careers summed from player seasons in file order, as the career file
// holds them.
class CareerBuilder {
 public:
  // Takes one season record (upgraded) with its extended record: a season
  // with replay games of a team 1..80, 101..180 or 201..240 joins the first
  // career of the same name, kind and birth year, or starts one.
  void Add(store::PlayerRecord season, const store::PlayerRecord2& extension);

  const std::vector<store::CareerRecord>& Careers() const { return careers_; }
  std::vector<store::CareerRecord> TakeCareers() { return std::move(careers_); }
  // Seasons left out because the table already held the most careers.
  int SeasonsLeftOut() const { return leftOut_; }

 private:
  std::vector<store::CareerRecord> careers_;
  // Entries of each (upper-case last name, first name, kind), in entry order.
  std::unordered_map<std::string, std::vector<int>> byName_;
  int leftOut_ = 0;
};

// `BuildCareerEnc`: rewrites the current encyclopedia's career file from its
// player-season and extension files, marks it current, saves the setup
// record and tells "Career Encyclopedia Updated!". The careers stay in
// `CareerTable`. The busy pointer shows for the build, not for its message.
void BuildCareerEnc(const EncyclopediaProgress& progress, const platform::BusyPointer& busy = {});

}  // namespace zephra::reports
