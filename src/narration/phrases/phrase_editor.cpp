/*
 * Carries out the phrase editor's commands on the one shared phrase table and on the file behind
 * it. The phrase file name in the setup record decides which file a load or save touches, so the
 * commands work by changing that name between saves and loads. The order matters throughout: edits
 * must be saved before the name changes, and a load replaces whatever the table holds. The setup
 * file is written as well, so that the choice outlasts the program run.
 */
#include "narration/phrases/phrase_editor.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "narration/phrases/phrase_file.h"
#include "narration/startup_tables.h"
#include "narration/state.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/records/league/setup_record.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/state/state.h"

namespace zephra::narration {

namespace {

// Ids above this, though in use, are not searched.
constexpr int kSearchedIds = 400;
constexpr std::string_view kPhraseEnding = ".BBp";

std::string Upper(std::string_view text) {
  std::string upper(text);
  // The unsigned char parameter matters: std::toupper is undefined for the negative values a plain
  // char can hold.
  std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return upper;
}

bool EndsWithPhraseEnding(std::string_view name) {
  return name.size() >= kPhraseEnding.size() &&
         Upper(name.substr(name.size() - kPhraseEnding.size())) == Upper(kPhraseEnding);
}

// Changes only the name in memory; callers that want it kept must also call SaveSetupFile.
void SetPhraseFileName(std::string_view name) { store::Setup().PhraseFileName.Set(name); }

}  // namespace

void PreparePhraseEditor() {
  LoadPlayPhrases();
  // Must follow the load, which would otherwise overwrite it with the file's text. It stays in the
  // table, so the next save writes it to the file too.
  Phrases().Table.Set(83, 2, "with the pitch");
}

std::vector<std::string> PhraseIdList(int lastId) {
  std::vector<std::string> entries;
  // A negative lastId would turn into a huge size in the cast; here it reserves nothing and the
  // list comes back empty.
  entries.reserve(static_cast<std::size_t>(std::max(lastId, 0)));
  // The label is the built-in default wording, so the list reads the same whatever has been
  // edited.
  for (int id = 1; id <= lastId; ++id) entries.push_back(std::to_string(id) + " " + std::string(Phrases().DefaultPhrases[id]));
  return entries;
}

std::vector<std::string> SearchPhrases(std::string_view text) {
  const std::string wanted = Upper(TrimmedText(text));
  const PhraseTable& table = Phrases().Table;
  std::vector<std::string> entries;
  for (int id = 1; id <= kSearchedIds; ++id) {
    for (int variant = 1; variant <= kPhraseVariants; ++variant) {
      const std::string_view phrase = table.Text(id, variant);
      // Both sides are in upper case, so letter case does not matter. An empty search text is
      // found at position 0 of each record and so lists them all.
      if (Upper(table.Record(id, variant)).find(wanted) == std::string::npos) continue;
      std::string entry = std::to_string(id);
      // Id 7 gets two blanks and id 83 one. The size test guards the unsigned subtraction, which
      // would wrap round for an id longer than three digits.
      entry.insert(0, entry.size() < 3 ? 3 - entry.size() : 0, ' ');
      entries.push_back(entry + " " + std::string(phrase));
    }
  }
  return entries;
}

std::string SaveAsFileName(std::string_view typed) {
  std::string_view name = TrimmedText(typed);
  // Dropping a typed ending in any letter case first avoids a doubled one: "mine.bbp" becomes
  // "mine" and then "mine.BBp".
  if (EndsWithPhraseEnding(name)) name.remove_suffix(kPhraseEnding.size());
  // Catches a name that was blank or nothing but the ending.
  if (TrimmedText(name).empty()) return {};
  std::string fileName = std::string(name) + std::string(kPhraseEnding);
  return IsPhraseFileName(fileName) ? fileName : std::string();
}

std::string PhraseFileInUse() { return PhraseFilePath().filename().string(); }

// The first save keeps the edits in the current file; the second, after the name change, writes
// the same table to the new one. fileName should already have passed through SaveAsFileName,
// because PhraseFilePath turns a name it does not accept into the standard file.
void SavePhrasesAs(const std::string& fileName, const std::string& selectedFile) {
  SavePlayPhrase();
  SetPhraseFileName(fileName);
  SavePlayPhrase();
  SetPhraseFileName(selectedFile);
  // Written only once selectedFile is back in place, so the name used for the copy is not what
  // this call stores in the setup.
  store::SaveSetupFile();
  LoadPlayPhrases();
}

bool UsePhraseFile(const std::string& fileName) {
  if (!IsPhraseFileName(fileName)) return false;
  // Saving after the name change would put the current edits into the newly chosen file.
  SavePlayPhrase();
  SetPhraseFileName(fileName);
  store::SaveSetupFile();
  LoadPlayPhrases();
  return true;
}

bool IsStandardPhraseFile(std::string_view fileName) {
  return Upper(TrimmedText(fileName)) == Upper(store::kDefaultPhraseFile);
}

bool DeletePhraseFileInUse() {
  const std::string name = PhraseFileInUse();
  // Checked before anything is removed, so a refusal leaves file, table and setup as they were.
  if (IsStandardPhraseFile(name) || !IsPhraseFileName(name)) return false;
  // The removal has to come before the name change, since PhraseFilePath follows the name and
  // would then point at the standard file. The table is not saved first, so unsaved edits go with
  // the deleted file.
  store::Files().Remove(PhraseFilePath());
  SetPhraseFileName(store::kDefaultPhraseFile);
  LoadPlayPhrases();
  store::SaveSetupFile();
  return true;
}

}  // namespace zephra::narration
