#pragma once
// A fresh runtime on a fresh user folder per test, so saves and preferences never leak between
// tests or into the player's own folder.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/object/Runtime.hpp"

namespace silkline::testing {

inline std::filesystem::path MakeTempFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "silkline-test-XXXXXX").string();
    char* made = ::mkdtemp(tmpl.data());
    EXPECT_NE(made, nullptr);
    return made != nullptr ? std::filesystem::path(made) : std::filesystem::path();
}

class RuntimeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folder = MakeTempFolder();
        Start();
    }
    void TearDown() override {
        rt.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    // A new run of the application on the same user folder.
    void Restart() {
        rt.reset();
        Start();
    }
    virtual void Configure(engine::RuntimeOptions& /*options*/) {}

    std::filesystem::path folder;
    std::unique_ptr<engine::Runtime> rt;

private:
    void Start() {
        engine::RuntimeOptions options;
        options.userFolder = folder;
        Configure(options);
        rt = std::make_unique<engine::Runtime>(std::move(options));
    }
};

}  // namespace silkline::testing
