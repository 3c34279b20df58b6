#pragma once

// The window of a screen with several lists side by side (the class-lesson and joint-lesson
// screens): the lists as RecordGridPanels, and the column of command buttons at the right with
// their keys. A view derives, lays out its panels and calls CommandColumn once.

#include <QString>
#include <utility>
#include <vector>

#include "app/screen_command.h"
#include "gui/modal_screen_dialog.h"
#include "gui/record_grid_panel.h"

class QAbstractButton;
class QVBoxLayout;

namespace orvanta::gui {

class MultiListDialog : public ModalScreenDialog {
  Q_OBJECT

 public:
  using ModalScreenDialog::ModalScreenDialog;

 protected:
  // A panel of one of the screen's lists, as a child of this window.
  RecordGridPanel* Panel(RecordGrid& list, const QString& caption, const QString& grid_name);
  // The buttons of the commands placed among the buttons, top down, with the window keys of all
  // commands. REQUIRES: commands outlive the window.
  QVBoxLayout* CommandColumn(const std::vector<ScreenCommand>& commands);
  // Enables the buttons and refreshes every panel.
  void RefreshLists();

 private:
  std::vector<RecordGridPanel*> panels_;
  std::vector<std::pair<const ScreenCommand*, QAbstractButton*>> buttons_;
};

}  // namespace orvanta::gui
