#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>

// A fresh, empty folder for the running test under the temporary folder, named after the
// process and the test so that tests running side by side never share one. The "/" of a
// parameterised test's name becomes "_": a nested folder would outlive the fixture's removal
// of its own.
inline std::filesystem::path FreshTestFolder(const std::string& prefix) {
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(test.begin(), test.end(), '/', '_');
    const auto folder =
        std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(::getpid()) + "-" + test);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}
