#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zephra::gamescreen {

// `BBTranslationEditor` ("Narrator Translation Editor"): the user's table of
// respellings for the narrator, a word and how it is said, tried aloud and
// saved entry by entry. Only "Exit" closes it.
class BBTranslationEditor : public QDialog {
 public:
  explicit BBTranslationEditor(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void NameChanged();
  void TranslationChanged();
  void TestCurrentPronunciation();
  void TestTranslation();
  void Save();

  QLineEdit* name_;
  QLineEdit* translation_;
  QPushButton* nameSpeech_;
  QPushButton* testTranslation_;
  QPushButton* save_;
  QLabel* saveLabel_;
};

// Opens `BBTranslationEditor` modally and returns once "Exit" hid it.
void ShowBBTranslationEditor();

}  // namespace zephra::gamescreen
