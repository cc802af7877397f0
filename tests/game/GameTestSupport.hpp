#pragma once
// The shared runtime for the game's tests: a fresh runtime on a fresh user folder per test, so
// saves and preferences never leak between tests or into the player's own folder.

#include <filesystem>

#include "support/RuntimeFixture.hpp"

namespace silkline::testing {

class RuntimeFixture : public testsupport::RuntimeFixture {
protected:
    // The user folder, by the name the game's tests know it.
    const std::filesystem::path& folder = dir.Path();
};

}  // namespace silkline::testing
