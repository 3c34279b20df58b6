#pragma once

// What the window tests share: finding controls by object name, clicking and typing as a user
// would, and reading the record files the windows wrote.

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "app/event_log.h"

namespace orvanta::gui_test {

class SilentLog : public EventLog {
 public:
  void Write(std::string_view, std::string_view, std::string_view) override {}
};

// The control called name inside window; a missing control ends the test run, naming both.
template <typename Widget>
Widget* Find(QWidget& window, const char* name) {
  auto* widget = window.findChild<Widget*>(name);
  if (widget == nullptr) qFatal("no control %s on %s", name, qPrintable(window.objectName()));
  return widget;
}

inline void Click(QWidget& window, const char* button) {
  QTest::mouseClick(Find<QPushButton>(window, button), Qt::LeftButton);
}

// Clicks the visible one of the buttons called name: the timetable frame holds the buttons of all
// three timetable screens, and only the shown screen's are visible.
inline void ClickShown(QWidget& window, const char* name) {
  for (auto* button : window.findChildren<QPushButton*>(name)) {
    if (button->isVisible()) return QTest::mouseClick(button, Qt::LeftButton);
  }
  QFAIL(name);
}

// Types text key by key, also letters QTest::keyClicks cannot (it knows only ASCII), so a name
// field's Turkish upper-casing is what stores capitals.
inline void Type(QWidget* field, const QString& text) {
  for (const QChar character : text) {
    QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(character), Qt::NoModifier);
  }
}

inline void Type(QWidget& window, const char* field, const QString& text) {
  QLineEdit* edit = Find<QLineEdit>(window, field);
  edit->setFocus();
  Type(edit, text);
}

inline std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline int Int32At(const std::string& bytes, size_t offset) {
  int32_t value = 0;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

// A length-prefixed Windows-1254 string at offset.
inline std::string ShortStringAt(const std::string& bytes, size_t offset) {
  return bytes.substr(offset + 1, static_cast<unsigned char>(bytes[offset]));
}

}  // namespace orvanta::gui_test
