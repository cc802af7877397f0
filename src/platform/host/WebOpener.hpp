#pragma once
// Opens web addresses in the player's browser. Only http and https addresses are accepted; the
// system's opener (xdg-open) is started directly with the address as its one argument, never
// through a shell, so nothing in an address can run as a command. Headless runs record the
// request instead of opening anything.

#include <sys/types.h>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/System.hpp"

namespace engine {

class Runtime;

// "" when the address may be opened, else why not.
std::string CheckWebAddress(std::string_view address);

class WebOpener final : public System {
public:
    // launch: start the opener program; otherwise only record.
    explicit WebOpener(bool launch);
    ~WebOpener() override;

    // Opens (or records) the address; refusals and failures are logged and give false.
    bool Open(const std::string& address, std::string* error = nullptr);

    // Every accepted request, in order.
    [[nodiscard]] const std::vector<std::string>& Requests() const { return requests_; }
    // The opener program, looked up on PATH.
    std::string program = "xdg-open";

    void OnEndFrame() override;

private:
    void Reap();
    bool launch_;
    std::vector<std::string> requests_;
    std::vector<pid_t> children_;
};

// Opens an address with the runtime's opener (installed by the presentation layer); false when
// refused or when there is none.
bool OpenWebAddress(Runtime& runtime, const std::string& address);

}  // namespace engine
