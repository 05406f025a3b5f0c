#pragma once
// The error of a developer tool's request that cannot be met (an object that is not there, a picture that
// cannot be saved); the message says why.

#include <stdexcept>

namespace qm::tools {

class ToolError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace qm::tools
