#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Saving the report the viewer holds as a text file or a web page, in a
// folder and under a name the user chooses.
namespace zephra::reports {

// The answer of the file-exists question.
enum class DiskChoice { Output, Append, Cancel };

// The folder and name chosen in the save window; the name is what was typed
// with the window's extension.
struct SaveLocation {
  std::filesystem::path Folder;
  std::string FileName;
};

// The questions a save asks; the report window's small windows answer them.
class SaveDialogs {
 public:
  virtual ~SaveDialogs() = default;
  // The save window working with `extension` (".txt", ".htm"); nothing after
  // "Cancel".
  virtual std::optional<SaveLocation> ChooseSaveFile(std::string_view extension) = 0;
  // Overwrite, add to or leave a file that already holds something.
  virtual DiskChoice AskDiskChoice() = 0;
  // The warning sound before a text save asks about a file it would replace.
  virtual void Beep() = 0;
};

// A name typed in a save window is one plain file name: "myrep", not a path.
// Tells the user otherwise ("You must enter a file name!" when empty).
bool AcceptSaveName(std::string_view trimmedName);

// `TextStatReportChoice`: the report lines, between the header and footer
// texts, each ended CR LF, to "<NAME>.TXT" in capitals. True when written;
// a failed write is told to the user.
bool TextStatReportChoice(SaveDialogs& dialogs);

// `HtmlStatReportChoice`: the report's web page to "<NAME>.HTM". True when
// written; a failed write is told to the user.
bool HtmlStatReportChoice(SaveDialogs& dialogs);

}  // namespace zephra::reports
