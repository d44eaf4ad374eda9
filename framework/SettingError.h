#pragma once

#include <stdexcept>

namespace Framework {

// A build setting that is missing or unusable. It is the installation's fault, never the
// stored data's: no stored file is set aside or rewritten because of one.
class SettingError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

} // namespace Framework
