#pragma once

// The window of the timetable host "Ders Programları": three toggle buttons over the page of the
// screen shown. Each page shows its screen's lists, the week grid, its command buttons, pop-up
// menus and status bar; the teacher page also the pay categories, the totals and the run's
// elapsed time and level. While a run searches, the window gets its turns from inside the search
// and only "Durdur" and "Geç" are enabled.

#include <QTimer>
#include <array>
#include <vector>

#include "gui/modal_screen_dialog.h"
#include "gui/qt_user_interface.h"
#include "screens/frm_common.h"

class QAbstractButton;
class QLabel;
class QLineEdit;
class QMenu;
class QStackedWidget;
class QVBoxLayout;

namespace orvanta::gui {

class ModelGridWidget;

class TimetableHostView : public ModalScreenDialog {
  Q_OBJECT

 public:
  TimetableHostView(TfrmCommon& model, AppContext& app, QWidget* parent);
  ~TimetableHostView() override;

 protected:
  void Activate() override;
  void Refresh() override;
  void reject() override;
  void keyPressEvent(QKeyEvent* event) override;
  // Lets the week grids' hour columns share their width.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Page {
    TimetableScreen* screen = nullptr;
    QWidget* widget = nullptr;
    std::vector<ModelGridWidget*> grids;
    std::vector<std::pair<const ScreenCommand*, QAbstractButton*>> buttons;
  };

  QWidget* BuildPage(TimetableScreen& screen, Page& page);
  ModelGridWidget* AddGrid(Page& page, screens::GridModel& model, const char* name);
  QLayout* CommandButtons(Page& page, const std::vector<ScreenCommand>& commands);
  void AddPopup(QWidget* widget, const std::vector<ScreenCommand>& commands);
  QWidget* TeacherExtras(Page& page);
  // The search box over the teacher list: a typed key opens it, a second key there closes it.
  void AddTeacherSearch(QVBoxLayout* left);
  QWidget* ClassExtras(Page& page);
  void RefreshPage(Page& page);

  TfrmCommon& model_;
  QStackedWidget* stack_;
  std::array<QAbstractButton*, 3> switches_{};
  std::array<Page, 3> pages_;
  QTimer timer_;
  QLineEdit* search_ = nullptr;
  QLabel* total_ = nullptr;
  QLabel* placed_ = nullptr;
  QLabel* remaining_ = nullptr;
  QLabel* elapsed_ = nullptr;
  QLabel* level_ = nullptr;
};

// Registers the three timetable tiles' screens and the dialogs of the timetable screens.
void RegisterTimetableScreens(AppContext& app, QtUserInterface& ui);

}  // namespace orvanta::gui
