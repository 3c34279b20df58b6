#pragma once

#include <QFont>
#include <QLabel>
#include <QString>

namespace orvanta::gui {

// A label in the bold form of its window's font: the titles over lists, totals and footers.
inline QLabel* BoldLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

}  // namespace orvanta::gui
