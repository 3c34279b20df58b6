/*
 * Makes sure a Qt application object exists for painting without a window, creating an offscreen
 * QGuiApplication only when none exists yet.
 */
#include "gui/headless_application.h"

#include <QGuiApplication>

namespace orvanta::gui {
namespace {

int argc = 1;
char program_name[] = "orvanta-cli";
char* argv[] = {program_name, nullptr};

}  // namespace

HeadlessApplication::HeadlessApplication() {
  if (QCoreApplication::instance() != nullptr) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  application_ = std::make_unique<QGuiApplication>(argc, argv);
}

HeadlessApplication::~HeadlessApplication() = default;

}  // namespace orvanta::gui
