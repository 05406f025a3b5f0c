#pragma once
// Why a mission file could not be read: the message names the file, the element, the attribute and the value.
// A read that throws it has changed nothing the game sees.

#include <stdexcept>
#include <string>

namespace Assets::Scripts::Common {

class MissionFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace Assets::Scripts::Common
