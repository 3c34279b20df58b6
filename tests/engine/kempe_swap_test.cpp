#include "engine/kempe_swap.h"

#include <gtest/gtest.h>

#include <string>

#include "data/record_defaults.h"
#include "data/recount.h"
#include "engine/block_operations.h"
#include "engine/invariant_check.h"
#include "engine/run_values.h"
#include "support/school_builder.h"

namespace orvanta::testing {
namespace {

// Two classes and two teachers on Monday: X (class A, teacher 1) at hour 1, Y (class B,
// teacher 1) and Z (class A, teacher 2) at hour 2. Moving X to hour 2 must take Y and Z to
// hour 1, where nothing of theirs clashes.
class KempeSwapTest : public ::testing::Test {
 public:
  KempeSwapTest()
      : class_a_(school_.AddClass()),
        class_b_(school_.AddClass()),
        teacher_1_(school_.AddTeacher()),
        teacher_2_(school_.AddTeacher()),
        x_(Lesson(class_a_, teacher_1_, 1)),
        y_(Lesson(class_b_, teacher_1_, 1)),
        z_(Lesson(class_a_, teacher_2_, 1)) {
    // The settings of a new program set: no teacher is held to the gap rule.
    FillDefaults(school_.data().option);
    RecountAll(school_.data());
    DeriveRunValues(school_.data());
    run_.journal.SetActive(true);
    Place(x_, 1, 1);
    Place(y_, 2, 1);
    Place(z_, 2, 1);
  }

  int Lesson(int clss, int teacher, int hours) {
    return school_.AddCommon(school_.AddLesson(hours, {hours}), {clss}, {teacher});
  }
  void Place(int common_no, int h, int n) {
    ASSERT_TRUE(PlaceBlock(school_.data(), run_, common_no, 1, h, n));
  }
  bool SwapMonday(int from_h, int to_h, int length) {
    return KempeSwap(school_.data(), run_, {2, 2}, {1, from_h}, {1, to_h}, length, {x_}, 1, 40);
  }
  int HourOf(int common_no) {
    for (int h = 1; h <= 8; ++h) {
      if (school_.data().commons.Find(common_no)->LH(1, h) == h) return h;
    }
    return 0;
  }
  std::string Hours() {
    return std::to_string(HourOf(x_)) + std::to_string(HourOf(y_)) + std::to_string(HourOf(z_));
  }

  SchoolBuilder school_;
  PlacementRun run_;
  int class_a_, class_b_, teacher_1_, teacher_2_;
  int x_, y_, z_;
};

TEST_F(KempeSwapTest, TheLessonsInTheWayMoveTheOtherWay) {
  ASSERT_EQ(Hours(), "122");
  EXPECT_TRUE(SwapMonday(1, 2, 1));
  EXPECT_EQ(Hours(), "211");
  EXPECT_EQ(CheckInvariants(school_.data()), "");
}

TEST_F(KempeSwapTest, NothingMovesWhenOneLessonCannot) {
  struct Case {
    const char* name;
    void (*spoil)(KempeSwapTest&);
  };
  const Case cases[] = {
      {"teacher 2 closed at hour 1",
       [](KempeSwapTest& t) { t.school_.Teacher(t.teacher_2_).Mv(1, 1) = false; }},
      {"Y fixed",
       [](KempeSwapTest& t) { SetBlockSlotsMovable(t.school_.data(), t.y_, 1, 2, 1, false); }}};
  for (const Case& c : cases) {
    KempeSwapTest& t = *this;
    c.spoil(t);
    EXPECT_FALSE(SwapMonday(1, 2, 1)) << c.name;
    EXPECT_EQ(Hours(), "122") << c.name;
    EXPECT_EQ(run_.journal.Length(), 3) << c.name;
    EXPECT_EQ(CheckInvariants(school_.data()), "") << c.name;
    school_.Teacher(teacher_2_).Mv(1, 1) = true;
    SetBlockSlotsMovable(school_.data(), y_, 1, 2, 1, true);
  }
}

// W, two hours of class A and teacher 2 at hours 3-4, fits no window of one hour.
TEST_F(KempeSwapTest, ABlockReachingOutOfItsWindowStopsTheSwap) {
  const int w = Lesson(class_a_, teacher_2_, 2);
  RecountAll(school_.data());
  Place(w, 3, 2);
  EXPECT_FALSE(SwapMonday(1, 4, 1));
  EXPECT_EQ(HourOf(x_), 1);
  // In windows of two hours X goes to 3, W to 1-2 and Z, in W's way there, to 4.
  EXPECT_TRUE(SwapMonday(1, 3, 2));
  EXPECT_EQ(Hours(), "324");
  EXPECT_EQ(HourOf(w), 1);
  EXPECT_EQ(CheckInvariants(school_.data()), "");
}

}  // namespace
}  // namespace orvanta::testing
