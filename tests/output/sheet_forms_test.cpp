// The attendance sheet and duty print screens: dates, the calendar button, the countdown and
// the workbook saved under the chosen name.

#include <gtest/gtest.h>

#include "data/record_defaults.h"
#include "duty/duty_assignments.h"
#include "output/duty_prn_form.h"
#include "output/timetable_export_form.h"
#include "output/workbook_reader.h"
#include "output/yoklama_form.h"
#include "support/app_harness.h"

namespace orvanta {
namespace {

using nlohmann::json;

// The harness's clock says Monday 7 October 2024.
constexpr CalendarDate kHarnessToday{2024, 10, 7};

// Each test starts on an opened set holding three classes numbered 1 to 3. Their letters come from
// their numbers: 1 gives 9-A, 2 gives 9-B and 3 gives 9-C.
class SheetFormsTest : public ::testing::Test {
 protected:
  SheetFormsTest() {
    harness_.OpenSet();
    for (int no = 1; no <= 3; ++no) {
      ClssType clss{};
      FillDefaults(clss);
      clss.No = no;
      clss.Clss.SetText("9-" + std::string(1, static_cast<char>('A' + no - 1)));
      harness_.data.classes.Append(clss);
    }
  }

  // Builds a save dialog that counts each call in save_dialogs_ and always answers with file. A
  // test can then tell whether a form got as far as asking for a file.
  output::SaveDialog Choose(const std::filesystem::path& file) {
    return [this, file] {
      ++save_dialogs_;
      return std::optional<std::filesystem::path>(file);
    };
  }
  // Builds a progress callback that appends each counter value, so the whole countdown can be
  // compared in order.
  output::ProgressShown Record() {
    return [this](int counter) { counters_.push_back(counter); };
  }
  std::vector<std::string> Messages() const { return harness_.ui.Messages(); }

  testing::AppHarness harness_;
  testing::TempDir out_;
  int save_dialogs_ = 0;
  std::vector<int> counters_;
};

TEST_F(SheetFormsTest, AttendanceOpensOnTodayAndItsWeekday) {
  TYoklamaForm form(harness_.app);
  EXPECT_EQ(form.caption(), "YOKLAMA FİŞİ");
  EXPECT_EQ(form.date_text(), "07.10.2024");
  EXPECT_EQ(form.weekday(), 1);
  EXPECT_EQ(form.weekday_name(), "Pazartesi");
  EXPECT_EQ(form.hours(), 7);
  EXPECT_FALSE(form.double_print());
  form.SetDateText("10.10.2024");
  EXPECT_EQ(form.weekday(), 4);
  EXPECT_EQ(form.weekday_name(), "Perşembe");
  // Month 13 makes the text no date, so weekday falls to 0 and the name to empty. In the cases
  // above, weekday runs from 1 for Monday to 4 for Thursday.
  form.SetDateText("10.13.2024");
  EXPECT_EQ(form.weekday(), 0);
  EXPECT_EQ(form.weekday_name(), "");
}

TEST_F(SheetFormsTest, AttendanceRefusesTextsThatAreNoDate) {
  // Each text fails a different way: empty, a day past the month's end, wrong separators, a word,
  // and no year. The form must refuse before asking for a file, so the dialog count stays 0 and
  // the last message is kDateTextMessage.
  for (const char* text : {"", "31.02.2025", "7/10/2024", "bugün", "07.10"}) {
    TYoklamaForm form(harness_.app);
    form.SetDateText(text);
    form.PrintBtnClick(Choose(out_.path() / "a.xlsx"));
    EXPECT_EQ(save_dialogs_, 0) << text;
    EXPECT_EQ(Messages().back(), kDateTextMessage) << text;
  }
  EXPECT_FALSE(std::filesystem::exists(out_.path() / "a.xlsx"));
}

TEST_F(SheetFormsTest, AttendanceCalendarShowsTheChosenDate) {
  TYoklamaForm form(harness_.app);
  std::vector<std::string> opened_on;
  // choose builds a calendar callback that records the date the calendar opened on and then
  // returns answer.
  const auto choose = [&opened_on](std::optional<CalendarDate> answer) {
    return [&opened_on, answer](const CalendarDate& shown) {
      opened_on.push_back(output::ShortDateText(shown));
      return answer;
    };
  };
  form.SetDateText("3.9.2024");
  form.SpeedButton1Click(choose(CalendarDate{2025, 1, 2}));
  EXPECT_EQ(form.date_text(), "02.01.2025");
  // A nullopt answer leaves the date text as it was.
  form.SpeedButton1Click(choose(std::nullopt));
  EXPECT_EQ(form.date_text(), "02.01.2025");
  form.SetDateText("yarın");
  // An unreadable text opens the calendar on the harness's today, as the third recorded opening
  // shows.
  form.SpeedButton1Click(choose(std::nullopt));
  EXPECT_EQ(opened_on, (std::vector<std::string>{"03.09.2024", "02.01.2025", "07.10.2024"}));
}

TEST_F(SheetFormsTest, AttendanceExportCountsDownTheClassesAndSaves) {
  const std::filesystem::path file = out_.path() / "Yoklama.xlsx";
  TYoklamaForm form(harness_.app);
  form.SetDateText("8.10.2024");
  form.SetDoublePrint(true);
  form.PrintBtnClick(Choose(file), Record());
  // With three classes the counter starts at 3 and steps down once per class to 0, and is left at
  // 0.
  EXPECT_EQ(counters_, (std::vector<int>{3, 2, 1, 0}));
  EXPECT_EQ(form.counter(), 0);
  EXPECT_EQ(Messages(), (std::vector<std::string>{kExportDoneMessage}));
  const json book = testing::ReadWorkbookBack(file);
  const json& sheet = book["sheets"][0];
  EXPECT_EQ(sheet["name"], "YOKLAMA FİŞİ");
  EXPECT_EQ(sheet["cells"]["G2"]["value"], ": 08.10.2024");
  // K2 and B34 hold the second and third class names, each after ": ", on the one sheet.
  EXPECT_EQ(sheet["cells"]["K2"]["value"], ": 9-B");
  EXPECT_EQ(sheet["cells"]["B34"]["value"], ": 9-C");
}

TEST_F(SheetFormsTest, ACancelledSaveDialogWritesNothing) {
  TYoklamaForm attendance(harness_.app);
  // Both forms get a dialog answering nullopt; neither shows progress or a message, nor writes a
  // file.
  attendance.PrintBtnClick([] { return std::optional<std::filesystem::path>(); }, Record());
  TDutyPrnForm duty(harness_.app, 10);
  duty.PrintBtnClick([] { return std::optional<std::filesystem::path>(); }, Record());
  EXPECT_TRUE(counters_.empty());
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(std::filesystem::is_empty(out_.path()));
}

TEST_F(SheetFormsTest, AFileThatCannotBeWrittenIsReportedNotCelebrated) {
  // The folder yok does not exist, so writing fails. The one message must name the file rather
  // than report success, and the folder must not be created.
  const std::filesystem::path file = out_.path() / "yok" / "Yoklama.xlsx";
  TYoklamaForm form(harness_.app);
  form.PrintBtnClick(Choose(file));
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(Messages()[0], kExportDoneMessage);
  EXPECT_NE(Messages()[0].find("Yoklama.xlsx"), std::string::npos) << Messages()[0];
  EXPECT_FALSE(std::filesystem::exists(out_.path() / "yok"));
}

TEST_F(SheetFormsTest, DutyPrintShowsAWholeWeekOfTheCalendar) {
  const DayCalendar calendar(kHarnessToday);
  const int today = calendar.IndexOf(kHarnessToday);
  struct Case {
    int monday;
    const char* first;
    const char* last;
  };
  // Each case gives a day index into the calendar built from today; the form shows that week from
  // Monday to Sunday. An index two days after today, a Monday, still shows today's week. Index 0
  // and kCalendarDays are moved to the calendar's first and last whole weeks.
  const Case cases[] = {
      {today, "07.10.2024", "13.10.2024"},
      {today + 2, "07.10.2024", "13.10.2024"},  // a Wednesday shows its week
      {0, "29.07.2024", "04.08.2024"},          // before the calendar: its first week
      {kCalendarDays, "15.09.2025", "21.09.2025"},  // its last whole week
  };
  for (const Case& c : cases) {
    TDutyPrnForm form(harness_.app, c.monday);
    EXPECT_EQ(form.caption(), "NÖBET ÇİZELGESİ");
    EXPECT_EQ(form.first_date_text(), c.first) << c.monday;
    EXPECT_EQ(form.last_date_text(), c.last) << c.monday;
  }
}

TEST_F(SheetFormsTest, DutyPrintCalendarPicksAnotherWeekInsideTheCalendar) {
  const DayCalendar calendar(kHarnessToday);
  TDutyPrnForm form(harness_.app, calendar.IndexOf(kHarnessToday));
  const auto answer = [](CalendarDate date) {
    return [date](const CalendarDate&) { return std::optional<CalendarDate>(date); };
  };
  // A date inside the calendar moves the shown week to that date's Monday-to-Sunday week. Dates
  // outside it give kDutyWeekMessage and keep the week shown before.
  form.SpeedButton1Click(answer({2024, 12, 25}));
  EXPECT_EQ(form.first_date_text(), "23.12.2024");
  EXPECT_EQ(form.last_date_text(), "29.12.2024");
  for (CalendarDate outside : {CalendarDate{2024, 7, 1}, CalendarDate{2025, 10, 1}}) {
    form.SpeedButton1Click(answer(outside));
    EXPECT_EQ(Messages().back(), kDutyWeekMessage);
    EXPECT_EQ(form.first_date_text(), "23.12.2024");
  }
}

TEST_F(SheetFormsTest, DutyPrintCountsDownTheDaysAndSavesBothShifts) {
  const DayCalendar calendar(kHarnessToday);
  const int monday = calendar.IndexOf(kHarnessToday);
  TeacherType teacher{};
  FillDefaults(teacher);
  teacher.No = 1;
  teacher.Name.SetText("Ayşe Yılmaz");
  // The one assignment is on the morning shift, the day after the Monday index, so it falls on the
  // Tuesday.
  ToggleAssignment(teacher, kMorningShift, monday + 1, 1);
  harness_.data.teachers.Append(teacher);
  DutyType place{};
  place.No = 1;
  place.Duty.SetText("Bahçe");
  harness_.data.duties.Append(place);

  const std::filesystem::path file = out_.path() / "Nöbet.xlsx";
  TDutyPrnForm form(harness_.app, monday);
  form.PrintBtnClick(Choose(file), Record());
  // The seven days of the week count down from 7 to 0.
  EXPECT_EQ(counters_, (std::vector<int>{7, 6, 5, 4, 3, 2, 1, 0}));
  EXPECT_EQ(Messages(), (std::vector<std::string>{kExportDoneMessage}));
  const json book = testing::ReadWorkbookBack(file);
  ASSERT_EQ(book["sheets"].size(), 2u);
  // Row 5 of the first sheet holds the weekday, the teacher and the duty place. The second sheet
  // has no cells, since nothing else is assigned.
  EXPECT_EQ(book["sheets"][0]["cells"]["A5"]["value"], "Salı");
  EXPECT_EQ(book["sheets"][0]["cells"]["C5"]["value"], "Ayşe Yılmaz");
  EXPECT_EQ(book["sheets"][0]["cells"]["D5"]["value"], "Bahçe");
  EXPECT_TRUE(book["sheets"][1]["cells"].empty());
}

TEST_F(SheetFormsTest, TheRosterWeekComesFromTheOptionRecord) {
  const DayCalendar calendar(kHarnessToday);
  // 18 November 2024 (a Monday) and 20 November, as days from 30 December 1899.
  struct Case {
    double stored;
    CalendarDate monday;
  };
  const Case cases[] = {
      {45614, {2024, 11, 18}},
      {45616, {2024, 11, 18}},
      {0, kHarnessToday},      // never stored: this week
      {30000, kHarnessToday},  // a date of long ago
  };
  // option.number1 holds a stored day count, and RosterWeekMonday turns it into the calendar index
  // of that week's Monday. A mid-week day gives the same Monday. Zero, or a day far before the
  // calendar, falls back to the week of the harness's today.
  for (const Case& c : cases) {
    harness_.data.option.number1 = c.stored;
    EXPECT_EQ(RosterWeekMonday(harness_.data, harness_.clock), calendar.IndexOf(c.monday))
        << c.stored;
  }
}

}  // namespace
}  // namespace orvanta
