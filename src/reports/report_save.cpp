#include "reports/report_save.h"

#include "platform/dialogs.h"
#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "reports/html_report.h"
#include "reports/line_shapes.h"
#include "reports/state.h"
#include "store/files/file_error.h"
#include "store/files/file_error_report.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"

namespace zephra::reports {

namespace {

// A file of this size or more is not replaced without asking.
constexpr std::uint64_t kAskFromBytes = 20;

// The chosen file's path: the name right-trimmed and in capitals, `suffix`
// appended unless it ends with it in capitals. Nothing when no file was
// chosen or the name is not one plain file name.
std::optional<std::filesystem::path> ChosenPath(const std::optional<SaveLocation>& chosen, std::string_view suffix) {
  if (!chosen || chosen->Folder.empty() || chosen->FileName.empty()) return std::nullopt;
  std::string name = platform::UpperCase(platform::RightTrimmed(chosen->FileName));
  if (!name.ends_with(platform::UpperCase(suffix))) name += suffix;
  if (!store::IsPlainFileName(name)) return std::nullopt;
  return chosen->Folder / name;
}

// Overwrite, add or cancel for `path`: asked only when it holds 20 bytes or
// more, a text save sounding a warning first.
DiskChoice ChoiceFor(const std::filesystem::path& path, SaveDialogs& dialogs, bool warn) {
  if (store::Files().FileSize(path).value_or(0) < kAskFromBytes) return DiskChoice::Output;
  if (warn) dialogs.Beep();
  return dialogs.AskDiskChoice();
}

// Writes `text` to `path`, after the old content and two empty lines when
// adding. A failed write is told to the user.
bool WriteSaved(const std::filesystem::path& path, DiskChoice choice, const std::string& text) {
  try {
    std::string bytes;
    if (choice == DiskChoice::Append) {
      const auto old = store::ReadWholeFile(path);
      if (!old) throw store::FileError(path, "The file could not be read");
      bytes.assign(old->begin(), old->end());
      bytes += "\r\n\r\n";
    }
    bytes += text;
    store::WriteFileAtomically(path, bytes);
    return true;
  } catch (const store::FileError& failure) {
    store::ShowFileError(failure, "Save");
    return false;
  }
}

void PutLine(std::string& text, std::string_view line) {
  text += line;
  text += "\r\n";
}

}  // namespace

bool AcceptSaveName(std::string_view trimmedName) {
  if (trimmedName.empty()) {
    platform::Tell("You must enter a file name!");
    return false;
  }
  if (!store::IsPlainFileName(trimmedName)) {
    platform::Tell("Please enter a file name without a folder.");
    return false;
  }
  return true;
}

bool TextStatReportChoice(SaveDialogs& dialogs) {
  const std::optional<std::filesystem::path> path = ChosenPath(dialogs.ChooseSaveFile(".txt"), ".TXT");
  if (!path) return false;
  const DiskChoice choice = ChoiceFor(*path, dialogs, true);
  if (choice == DiskChoice::Cancel) return false;
  const ReportState& r = Report();
  std::string text;
  if (!r.HtmlHeaderText.empty()) PutLine(text, r.HtmlHeaderText);
  for (int i = 1; i <= r.ReportLineCount; ++i) PutLine(text, platform::RightTrimmed(r.ReportLines[i]));
  if (!r.HtmlFooterText.empty()) PutLine(text, r.HtmlFooterText);
  return WriteSaved(*path, choice, text);
}

bool HtmlStatReportChoice(SaveDialogs& dialogs) {
  const std::optional<std::filesystem::path> path = ChosenPath(dialogs.ChooseSaveFile(".htm"), ".htm");
  if (!path) return false;
  const DiskChoice choice = ChoiceFor(*path, dialogs, false);
  if (choice == DiskChoice::Cancel) return false;
  Report().HtmlLineCount = Report().ReportLineCount;
  return WriteSaved(*path, choice, HtmlStatReport());
}

}  // namespace zephra::reports
