#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The phrase file: 40-byte records, variant v of phrase id i in record
// (i - 1) * 10 + v. `LoadPlayPhrases` (startup_tables.h) fills the phrase
// table from it.
namespace zephra::narration {

// True for a name that can be a phrase file: a plain file name (no folder)
// ending in ".BBp", in any letter case.
bool IsPhraseFileName(std::string_view name);

// The phrase file in use: the setup record's phrase file name in the program
// folder, or "BasePbp.BBp" there when the name is not a phrase file name.
std::filesystem::path PhraseFilePath();

// The phrase files of the program folder, sorted by name.
std::vector<std::string> ListPhraseFiles();

// Writes variants 1..10 of ids 1..402 of the phrase table to the phrase
// file, creating it when it is missing. Only records whose bytes differ are
// written; records after id 402 keep what they hold. A file that cannot be
// written is reported to the user (once per file).
void SavePlayPhrase();

}  // namespace zephra::narration
