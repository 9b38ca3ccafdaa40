#pragma once
// What a breadcrumb line says after its "VX_DEBUG:: [S=n][stamp]: " prefix.

#include <string>

namespace drillmoor {

inline std::string BreadcrumbText(const std::string& line) {
    return line.substr(line.find("]: ") + 3);
}

}  // namespace drillmoor
