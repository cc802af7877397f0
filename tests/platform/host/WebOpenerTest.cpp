// Web addresses: only http and https, and the opener started without a shell.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/host/WebOpener.hpp"
#include "platform/object/Runtime.hpp"
#include "support/RuntimeFixture.hpp"

using namespace engine;

namespace {

// Checks which web addresses are accepted and what happens when one is opened. CheckWebAddress
// returns a text that is empty for an accepted address and otherwise holds the reason for the
// refusal. OpenWebAddress goes through the runtime's WebOpener, which records accepted requests in
// a headless run and can also start xdg-open from the PATH. The last test puts its own xdg-open
// there, so it changes the PATH of the whole process and has to put it back.
TEST(WebAddress, OnlyPlainHttpAndHttpsAddressesPass) {
    struct Case {
        const char* address;
        bool accepted;
    };
    const Case cases[] = {
        {"https://example.com", true},
        {"http://example.com/games/silkline?from=menu#top", true},
        {"HTTPS://Example.COM:8443/a%20b", true},
        {"https://[2001:db8::1]:443/", true},
        {"", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"ftp://example.com/file", false},
        {"market://details?id=x", false},
        {"//example.com", false},
        {"http://", false},
        {"https:///path", false},
        {"https://exa mple.com", false},
        {"https://example.com/\nrm -rf", false},
        {" https://example.com", false},
        {"https://user@example.com", false},
        {"https://example.com:99999999/", false},
        {"https://-x.example.com", false},
        {"https://example.com/`id`", false},
        {"https://example.com/\"quoted\"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CheckWebAddress(c.address).empty(), c.accepted)
            << '"' << c.address << "\": " << CheckWebAddress(c.address);
    }
    // Nothing but the length is left to cause this refusal: 20 + 3000 = 3020 characters, all of
    // them plain.
    EXPECT_FALSE(CheckWebAddress("https://example.com/" + std::string(3000, 'a')).empty());
}

using Web = testsupport::RuntimeFixture;

TEST_F(Web, HeadlessRunsRecordAcceptedAddressesAndLogRefusals) {
    rt->AddSystem<WebOpener>(false);
    EXPECT_TRUE(OpenWebAddress(*rt, "https://example.com/more-games"));
    EXPECT_FALSE(OpenWebAddress(*rt, "file:///home"));
    // The refused address must not show up here, so the check comes before the recording.
    EXPECT_EQ(rt->GetSystem<WebOpener>()->Requests(),
              std::vector<std::string>{"https://example.com/more-games"});
    EXPECT_TRUE(
        rt->log.Contains("web address refused (only http and https addresses are opened): file:///home"));
}

TEST_F(Web, WithoutAnOpenerNothingOpensAndItIsLogged) {
    EXPECT_FALSE(OpenWebAddress(*rt, "https://example.com"));
    // No WebOpener was added to this runtime; the call says so in one entry and returns false.
    EXPECT_EQ(rt->log.Entries().size(), 1u);
}

// PATH for the length of a test, put back afterwards.
class PathFor final {
public:
    explicit PathFor(const std::string& path) {
        // Copied into a string at once, because the pointer from getenv may stop being valid when
        // setenv changes the variable.
        if (const char* old = std::getenv("PATH")) old_ = old;
        ::setenv("PATH", path.c_str(), 1);
    }
    ~PathFor() { ::setenv("PATH", old_.c_str(), 1); }
    // A copy would put PATH back a second time, possibly over a later change.
    PathFor(const PathFor&) = delete;
    PathFor& operator=(const PathFor&) = delete;
    [[nodiscard]] const std::string& Old() const { return old_; }

private:
    std::string old_;
};

TEST_F(Web, TheOpenerGetsTheAddressAsOneArgumentThatNoShellHasSeen) {
    // A stand-in xdg-open that writes down how many arguments it got and the first one.
    const auto out = dir.Path() / "args.txt";
    const auto bin = dir.Path() / "bin";
    std::filesystem::create_directories(bin);
    const auto fake = bin / "xdg-open";
    // The script writes to a second file and renames it, so args.txt appears only when both lines
    // are in it. The temporary stream closes at the end of this statement, before the script is
    // started.
    std::ofstream(fake) << "#!/bin/sh\nprintf '%s\\n%s\\n' \"$#\" \"$1\" > '"
                        << (dir.Path() / "partial").string() << "'\nmv '" << (dir.Path() / "partial").string()
                        << "' '" << out.string() << "'\n";
    ::chmod(fake.c_str(), 0755);
    auto& opener = rt->AddSystem<WebOpener>(true);
    {
        PathFor path(bin.string() + ":" + (std::getenv("PATH") != nullptr ? std::getenv("PATH") : ""));
        // A shell would run the $(...) and split the address at ';' and '&'.
        const std::string address = "https://example.com/a?q=$(touch%20pwned)&b=1;touch";
        ASSERT_TRUE(opener.Open(address));
        // The script runs as its own process, so the test polls for its file: 500 tries of 10 ms,
        // about 5 seconds at most.
        for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_TRUE(std::filesystem::exists(out));
        std::ifstream in(out);
        std::string count;
        std::string arg;
        std::getline(in, count);
        std::getline(in, arg);
        EXPECT_EQ(count, "1");
        EXPECT_EQ(arg, address);
        EXPECT_FALSE(std::filesystem::exists(dir.Path() / "pwned"));
    }
    // No opener on the PATH is a logged failure, not a crash and not a success.
    PathFor empty((dir.Path() / "nothing-here").string());
    std::string error;
    EXPECT_FALSE(opener.Open("https://example.com", &error));
    EXPECT_NE(error.find("cannot start"), std::string::npos);
    EXPECT_TRUE(
        rt->log.Contains("web address refused (cannot start the browser: there is no xdg-open on the PATH): "
                         "https://example.com"));
}

}  // namespace
