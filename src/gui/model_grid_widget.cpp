/*
 * Draws a screens::GridModel as a scrollable grid and turns mouse and key input into calls on that
 * model. Relayout measures every row and column into ascending pixel edges held in rows_ and
 * columns_, whose leading fixed_count items stay put while the rest scroll; ViewX, ViewY, CellAt,
 * CellRect and ScrollTo convert between these edges, the scroll bars and the viewport. paintEvent
 * paints up to four clipped regions, filling each cell from the model through FillCell into the
 * reused cell_. The model's change listener calls Refresh, which relayouts and repaints; SetModel
 * attaches and detaches that listener.
 */
#include "gui/model_grid_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <algorithm>

#include "gui/grid_key_event.h"

namespace orvanta::gui {

namespace {

using screens::GridCell;
using screens::GridColor;
using screens::GridCorner;
using screens::GridKey;
using screens::GridPos;

constexpr int kTextPadding = 2;  // pixels between a cell's edge and its text
constexpr int kLineWidth = 1;    // the grid line at the right and bottom of every cell

// An unset model colour falls back to the colour the caller chose from the palette.
QColor ToQColor(GridColor color, const QColor& fallback) {
  return color.is_set ? QColor(color.red, color.green, color.blue) : fallback;
}

Qt::Alignment ToQtAlignment(screens::GridAlign align) {
  switch (align) {
    case screens::GridAlign::kCenter:
      return Qt::AlignHCenter;
    case screens::GridAlign::kRight:
      return Qt::AlignRight;
    case screens::GridAlign::kLeft:
      break;
  }
  return Qt::AlignLeft;
}

// Vertices use right()+1 and bottom()+1 because QRect's right and bottom are the last pixels
// inside; each triangle has two legs of size pixels along the cell's edges, meeting at the chosen
// corner.
QPolygon CornerTriangle(const QRect& cell, GridCorner corner, int size) {
  const QPoint top_left = cell.topLeft();
  const QPoint top_right(cell.right() + 1, cell.top());
  const QPoint bottom_left(cell.left(), cell.bottom() + 1);
  const QPoint bottom_right(cell.right() + 1, cell.bottom() + 1);
  switch (corner) {
    case GridCorner::kTopLeft:
      return QPolygon({top_left, top_left + QPoint(size, 0), top_left + QPoint(0, size)});
    case GridCorner::kTopRight:
      return QPolygon({top_right, top_right - QPoint(size, 0), top_right + QPoint(0, size)});
    case GridCorner::kBottomLeft:
      return QPolygon({bottom_left, bottom_left + QPoint(size, 0), bottom_left - QPoint(0, size)});
    case GridCorner::kBottomRight:
      break;
  }
  return QPolygon({bottom_right, bottom_right - QPoint(size, 0), bottom_right - QPoint(0, size)});
}

}  // namespace

// edges holds ascending offsets starting at 0, so item i covers offsets from edges[i] up to but
// not including edges[i+1]; upper_bound finds the first edge past offset and the item is the one
// before it. Example: edges {0, 20, 45} gives index 0 for offset 0, 1 for offset 20, and -1 for
// offset 45, past the last item.
int ModelGridWidget::Axis::IndexAt(int offset) const {
  if (offset < 0) return -1;
  const auto next = std::upper_bound(edges.begin(), edges.end(), offset);
  if (next == edges.end()) return -1;
  return static_cast<int>(next - edges.begin()) - 1;
}

ModelGridWidget::ModelGridWidget(QWidget* parent) : QAbstractScrollArea(parent) {
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setBackgroundRole(QPalette::Base);
  // A single edge of 0 stands for no items, the empty state Relayout also starts from.
  rows_.edges = {0};
  columns_.edges = {0};
}

// Clears the model's change listener, which captures this widget.
ModelGridWidget::~ModelGridWidget() { SetModel(nullptr); }

void ModelGridWidget::SetModel(screens::GridModel* model) {
  // The old model's listener is cleared first so it stops calling Refresh on this widget.
  if (model_ != nullptr) model_->SetChangedListener(nullptr);
  model_ = model;
  if (model_ != nullptr) model_->SetChangedListener([this] { Refresh(); });
  Refresh();
}

void ModelGridWidget::Refresh() {
  Relayout();
  viewport()->update();
}

int ModelGridWidget::RowHeight(int lines) const {
  // Example: 2 lines at a 15-pixel line spacing give 2*15 + 4 + 1 = 35 pixels; zero or negative
  // line counts still get one line.
  return std::max(lines, 1) * fontMetrics().lineSpacing() + 2 * kTextPadding + kLineWidth;
}

void ModelGridWidget::Relayout() {
  rows_.edges.assign(1, 0);
  columns_.edges.assign(1, 0);
  rows_.fixed_count = columns_.fixed_count = 0;
  if (model_ != nullptr) {
    const int row_count = std::max(model_->RowCount(), 0);
    const int column_count = std::max(model_->ColumnCount(), 0);
    // Model column widths are taken at 96 dots per inch: at 144 a 100-unit column becomes 100*1.5
    // + 0.5, rounded down to 150 pixels.
    const double scale = logicalDpiX() / 96.0;
    for (int row = 0; row < row_count; ++row) {
      rows_.edges.push_back(rows_.edges.back() + RowHeight(model_->RowLines(row)));
    }
    for (int column = 0; column < column_count; ++column) {
      const int width = static_cast<int>(model_->ColumnWidth(column) * scale + 0.5);
      // Each column keeps at least the one-pixel grid line, so zero or negative widths never make
      // the edges go backwards.
      columns_.edges.push_back(columns_.edges.back() + std::max(width, kLineWidth));
    }
    // Fixed counts are clamped to the real counts, so later code can index edges by them.
    rows_.fixed_count = std::clamp(model_->FixedRowCount(), 0, row_count);
    columns_.fixed_count = std::clamp(model_->FixedColumnCount(), 0, column_count);
  }
  UpdateScrollBars();
}

void ModelGridWidget::UpdateScrollBars() {
  const QSize view = viewport()->size();
  // The range is the part of the content that does not fit: content 1000 wide in a 600-wide view
  // scrolls from 0 to 400.
  horizontalScrollBar()->setRange(0, std::max(0, columns_.Total() - view.width()));
  // A page is the view minus the fixed columns, the width that actually scrolls.
  horizontalScrollBar()->setPageStep(std::max(1, view.width() - columns_.FixedExtent()));
  horizontalScrollBar()->setSingleStep(fontMetrics().averageCharWidth() * 4);
  verticalScrollBar()->setRange(0, std::max(0, rows_.Total() - view.height()));
  verticalScrollBar()->setPageStep(std::max(1, view.height() - rows_.FixedExtent()));
  verticalScrollBar()->setSingleStep(RowHeight(1));
}

int ModelGridWidget::ViewX(int column) const {
  const int x = columns_.edges[column];
  // Fixed columns ignore the scroll position; the others shift left by it. ViewY does the same for
  // rows.
  return column < columns_.fixed_count ? x : x - horizontalScrollBar()->value();
}

int ModelGridWidget::ViewY(int row) const {
  const int y = rows_.edges[row];
  return row < rows_.fixed_count ? y : y - verticalScrollBar()->value();
}

QRect ModelGridWidget::CellRect(GridPos pos) const {
  // A position outside the grid gives an empty rect.
  if (pos.row < 0 || pos.row >= rows_.Count() || pos.column < 0 || pos.column >= columns_.Count()) {
    return {};
  }
  const QRect rect(ViewX(pos.column), ViewY(pos.row),
                   columns_.edges[pos.column + 1] - columns_.edges[pos.column],
                   rows_.edges[pos.row + 1] - rows_.edges[pos.row]);
  // A scrolling cell counts as visible only past the fixed band, which covers it; a cell hidden
  // there or outside the viewport also gives an empty rect.
  QRect visible = viewport()->rect();
  if (pos.column >= columns_.fixed_count) visible.setLeft(columns_.FixedExtent());
  if (pos.row >= rows_.fixed_count) visible.setTop(rows_.FixedExtent());
  return rect.intersects(visible) ? rect : QRect();
}

GridPos ModelGridWidget::CellAt(QPoint point) const {
  if (point.x() < 0 || point.y() < 0) return {};
  const auto index_at = [](const Axis& axis, int view_offset, int scroll) {
    // Points over the fixed band map without the scroll offset, the others with it. Example: fixed
    // extent 30, scroll 100 and y 50 look up offset 150.
    if (view_offset < axis.FixedExtent()) return axis.IndexAt(view_offset);
    return axis.IndexAt(view_offset + scroll);
  };
  const GridPos pos{index_at(rows_, point.y(), verticalScrollBar()->value()),
                    index_at(columns_, point.x(), horizontalScrollBar()->value())};
  // A point past the content gets -1 from IndexAt, and a position that fails IsValid becomes the
  // default GridPos.
  return pos.IsValid() ? pos : GridPos{};
}

void ModelGridWidget::ScrollTo(GridPos pos) {
  const auto scroll_to = [](const Axis& axis, int index, int view_extent, QScrollBar* bar) {
    // Fixed items are always in view, so only scrolling items move the bar.
    if (index < axis.fixed_count || index >= axis.Count()) return;
    const int start = axis.edges[index] - bar->value();
    const int end = axis.edges[index + 1] - bar->value();
    // An item past the far edge is scrolled until its far edge meets the view's edge; one whose
    // start lay under the fixed band before scrolling is aligned to the band's edge. Example: view
    // 300 and item 400..450 at scroll 0 give scroll 150.
    if (end > view_extent) bar->setValue(bar->value() + end - view_extent);
    if (start < axis.FixedExtent()) bar->setValue(axis.edges[index] - axis.FixedExtent());
  };
  scroll_to(rows_, pos.row, viewport()->height(), verticalScrollBar());
  scroll_to(columns_, pos.column, viewport()->width(), horizontalScrollBar());
}

QSize ModelGridWidget::sizeHint() const {
  const int frame = 2 * frameWidth();
  // The hint is capped at 800 by 600 plus the frame, so a large grid does not ask for a huge
  // window.
  return QSize(std::min(columns_.Total(), 800) + frame, std::min(rows_.Total(), 600) + frame);
}

void ModelGridWidget::paintEvent(QPaintEvent* /*event*/) {
  if (model_ == nullptr || rows_.Count() == 0 || columns_.Count() == 0) return;
  QPainter painter(viewport());
  const QSize view = viewport()->size();
  // The scrolling cells that show between the fixed rows and columns and the window's edge.
  const auto visible_range = [](const Axis& axis, int scroll, int view_extent) {
    // first is the scrolling item at the fixed band's edge, -1 when no scrolling item reaches the
    // view; last is the item at the view's far edge, or the last item when the content ends short
    // of it.
    const int first = axis.IndexAt(axis.FixedExtent() + scroll);
    int last = axis.IndexAt(scroll + view_extent - 1);
    if (last < 0) last = axis.Count() - 1;
    return std::pair{first, last};
  };
  const auto [first_row, last_row] =
      visible_range(rows_, verticalScrollBar()->value(), view.height());
  const auto [first_column, last_column] =
      visible_range(columns_, horizontalScrollBar()->value(), view.width());
  const int fixed_rows = rows_.fixed_count;
  const int fixed_columns = columns_.fixed_count;
  const QRect scrolling_area(columns_.FixedExtent(), rows_.FixedExtent(), view.width(),
                             view.height());

  // Each region paints under its own clip, so scrolled cells never draw over the fixed band.
  if (first_row >= 0 && first_column >= 0) {
    painter.setClipRect(scrolling_area);
    PaintRegion(painter, first_row, last_row, first_column, last_column);
  }
  // Fixed columns beside the visible scrolling rows, which move only vertically.
  if (first_row >= 0 && fixed_columns > 0) {
    painter.setClipRect(QRect(0, rows_.FixedExtent(), columns_.FixedExtent(), view.height()));
    PaintRegion(painter, first_row, last_row, 0, fixed_columns - 1);
  }
  // Fixed rows above the visible scrolling columns, which move only horizontally.
  if (first_column >= 0 && fixed_rows > 0) {
    painter.setClipRect(QRect(columns_.FixedExtent(), 0, view.width(), rows_.FixedExtent()));
    PaintRegion(painter, 0, fixed_rows - 1, first_column, last_column);
  }
  // The corner where fixed rows and fixed columns meet never scrolls.
  if (fixed_rows > 0 && fixed_columns > 0) {
    painter.setClipRect(QRect(0, 0, columns_.FixedExtent(), rows_.FixedExtent()));
    PaintRegion(painter, 0, fixed_rows - 1, 0, fixed_columns - 1);
  }
}

void ModelGridWidget::PaintRegion(QPainter& painter, int first_row, int last_row, int first_column,
                                  int last_column) {
  for (int row = first_row; row <= last_row; ++row) {
    for (int column = first_column; column <= last_column; ++column) {
      const QRect rect(ViewX(column), ViewY(row),
                       columns_.edges[column + 1] - columns_.edges[column],
                       rows_.edges[row + 1] - rows_.edges[row]);
      PaintCell(painter, rect, GridPos{row, column});
    }
  }
}

void ModelGridWidget::PaintCell(QPainter& painter, const QRect& rect, GridPos pos) {
  // cell_ is reused for every cell, so Reset clears what the previous cell set before the model
  // fills it.
  cell_.Reset();
  model_->FillCell(pos.row, pos.column, cell_);
  const QPalette& colours = palette();
  const bool fixed = pos.row < rows_.fixed_count || pos.column < columns_.fixed_count;
  QColor background = fixed ? colours.color(QPalette::Button) : colours.color(QPalette::Base);
  QColor text = fixed ? colours.color(QPalette::ButtonText) : colours.color(QPalette::Text);
  // Selection overrides the palette colours, and a colour the model sets for the cell overrides
  // both.
  if (cell_.selected) {
    background = colours.color(QPalette::Highlight);
    text = colours.color(QPalette::HighlightedText);
  }
  background = ToQColor(cell_.background, background);
  text = ToQColor(cell_.text, text);

  // The right and bottom pixels are kept for the grid lines drawn next.
  const QRect inner = rect.adjusted(0, 0, -kLineWidth, -kLineWidth);
  painter.fillRect(inner, background);
  painter.setPen(fixed ? colours.color(QPalette::Dark) : colours.color(QPalette::Midlight));
  painter.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
  painter.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());

  // The loop casts 0 to 3 to GridCorner, so markers must follow that enum's order.
  for (int corner = 0; corner < 4; ++corner) {
    const GridColor marker = cell_.markers[corner];
    if (!marker.is_set) continue;
    // Markers scale with the cell: an inner height of 34 gives 11, clamped to 8, and 6 gives 2,
    // raised to 3.
    const int size = std::clamp(inner.height() / 3, 3, 8);
    QPainterPath path;
    path.addPolygon(CornerTriangle(inner, static_cast<GridCorner>(corner), size));
    painter.fillPath(path, ToQColor(marker, text));
  }

  PaintAdornments(painter, inner);

  if (!cell_.lines.empty()) {
    QFont font = painter.font();
    font.setBold(cell_.bold);
    painter.setFont(font);
    painter.setPen(text);
    const int line_height = fontMetrics().lineSpacing();
    // No bottom padding; the clip to inner below cuts a line that runs past the cell.
    const QRect text_area = inner.adjusted(kTextPadding, kTextPadding, -kTextPadding, 0);
    const int flags = ToQtAlignment(cell_.align) | Qt::AlignTop | Qt::TextSingleLine;
    painter.save();
    painter.setClipRect(inner, Qt::IntersectClip);
    for (size_t i = 0; i < cell_.lines.size(); ++i) {
      const QRect line(text_area.left(), text_area.top() + static_cast<int>(i) * line_height,
                       text_area.width(), line_height);
      // Lines starting below the cell are not drawn at all.
      if (line.top() > inner.bottom()) break;
      painter.drawText(line, flags, QString::fromStdString(cell_.lines[i]));
    }
    painter.restore();
  }

  // A cell with its own frame shows no focus rectangle; otherwise the focus cell gets a solid
  // outline while the grid has the keyboard focus and a dotted one when it has not.
  if (model_->FocusCell() == pos && !cell_.frame.is_set) {
    QPen pen(text, 1, hasFocus() ? Qt::SolidLine : Qt::DotLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(inner.adjusted(1, 1, -2, -2));
  }
}

void ModelGridWidget::PaintAdornments(QPainter& painter, const QRect& inner) {
  if (cell_.edge_mark.is_set) {
    // A 4-pixel bar along the inside of the cell's right edge.
    painter.fillRect(QRect(inner.right() - 3, inner.top(), 4, inner.height()),
                     ToQColor(cell_.edge_mark, Qt::black));
  }
  // Badges are squares along the bottom right, the last one nearest the edge, and an unset badge
  // still keeps its slot. Example: inner height 35 gives size 7, and with two badges badge 0
  // starts 25 and badge 1 starts 15 pixels left of inner.right().
  const int size = std::clamp(inner.height() / 5, 5, 9);
  for (size_t i = 0; i < cell_.badges.size(); ++i) {
    const screens::GridBadge& badge = cell_.badges[i];
    if (!badge.fill.is_set && !badge.frame.is_set) continue;
    const int from_right = static_cast<int>(cell_.badges.size() - i) * (size + 3) + 5;
    const QRect square(inner.right() - from_right, inner.bottom() - size - 1, size, size);
    if (badge.fill.is_set) painter.fillRect(square, ToQColor(badge.fill, Qt::black));
    if (badge.frame.is_set) {
      painter.setPen(QPen(ToQColor(badge.frame, Qt::black), 1));
      painter.setBrush(Qt::NoBrush);
      painter.drawRect(square);
    }
  }
  if (cell_.frame.is_set) {
    const int width = cell_.thick_frame ? 3 : 1;
    painter.setPen(QPen(ToQColor(cell_.frame, Qt::black), width));
    painter.setBrush(Qt::NoBrush);
    // The frame is inset by about half its pen width plus one so it stays inside the cell: width 3
    // gives insets of 2 at the top left and 3 at the bottom right, width 1 gives 1 and 2.
    painter.drawRect(inner.adjusted(width / 2 + 1, width / 2 + 1, -(width + 1) / 2 - 1,
                                    -(width + 1) / 2 - 1));
  }
}

void ModelGridWidget::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // Only the scroll ranges depend on the viewport size; the edges stay as they are.
  UpdateScrollBars();
}

void ModelGridWidget::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  // Row heights come from the font metrics, so a font change needs a full relayout.
  if (event->type() == QEvent::FontChange) Refresh();
}

void ModelGridWidget::mousePressEvent(QMouseEvent* event) {
  // Any click takes the keyboard focus, even one outside the cells.
  setFocus(Qt::MouseFocusReason);
  const GridPos pos = CellAt(event->position().toPoint());
  if (model_ == nullptr || !pos.IsValid()) return;
  screens::GridButton button = screens::GridButton::kLeft;
  if (event->button() == Qt::RightButton) button = screens::GridButton::kRight;
  if (event->button() == Qt::MiddleButton) button = screens::GridButton::kMiddle;
  const bool fixed = pos.row < rows_.fixed_count || pos.column < columns_.fixed_count;
  // Only a left click on a scrolling cell moves the selection; right and middle clicks and clicks
  // on fixed cells go to Clicked alone, which runs after SelectCell and so sees the new selection.
  if (button == screens::GridButton::kLeft && !fixed) {
    model_->SelectCell(pos);
    ScrollTo(model_->FocusCell());
  }
  model_->Clicked(pos, button);
  viewport()->update();
}

void ModelGridWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  const GridPos pos = CellAt(event->position().toPoint());
  if (model_ == nullptr || !pos.IsValid() || event->button() != Qt::LeftButton) return;
  // The press before a double click normally selected the cell already; synthesised double
  // clicks come without it.
  const bool fixed = pos.row < rows_.fixed_count || pos.column < columns_.fixed_count;
  if (!fixed && model_->FocusCell() != pos) model_->SelectCell(pos);
  model_->DoubleClicked(pos);
  viewport()->update();
}

void ModelGridWidget::keyPressEvent(QKeyEvent* event) {
  if (model_ == nullptr) {
    QAbstractScrollArea::keyPressEvent(event);
    return;
  }
  const screens::GridKeyEvent key = ToGridKeyEvent(*event);
  // The model gets the first say; only keys it declines move the focus cell or pass to the
  // surrounding screen.
  if (model_->KeyPressed(key)) {
    viewport()->update();
    return;
  }
  switch (key.key) {
    case GridKey::kUp:
    case GridKey::kDown:
    case GridKey::kLeft:
    case GridKey::kRight:
    case GridKey::kHome:
    case GridKey::kEnd:
    case GridKey::kPageUp:
    case GridKey::kPageDown:
      MoveFocus(key.key);
      return;
    default:
      // Enter, Escape and shortcuts belong to the screen around the grid.
      event->ignore();
  }
}

void ModelGridWidget::MoveFocus(GridKey key) {
  const int first_row = rows_.fixed_count;
  const int first_column = columns_.fixed_count;
  const int last_row = rows_.Count() - 1;
  const int last_column = columns_.Count() - 1;
  // A grid with no scrolling row or no scrolling column has no cell to focus.
  if (first_row > last_row || first_column > last_column) return;
  GridPos pos = model_->FocusCell();
  // Without a valid focus cell, movement starts from the first scrolling cell.
  if (!pos.IsValid()) pos = GridPos{first_row, first_column};
  // A page is how many one-line rows fit below the fixed rows: a 300-pixel view with a 21-pixel
  // fixed band and 21-pixel rows gives 279 / 21 = 13.
  const int page = std::max(1, (viewport()->height() - rows_.FixedExtent()) / RowHeight(1));
  switch (key) {
    case GridKey::kUp:
      --pos.row;
      break;
    case GridKey::kDown:
      ++pos.row;
      break;
    case GridKey::kLeft:
      --pos.column;
      break;
    case GridKey::kRight:
      ++pos.column;
      break;
    case GridKey::kHome:
      // Home and End stay in the current column, going to the first scrolling row and the last
      // row.
      pos.row = first_row;
      break;
    case GridKey::kEnd:
      pos.row = last_row;
      break;
    case GridKey::kPageUp:
      pos.row -= page;
      break;
    case GridKey::kPageDown:
      pos.row += page;
      break;
    default:
      return;
  }
  // Clamping keeps the move on scrolling cells: Up from the first scrolling row stays there, and
  // PageDown near the end stops on the last row.
  pos.row = std::clamp(pos.row, first_row, last_row);
  pos.column = std::clamp(pos.column, first_column, last_column);
  // SelectCell runs only on a real move; ScrollTo runs either way, bringing the focus cell back
  // into view.
  if (pos != model_->FocusCell()) model_->SelectCell(pos);
  ScrollTo(model_->FocusCell());
  viewport()->update();
}

}  // namespace orvanta::gui
