#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialogs.h"

// What an operation of the developer tools or the file exchange says to the
// user and asks, handed in by its caller: a window passes `DialogTalk`,
// which shows each message and asks each question as the operation reaches
// it; a test passes `ScriptedTalk`, which answers from its list and keeps
// every line in order. A text with no title is its own title.
namespace zephra::platform {

class Talk {
 public:
  virtual ~Talk() = default;
  virtual void Message(std::string_view text, std::string_view title) = 0;
  virtual bool YesNo(std::string_view text, std::string_view title) = 0;
  void Message(std::string_view text) { Message(text, text); }
  bool YesNo(std::string_view text) { return YesNo(text, text); }
  // The same with the icon the text calls for; one that shows no icon
  // says it as above.
  virtual void MessageWith(DialogIcon, std::string_view text, std::string_view title) { Message(text, title); }
  virtual bool YesNoWith(DialogIcon, std::string_view text, std::string_view title) { return YesNo(text, title); }
};

// Through the installed dialogs.
class DialogTalk : public Talk {
 public:
  using Talk::Message;
  using Talk::YesNo;
  void Message(std::string_view text, std::string_view title) override;
  bool YesNo(std::string_view text, std::string_view title) override;
  void MessageWith(DialogIcon icon, std::string_view text, std::string_view title) override;
  bool YesNoWith(DialogIcon icon, std::string_view text, std::string_view title) override;
};

struct TalkLine {
  bool Question = false;
  std::string Text;
  std::string Title;
};

// Answers the questions from `Answers` in order, "no" once they run out.
class ScriptedTalk : public Talk {
 public:
  using Talk::Message;
  using Talk::YesNo;
  void Message(std::string_view text, std::string_view title) override;
  bool YesNo(std::string_view text, std::string_view title) override;
  // The last line's text, "" when nothing was said.
  std::string Last() const { return Said.empty() ? std::string() : Said.back().Text; }

  std::deque<bool> Answers;
  std::vector<TalkLine> Said;
};

}  // namespace zephra::platform
