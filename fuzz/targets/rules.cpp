// "BBRULES": opening the league reads the rules and brings them up to
// date; the schedule and the team loader act on them.
#include "fuzz/harness/program_steps.h"
#include "fuzz/harness/target.h"
#include "store/league/open/league_opening.h"
#include "store/league/schedule/schedule.h"
#include "store/records/league/league_rules_record.h"

namespace zephra::fuzz {
namespace {

const Registration kTarget(__FILE__, {.Where = Folder::League,
                                      .File = store::kRulesFile,
                                      .MaxLength = store::kRulesRecordLength,
                                      .Use = [](auto) {
                                        store::OpenLeague();
                                        store::LoadSchedule();
                                        LoadGameSide();
                                      }});

}  // namespace
}  // namespace zephra::fuzz
