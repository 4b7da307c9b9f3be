#pragma once

#include <QString>
#include <QWidget>
#include <map>
#include <string>
#include <string_view>

// Control arrays: controls that share a name and differ by index, created at
// run time. Element i of the array "Name" has the objectName "Name(i)", by
// which tests and the scaled canvas find it.
namespace zephra::platform {

QString ControlName(std::string_view name, int index);

// The child of root named "Name(i)", or nullptr.
template <class W>
W* FindControl(const QWidget* root, std::string_view name, int index) {
  return root->findChild<W*>(ControlName(name, index));
}

template <class W>
class ControlArray {
 public:
  explicit ControlArray(std::string name) : name_(std::move(name)) {}

  // Takes the control in as element `index` and names it.
  W* Add(int index, W* control) {
    control->setObjectName(ControlName(name_, index));
    elements_[index] = control;
    return control;
  }
  // Element `index`; nullptr when the array has none.
  W* operator()(int index) const {
    const auto it = elements_.find(index);
    return it == elements_.end() ? nullptr : it->second;
  }
  // The elements by ascending index, as (index, control) pairs.
  auto begin() const { return elements_.begin(); }
  auto end() const { return elements_.end(); }
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
  std::map<int, W*> elements_;
};

}  // namespace zephra::platform
