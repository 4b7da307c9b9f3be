/*
 * Turns the master table's rows with "B" in column 26 into name keys and writes them, one a line,
 * to a file in the program folder. SwitchHitterKeys sorts each key by ListableName into its result
 * or into the caller's leftOut, and the command tells those left out once the file is written.
 */
#include "tools/data/negro_league/switch_hitters.h"

#include "platform/talk.h"
#include "ratings/corrections/correction_tables.h"
#include "store/files/file_names.h"
#include "store/setup/folders_state.h"
#include "tools/data/kit/tool_run.h"
#include "tools/data/negro_league/negro_files.h"

namespace zephra::tools::data {

bool ListableName(std::string_view name) { return name.find_first_of("\",\r\n") == std::string_view::npos; }

std::vector<std::string> SwitchHitterKeys(std::vector<std::string>& leftOut) {
  const NegroTable master = NegroTable::Read(kNegroMasterFile);
  std::vector<std::string> keys;
  // Rows count from 1, and keys keep the table's order; two rows with the same name give two
  // lines.
  for (int row = 1; row <= master.Rows(); ++row) {
    if (master.Trimmed(row, 26) != "B") continue;
    const std::string key = master.Trimmed(row, 16) + " " + master.Trimmed(row, 15);
    (ListableName(key) ? keys : leftOut).push_back(key);
  }
  return keys;
}

void CreateSwitchHitterList(platform::Talk& talk) {
  std::vector<std::string> leftOut;
  const std::vector<std::string> keys = SwitchHitterKeys(leftOut);
  std::string text;
  for (const std::string& key : keys) text += key + "\r\n";
  // With no keys the text is empty and the file is still written, so no earlier list stays behind.
  store::WriteFileAtomically(store::Folders().ProgramFolder / ratings::kSwitchHitterFile, text);
  if (!leftOut.empty()) {
    std::string names = "Left out, the name holds a quote, comma or line break:";
    for (const std::string& name : leftOut) names += "\n" + name;
    talk.Message(names);
  }
  TellDone(talk, "Done!");
}

}  // namespace zephra::tools::data
