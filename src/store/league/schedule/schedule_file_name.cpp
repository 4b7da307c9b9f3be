/*
 * Turns the schedule name in the league rules into the file name the loader opens, falling back to
 * the default for a name it refuses.
 */
#include "store/league/schedule/schedule_file_name.h"

#include <cctype>

#include "platform/dialogs.h"
#include "platform/text_helpers.h"
#include "store/files/file_names.h"
#include "store/records/league/schedule_record.h"
#include "store/state/state.h"

namespace zephra::store {

namespace {

bool EndsWithSkd(const std::string& name) {
  // The extension alone is refused; at least one character must stand before it.
  if (name.size() <= 4) return false;
  std::string tail = name.substr(name.size() - 4);
  for (char& c : tail) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return tail == ".SKD";
}

}  // namespace

ScheduleFileChoice ChooseScheduleFile(std::string_view requested) {
  const std::string name(platform::Trimmed(requested));
  // A name that CleanFileName would alter is refused, not used in its altered form. A blank one
  // takes the default without counting as rejected.
  if (IsPlainFileName(name) && CleanFileName(name) == name && EndsWithSkd(name)) return {name, false};
  return {kDefaultScheduleFile, !name.empty()};
}

void SetScheduleFileName() {
  const std::string requested = League().LeagueRules.RulesScheduleName.Str();
  const ScheduleFileChoice choice = ChooseScheduleFile(requested);
  League().ScheduleFileName = choice.Name;
  // LoadSchedule may call this twice in one load; the remembered name keeps the message from
  // appearing again.
  if (!choice.Rejected || League().RefusedScheduleName == requested) return;
  League().RefusedScheduleName = requested;
  platform::CurrentDialogs().ShowMessage(
      "The schedule file name \"" + requested +
          "\" is not a plain file name ending in \".SKD\" in the league folder. The schedule \"" +
          kDefaultScheduleFile + "\" is used instead.",
      "Schedule File");
}

}  // namespace zephra::store
