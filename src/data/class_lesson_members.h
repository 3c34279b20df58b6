#pragma once

// Reaching the members of a class lesson safely: the counts are clamped to 0..50, a No that no
// record has is skipped, and a No listed twice is visited once, so that counters never count one
// slot twice.

#include <algorithm>
#include <cstdint>

#include "data/school_data.h"

namespace orvanta {

inline int MemberCount(int32_t count) { return std::clamp<int32_t>(count, 0, kMaxMembers); }

inline bool ListedBefore(const ANType& nos, int position) {
  for (int i = 1; i < position; ++i) {
    if (nos(i) == nos(position)) return true;
  }
  return false;
}

inline bool IsMember(const ANType& nos, int32_t count, int no) {
  const int n = MemberCount(count);
  for (int i = 1; i <= n; ++i) {
    if (nos(i) == no) return true;
  }
  return false;
}

// Calls visit(record) for each distinct existing member of one list, in list order, while visit
// returns true; returns false when a visit returned false.
template <typename List, typename Visit>
bool VisitMembers(List& list, const ANType& nos, int32_t count, Visit&& visit) {
  const int n = MemberCount(count);
  for (int i = 1; i <= n; ++i) {
    auto* record = list.Find(nos(i));
    if (record == nullptr || ListedBefore(nos, i)) continue;
    if (!visit(*record)) return false;
  }
  return true;
}

// The same over all members of the class lesson: classes, then teachers, then rooms. Data is
// SchoolData or const SchoolData; visit takes any of the three record kinds.
template <typename Data, typename Visit>
bool VisitAllMembers(Data& data, const CommonType& common, Visit&& visit) {
  return VisitMembers(data.classes, common.CN, common.CX, visit) &&
         VisitMembers(data.teachers, common.TN, common.TX, visit) &&
         VisitMembers(data.rooms, common.RN, common.RX, visit);
}

// For visits that cannot fail.
template <typename Data, typename Action>
void ForAllMembers(Data& data, const CommonType& common, Action&& action) {
  VisitAllMembers(data, common, [&](auto& record) {
    action(record);
    return true;
  });
}

}  // namespace orvanta
