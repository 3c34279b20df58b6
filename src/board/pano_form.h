#pragma once

// The information board "BİLGİ PANOSU": the seven lists of who is where, read from the clock and
// the timetable, refreshed every ten seconds while it is open. It writes nothing.

#include <array>
#include <memory>

#include "app/grid_model.h"
#include "app/modal_screen.h"
#include "board/information_board.h"

namespace orvanta {

class TPanoForm : public ModalScreen {
 public:
  static constexpr const char* kFormName = "TPanoForm";
  static constexpr const char* kCaption = "BİLGİ PANOSU";
  static constexpr int kRefreshMilliseconds = 10000;

  explicit TPanoForm(AppContext& app);
  ~TPanoForm() override;

  // FormActivate and Timer1Timer: the lists of now.
  void Refresh();
  // "Saatler": the day and hour texts dialog, then the lists again.
  void SpeedButton1Click();
  void CloseBtnClick();

  const Board& board() const { return board_; }
  // T1Grid .. T7Grid, each with its title; the grids outlive nothing but the model.
  screens::GridModel& Grid(BoardList list);
  const char* GridName(BoardList list) const;
  std::string TimeText() const;  // "HH:MM" of the last refresh and the current hour

 private:
  class ListGrid;

  Board board_;
  LocalDateTime refreshed_at_;
  std::array<std::unique_ptr<ListGrid>, kBoardListCount> grids_;
};

}  // namespace orvanta
