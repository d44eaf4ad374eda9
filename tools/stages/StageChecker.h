#pragma once

#include "core/model/Stage.h"
#include "core/stagemaker/Stage.h"

#include <optional>
#include <string>
#include <vector>

namespace Stages {

// Reads one stage file's text and says what is wrong with it, if anything.
class StageChecker {
public:
    struct Result {
        std::optional<Stage> Read; // only when there is no fault
        std::vector<std::string> Faults;
    };

    // Rows and columns in the faults count from 1, rows from the top as in the file.
    static Result Check(const std::string& text);

private:
    static std::optional<std::vector<std::vector<int>>> rows(const std::string& text,
                                                             std::vector<std::string>& faults);
    static void checkGrid(const std::vector<std::vector<int>>& rows, std::vector<std::string>& faults);
    static void checkNumbers(const std::vector<std::vector<int>>& rows, std::vector<std::string>& faults);
    static void checkLine(const Core::Stage& stage, std::vector<std::string>& faults);
};

} // namespace Stages
