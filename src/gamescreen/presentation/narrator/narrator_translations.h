#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The narrator's translation table on disk: one comma-separated file in the
// sound folder, one entry a line (the word, then how it is said). A field
// holding a comma, a quote or a line break is quoted, its quotes doubled.
namespace zephra::gamescreen {

// At most this many entries load; a longer file keeps its first ones.
inline constexpr int kMaxNarratorTranslations = 9999;

// "ZVQ-Baseball-Translate-2026.csv" in the sound folder.
std::filesystem::path NarratorTranslationsFile();
// Replaces the table by the file's entries; a missing or unreadable file
// leaves what was read so far, and shows nothing.
void LoadNarratorTranslations();
// Writes the whole table; a failure to write throws store::FileError.
void SaveNarratorTranslations();

// The spoken form of the last entry whose word is `name`, ignoring case and
// blanks; empty when none is.
std::string LastTranslationOf(std::string_view name);
// The editor's "Save": every entry of the name (ignoring case) takes the
// translation as typed, or a new entry holds both trimmed; then the file is
// written. Returns the message "'<name>' - '<translation>' Saved!", or
// empty when a field is blank or the table is full and the name new.
std::string SaveNarratorTranslation(std::string_view name, std::string_view translation);

// The text of a table file, and a text read back into the table.
std::string NarratorTranslationsText();
void ReadNarratorTranslations(std::string_view text);

}  // namespace zephra::gamescreen
