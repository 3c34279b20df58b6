/*
 * Builds the main window from the TMainForm command table and forwards clicks, double clicks,
 * timers and closing to the model. Commands are sorted into a row of plain tiles, a five-column
 * grid of picture tiles and one pop-up command offered in the window's context menu; each click
 * goes through Run, and model calls are followed by AfterCommand, which redraws the program name
 * and the transfer tile and acts on the model's end request. The model is activated once, after
 * the first show, and only then do the backup cleaner and download timers start; closing stops
 * both and tells the model unless the program is terminating.
 */
#include "gui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>
#include <map>
#include <string_view>

#include "gui/click_logging.h"
#include "gui/main_window_pictures.h"
#include "gui/menu_tile.h"
#include "gui/qt_text.h"

namespace orvanta::gui {

namespace {

// Picture tiles fill rows of this many columns: the seventh picture tile, index 6, lands in row 1,
// column 1.
constexpr int kTileColumns = 5;

// The picture tiles carry the school's definitions and timetables; the other commands (program
// sets, settings, backups, exit) form the row above them.
bool IsPictureTile(const TMainForm::Command& command) {
  return command.component.starts_with("img");
}

// The command matched here gets no tile; it is offered only through the context menu.
bool IsPopupCommand(const TMainForm::Command& command) {
  return command.handler == &TMainForm::PROGRAMISONLANDIR1Click;
}

}  // namespace

MainWindow::MainWindow(TMainForm& model, QWidget* parent) : QWidget(parent), model_(model) {
  setObjectName(TMainForm::kFormName);
  setWindowTitle("Orvanta");
  setWindowIcon(QIcon(":/pictures/orvanta.svg"));
  resize(TMainForm::kClientWidth, TMainForm::kClientHeight);
  setMinimumSize(760, 560);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(BuildHeader());
  layout->addWidget(BuildTiles(), 1);
  layout->addWidget(BuildFooter());
}

QWidget* MainWindow::BuildHeader() {
  auto* header = new QWidget(this);
  header->setObjectName("pnlHeader");
  header->setAutoFillBackground(true);
  QPalette colours = header->palette();
  colours.setColor(QPalette::Window, QColor(0x1f, 0x3b, 0x63));
  colours.setColor(QPalette::WindowText, Qt::white);
  header->setPalette(colours);
  program_name_ = new QLabel(header);
  program_name_->setObjectName("stProgramName");
  program_name_->setAlignment(Qt::AlignCenter);
  QFont font = program_name_->font();
  font.setPointSizeF(font.pointSizeF() * 1.6);
  font.setBold(true);
  program_name_->setFont(font);
  auto* layout = new QHBoxLayout(header);
  layout->setContentsMargins(12, 10, 12, 10);
  layout->addWidget(program_name_);
  return header;
}

QWidget* MainWindow::BuildTiles() {
  auto* area = new QWidget(this);
  auto* commands = new QHBoxLayout;
  auto* pictures = new QGridLayout;
  int picture_count = 0;
  for (const TMainForm::Command& command : TMainForm::Commands()) {
    if (IsPopupCommand(command)) {
      // The stored pointer and the tiles' captured references point into Commands(), which
      // therefore has to outlive the window.
      popup_command_ = &command;
    } else if (IsPictureTile(command)) {
      pictures->addWidget(Tile(command), picture_count / kTileColumns,
                          picture_count % kTileColumns);
      ++picture_count;
    } else {
      commands->addWidget(Tile(command));
    }
  }
  auto* separator = new QFrame(area);
  separator->setFrameShape(QFrame::HLine);
  separator->setFrameShadow(QFrame::Sunken);
  auto* layout = new QVBoxLayout(area);
  layout->setContentsMargins(10, 8, 10, 4);
  layout->addLayout(commands);
  layout->addWidget(separator);
  layout->addLayout(pictures, 1);
  return area;
}

QWidget* MainWindow::BuildFooter() {
  auto* footer = new QWidget(this);
  version_ = new QLabel(ToQString(model_.st_version()), footer);
  version_->setObjectName("st_version");
  // The window filters the version label's events to catch its double click in eventFilter.
  version_->installEventFilter(this);
  auto* layout = new QHBoxLayout(footer);
  layout->setContentsMargins(12, 2, 12, 6);
  layout->addStretch();
  layout->addWidget(version_);
  return footer;
}

MenuTile* MainWindow::Tile(const TMainForm::Command& command) {
  auto* tile = new MenuTile(PictureOf(command.component), ToQString(command.caption),
                            ToQString(command.second_line), this);
  tile->setObjectName(ToQString(command.component));
  MarkClickLoggedByModel(tile);
  connect(tile, &MenuTile::clicked, this, [this, &command] { Run(command); });
  // Kept so ShowModelState can enable or disable the transfer tile; ShowModelState skips it while
  // it is null.
  if (command.handler == &TMainForm::TransBtnClick) trans_tile_ = tile;
  return tile;
}

void MainWindow::Run(const TMainForm::Command& command) {
  model_.Click(command);
  AfterCommand();
}

void MainWindow::ShowModelState() {
  program_name_->setText(ToQString(model_.stProgramName()));
  if (trans_tile_ != nullptr) trans_tile_->setEnabled(model_.TransBtnEnabled());
}

void MainWindow::AfterCommand() {
  ShowModelState();
  // The end request is read after every command, so a command that asks to close takes effect at
  // once.
  switch (model_.end_request()) {
    case TMainForm::EndRequest::kNone:
      break;
    case TMainForm::EndRequest::kClose:
      close();
      break;
    case TMainForm::EndRequest::kTerminate:
      // Set before close so closeEvent skips FormClose; QApplication::exit then ends the event
      // loop even if other windows remain open.
      terminating_ = true;
      close();
      QApplication::exit(0);
      break;
  }
}

void MainWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A show event also comes each time the window reappears, for example after being minimised;
  // activation happens only on the first.
  if (activated_) return;
  activated_ = true;
  // After the window is on the screen, so the entry password dialog opens over it.
  QTimer::singleShot(0, this, [this] {
    // FormActivate can open dialogs, so the timers start only after it and AfterCommand have
    // returned.
    model_.FormActivate();
    AfterCommand();
    StartTimers();
  });
}

void MainWindow::StartTimers() {
  backup_cleaner_timer_.setInterval(1000);
  connect(&backup_cleaner_timer_, &QTimer::timeout, this, [this] {
    // The cleaner waits for its worker while processing events; the timer must not tick into it.
    backup_cleaner_timer_.stop();
    model_.tmrOldBackupCleanerTimer();
    // A close during the cleaner's work leaves the timer stopped.
    if (!closed_) backup_cleaner_timer_.start();
  });
  backup_cleaner_timer_.start();
  // The download check runs once, one second after activation.
  download_timer_.setSingleShot(true);
  download_timer_.setInterval(1000);
  connect(&download_timer_, &QTimer::timeout, this, [this] { model_.tmrDownloadTimer(); });
  download_timer_.start();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // closed_ makes a second close event harmless: the timers are stopped and FormClose runs at most
  // once.
  if (!closed_) {
    closed_ = true;
    backup_cleaner_timer_.stop();
    download_timer_.stop();
    if (!terminating_) model_.FormClose();
  }
  // The close is always accepted; the model cannot refuse it here.
  event->accept();
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
  if (popup_command_ == nullptr) return;
  // A fresh one-entry menu per right click; exec blocks until it closes and returns the chosen
  // action, or null when none was chosen.
  QMenu menu(this);
  menu.setObjectName("PopupMenu1");
  QAction* action = menu.addAction(ToQString(popup_command_->caption));
  action->setObjectName(ToQString(popup_command_->component));
  if (menu.exec(event->globalPos()) == action) Run(*popup_command_);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == version_ && event->type() == QEvent::MouseButtonDblClick) {
    model_.st_versionDblClick();
    AfterCommand();
    // Returning true consumes the double click, so the label itself never sees it.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace orvanta::gui
