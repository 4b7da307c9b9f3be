#include "reports/csv_save.h"

#include <filesystem>
#include <optional>

#include "platform/dialogs.h"
#include "store/file_names.h"
#include "store/setup/folders_state.h"

namespace zephra::reports {

bool BBCsv(const std::vector<std::vector<std::string>>& rows) {
  platform::Dialogs& dialogs = platform::CurrentDialogs();
  const std::optional<std::string> answer = dialogs.AskText("File name:", "Save CSV File", "");
  if (!answer) return false;
  if (answer->find_first_not_of(' ') == std::string::npos) {
    dialogs.ShowMessage("Please enter a file name.", "Save CSV File");
    return false;
  }
  std::filesystem::path file(*answer);
  if (file.is_relative()) file = store::Folders().LeagueFolder / file;
  if (std::filesystem::exists(file) &&
      !dialogs.AskYesNo(file.filename().string() + " already exists. Replace it?", "Save CSV File")) {
    return false;
  }
  std::string text;
  for (const auto& row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (i > 0) text += ',';
      text += row[i];
    }
    text += "\r\n";
  }
  store::WriteFileAtomically(file, text);
  return true;
}

}  // namespace zephra::reports
