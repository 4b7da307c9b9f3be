/*
 * Lets the person type a play result that is stored in the game state as it is typed. A new window
 * is built for each opening and starts from the stored text.
 */
#include "gamescreen/windows/forced_result_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "game/state.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"

namespace zephra::gamescreen {

BBAltFakeForm::BBAltFakeForm(QWidget* parent) : QDialog(parent) {
  setObjectName("BBAltFakeForm");
  setWindowTitle("Enter A Forced Result");
  auto* layout = new QVBoxLayout(this);
  auto* text = new QLineEdit(this);
  text->setObjectName("FakeText");
  // Set before the signal is connected, so filling the box does not write the text back.
  text->setText(platform::ToQString(game::Game().ForcedResult.AltFakeText.View()));
  // Each edit is stored at once, so closing by the frame keeps the text just as "Hide" does, and
  // emptying the box clears the forced result.
  connect(text, &QLineEdit::textChanged, this, [](const QString& typed) {
    game::Game().ForcedResult.AltFakeText = platform::FromQString(typed);
  });
  layout->addWidget(text);
  auto* note = new QLabel(
      "Enter The forced play result in the box and click hide. Beware the result  will continue happening until "
      "you clear it!",
      this);
  note->setObjectName("Label1");
  note->setWordWrap(true);
  layout->addWidget(note);
  auto* hide = new QPushButton("Hide", this);
  hide->setObjectName("Command1");
  hide->setDefault(true);
  connect(hide, &QPushButton::clicked, this, &QWidget::hide);
  layout->addWidget(hide);
}

void OpenBBAltFakeForm() {
  BBAltFakeForm window;
  platform::RunModal(&window);
}

}  // namespace zephra::gamescreen
