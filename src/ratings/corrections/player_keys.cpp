/*
 * Builds the name texts that correction rows are compared with. Names are trimmed first, then
 * appended to fixed buffers either as written or in capitals. PlayerKeys keeps one buffer for each
 * name form and hands out views of them, so a view taken from Of shows other text once Build has
 * run again.
 */
#include "ratings/corrections/player_keys.h"

#include <cctype>

#include "store/records/players/player_record.h"

namespace zephra::ratings {

namespace {

bool IsPad(char c) { return c == ' ' || c == '\0'; }

// The cast is needed because toupper is undefined for negative values, which a char above 127 can
// have.
char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

}  // namespace

// Characters beyond the 48 the buffer holds are dropped silently, so a very long key is cut at its
// end.
void KeyText::Append(std::string_view text) {
  for (const char c : text) {
    if (size_ < chars_.size()) chars_[size_++] = c;
  }
}

void KeyText::AppendUpper(std::string_view text) {
  for (const char c : text) {
    if (size_ < chars_.size()) chars_[size_++] = Upper(c);
  }
}

std::string_view TrimmedName(std::string_view raw) {
  while (!raw.empty() && IsPad(raw.front())) raw.remove_prefix(1);
  while (!raw.empty() && IsPad(raw.back())) raw.remove_suffix(1);
  return raw;
}

KeyText CatcherKey(const store::PlayerRecord& player) {
  KeyText key;
  key.Append(TrimmedName(player.LastName.Raw()));
  key.Append(",");
  key.Append(TrimmedName(player.FirstName.Raw()));
  return key;
}

KeyText CityKey(std::string_view city, const store::PlayerRecord& player) {
  KeyText key;
  key.AppendUpper(TrimmedName(city));
  key.Append(" ");
  key.AppendUpper(TrimmedName(player.FirstName.Raw()));
  key.Append(" ");
  key.AppendUpper(TrimmedName(player.LastName.Raw()));
  return key;
}

void PlayerKeys::Build(const store::PlayerRecord& player) {
  const std::string_view first = TrimmedName(player.FirstName.Raw());
  const std::string_view last = TrimmedName(player.LastName.Raw());
  // Build also runs on keys already filled, and Append adds to what is there, so each buffer must
  // be emptied first.
  for (KeyText* key : {&joinedCapital_, &spacedCapital_, &joined_, &spaced_, &firstCapital_, &first_, &last_, &short_}) {
    key->Clear();
  }
  joined_.Append(first);
  joined_.Append(last);
  spaced_.Append(first);
  spaced_.Append(" ");
  spaced_.Append(last);
  // The capital forms copy the joined and spaced texts, which therefore have to be complete by
  // now.
  joinedCapital_.AppendUpper(joined_.View());
  spacedCapital_.AppendUpper(spaced_.View());
  first_.Append(first);
  firstCapital_.AppendUpper(first);
  last_.Append(last);
  short_.Append(TrimmedName(player.ShortName.Raw()));
}

std::string_view PlayerKeys::Of(KeyForm form) const {
  switch (form) {
    case KeyForm::JoinedCapital: return joinedCapital_.View();
    case KeyForm::SpacedCapital: return spacedCapital_.View();
    case KeyForm::Joined: return joined_.View();
    case KeyForm::Spaced: return spaced_.View();
    case KeyForm::FirstNameCapital: return firstCapital_.View();
    case KeyForm::FirstName: return first_.View();
    case KeyForm::LastName: return last_.View();
    case KeyForm::ShortName: return short_.View();
    case KeyForm::City:
    case KeyForm::ManagerName: break;
  }
  // Forms that depend on the club give an empty text here.
  return {};
}

}  // namespace zephra::ratings
