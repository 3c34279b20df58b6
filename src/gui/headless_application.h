#pragma once

// Qt's painting and font machinery need an application object. Commands that run without a
// window (orvanta-cli print) hold one of these while they paint.

#include <memory>

class QGuiApplication;

namespace orvanta::gui {

// Creates a QGuiApplication when none exists and destroys it with itself; without a platform
// named in QT_QPA_PLATFORM it uses "offscreen", so no display is needed. When an application
// exists already it does nothing. Create on the main thread.
class HeadlessApplication {
 public:
  HeadlessApplication();
  ~HeadlessApplication();
  HeadlessApplication(const HeadlessApplication&) = delete;
  HeadlessApplication& operator=(const HeadlessApplication&) = delete;

 private:
  std::unique_ptr<QGuiApplication> application_;
};

}  // namespace orvanta::gui
