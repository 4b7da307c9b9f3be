/*
 * Rewrites a line of text so that a speech voice says baseball shorthand properly.
 * PrepareSpeechText cuts the text at blanks and sends each word through ApplyPronunciationRules,
 * where a table of fixed respellings comes first and NumberForms then handles figures with a
 * decimal point. A word that still doesn't start with a small letter goes on to TranslateWord and
 * the user's own table in the narrator state. The pieces are joined again with a blank before
 * each.
 */
#include "gamescreen/presentation/narrator/pronunciation.h"

#include <initializer_list>
#include <vector>

#include "gamescreen/presentation/narrator_state.h"
#include "platform/text_helpers.h"

namespace zephra::gamescreen {

namespace {

// Words are compared with the upper-cased input, so an entry written in small letters would match
// nothing.
struct Rule {
  std::initializer_list<std::string_view> Words;  // upper case
  std::string_view Spoken;
};

// In order: the first rule naming the word replaces it; any other word,
// "PUTOUTS" and the count "0-0" among them, stays as it is.
const Rule kRules[] = {
    {{"ST", "ST."}, "saint"},
    {{"K"}, "strikeout"},
    {{"I", "II", "III", "IV", "V"}, ""},  // generation suffixes
    {{"E1"}, "eee  1"},
    {{"E2"}, "eee  2"},
    {{"E3"}, "eee  3"},
    {{"E4"}, "eee  4"},
    {{"E5"}, "eee  5"},
    {{"E6"}, "eee  6"},
    {{"E7"}, "eee  7"},
    {{"E8"}, "eee  8"},
    {{"E9"}, "eee  9"},
    {{"WP,", "WP"}, "wild pitch"},
    {{"PB,", "PB"}, "passed ball"},
    {{"MPH", "M.P.H"}, " miles per hour "},
    {{"ERA"}, " earned run average "},
    {{"LF.", "LF"}, "left field , "},
    {{"LCF.", "LCF"}, "left center field , "},
    {{"CF.", "CF"}, " center field , "},
    {{"RCF.", "RCF"}, "right center field , "},
    {{"RF.", "RF"}, "right field , "},
    {{"OUTFIELD"}, "out field"},
    {{"INFIELD"}, "in field"},
    {{"PUTOUT"}, "put out"},
    {{"1"}, " one "},
    {{"2"}, " two "},
    {{"3"}, " three "},
    {{"4"}, " four "},
    {{"5"}, " five "},
    {{"6"}, " six "},
    {{"7"}, " seven "},
    {{"8"}, " eight "},
    {{"9"}, " nine "},
    {{"1.000"}, " one thousand "},
    {{"0-1"}, " o one "},
    {{"0-2"}, " o two "},
    {{"1-0"}, " one o "},
    {{"1-1"}, " one one "},
    {{"1-2"}, " one two "},
    {{"2-0"}, " two o "},
    {{"2-1"}, " two one "},
    {{"2-2"}, " two two "},
    {{"3-0"}, " three o "},
    {{"3-1"}, " three one "},
    {{"3-2"}, " three two "},
    {{"HR'S", "HRS"}, " home runs "},
    {{"HR"}, " home run "},
    {{"SKIED"}, " skyed "},
    {{"LA-ANAHEIM"}, " los angeles anaheim "},
    {{"RIGHTIES"}, " right handers"},
};

// Changes plain ASCII letters only, whatever the locale; other bytes pass through as they are.
std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

// " 3 45 ", " 3  oh 5 ": the head, then the two digits after the point as a
// number, or "oh" and the last digit when the first of them is "0". With one
// digit after the head, the head is the one before the last: ".05" is said
// " 0  oh 5 ", ".25" " 2 5 " (the head is not said again).
std::string SpokenDecimal(std::string_view head, std::string_view tail) {
  if (tail.size() < 2) {
    const bool oh = tail.size() == 1 && head == "0";
    return " " + std::string(head) + (oh ? "  oh " : " ") + std::string(tail) + " ";
  }
  // Only the last two digits of the tail are looked at: ".325" arrives as "3" and "25" and gives "
  // 3 25 ", ".305" arrives as "3" and "05" and gives " 3  oh 5 ".
  if (tail[tail.size() - 2] != '0') return " " + std::string(head) + " " + std::string(tail.substr(tail.size() - 2)) + " ";
  return " " + std::string(head) + "  oh " + std::string(tail.substr(tail.size() - 1)) + " ";
}

std::string NumberForms(std::string word) {
  if (!word.empty() && word.front() == '.') {
    const std::string digits = word.substr(1);
    // A round average loses just its point, so ".300" becomes "300" and is read as a whole number.
    // ".000" fails the first-digit test and is spelled out by SpokenDecimal instead.
    if (digits.size() == 3 && digits[0] >= '1' && digits[0] <= '9' && digits.substr(1) == "00") {
      word = digits;
    } else if (digits.empty()) {
      word = digits;
    } else {
      word = SpokenDecimal(digits.substr(0, 1), digits.substr(1));
    }
  }
  // "3.45" becomes " 3 45 ", "12.05" becomes " 12  oh 5 " and "3.00" becomes " 3 zero zero". The
  // lambda reads `word` by reference but returns a new string, so assigning its result back to
  // `word` is fine.
  const auto earnedRun = [&word](std::size_t point) {
    const std::string head = word.substr(0, point);
    const std::string tail = word.substr(point + 1);
    if (tail == "00") return " " + head + " zero zero";
    return SpokenDecimal(head, tail);
  };
  if (word.size() == 4 && word[1] == '.') word = earnedRun(1);
  if (word.size() == 5 && word[2] == '.') word = earnedRun(2);
  return word;
}

}  // namespace

std::string ApplyPronunciationRules(std::string_view word) {
  const std::string upper = Upper(word);
  std::string result(word);
  // The upper-cased copy serves the comparison alone. A word without a rule keeps its own
  // capitals, which PrepareSpeechText relies on to pick the words for the translation table.
  for (const Rule& rule : kRules) {
    if (!platform::OneOf(std::string_view(upper), rule.Words)) continue;
    result = std::string(rule.Spoken);
    break;
  }
  return NumberForms(result);
}

std::string TranslateWord(std::string_view word) {
  std::string result(word);
  for (const NarratorTranslation& entry : Narrator().Translations) {
    // Compared with the result so far, not with the word passed in, which is what lets one entry
    // build on another.
    if (Upper(platform::Trimmed(entry.Word)) == Upper(platform::Trimmed(result))) result = entry.Spoken;
  }
  return result;
}

std::string PrepareSpeechText(std::string_view text) {
  // Starts with one empty word so that back() is valid at once; two blanks in a row leave an empty
  // word between them.
  std::vector<std::string> words(1);
  for (const char c : platform::Trimmed(text)) {
    if (c == ' ') {
      words.emplace_back();
    } else {
      words.back() += c;
    }
  }
  for (std::size_t i = 0; i < words.size(); ++i) {
    std::string& word = words[i];
    word = word.substr(0, word.find_first_of("!()"));
    // The word before has already been through the rules, which leave "to" unchanged. The emptied
    // second word stays in the list, so the indexes still hold.
    if (i > 0 && Upper(platform::Trimmed(word)) == "FIRST" && Upper(platform::Trimmed(words[i - 1])) == "TO") {
      words[i - 1] = "toofirst";
      word.clear();
      continue;
    }
    word = ApplyPronunciationRules(platform::Trimmed(word));
    const std::string_view trimmed = platform::Trimmed(word);
    // Copied out as a character because `trimmed` views `word`, which the next line may replace. A
    // word the rules turned into "saint" or " one " starts with a small letter here and skips the
    // user's table.
    const char first = trimmed.empty() ? ' ' : trimmed.front();
    if (!(first >= 'a' && first <= 'z')) word = TranslateWord(word);
  }
  std::string prepared;
  for (const std::string& word : words) prepared += " " + word;
  return prepared;
}

}  // namespace zephra::gamescreen
