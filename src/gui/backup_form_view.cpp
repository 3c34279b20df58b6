/*
 * Builds the backup window over TBackupForm: a drive chooser and a folder tree backed by a
 * QFileSystemModel pick a folder, a BackupFileGrid lists its archives, and a name field with
 * buttons starts saving, restoring, deleting and desktop backups. A folder the user picks goes to
 * the model first; ShowFolder then shows the model's folder in the tree and the drive chooser with
 * their signals blocked, so showing a folder is never taken as a new choice. The file system model
 * loads folders in the background, so after Activate the model's folder stays pending for a few
 * seconds. While it is pending, each loaded folder on its way selects it again, and moves of the
 * tree's current row are ignored.
 */
#include "gui/backup_form_view.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include "gui/field_text.h"
#include "gui/model_grid_widget.h"
#include "gui/path_text.h"

namespace orvanta::gui {
namespace {

// How long the tree may take to load the folders on the way to the one shown.
constexpr int kPendingMilliseconds = 3000;

}  // namespace

BackupFormView::BackupFormView(TBackupForm& model, AppContext& app, QWidget* parent)
    : ModalScreenDialog(model, app, parent),
      model_(model),
      grid_model_(model, [this] { Refresh(); }) {
  SetClientSize(TBackupForm::kClientWidth, TBackupForm::kClientHeight);

  drives_ = new QComboBox(this);
  drives_->setObjectName("DriveComboBox1");
  // One entry per root that QDir::drives returns, shown as its absolute path.
  for (const QFileInfo& drive : QDir::drives()) drives_->addItem(drive.absoluteFilePath());
  connect(drives_, &QComboBox::activated, this,
          [this](int index) { ChooseFolder(drives_->itemText(index)); });

  folders_ = new QFileSystemModel(this);
  // The tree lists drives and folders only, without the dot entries; the archives appear in the
  // grid instead.
  folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  // An empty root path lets the model serve the whole file system from the drives down.
  folders_->setRootPath(QString());
  folder_tree_ = new QTreeView(this);
  folder_tree_->setObjectName("DirectoryListBox1");
  folder_tree_->setModel(folders_);
  folder_tree_->setHeaderHidden(true);
  // Column 0 holds the name; the other columns are hidden.
  for (int column = 1; column < folders_->columnCount(); ++column) {
    folder_tree_->hideColumn(column);
  }
  connect(folder_tree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) { TreeFolderChanged(current); });
  connect(folder_tree_, &QTreeView::clicked, this, [this](const QModelIndex& index) {
    // A click ends the pending state first, so the user's choice wins even in the first seconds.
    pending_folder_.clear();
    ChooseFolder(folders_->filePath(index));
  });
  connect(folders_, &QFileSystemModel::directoryLoaded, this,
          [this](const QString& loaded) { FolderLoaded(loaded); });
  // The model sorts a loaded folder later, which moves the rows under the view.
  connect(folders_, &QAbstractItemModel::layoutChanged, this, [this] {
    // Only while a folder is pending is the current row kept centred; after that the user's own
    // scrolling is left alone.
    if (!pending_folder_.isEmpty()) {
      folder_tree_->scrollTo(folder_tree_->currentIndex(), QAbstractItemView::PositionAtCenter);
    }
  });

  file_grid_ = new ModelGridWidget(this);
  file_grid_->setObjectName("lvFile");
  file_grid_->SetModel(&grid_model_);

  name_field_ = new QLineEdit(this);
  name_field_->setObjectName("Edit1");
  name_field_->setMaxLength(TBackupForm::kNameLength);
  connect(name_field_, &QLineEdit::textEdited, this, [this](const QString& text) {
    RunCommand([this, &text] { model_.Edit1Change(text.toStdString()); });
  });

  save_button_ = CommandButton("Kaydet", "btnSave", [this] { model_.btnSaveClick(); });
  undo_button_ = CommandButton("Geri Al", "btnUndo", [this] { model_.btnUndoClick(); });
  delete_button_ = CommandButton("Sil", "btnDel", [this] { model_.btnDelClick(); });
  auto* backup_desktop = CommandButton("Masaüstüne Yedek Al", "btnBackupDesktop",
                                       [this] { model_.btnBackupDesktopClick(); });
  auto* undo_desktop = CommandButton("Masaüstünden Geri Al", "btnUndoDesktop",
                                     [this] { model_.btnUndoDesktopClick(); });
  pay_button_ = CommandButton("Program Al'a Gönder", "PlBtn", [this] { model_.PlBtnClick(); });
  auto* help_button = CommandButton("Yardım", "HelpBtn", [this] { model_.HelpBtnClick(); });
  auto* close_button = CommandButton("Kapat", "btnClose", [this] { model_.btnCloseClick(); });

  auto* chooser = new QVBoxLayout;
  chooser->addWidget(drives_);
  chooser->addWidget(folder_tree_, 1);
  auto* lists = new QHBoxLayout;
  lists->addLayout(chooser, 2);
  lists->addWidget(file_grid_, 3);

  auto* name_row = new QHBoxLayout;
  name_row->addWidget(name_field_, 1);
  name_row->addWidget(save_button_);

  auto* buttons = new QGridLayout;
  buttons->addWidget(undo_button_, 0, 0);
  buttons->addWidget(delete_button_, 0, 1);
  buttons->addWidget(pay_button_, 0, 2);
  buttons->addWidget(backup_desktop, 1, 0);
  buttons->addWidget(undo_desktop, 1, 1);
  buttons->addWidget(help_button, 1, 2);
  buttons->addWidget(close_button, 1, 3);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(lists, 1);
  layout->addWidget(new QLabel(kBackupNameHint, this));
  layout->addLayout(name_row);
  layout->addLayout(buttons);
}

BackupFormView::~BackupFormView() { file_grid_->SetModel(nullptr); }

void BackupFormView::Activate() {
  model_.FormActivate();
  // Cleaned the same way as in ShowFolder, so FolderLoaded compares paths of the same form.
  pending_folder_ = QDir::cleanPath(QStringFromPath(model_.folder()));
  ShowFolder();
  // The single-shot timer has this window as its context, so it does not fire after the window is
  // gone; once it fires, tree changes are followed again.
  QTimer::singleShot(kPendingMilliseconds, this, [this] { pending_folder_.clear(); });
}

void BackupFormView::ChooseFolder(const QString& folder) {
  // An empty path from the drive chooser or the tree does nothing.
  if (folder.isEmpty()) return;
  RunCommand([this, &folder] { model_.DirectoryListBox1Change(PathFromQString(folder)); });
  // Shows the folder the model now holds, which need not be the one passed in.
  ShowFolder();
}

void BackupFormView::TreeFolderChanged(const QModelIndex& current) {
  if (pending_folder_.isEmpty()) ChooseFolder(folders_->filePath(current));
}

void BackupFormView::SelectInTree(const QString& folder) {
  // With the selection signals blocked, selecting here never reaches TreeFolderChanged and so
  // never calls ChooseFolder.
  const QSignalBlocker block_tree(folder_tree_->selectionModel());
  const QModelIndex index = folders_->index(folder);
  // Every ancestor from the parent up is expanded, so the folder's row can be shown.
  for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent()) {
    folder_tree_->expand(parent);  // loads its folders, which FolderLoaded hears of
  }
  folder_tree_->setCurrentIndex(index);
  folder_tree_->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

void BackupFormView::FolderLoaded(const QString& loaded) {
  if (pending_folder_.isEmpty()) return;
  // The slash keeps a sibling from matching: loaded "C:/Data" becomes "C:/Data/", which matches
  // pending "C:/Data/Yedek" but not "C:/Database". A loaded "C:/" already ends in a slash and is
  // kept as it is.
  const QString prefix = loaded.endsWith('/') ? loaded : loaded + '/';
  if (pending_folder_ == loaded || pending_folder_.startsWith(prefix))
    SelectInTree(pending_folder_);
}

void BackupFormView::ShowFolder() {
  const QString folder = QDir::cleanPath(QStringFromPath(model_.folder()));
  SelectInTree(folder);
  const QSignalBlocker block_drives(drives_);
  // A drive is made current when its cleaned path begins the folder, ignoring case; when several
  // match, the last one wins.
  for (int item = 0; item < drives_->count(); ++item) {
    if (folder.startsWith(QDir::cleanPath(drives_->itemText(item)), Qt::CaseInsensitive)) {
      drives_->setCurrentIndex(item);
    }
  }
}

void BackupFormView::Refresh() {
  ShowFieldText(name_field_, model_.Edit1());
  save_button_->setEnabled(model_.btnSaveEnabled());
  undo_button_->setEnabled(model_.btnUndoEnabled());
  delete_button_->setEnabled(model_.btnDelEnabled());
  pay_button_->setEnabled(model_.PlBtnEnabled());
  file_grid_->Refresh();
  // Keeps the grid's focused row in view after its rows change.
  file_grid_->ScrollTo(grid_model_.FocusCell());
}

}  // namespace orvanta::gui
