/*
 * Forwards requests for the level's screens to the ILevelScreens provider in the ContractSlot and
 * drops them when there is none. The finish screen has a second form that can let a closing story
 * run before the results.
 */
#include "core/LevelScreens.hpp"

#include "core/ContractSlot.hpp"
#include "platform/base/Log.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Runtime.hpp"

namespace silkline::screens {

namespace {

ILevelScreens* Current() {
    return ContractSlot<ILevelScreens>::Get();
}

}  // namespace

void ShowDisplayPlayLevelGame() {
    if (ILevelScreens* s = Current()) s->ShowDisplayPlayLevelGame();
}
void ShowDisplayLoadingCheckPoint(std::int32_t lifeCurrent) {
    if (ILevelScreens* s = Current()) s->ShowDisplayLoadingCheckPoint(lifeCurrent);
}
void ShowDisplayGameFinish(std::int32_t point, std::int32_t star) {
    if (ILevelScreens* s = Current()) s->ShowDisplayGameFinish(point, star);
}
// Returns true only when the provider accepted the story and so took over showing the results.
// False covers a missing provider, no story given and a refused story; in the last two the results
// are shown here at once.
bool ShowDisplayGameFinish(std::int32_t point, std::int32_t star, engine::Component* storyline,
                           const engine::Component* who) {
    ILevelScreens* s = Current();
    if (s == nullptr) return false;
    if (storyline != nullptr) {
        if (s->ShowDisplayGameFinishAfterStoryline(*storyline, point, star)) return true;
        // who serves only to name the culprit in the log, so a null or detached one becomes "?"
        // and does not stop the finish.
        const std::string owner =
            who != nullptr && who->HasObject() ? who->Object().Path() : std::string("?");
        engine::LogError("scene \"" + engine::Runtime::Get().scenes().ActiveSceneName() + "\": " + owner +
                         ": the closing story it names is not a panel of the storyline screen; the results "
                         "show at once");
    }
    s->ShowDisplayGameFinish(point, star);
    return false;
}
void ShowDisplayGameLose(std::int32_t life) {
    if (ILevelScreens* s = Current()) s->ShowDisplayGameLose(life);
}
void ShowDisplayGameOver() {
    if (ILevelScreens* s = Current()) s->ShowDisplayGameOver();
}
void HideDisplayGamLose() {
    if (ILevelScreens* s = Current()) s->HideDisplayGamLose();
}

}  // namespace silkline::screens
