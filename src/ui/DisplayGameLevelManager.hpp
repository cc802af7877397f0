#pragma once
// The screen hub of a level: every in-level panel hangs under it, and the rest of the level
// reaches the panels through it.
//
//   DisplayGameLevelManager::instance->displayPropertyPlayer.Get()->ShowPoint(1200);

#include "core/ReadOnly.hpp"
#include "core/Singleton.hpp"
#include "platform/object/Handle.hpp"

namespace silkline {

class ControlPlayer;
class DisplayPropertyPlayer;
class DisplayGameResult;
class DisplayLoadGame;
class DisplayGamePause;

class DisplayGameLevelManager final : public Singleton<DisplayGameLevelManager> {
public:
    template <class T>
    using Panel = ReadOnly<engine::Handle<T>, DisplayGameLevelManager>;

    Panel<ControlPlayer> controlPlayer;
    Panel<DisplayPropertyPlayer> displayPropertyPlayer;
    Panel<DisplayGameResult> displayGameResult;
    Panel<DisplayLoadGame> displayLoadGame;
    Panel<DisplayGamePause> displayGamePause;

protected:
    void OnCreate() override;
};

}  // namespace silkline
