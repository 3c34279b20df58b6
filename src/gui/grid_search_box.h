#pragma once

// The search box of a list grid (app/search_box.h) in the window: a line edit named "SearchBox"
// over the grid's bottom right corner that upper-cases typed keys by the Turkish rule.

#include <QLineEdit>
#include <functional>
#include <string>

namespace orvanta::gui {

class GridSearchBox : public QLineEdit {
 public:
  // A hidden box, a child of grid. changed gets the text after every edit by the user; closed
  // runs on Enter or Escape, after which the grid takes the focus.
  GridSearchBox(QWidget* grid, std::function<void(const std::string&)> changed,
                std::function<void()> closed);

  // visible: shows text in the corner, taking the focus when the box appears. Else hides the
  // box, giving the focus back to the grid when it was shown.
  void Show(bool visible, const std::string& text);

 private:
  void Close();

  QWidget* grid_;
  std::function<void()> closed_;
};

}  // namespace orvanta::gui
