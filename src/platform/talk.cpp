/*
 * Carries messages and questions either to the installed dialogs, looked up anew at each call, or
 * into a recorded list with prepared answers.
 */
#include "platform/talk.h"

#include "platform/dialogs.h"

namespace zephra::platform {

void DialogTalk::Message(std::string_view text, std::string_view title) { CurrentDialogs().ShowMessage(text, title); }

bool DialogTalk::YesNo(std::string_view text, std::string_view title) { return CurrentDialogs().AskYesNo(text, title); }

void DialogTalk::MessageWith(DialogIcon icon, std::string_view text, std::string_view title) {
  CurrentDialogs().ShowMessageWith(icon, text, title);
}

bool DialogTalk::YesNoWith(DialogIcon icon, std::string_view text, std::string_view title) {
  return CurrentDialogs().AskYesNoWith(icon, text, title);
}

// Lines said with an icon arrive here through Talk's defaults, so the icon is not recorded.
void ScriptedTalk::Message(std::string_view text, std::string_view title) {
  Said.push_back({false, std::string(text), std::string(title)});
}

bool ScriptedTalk::YesNo(std::string_view text, std::string_view title) {
  Said.push_back({true, std::string(text), std::string(title)});
  // The question is already recorded by now, even when no answer is left. With answers yes and no,
  // three questions get yes, no, no.
  if (Answers.empty()) return false;
  const bool answer = Answers.front();
  Answers.pop_front();
  return answer;
}

}  // namespace zephra::platform
