#pragma once

// A titled group of radio buttons whose index the dialogs of printing show and report.

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>
#include <functional>
#include <initializer_list>

namespace orvanta::gui {

class RadioChoice : public QGroupBox {
 public:
  // clicked gets the index of the button the user clicked.
  RadioChoice(const QString& title, const char* object_name, std::initializer_list<QString> items,
              QWidget* parent, std::function<void(int)> clicked)
      : QGroupBox(title, parent), group_(this) {
    setObjectName(object_name);
    auto* layout = new QVBoxLayout(this);
    int index = 0;
    for (const QString& item : items) {
      auto* button = new QRadioButton(item, this);
      group_.addButton(button, index++);
      layout->addWidget(button);
    }
    connect(&group_, &QButtonGroup::idClicked, this, std::move(clicked));
  }

  void SetIndex(int index) {
    if (QAbstractButton* button = group_.button(index)) button->setChecked(true);
  }

 private:
  QButtonGroup group_;
};

}  // namespace orvanta::gui
