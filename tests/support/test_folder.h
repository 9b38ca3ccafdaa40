#pragma once
// Where a test keeps files: a folder under the system's temporary folder named after the running test and
// this process, so that several builds testing at once (or one test suite run in parallel) never share one.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>

namespace drillmoor::testing {

inline std::filesystem::path TestFolderPath(std::string_view prefix) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(prefix) + "-" + std::to_string(::getpid()) + "-" +
                       test->test_suite_name() + "-" + test->name();
    std::replace(name.begin(), name.end(), '/', '-');
    return std::filesystem::temp_directory_path() / name;
}

}  // namespace drillmoor::testing
