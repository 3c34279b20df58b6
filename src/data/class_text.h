#pragma once

#include <string>

#include "data/school_data.h"

namespace orvanta {

// How a class lesson names its classes in a cell or a list: its own class text when it is set
// to use one and that is not empty, else the name of its first class that exists.
std::string ClassText(const SchoolData& data, const CommonType& common);

}  // namespace orvanta
