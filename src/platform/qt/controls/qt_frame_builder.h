#pragma once

#include <QString>
#include <span>
#include <string_view>
#include <vector>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSlider;
class QWidget;

// Frames of named controls for windows laid out by Qt layouts (dialogs,
// option pages): each control is created with its objectName and caption
// and added below the ones before it.
namespace zephra::platform {

class FrameBuilder {
 public:
  // A frame captioned `caption` (the program's single-byte text).
  FrameBuilder(QWidget* parent, std::string_view caption);

  QGroupBox* Frame() const { return frame_; }

  QCheckBox* Check(std::string_view name, std::string_view caption);
  // A single-choice list, with its caption beside it when one is given.
  QComboBox* List(std::string_view name, std::string_view caption = {});
  // A multi-select list showing `rows` items at a time.
  QListWidget* MultiList(std::string_view name, std::string_view caption, int rows);
  // A slider, with its caption beside it when one is given.
  QSlider* Slider(std::string_view name, std::string_view caption, int low, int high);
  // The option group "Name(first)", "Name(first + 1)", ... captioned in order.
  std::vector<QRadioButton*> Options(std::string_view name, std::span<const std::string_view> captions,
                                     int first = 0);
  QPushButton* Button(std::string_view name, std::string_view caption);
  QLabel* Label(std::string_view name, std::string_view text);
  // Any other control, the whole width of the frame.
  void Add(QWidget* control);

 private:
  QGroupBox* frame_;
  QFormLayout* layout_;
};

// A caption as Qt shows it: the program's text with "&" kept literal.
QString CaptionText(std::string_view caption);

}  // namespace zephra::platform
