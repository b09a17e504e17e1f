#pragma once

#include <stdexcept>
#include <string>

namespace game {

// A failure of the ads start-up chain (missing settings text, a schedule or brands file that
// cannot be read, a version that does not parse). The chain catches it in one place, in
// AdInitializer, which then writes "Error Initializing Ads".
class AdStartupError : public std::runtime_error {
public:
    explicit AdStartupError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace game
