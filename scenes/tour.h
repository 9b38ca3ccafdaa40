#pragma once
// The built-in tour: the script drillmoor plays when it is given none.

#include <string>

namespace drillmoor {

std::string TourScript();

}  // namespace drillmoor
