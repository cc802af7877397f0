#include "ui/ShowLinkGame.hpp"

#include "platform/host/WebOpener.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace silkline {

void ShowLinkGame::OpenLink() {
    if (linkGame.empty()) return;
    // The opener takes only http and https addresses and logs any other as
    // refused.
    engine::OpenWebAddress(engine::Runtime::Get(), linkGame);
}

SILKLINE_COMPONENT(ShowLinkGame) {
    SILKLINE_FIELD(linkGame);
    SILKLINE_METHOD(OpenLink);
}

}  // namespace silkline
