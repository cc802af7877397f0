#pragma once
// Opens web addresses in the player's browser through SDL_OpenURL. Only http and https addresses
// are accepted; SDL starts the system's opener (xdg-open on Linux) directly with the address as
// its one argument, never through a shell, so nothing in an address can run as a command.
// Headless runs record the request instead of opening anything.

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

    // Opens (or records) the address; refusals and failures are logged and give false.
    bool Open(const std::string& address, std::string* error = nullptr);

    // Every accepted request, in order.
    [[nodiscard]] const std::vector<std::string>& Requests() const { return requests_; }

private:
    bool launch_;
    std::vector<std::string> requests_;
};

// Opens an address with the runtime's opener (installed by the presentation layer); false when
// refused or when there is none.
bool OpenWebAddress(Runtime& runtime, const std::string& address);

}  // namespace engine
