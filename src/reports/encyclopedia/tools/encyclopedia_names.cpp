/*
 * Checks and saves the names typed for the encyclopedia slots, and copies an encyclopedia's files
 * when its slot takes a new name. SaveEncyclopediaNames judges every box first, stores the
 * accepted names and writes the setup, and only then compares the stored names with the caller's
 * old ones to copy files. The old files are left in place. Slots count from 1 in the store, while
 * the name lists here count from 0.
 */
#include "reports/encyclopedia/tools/encyclopedia_names.h"

#include <filesystem>
#include <system_error>

#include "platform/text_helpers.h"
#include "store/files/file_names.h"
#include "store/records/players/career_record.h"
#include "store/records/league/setup_record.h"
#include "store/setup/data_folders.h"
#include "store/setup/edition.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/stats/careers/encyclopedia_files.h"

namespace zephra::reports {

namespace {

namespace fs = std::filesystem;

// In bytes; a players file must be longer than this for its encyclopedia to be copied.
constexpr std::uintmax_t kLeastCopiedLength = 100;

// Changes only the letters a to z; every other byte stays as it is.
std::string Upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// The program's own files and folders under DataRoot, which no
// encyclopedia may take the name of.
bool IsProgramFileName(const std::string& name) {
  const std::string sound = store::SoundSettingsFileName(store::EditionYear);
  for (const std::string& own : {std::string(store::kSetupFile), std::string(store::kRecentLeaguesFile), sound,
                                 std::string(store::kSeasonsFolderName), std::string(store::kPhotoFolderName),
                                 std::string(store::kLogoFolderName)}) {
    if (store::SameIgnoringCase(name, own)) return true;
  }
  // With an error code the test returns false for a missing path and does not throw. Any existing
  // folder of that name blocks it, not just the listed ones.
  std::error_code error;
  return fs::is_directory(store::ResolveFileName(store::Folders().DataRoot, name), error);
}

// The slot's own entry is skipped, so a name left unchanged does not clash with itself.
bool TakenElsewhere(const std::string& name, int slot, const EncyclopediaNameList& names) {
  for (int k = 1; k <= store::kEncyclopediaSlots; ++k) {
    if (k != slot && store::SameIgnoringCase(name, names[static_cast<std::size_t>(k - 1)])) return true;
  }
  return false;
}

// Copies from over to (an existing file of to's name in another letter case
// is replaced); false when from is missing or the copy failed.
bool CopyReplacing(const fs::path& from, const fs::path& to) {
  std::error_code error;
  if (!fs::is_regular_file(from, error)) return false;
  if (fs::exists(to, error)) fs::remove(to, error);
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
  // Each successful call clears the code, so this reports the copy alone and not an earlier failed
  // removal.
  return !error;
}

// Copies the encyclopedia's four files to the new name; true when its
// career file was among them.
bool CopyEncyclopediaFiles(const store::EncyclopediaPaths& from, const std::string& newName) {
  const std::optional<store::EncyclopediaPaths> to = store::EncyclopediaFilesNamed(newName);
  if (!to) return false;
  const fs::path& root = store::Folders().DataRoot;
  const std::string upper = Upper(newName);
  // The new files are written under the upper-case name; files of that name
  // in another case are replaced.
  const auto target = [&](const fs::path& existing, const std::string& spelled) {
    return existing.filename() == spelled ? existing : root / spelled;
  };
  std::error_code error;
  // All four go before anything is copied; otherwise a file missing from the source would leave an
  // older one standing under the new name, mixed with the copied ones.
  for (const fs::path& old : {to->Players, to->Extension, to->Teams, to->Career}) {
    if (fs::exists(old, error)) fs::remove(old, error);
  }
  CopyReplacing(from.Players, target(to->Players, upper));
  CopyReplacing(from.Extension, target(to->Extension, upper + store::kExtensionSuffix));
  CopyReplacing(from.Teams, target(to->Teams, upper + store::kTeamSeasonSuffix));
  // The career file carries its mark before the name, the others after it. Its result is the one
  // returned, because the caller decides from it whether the career file counts as current.
  return CopyReplacing(from.Career, target(to->Career, store::kCareerFilePrefix + upper));
}

}  // namespace

EncyclopediaNameList TrimmedEncyclopediaNames() {
  EncyclopediaNameList names;
  for (int k = 1; k <= store::kEncyclopediaSlots; ++k) names[static_cast<std::size_t>(k - 1)] = store::EncyclopediaName(k);
  return names;
}

bool EncyclopediaNameAccepted(const std::string& typed, int slot, const EncyclopediaNameList& before,
                              const EncyclopediaNameList& after) {
  const std::string name(platform::Trimmed(typed));
  // Compared as unsigned bytes, so accented letters rank above '3' and not below it. "1950" is
  // refused, and a blank box is too.
  if (name.empty() || static_cast<unsigned char>(name.front()) < static_cast<unsigned char>('3')) return false;
  if (name.size() > 20 || !store::IsPlainFileName(name) || store::CleanFileName(name) != name) return false;
  if (IsProgramFileName(name)) return false;
  // Checking the stored names as well refuses a name another slot is giving up in the same save.
  // Swapping A and B is therefore refused for both slots, and no copy overwrites files that a slot
  // still uses.
  return !TakenElsewhere(name, slot, before) && !TakenElsewhere(name, slot, after);
}

void SaveEncyclopediaNames(const EncyclopediaNameList& typed, const EncyclopediaNameList& oldNames) {
  store::SetupRecord& setup = store::Setup();
  const EncyclopediaNameList before = TrimmedEncyclopediaNames();
  EncyclopediaNameList after = before;
  for (std::size_t i = 0; i < after.size(); ++i) {
    const std::string name(platform::Trimmed(typed[i]));
    // A blank or low-starting entry leaves the stored name in the list. Other faults, such as
    // excess length, are not tested yet, so such a name still counts against the other boxes.
    if (!name.empty() && static_cast<unsigned char>(name.front()) >= static_cast<unsigned char>('3')) after[i] = name;
  }
  // Every box is judged against the names as typed, so two boxes typed
  // alike are both refused.
  for (int k = 1; k <= store::kEncyclopediaSlots; ++k) {
    const std::size_t i = static_cast<std::size_t>(k - 1);
    // A refused box changes nothing: the slot keeps its stored name, and the user's other boxes
    // are still saved.
    if (EncyclopediaNameAccepted(typed[i], k, before, after)) setup.EncyclopediaNames[k].Set(platform::Trimmed(typed[i]));
  }
  store::SaveSetupFile();
  bool renamed = false;
  for (int k = 1; k <= store::kEncyclopediaSlots; ++k) {
    const std::size_t i = static_cast<std::size_t>(k - 1);
    const std::string newName = store::EncyclopediaName(k);
    // A change of letter case alone is no rename, so no files are copied; removing the target
    // files would then remove the source.
    if (Upper(newName) == Upper(oldNames[i])) continue;
    renamed = true;
    const std::optional<store::EncyclopediaPaths> from = store::EncyclopediaFilesNamed(oldNames[i]);
    std::error_code error;
    // The regular-file test must come first: file_size reports failure as the largest possible
    // value, which would pass the length test.
    const bool filled = from && fs::is_regular_file(from->Players, error) &&
                        fs::file_size(from->Players, error) > kLeastCopiedLength;
    const bool careerCopied = filled && CopyEncyclopediaFiles(*from, newName);
    // With no career file under the new name, the slot is marked as not current.
    if (!careerCopied) store::CareerFileCurrent(k) = 0;
  }
  if (renamed) {
    // The first save came before the loop could clear any career mark, so the setup is written
    // again; cached data from the old names is then dropped.
    store::SaveSetupFile();
    store::ForgetEncyclopediaCaches();
  }
}

}  // namespace zephra::reports
