#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the phrase editor window does with the phrase table and the phrase
// files; the window asks the user and calls these.
namespace zephra::narration {

// Reloads the phrase file in use for editing; variant 2 of phrase 83 always
// reads "with the pitch" there.
void PreparePhraseEditor();

// The id list: for ids 1..lastId, the id, a blank and the id's label.
std::vector<std::string> PhraseIdList(int lastId);

// Every variant 1..10 of ids 1..400 holding `text` (trimmed, in any letter
// case; empty matches all): the id right-aligned in 3, a blank, the variant.
std::vector<std::string> SearchPhrases(std::string_view text);

// The file a save-as name stands for: the trimmed name without a final
// ".BBp", followed by ".BBp". Empty when nothing is left or the result is
// not a plain phrase file name.
std::string SaveAsFileName(std::string_view typed);

// The phrase file in use, as the setup record names it.
std::string PhraseFileInUse();

// Saves the table to the file in use, then to `fileName`; `selectedFile`
// stays the file in use, and the table is reloaded from it.
void SavePhrasesAs(const std::string& fileName, const std::string& selectedFile);

// Makes `fileName` the phrase file in use and loads it (the current table is
// saved first). False when the name is not a phrase file name.
bool UsePhraseFile(const std::string& fileName);

// True for the standard file's name, in any letter case.
bool IsStandardPhraseFile(std::string_view fileName);

// Deletes the phrase file in use and returns to the standard file. False,
// with nothing deleted, for the standard file or a name that is not a plain
// phrase file name.
bool DeletePhraseFileInUse();

}  // namespace zephra::narration
