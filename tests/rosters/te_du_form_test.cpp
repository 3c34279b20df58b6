/*
 * Tests the weekly duty roster form (TTeDuForm), which assigns teachers to duty places by shift
 * and day. The fixture opens a set and inserts two teachers (AYŞE on row 1, MEHMET on row 2) and
 * two places, then activates the form. With no SelectDuty call, a double-click assigns the yard,
 * which was added first. The form shows one week, Monday to Sunday. RosterCell and DoubleClick
 * address a day by its offset 0 to 6 from kRosterDayColumn. Day indexes count over the whole
 * calendar and reach 420 in the last week.
 */
#include "rosters/te_du_form.h"

#include <gtest/gtest.h>

#include "data/list_operations.h"
#include "rosters/roster_grids.h"
#include "support/app_harness.h"

namespace orvanta {
namespace {

using screens::GridCell;
using screens::GridColor;

// The harness's clock stands on Monday 7 October 2024; the calendar starts on 29 July 2024, so
// the week shown at first (from 1 October) starts on Monday 30 September, day index 64.
class TeDuFormTest : public ::testing::Test {
 protected:
  // Days count from 1 on 29 July. So 29 to 31 July are days 1 to 3, August is 4 to 34, and 30
  // September is 34 + 30 = 64.
  static constexpr int kMonday = 64;

  TeDuFormTest() {
    h_.OpenSet();
    for (int i = 0; i < 2; ++i) {
      TeacherType teacher = SetDefaults(h_.data.teachers);
      teacher.Name.SetText(i == 0 ? "AYŞE" : "MEHMET");
      Insert(h_.data, teacher);
    }
    yard_ = AddPlace("BAHÇE", "BHÇ");
    hall_ = AddPlace("KORİDOR", "KOR");
    // Activated last, so the form sees both teachers and both places.
    form_.FormActivate();
  }

  int AddPlace(const char* name, const char* short_name) {
    DutyType place = SetDefaults(h_.data.duties);
    place.Duty.SetText(name);
    place.SDuty.SetText(short_name);
    Insert(h_.data, place);
    return place.No;
  }
  // Grid rows are 1-based because row 0 holds the titles, so row r is list index r - 1.
  TeacherType& Teacher(int row) { return h_.data.teachers.At(row - 1); }
  // Grid2 cell of a teacher row on day offset 0..6 of the week.
  GridCell RosterCell(int row, int offset) {
    GridCell cell;
    form_.roster().FillCell(row, TTeDuForm::kRosterDayColumn + offset, cell);
    return cell;
  }
  void DoubleClick(int row, int offset) {
    form_.roster().DoubleClicked({row, TTeDuForm::kRosterDayColumn + offset});
  }

  testing::AppHarness h_;
  int yard_ = 0, hall_ = 0;
  TTeDuForm form_{h_.app};
};

TEST_F(TeDuFormTest, OpensOnTheWeekOfTheFirstDayOfThisMonth) {
  EXPECT_EQ(form_.monday(), kMonday);
  // The period shows the Monday of the week, not 1 October itself.
  EXPECT_EQ(form_.PeriodText(), "30.09.2024");
  GridCell title;
  form_.roster().FillCell(0, TTeDuForm::kRosterDayColumn, title);
  // Row 0 of the first day column is the title, and it begins with the Monday's day of the month.
  EXPECT_EQ(title.lines, std::vector<std::string>{"30 Pt"});
}

TEST_F(TeDuFormTest, DoubleClickingACellTwiceAssignsThenClears) {
  DoubleClick(1, 2);
  // Offset 2 is Wednesday, day 66, and the morning shift is the default.
  EXPECT_EQ(DutyOn(Teacher(1), kMorningShift, kMonday + 2), yard_);
  EXPECT_EQ(RosterCell(1, 2).lines, std::vector<std::string>{"BHÇ"});
  DoubleClick(1, 2);
  // The second double-click on the same cell removes the duty instead of adding one.
  EXPECT_EQ(DutyDays(Teacher(1)), 0);
}

TEST_F(TeDuFormTest, WithNoPlaceSelectedADoubleClickAssignsNothing) {
  // No place has number 0, so nothing is selected to assign.
  form_.SelectDuty(0);
  DoubleClick(1, 1);
  EXPECT_EQ(DutyDays(Teacher(1)), 0);
}

TEST_F(TeDuFormTest, RosterColoursFollowTheirOrder) {
  const struct {
    const char* name;
    int row, offset;
    GridColor background;
  } cases[] = {
      {"free day", 2, 1, RosterColors::kWhite},
      {"the place is full that day", 2, 0, RosterColors::kGrey},
      {"a duty elsewhere that week", 1, 1, RosterColors::kBlack},
      {"weekend", 2, 5, RosterColors::kCyan},
      {"morning duty", 1, 0, RosterColors::kMorning},
  };
  // This one assignment sets up every case below. The yard is full on Monday for MEHMET, AYŞE
  // already has a duty this week, offset 5 is Saturday, and AYŞE's Monday holds the duty itself.
  DoubleClick(1, 0);  // AYŞE in the yard on Monday: its week maximum is 1
  for (const auto& c : cases) {
    EXPECT_EQ(RosterCell(c.row, c.offset).background, c.background) << c.name;
  }
  // Switching to the afternoon shift makes later double-clicks assign afternoon duties, drawn in
  // their own colour.
  form_.RadioGroup1Click(kAfternoonShift);
  DoubleClick(2, 3);
  EXPECT_EQ(RosterCell(2, 3).background, RosterColors::kAfternoon);
  // The text field holds the cell's text colour, white on the afternoon colour.
  EXPECT_EQ(RosterCell(2, 3).text, RosterColors::kWhite);
}

TEST_F(TeDuFormTest, TotalCountsBothShiftsOverTheWholeCalendar) {
  // Days 3 and 400 lie outside the shown week but still count. One each plus the Monday gives 3.
  ToggleAssignment(Teacher(1), kMorningShift, 3, yard_);
  ToggleAssignment(Teacher(1), kAfternoonShift, 400, hall_);
  DoubleClick(1, 0);
  GridCell total;
  // Column 2 of a teacher row holds the total over the whole calendar.
  form_.roster().FillCell(1, 2, total);
  EXPECT_EQ(total.lines, std::vector<std::string>{"3"});
}

TEST_F(TeDuFormTest, CopyingAWeekOntoADayWithADutyClearsThatDay) {
  DoubleClick(1, 0);
  form_.SelectDuty(hall_);
  DoubleClick(2, 1);
  // Next week: AYŞE already has a duty on Monday, MEHMET none on Tuesday.
  ToggleAssignment(Teacher(1), kAfternoonShift, kMonday + 7, hall_);
  // The week starting day 64 is copied onto the week starting day 71. AYŞE's day 71 already had a
  // duty, so it ends up empty rather than taking the yard. MEHMET's free day 72 takes the hall.
  CopyWeek(h_.data, kMonday, kMonday + 7);
  EXPECT_EQ(DutyOnDay(Teacher(1), kMonday + 7), 0);
  EXPECT_EQ(DutyOn(Teacher(2), kMorningShift, kMonday + 8), hall_);
}

TEST_F(TeDuFormTest, ClearingTheWeekAsksFirst) {
  DoubleClick(1, 0);
  DoubleClick(2, 4);
  // A declined confirmation must leave both duties in place.
  h_.ui.QueueConfirmation(false);
  form_.ClearBtnClick();
  EXPECT_EQ(DutyDays(Teacher(1)), 1);
  h_.ui.QueueConfirmation(true);
  form_.ClearBtnClick();
  EXPECT_EQ(DutyDays(Teacher(1)) + DutyDays(Teacher(2)), 0);
}

TEST_F(TeDuFormTest, MarksToggleWithF8AndClearForTheWeekWithF5) {
  // Selects AYŞE's Wednesday cell. The keys act on the selected cell in the current shift.
  form_.roster().SelectCell({1, TTeDuForm::kRosterDayColumn + 2});
  form_.roster().KeyPressed({screens::GridKey::kF8});
  // The first F8 leaves the flag false and the second sets it, so the key toggles it.
  EXPECT_FALSE(Teacher(1).lk(kMorningShift, kMonday + 2));
  form_.roster().KeyPressed({screens::GridKey::kF8});
  EXPECT_TRUE(Teacher(1).lk(kMorningShift, kMonday + 2));
  // A flag set directly on Monday is cleared by F5 along with the rest of the shown week.
  Teacher(1).lk(kMorningShift, kMonday) = true;
  form_.roster().KeyPressed({screens::GridKey::kF5});
  for (int day = kMonday; day < kMonday + 7; ++day) EXPECT_FALSE(Teacher(1).lk(kMorningShift, day));
}

TEST_F(TeDuFormTest, TheLastWeekOfTheCalendarEndsOnDay420) {
  // The queued text answers the date prompt that SpeedButton1Click opens.
  h_.ui.QueueText("21.09.2025");  // day 420, a Sunday
  form_.SpeedButton1Click();
  // Day 420 is a Sunday, so its week starts 6 days earlier, on day 414.
  EXPECT_EQ(form_.monday(), 414);
  // All seven days of the last week can be assigned, up to day 420 itself.
  for (int offset = 0; offset < 7; ++offset) DoubleClick(1, offset);
  EXPECT_EQ(DutyDays(Teacher(1)), 7);
  EXPECT_EQ(DutyOn(Teacher(1), kMorningShift, kCalendarDays), yard_);
  h_.ui.QueueText("22.09.2025");  // day 421
  form_.SpeedButton1Click();
  // Day 421 is past the calendar, so the week stays at 414 and only the error message is shown.
  EXPECT_EQ(form_.monday(), 414);
  EXPECT_EQ(h_.ui.Messages(), std::vector<std::string>{kNotADateMessage});
}

TEST_F(TeDuFormTest, ADateOutsideTheCalendarIsRefused) {
  h_.ui.QueueText("01.01.2020");
  form_.SpeedButton1Click();
  // A date before the calendar's start is refused the same way, and the week does not move.
  EXPECT_EQ(form_.monday(), kMonday);
  EXPECT_EQ(h_.ui.Messages(), std::vector<std::string>{kNotADateMessage});
}

TEST_F(TeDuFormTest, SearchSelectsTheFirstTeacherWhoseNameBeginsSo) {
  // Typing a letter opens the search, and a lower-case "m" still finds MEHMET.
  form_.roster().KeyPressed({screens::GridKey::kOther, "m"});
  EXPECT_TRUE(form_.SearchVisible());
  EXPECT_EQ(form_.teacher_no(), Teacher(2).No);
}

TEST_F(TeDuFormTest, PrintOpensThePrintScreenWithTheWeekShownInTheOptionRecord) {
  // The callback records the option value at the moment the print screen opens, before any later
  // code can change it.
  h_.app.screens.Register(ScreenId::kDutyPrint);
  double stored_at_opening = 0;
  h_.ui.OnScreen(ScreenId::kDutyPrint, [this, &stored_at_opening] {
    stored_at_opening = h_.data.option.number1;
    return ScreenResult::kCancel;
  });
  // The print screen receives the shown week's Monday, stored as a day count in option.number1.
  form_.PrintBtnClick();
  EXPECT_EQ(h_.ui.OpenedScreens(), std::vector<ScreenId>{ScreenId::kDutyPrint});
  // Monday 30 September 2024 as days from 30 December 1899.
  EXPECT_EQ(stored_at_opening, 45565);
  EXPECT_TRUE(h_.ui.Messages().empty());
}

}  // namespace
}  // namespace orvanta
