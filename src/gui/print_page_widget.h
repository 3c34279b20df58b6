#pragma once

// The page of the print preview: the document laid out on a white page of the printer's size,
// on a silver surround, drawn once per change into an image.

#include <QImage>
#include <QWidget>
#include <string>

#include "output/print_document.h"

namespace orvanta::gui {

class PrintPageWidget : public QWidget {
  Q_OBJECT

 public:
  explicit PrintPageWidget(QWidget* parent);

  // Lays out request on the page; missing_text, when not empty, is shown instead (a print type
  // without a layout).
  void ShowDocument(const PrintRequest& request, const std::string& missing_text);
  const QImage& image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
};

}  // namespace orvanta::gui
