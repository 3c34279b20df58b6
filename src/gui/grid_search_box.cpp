/*
 * A hidden line edit that floats over its grid's bottom right corner, reports each user edit
 * through changed, and on Enter or Escape runs closed and hands the focus back to the grid.
 */
#include "gui/grid_search_box.h"

#include <algorithm>
#include <utility>

#include "gui/field_text.h"
#include "gui/input_fields.h"
#include "gui/shortcuts.h"

namespace orvanta::gui {

GridSearchBox::GridSearchBox(QWidget* grid, std::function<void(const std::string&)> changed,
                             std::function<void()> closed)
    : QLineEdit(grid), grid_(grid), closed_(std::move(closed)) {
  setObjectName("SearchBox");
  MakeTurkishUpperField(this);
  hide();
  connect(this, &QLineEdit::textEdited, this,
          [changed = std::move(changed)](const QString& text) { changed(text.toStdString()); });
  connect(this, &QLineEdit::returnPressed, this, [this] { Close(); });
  // A widget shortcut fires only while the box has the focus.
  AddShortcut(
      this, Qt::Key_Escape, [this] { Close(); }, Qt::WidgetShortcut);
}

void GridSearchBox::Show(bool visible, const std::string& text) {
  const bool was_visible = isVisible();
  if (!visible) {
    hide();
    if (was_visible) grid_->setFocus();
    return;
  }
  ShowFieldText(this, text);
  // A narrow grid keeps the box inside it.
  setFixedWidth(std::min(160, grid_->width() - 30));
  move(grid_->width() - width() - 24, grid_->height() - 30);
  show();
  raise();
  if (!was_visible) {
    setFocus();
    end(false);
  }
}

void GridSearchBox::Close() {
  closed_();
  grid_->setFocus();
}

}  // namespace orvanta::gui
