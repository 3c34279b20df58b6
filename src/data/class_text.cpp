/*
 * Gives the text a class lesson shows for its classes, from its own set name or its first existing
 * class.
 */
#include "data/class_text.h"

#include "data/class_lesson_members.h"

namespace orvanta {

std::string ClassText(const SchoolData& data, const CommonType& common) {
  if (common.use_cn && !common.cn_name.Text().empty()) return common.cn_name.Text();
  std::string name;
  VisitMembers(data.classes, common.CN, common.CX, [&](const ClssType& clss) {
    name = clss.Clss.Text();
    // Stopping here keeps the first existing class; with none, name stays empty.
    return false;
  });
  return name;
}

}  // namespace orvanta
