/*
 * Checks the demo-school generator: the same seed gives the same bytes, class counts out of range
 * are refused, classes are spread over grades, and the generated school holds a known week that
 * can be placed without breaking its own rules and that the automatic placement nearly fills. The
 * fixture builds one school the first time Shared is called and copies its data and school
 * description into each test. Tests that place blocks therefore never see another test's changes.
 * Whole schools are compared through the raw bytes of every record list plus the option record.
 */
#include "demo/demo_school.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "data/hour_totals.h"
#include "data/record_defaults.h"
#include "engine/auto_placement.h"
#include "engine/block_operations.h"
#include "demo/demo_school_catalogue.h"
#include "engine/invariant_check.h"

namespace orvanta::demo {
namespace {

// A fixed seed makes the shared school, and so the placed-share floor below, the same on every
// run.
constexpr uint64_t kSeed = 20240901;

// "Otomat" placed every hour of the 24-class school (904 of 904) when this floor was set; a
// share below it is a regression of the automatic placement or of the school.
constexpr double kPlacedShareFloor = 0.99;

// Never reports pending input, so RunAll in the automatic placement test goes to its end without
// interaction.
class UnattendedRun : public RunControl {
 public:
  RunCommand ProcessPendingInput() override { return RunCommand::kNone; }
};

// A program set in memory, with the option record of a new set, holding one demo school. The
// school is generated once; every test works on its own copy.
class DemoSchoolTest : public ::testing::Test {
 protected:
  // Keeps the data and the generator's result together so that one lambda can build both in a
  // single step.
  struct Generated {
    SchoolData data{"/nonexistent"};
    DemoSchool school;
  };

  static const Generated& Shared() {
    // The lambda runs only at the first call; FillDefaults comes before GenerateDemoSchool so the
    // generator works on the option record of a new set.
    static const Generated generated = [] {
      Generated made;
      FillDefaults(made.data.option);
      made.school = GenerateDemoSchool(made.data, kDefaultDemoClasses, kSeed);
      return made;
    }();
    return generated;
  }

  // Each test gets its own copies of the shared data and school, so changes stay within that test.
  DemoSchoolTest() : data_(Shared().data), school_(Shared().school) {}

  // Puts every hour of the known week back, except the fixed lesson, which stays placed.
  void PlaceKnownWeek() {
    // One PlacementRun serves the whole batch; the fixed lesson is skipped because generation
    // already placed it, as OnlyTheFixedLessonIsPlacedAndItIsFixed checks.
    PlacementRun run;
    for (const KnownBlock& block : school_.known_week) {
      if (block.common_no == school_.fixed_common_no) continue;
      // An ASSERT inside a void helper returns only from the helper, so the calling test goes on
      // and its later checks report on a partly placed week.
      ASSERT_TRUE(PlaceBlock(data_, run, block.common_no, block.day, block.hour, block.length))
          << "class lesson " << block.common_no << " day " << block.day << " hour " << block.hour;
    }
  }

  // Find results are dereferenced unchecked; callers pass only numbers taken from the generated
  // school.
  const CommonType& Common(int no) const { return *data_.commons.Find(no); }
  std::string LessonName(int no) const { return data_.lessons.Find(no)->Lesson.Text(); }

  SchoolData data_;
  DemoSchool school_;
};

// Appends the in-memory bytes of each record in list order, so two lists give the same string only
// when their records match byte for byte and in the same order.
template <typename List>
std::string Bytes(const List& list) {
  std::string bytes;
  for (const auto& record : list) {
    bytes.append(reinterpret_cast<const char*>(&record), sizeof(record));
  }
  return bytes;
}

// Covers all six record lists and then the option record, in a fixed order, so any difference
// anywhere in the school changes the string.
std::string AllBytes(const SchoolData& data) {
  return Bytes(data.lessons) + Bytes(data.classes) + Bytes(data.rooms) + Bytes(data.teachers) +
         Bytes(data.commons) + Bytes(data.duties) +
         std::string(reinterpret_cast<const char*>(&data.option), sizeof(data.option));
}

// Each call builds a separate school from scratch, so two calls with the same arguments can be
// compared directly.
std::string Generated(int classes, uint64_t seed) {
  SchoolData data("/nonexistent");
  FillDefaults(data.option);
  GenerateDemoSchool(data, classes, seed);
  return AllBytes(data);
}

TEST(DemoSchoolGenerationTest, TheSameSeedGivesTheSameBytesAndAnotherSeedAnotherSchool) {
  EXPECT_EQ(Generated(12, 5), Generated(12, 5));
  EXPECT_NE(Generated(12, 5), Generated(12, 6));
}

TEST(DemoSchoolGenerationTest, RefusesClassCountsOutOfRange) {
  // Both values lie just outside the allowed range; HoldsDefinitions staying false shows that the
  // refusal came before any record was written.
  for (const int classes : {0, kMaxDemoClasses + 1}) {
    SchoolData data("/nonexistent");
    EXPECT_THROW(GenerateDemoSchool(data, classes, 1), std::invalid_argument) << classes;
    EXPECT_FALSE(HoldsDefinitions(data));
  }
}

TEST(DemoSchoolGenerationTest, ClassesSpreadOverTheFourGrades) {
  struct Case {
    int classes;
    std::vector<std::string> expected;
  };
  // One class goes to grade 9 only; six classes give two each to grades 9 and 10 and one each to
  // grades 11 and 12.
  const Case cases[] = {
      {1, {"9-A"}},
      {6, {"9-A", "9-B", "10-A", "10-B", "11-A", "12-A"}},
  };
  for (const Case& c : cases) {
    SchoolData data("/nonexistent");
    GenerateDemoSchool(data, c.classes, kSeed);
    std::vector<std::string> names;
    for (const ClssType& clss : data.classes) names.push_back(clss.Clss.Text());
    EXPECT_EQ(names, c.expected);
  }
}

// Five days of eight hours give the 40 hours that both LET and DAT must show; on every day LC1
// must be 1 and LC2 must be 8.
TEST_F(DemoSchoolTest, EveryClassHasFortyHoursOverFiveDaysOfEight) {
  EXPECT_EQ(data_.classes.Count(), kDefaultDemoClasses);
  EXPECT_EQ(data_.option.days_in_use, 5);
  EXPECT_EQ(data_.option.hours_in_use, 8);
  for (const ClssType& clss : data_.classes) {
    EXPECT_EQ(clss.LET, 40) << clss.Clss.Text();
    EXPECT_EQ(clss.DAT, 40) << clss.Clss.Text();
    for (int d = 1; d <= 5; ++d) {
      EXPECT_EQ(clss.LC1(d), 1);
      EXPECT_EQ(clss.LC2(d), 8);
    }
  }
}

TEST_F(DemoSchoolTest, OnlyTheFixedLessonIsPlacedAndItIsFixed) {
  // The placed total equals the fixed lesson's Wl, so nothing else is placed; its class slot at
  // spr_d and spr_h must report not movable.
  const HourTotals totals = ComputeHourTotals(data_);
  const CommonType& fixed = Common(school_.fixed_common_no);
  EXPECT_TRUE(fixed.HasFixedPosition());
  EXPECT_EQ(totals.placed, fixed.Wl);
  EXPECT_EQ(fixed.Pt, fixed.Wl);
  EXPECT_FALSE(data_.classes.Find(fixed.CN(1))->Mv(fixed.spr_d, fixed.spr_h));
  EXPECT_EQ(CheckInvariants(data_), "");
}

TEST_F(DemoSchoolTest, TheKnownWeekFillsEveryClassWithoutAClash) {
  // After the whole known week is placed, every class has all 40 hours placed and the school-wide
  // placed total reaches the total.
  PlaceKnownWeek();
  EXPECT_EQ(CheckInvariants(data_), "");
  for (const ClssType& clss : data_.classes) EXPECT_EQ(clss.PUT, 40) << clss.Clss.Text();
  const HourTotals totals = ComputeHourTotals(data_);
  EXPECT_EQ(totals.placed, totals.total);
}

// The automatic placement must be able to take the known week: no block of it may break a rule
// the school's own definitions set.
TEST_F(DemoSchoolTest, TheKnownWeekKeepsClosedSlotsLessonHoursAndDailyLimits) {
  // At least one teacher slot must be closed, so that the availability checks below actually test
  // something.
  bool some_teacher_closed = false;
  for (const TeacherType& teacher : data_.teachers) {
    for (int d = 1; d <= 5; ++d) {
      for (int h = 1; h <= 8; ++h) some_teacher_closed |= !teacher.Mv(d, h);
    }
  }
  EXPECT_TRUE(some_teacher_closed);
  for (const KnownBlock& block : school_.known_week) {
    const CommonType& common = Common(block.common_no);
    const LessonType& lesson = *data_.lessons.Find(common.Le);
    // No block may start at the lesson's Nl hour, and every hour the block covers must pass Pb;
    // teacher availability is not checked for the fixed lesson.
    EXPECT_NE(block.hour, lesson.Nl) << LessonName(common.Le);
    for (int h = block.hour; h < block.hour + block.length; ++h) {
      EXPECT_TRUE(lesson.Pb(block.day, h)) << LessonName(common.Le);
      if (block.common_no == school_.fixed_common_no) continue;
      for (int t = 1; t <= common.TX; ++t) {
        EXPECT_TRUE(data_.teachers.Find(common.TN(t))->Mv(block.day, h))
            << data_.teachers.Find(common.TN(t))->Name.Text() << " day " << block.day << " hour "
            << h;
      }
    }
  }
  PlaceKnownWeek();
  for (const TeacherType& teacher : data_.teachers) {
    // Once the known week is placed, no teacher's LTP may go above 6 on any day.
    for (int d = 1; d <= 5; ++d) EXPECT_LE(teacher.LTP(d), 6) << teacher.Name.Text();
  }
}

TEST_F(DemoSchoolTest, HasJointLessonsElectivesRoomsAndAboutOneTeacherPerTwentyHours) {
  bool joint_physical_education = false;
  std::set<int> electives_of_a_block;
  int lessons_with_rooms = 0;
  for (const CommonType& common : data_.commons) {
    const std::string name = LessonName(common.Le);
    // Joint physical education is one common with two classes and two teachers; the elective set
    // is taken from the first elective block only.
    if (name == "BEDEN EĞİTİMİ" && common.CX == 2 && common.TX == 2) {
      joint_physical_education = true;
    }
    if (name == "SEÇMELİ DERSLER" && electives_of_a_block.empty()) {
      for (int t = 1; t <= common.TX; ++t) electives_of_a_block.insert(common.LN(t));
      // An elective block must list as many LN lessons as it has classes.
      EXPECT_EQ(common.TX, common.CX);
    }
    lessons_with_rooms += common.RX > 0;
  }
  EXPECT_TRUE(joint_physical_education);
  ASSERT_GE(electives_of_a_block.size(), 2u);
  for (const int elective : electives_of_a_block) {
    ASSERT_NE(elective, 0);
    EXPECT_EQ(data_.lessons.Find(elective)->Sc, 1);
  }
  EXPECT_GT(lessons_with_rooms, 0);
  // With the 24 classes named above, 960 hours must give between 960/24 = 40 and 960/16 = 60
  // teachers.
  const int hours = 40 * kDefaultDemoClasses;
  EXPECT_GE(data_.teachers.Count(), hours / 24);
  EXPECT_LE(data_.teachers.Count(), hours / 16);
  EXPECT_GE(data_.duties.Count(), 5);
}

TEST_F(DemoSchoolTest, OtomatPlacesAlmostEveryHourAndKeepsTheInvariants) {
  UnattendedRun control;
  AutoPlacement(data_, control).RunAll(/*selected_teacher_no=*/0);
  EXPECT_EQ(CheckInvariants(data_), "");
  const HourTotals totals = ComputeHourTotals(data_);
  // With the 0.99 floor, a total of 904 hours needs at least 895 of them placed.
  EXPECT_GE(totals.placed, kPlacedShareFloor * totals.total)
      << totals.placed << " of " << totals.total;
  const CommonType& fixed = Common(school_.fixed_common_no);
  EXPECT_EQ(fixed.LH(fixed.spr_d, fixed.spr_h), fixed.spr_h);  // the fixed lesson did not move
}

TEST_F(DemoSchoolTest, NamesAndShortNamesAreUnique) {
  std::set<std::string> names;
  std::set<std::string> short_names;
  for (const TeacherType& teacher : data_.teachers) {
    // insert().second is false on a duplicate; Raw bytes are compared, not the Text form.
    EXPECT_TRUE(names.insert(std::string(teacher.Name.Raw())).second) << teacher.Name.Text();
    EXPECT_TRUE(short_names.insert(std::string(teacher.SName.Raw())).second)
        << teacher.SName.Text();
  }
  std::set<std::string> lesson_names;
  for (const LessonType& lesson : data_.lessons) {
    EXPECT_TRUE(lesson_names.insert(std::string(lesson.Lesson.Raw())).second);
    // Short names go into the same set with a "short " prefix, so they are checked against each
    // other rather than against long names.
    EXPECT_TRUE(lesson_names.insert("short " + std::string(lesson.SLesson.Raw())).second);
  }
}

}  // namespace
}  // namespace orvanta::demo
