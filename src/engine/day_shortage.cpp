/*
 * Finds the incomplete class lessons with teachers whose unplaced blocks need more days than there
 * are days with an hour open to all their members, and writes them up for the user in Turkish.
 * FindDayShortages takes each lesson's unplaced block lengths and counts the days they need,
 * pairing single hours under "1 + 1". It then counts open days by trying a one-hour block at each
 * hour of the lesson's daily window. DayShortageReport turns that list into a heading, one line
 * per lesson and, when useful, a hint about the setting.
 */
#include "engine/day_shortage.h"

#include <algorithm>

#include "data/class_text.h"
#include "engine/block_open_check.h"
#include "engine/next_block_length.h"
#include "engine/placement_settings.h"

namespace orvanta {
namespace {

// Days a class lesson's blocks take when every block has a day to itself, or when single hours
// may go two to a day.
int DaysFor(const std::vector<int>& blocks, bool one_plus_one) {
  const int singles = static_cast<int>(std::count(blocks.begin(), blocks.end(), 1));
  const int longer = static_cast<int>(blocks.size()) - singles;
  // Example: blocks {2,1,1,1} give longer 1 and singles 3, so 1 + (3+1)/2 = 3 days with "1 + 1"
  // and 1 + 3 = 4 without; an odd single still takes a whole day.
  return one_plus_one ? longer + (singles + 1) / 2 : longer + singles;
}

int OpenDays(const SchoolData& data, const CommonType& common) {
  int open_days = 0;
  for (int d = 1; d <= DaysInUse(data); ++d) {
    bool open = false;
    // The window starts at hour 1 when LC1 is below it, and the loop stops at the first open hour,
    // since one is enough for the day to count.
    for (int h = std::max<int>(common.LC1(d), 1); !open && h <= common.LC2(d) && h <= kHours; ++h) {
      open = BlockOpenAt(data, common, 1, d, h);
    }
    open_days += open ? 1 : 0;
  }
  return open_days;
}

int LongestPlacedBlock(const CommonType& common) {
  int longest = 0;
  for (int d = 1; d <= kDays; ++d) {
    for (int h = 1; h <= kHours; ++h) longest = std::max<int>(longest, common.LT(d, h));
  }
  return longest;
}

std::string LessonName(const SchoolData& data, const CommonType& common) {
  const LessonType* lesson = data.lessons.Find(common.Le);
  return ClassText(data, common) + " " + (lesson != nullptr ? lesson->Lesson.Text() : "?");
}

}  // namespace

std::vector<DayShortage> FindDayShortages(const SchoolData& data) {
  const bool one_plus_one = Setting(data.option, PlacementSetting::kOnePlusOne) == 1;
  std::vector<DayShortage> shortages;
  for (const CommonType& common : data.commons) {
    if (common.TX <= 0 || common.Pt >= common.Wl) continue;
    // Splitting a block only adds blocks, so the unsplit plan needs the fewest days.
    const std::vector<int> blocks = UnplacedBlockLengths(common);
    // A lesson is also skipped when nothing is left to place; otherwise max_element would read an
    // empty list.
    if (blocks.empty() || LongestPlacedBlock(common) > *std::max_element(blocks.begin(), blocks.end())) {
      continue;
    }
    const int days_needed = DaysFor(blocks, one_plus_one);
    const int open_days = OpenDays(data, common);
    if (days_needed <= open_days) continue;
    // The last field can only be true when "1 + 1" is off; with it on, days_needed already counts
    // the singles in pairs.
    shortages.push_back({common.No, static_cast<int>(blocks.size()), days_needed, open_days,
                         !one_plus_one && DaysFor(blocks, true) <= open_days});
  }
  return shortages;
}

std::string DayShortageReport(const SchoolData& data, const std::vector<DayShortage>& shortages) {
  if (shortages.empty()) return {};
  std::string report =
      "Bu dersler otomatik yerleştirmeyle tamamlanamaz (bir ders bir güne en çok bir blok alır):\n";
  bool one_plus_one_helps = false;
  for (const DayShortage& shortage : shortages) {
    const CommonType* common = data.commons.Find(shortage.common_no);
    // A shortage whose class lesson is no longer in the data is left out of the report without a
    // line.
    if (common == nullptr) continue;
    report += "  " + LessonName(data, *common) + ": " + std::to_string(shortage.blocks) +
              " blok " + std::to_string(shortage.days_needed) +
              " gün ister, üyelerinin birlikte açık olduğu " +
              std::to_string(shortage.open_days) + " gün var" +
              (shortage.fits_with_one_plus_one ? " (1 + 1 ile sığar)" : "") + "\n";
    one_plus_one_helps = one_plus_one_helps || shortage.fits_with_one_plus_one;
  }
  if (one_plus_one_helps) {
    report +=
        "\n\"Ayarlar\"daki 5. soru (\"Bir ders 2 biçiminde dagitiliyorsa bu dersin (1 + 1) "
        "biçiminde bölünmesine izin verilsin mi?\") \"E\" olursa, \"1 + 1 ile sığar\" denen "
        "derslerin tek saatlik iki bloğu aynı güne yan yana gelebilir.\n";
  }
  return report;
}

}  // namespace orvanta
