/*
 * Joins the fields that identify a person into one string, so that plain string comparison can
 * group player records.
 */
#include "shell/repairs/person_groups.h"

#include <cctype>

namespace zephra::shell {

namespace {

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

// The `\x1f` between fields keeps their borders, so "Al" + "Lee" and "AlL" + "ee" give different
// keys.
std::string NameAgeKey(const store::PlayerRecord& p) {
  return p.FirstName.Str() + '\x1f' + p.LastName.Str() + '\x1f' + std::to_string(p.Age);
}

std::string PersonKey(const store::PlayerRecord& p) {
  return Upper(p.FirstName.Str()) + '\x1f' + Upper(p.LastName.Str()) + '\x1f' + std::to_string(p.Age) + '\x1f' +
         Upper(p.Bats.Str()) + Upper(p.Throws.Str());
}

}  // namespace zephra::shell
