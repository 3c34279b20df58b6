/*
 * Checks FindDayShortages, which lists class lessons whose blocks need more separate days than
 * their members are open on, and DayShortageReport, which turns the list into user text. The
 * fixture makes one class, teacher and room. AddLessonOpenOn closes the teacher on the days after
 * a given count before adding the lesson. The table test rebuilds the school for each case, so
 * settings and closed days do not carry over. The report test runs a completion search and
 * compares the hours it leaves with the shortage found.
 */
#include "engine/day_shortage.h"

#include <gtest/gtest.h>

#include "engine/auto_placement.h"
#include "engine/completion_search.h"
#include "auto_placement_fixture.h"

namespace orvanta::testing {
namespace {

class DayShortageTest : public PlacementFixture {
 protected:
  DayShortageTest()
      : class_(school.AddClass()), teacher_(school.AddTeacher()), room_(school.AddRoom()) {}

  // A class lesson whose teacher is open on the first `open_days` days only.
  int AddLessonOpenOn(int open_days, int hours, std::vector<int> blocks) {
    // Only days up to 5 are closed; each closed day loses hours 1 to kHours.
    for (int d = open_days + 1; d <= 5; ++d) CloseTeacher(teacher_, d, 1, kHours);
    return school.AddCommon(school.AddLesson(hours, std::move(blocks)), {class_}, {teacher_},
                            {room_});
  }

  int class_;
  int teacher_;
  int room_;
};

// One table row: the teacher's open days, the lesson's hours and form, the 1 + 1 setting, and the
// expected result.
struct ShortageCase {
  const char* name;
  int open_days;
  int hours;
  std::vector<int> blocks;
  int one_plus_one;
  bool short_of_days;
  int days_needed;
  bool fits_with_one_plus_one;
};

TEST_F(DayShortageTest, ListsTheClassLessonsWithMoreBlocksThanOpenDays) {
  // Traced: four singles need 4 days against 2 open, and with 1 + 1 they would pair into 2 days.
  // With the setting on, four singles need 2 days, so none is short, but five need 3. Two doubles
  // need 2 days against 1, and 2 + 1 + 1 needs exactly the 3 days open. An empty form is one block
  // needing one day.
  const ShortageCase cases[] = {
      {"four singles, two days", 2, 4, {1, 1, 1, 1}, 0, true, 4, true},
      {"four singles, two days, 1 + 1 on", 2, 4, {1, 1, 1, 1}, 1, false, 2, false},
      {"five singles, two days, 1 + 1 on", 2, 5, {1, 1, 1, 1, 1}, 1, true, 3, false},
      {"two doubles, one day", 1, 4, {2, 2}, 0, true, 2, false},
      {"2 + 1 + 1 on three days", 3, 4, {2, 1, 1}, 0, false, 3, false},
      {"no form: one block", 1, 4, {}, 0, false, 1, false},
  };
  for (const ShortageCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty builder, then sets defaults, members and the 1 + 1 setting
    // again.
    SchoolBuilder fresh;
    school = fresh;
    FillDefaults(data.option);
    class_ = school.AddClass();
    teacher_ = school.AddTeacher();
    room_ = school.AddRoom();
    SetSetting(PlacementSetting::kOnePlusOne, c.one_plus_one);
    const int common = AddLessonOpenOn(c.open_days, c.hours, c.blocks);
    const std::vector<DayShortage> shortages = FindDayShortages(data);
    ASSERT_EQ(shortages.size(), c.short_of_days ? 1u : 0u);
    if (!c.short_of_days) continue;
    EXPECT_EQ(shortages[0].common_no, common);
    // blocks is the number of blocks in the form.
    EXPECT_EQ(shortages[0].blocks, static_cast<int>(c.blocks.size()));
    EXPECT_EQ(shortages[0].days_needed, c.days_needed);
    EXPECT_EQ(shortages[0].open_days, c.open_days);
    EXPECT_EQ(shortages[0].fits_with_one_plus_one, c.fits_with_one_plus_one);
  }
}

// Two singles placed side by side on Monday hours 1-2 already stop the report; with Tuesday 1-2
// placed too, all four hours are in.
TEST_F(DayShortageTest, LeavesOutCompleteLessonsAndBlocksMergedByHand) {
  const int merged = AddLessonOpenOn(2, 4, {1, 1, 1, 1});
  Place(merged, 1, 1, 2);  // as hours placed side by side by hand become one block
  EXPECT_TRUE(FindDayShortages(data).empty());
  Place(merged, 2, 1, 2);
  EXPECT_TRUE(FindDayShortages(data).empty());
}

// What the user is told after a run: which lesson, why, and the setting that lets it in. The
// completion then leaves exactly the hours the shortage accounts for.
TEST_F(DayShortageTest, TheReportNamesTheLessonAndTheSettingThatHelps) {
  // Four singles on two open days are short; the second lesson, a single 2-hour block, is not.
  const int common = AddLessonOpenOn(2, 4, {1, 1, 1, 1});
  school.Lesson(school.Common(common).Le).Lesson.SetText("GERMANA");
  AddLessonOpenOn(2, 2, {2});
  CompletionSearch completion(data, control);
  constexpr int64_t kMoves = 1000;  // it would search on for the two hours that cannot fit
  // Four singles over two open days leave two of them without a day, which are the 2 hours counted
  // here.
  EXPECT_EQ(completion.Run(1, kMoves).remaining, 2);
  const std::string report = DayShortageReport(data, FindDayShortages(data));
  // The report must hold the general line, a line naming the class and lesson with 4 blocks, 4
  // days needed, 2 open days and that 1 + 1 fits, and the question about allowing 1 + 1.
  EXPECT_NE(report.find("otomatik yerleştirmeyle tamamlanamaz"), std::string::npos) << report;
  EXPECT_NE(report.find("C1 GERMANA: 4 blok 4 gün ister, üyelerinin birlikte açık olduğu 2 gün var "
                        "(1 + 1 ile sığar)"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("(1 + 1) biçiminde bölünmesine izin verilsin mi?"), std::string::npos);

  // With 1 + 1 allowed, no shortage is left to report and the same completion search places every
  // hour.
  SetSetting(PlacementSetting::kOnePlusOne, 1);
  EXPECT_EQ(DayShortageReport(data, FindDayShortages(data)), "");
  EXPECT_EQ(completion.Run(1, kMoves).remaining, 0);
  ExpectConsistent();
}

}  // namespace
}  // namespace orvanta::testing
