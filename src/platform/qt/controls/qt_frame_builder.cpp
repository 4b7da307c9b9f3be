/*
 * Builds a group box whose form layout grows downwards with each call. The functions that make
 * controls create them as children of the frame, set the objectName they are found by, append them
 * and return them. Rows are only ever appended, so the order of calls is the order on screen. Qt
 * deletes the controls with the frame, so callers may keep the returned pointers but do not own
 * them.
 */
#include "platform/qt/controls/qt_frame_builder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "platform/qt/controls/qt_control_array.h"
#include "platform/qt/qt_text.h"

namespace zephra::platform {

// Qt takes a single "&" as the mark of a shortcut letter: "Save & Exit" becomes "Save && Exit" and
// shows one "&".
QString CaptionText(std::string_view caption) { return ToQString(caption).replace('&', "&&"); }

FrameBuilder::FrameBuilder(QWidget* parent, std::string_view caption)
    : frame_(new QGroupBox(ToQString(caption), parent)), layout_(new QFormLayout(frame_)) {
  layout_->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  layout_->setRowWrapPolicy(QFormLayout::WrapLongRows);
}

QCheckBox* FrameBuilder::Check(std::string_view name, std::string_view caption) {
  auto* check = new QCheckBox(CaptionText(caption), frame_);
  check->setObjectName(ToQString(name));
  layout_->addRow(check);
  return check;
}

QComboBox* FrameBuilder::List(std::string_view name, std::string_view caption) {
  auto* list = new QComboBox(frame_);
  list->setObjectName(ToQString(name));
  // The width follows the 8 characters set below instead of the longest item, so long items do not
  // stretch the frame.
  list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  list->setMinimumContentsLength(8);
  if (caption.empty()) {
    layout_->addRow(list);
  } else {
    layout_->addRow(ToQString(caption), list);
  }
  return list;
}

QListWidget* FrameBuilder::MultiList(std::string_view name, std::string_view caption, int rows) {
  auto* list = new QListWidget(frame_);
  list->setObjectName(ToQString(name));
  list->setSelectionMode(QAbstractItemView::MultiSelection);
  const int rowHeight = list->fontMetrics().lineSpacing() + 1;
  // Equal minimum and maximum fix the height: 5 rows at a line spacing of 16 with a frame width of
  // 1 give 5 x 17 + 2 = 87 pixels.
  list->setMinimumHeight(rows * rowHeight + 2 * list->frameWidth());
  list->setMaximumHeight(rows * rowHeight + 2 * list->frameWidth());
  if (!caption.empty()) layout_->addRow(new QLabel(ToQString(caption), frame_));
  layout_->addRow(list);
  return list;
}

QSlider* FrameBuilder::Slider(std::string_view name, std::string_view caption, int low, int high) {
  auto* slider = new QSlider(Qt::Horizontal, frame_);
  slider->setObjectName(ToQString(name));
  slider->setRange(low, high);
  if (caption.empty()) {
    layout_->addRow(slider);
  } else {
    layout_->addRow(ToQString(caption), slider);
  }
  return slider;
}

std::vector<QRadioButton*> FrameBuilder::Options(std::string_view name, std::span<const std::string_view> captions,
                                                 int first) {
  std::vector<QRadioButton*> options;
  for (std::string_view caption : captions) {
    // Qt makes radio buttons of one parent exclusive among themselves, so options from a second
    // call on the same frame would join the same group.
    auto* option = new QRadioButton(CaptionText(caption), frame_);
    // The size before the push is the option's offset: with first 1, the names run "Name(1)",
    // "Name(2)".
    option->setObjectName(ControlName(name, first + static_cast<int>(options.size())));
    layout_->addRow(option);
    options.push_back(option);
  }
  return options;
}

QPushButton* FrameBuilder::Button(std::string_view name, std::string_view caption) {
  auto* button = new QPushButton(CaptionText(caption), frame_);
  button->setObjectName(ToQString(name));
  layout_->addRow(button);
  return button;
}

QLabel* FrameBuilder::Label(std::string_view name, std::string_view text) {
  auto* label = new QLabel(ToQString(text), frame_);
  label->setObjectName(ToQString(name));
  label->setWordWrap(true);
  layout_->addRow(label);
  return label;
}

void FrameBuilder::Add(QWidget* control) {
  // The frame takes over ownership from any earlier parent; the control must not be null.
  control->setParent(frame_);
  layout_->addRow(control);
}

}  // namespace zephra::platform
