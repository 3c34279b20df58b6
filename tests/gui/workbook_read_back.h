#pragma once

// What the window tests see of a saved workbook, read by an independent reader: openpyxl, through
// the script the output tests use (tests/output/read_workbook.py), so the facts are the same
// {"sheets": [{"name", "merged", "cells": {"A1": {"value", ...}}, "row_breaks", "landscape",
// ...}]}.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QtTest>

namespace orvanta::gui_test {

// The read-back workbook; an empty object, with a warning naming why, when the reader fails.
inline QJsonObject ReadWorkbookBack(const QString& file) {
  QProcess reader;
  reader.start(ORVANTA_PYTHON, {ORVANTA_WORKBOOK_READER, file});
  if (!reader.waitForFinished(60000) || reader.exitCode() != 0) {
    qWarning("the workbook reader failed on %s: %s", qPrintable(file),
             reader.readAllStandardError().constData());
    return {};
  }
  return QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
}

inline QStringList SheetNames(const QJsonObject& book) {
  QStringList names;
  for (const QJsonValue sheet : book["sheets"].toArray()) names << sheet["name"].toString();
  return names;
}

// The sheet of that name, or an empty object.
inline QJsonObject SheetNamed(const QJsonObject& book, const QString& name) {
  for (const QJsonValue sheet : book["sheets"].toArray()) {
    if (sheet["name"].toString() == name) return sheet.toObject();
  }
  return {};
}

// The text of a cell as the reader sees it (numbers as their digits); empty when the cell is.
inline QString CellText(const QJsonObject& sheet, const QString& cell) {
  const QJsonValue value = sheet["cells"][cell]["value"];
  return value.isDouble() ? QString::number(value.toDouble()) : value.toString();
}

// The cells holding exactly text, in the reader's order.
inline QStringList CellsHolding(const QJsonObject& sheet, const QString& text) {
  QStringList found;
  const QJsonObject cells = sheet["cells"].toObject();
  for (auto cell = cells.begin(); cell != cells.end(); ++cell) {
    if (cell.value().toObject()["value"].toString() == text) found << cell.key();
  }
  return found;
}

}  // namespace orvanta::gui_test
