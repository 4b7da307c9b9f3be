#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"
#include "store/records/record_file.h"
#include "tools/data/careers/career_seasons.h"

// The career slice sets of an edition year: who goes into which set and the
// writing of a slice to every set he belongs to.
namespace zephra::tools::data {

// The player files of a slice set.
inline constexpr char kSetPlayerFile[] = "BBPlayer";
inline constexpr char kSetPlayerFile2[] = "BBPlayer2";

// More than 2 real-season at-bats or outs recorded.
bool InMasterSet(const store::PlayerRecord& slice);
bool InLongCareerSet(const CareerTotals& totals);
bool InShortCareerSet(const CareerTotals& totals);

// A people file's birth country as the sets name it ("D.R." "Dominican
// Republic"); the text unchanged when it has no other name.
std::string SetBirthCountry(std::string_view country);

// Every set's suffix: master, long, short, the debut sets, the countries.
std::vector<std::string> SliceSetSuffixes();

struct SliceSetCounts {
  int Master = 0;
  int MasterPitchers = 0;
  int Long = 0;
  int Short = 0;
};

// The sets of one run, emptied when made (both files of every set, so no
// set keeps records of an earlier run past its new count).
class SliceSetWriter {
 public:
  explicit SliceSetWriter(int editionYear);
  // The slice (a master slice) into its sets; birth country as the sets
  // name it.
  void Write(store::PlayerRecord slice, const store::PlayerRecord2& extended, const CareerTotals& totals,
             int debutYear, std::string_view birthCountry);
  const SliceSetCounts& Counts() const { return counts_; }

 private:
  struct SetFiles {
    std::unique_ptr<store::RecordFile> Players;
    std::unique_ptr<store::RecordFile> Players2;
    int Count = 0;
  };
  void Put(const std::string& suffix, store::PlayerRecord& slice, const store::PlayerRecord2& extended,
           int number);
  void Append(const std::string& suffix, store::PlayerRecord slice, const store::PlayerRecord2& extended);

  std::map<std::string, SetFiles> sets_;
  SliceSetCounts counts_;
};

}  // namespace zephra::tools::data
