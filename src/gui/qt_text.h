#pragma once

// The one conversion from the models' UTF-8 texts to Qt's strings.

#include <QString>
#include <string_view>

namespace orvanta::gui {

inline QString ToQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace orvanta::gui
