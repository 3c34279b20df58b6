#pragma once

// The preview's back end on the system's printers and Qt's PDF writer. "PDF" writes the file
// directly, with no PDF printer needed; the file name comes from a save dialog (tests pass a
// chooser of their own).

#include <QString>
#include <functional>

#include "printing/print_back_end.h"

class QWidget;

namespace orvanta::gui {

class QtPrintBackEnd : public PrintBackEnd {
 public:
  // Gets the suggested full path, returns the chosen one (empty = cancelled).
  using FileChooser = std::function<QString(const QString& suggested)>;

  // parent is the owner of the dialogs; choose defaults to the save dialog.
  explicit QtPrintBackEnd(QWidget* parent, FileChooser choose = {});

  std::string Print(const PrintRequest& request, const std::vector<int>& entity_nos) override;
  std::string ChoosePdfFile(const std::string& suggested) override;
  std::string WritePdf(const std::string& path, const PrintRequest& request,
                       const std::vector<int>& entity_nos) override;

 private:
  QWidget* parent_;
  FileChooser choose_;
};

}  // namespace orvanta::gui
