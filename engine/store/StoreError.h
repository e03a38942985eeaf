#pragma once
#include <stdexcept>

namespace engine {

// A store file that cannot be used or saved; the message is one line and names the file.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
