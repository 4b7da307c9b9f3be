#pragma once

#include <string>
#include <string_view>

// How a text is rewritten for the narrator's ear: cut into words, each word
// through the fixed pronunciation rules and, when it starts with a capital,
// a digit or a sign, through the user's translation table.
namespace zephra::gamescreen {

// One word by the fixed rules: scorebook abbreviations, counts, batting
// averages and earned-run averages become speakable words.
std::string ApplyPronunciationRules(std::string_view word);
// One word by the translation table, ignoring case and blanks; every entry
// that matches in table order respells it, so a later entry may respell
// the respelling.
std::string TranslateWord(std::string_view word);
// The whole text, each word after a blank; a word loses what follows its
// first "!", "(" or ")"; "to first" is said "toofirst".
std::string PrepareSpeechText(std::string_view text);

}  // namespace zephra::gamescreen
