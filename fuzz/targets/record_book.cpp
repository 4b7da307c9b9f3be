// "BBRECORDS": both record books, every category.
#include "fuzz/harness/target.h"
#include "store/league/record_book.h"

namespace zephra::fuzz {
namespace {

// Feeds the input to LoadRecordBook as the league's record book file, up to eight records long.
const Registration kTarget(__FILE__, {.Where = Folder::League,
                                      .File = store::kRecordBookFile,
                                      .MaxLength = 8 * store::kRecordBookRecordLength,
                                      .Use = [](auto) { store::LoadRecordBook(); },
                                      .MoreSeeds = [] {
                                        // This seed is the file SaveRecordBook itself writes, so
                                        // the fuzzer also starts from the layout the program's own
                                        // writer produces.
                                        return std::vector<Bytes>{
                                            WrittenFile(Folder::League, store::kRecordBookFile, &store::SaveRecordBook)};
                                      }});

}  // namespace
}  // namespace zephra::fuzz
