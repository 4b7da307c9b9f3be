/*
 * Shows Qt's ready-made modal boxes over the parent window and turns their answers into plain
 * values. Each call returns only once its box is closed, and window events go on being handled
 * meanwhile.
 */
#include "platform/qt/qt_dialogs.h"

#include <QInputDialog>
#include <QMessageBox>

#include "platform/qt/qt_text.h"

namespace zephra::platform {

void QtDialogs::ShowMessage(std::string_view text, std::string_view title) {
  QMessageBox::information(parent_, ToQString(title), ToQString(text));
}

bool QtDialogs::AskYesNo(std::string_view text, std::string_view title) {
  return QMessageBox::question(parent_, ToQString(title), ToQString(text),
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

std::optional<std::string> QtDialogs::AskText(std::string_view prompt, std::string_view title,
                                              std::string_view initial) {
  bool accepted = false;
  const QString answer = QInputDialog::getText(parent_, ToQString(title), ToQString(prompt),
                                               QLineEdit::Normal, ToQString(initial), &accepted);
  // The flag tells a cancelled box from one accepted with an empty text, which comes back as an
  // empty string.
  if (!accepted) return std::nullopt;
  return FromQString(answer);
}

}  // namespace zephra::platform
