/*
 * Runs one visit to a level, from its checkpoints to its result. OnCreate orders the checkpoints
 * and shares the resettable objects out among them; OnBegin starts a routine that waits for the
 * MenuLevel status, resets the counters and places the hero. PlayGame switches play on. A death
 * goes through PlayerDie to GameLost or GameOver, while GameFinish pays the reward and saves.
 * LoadCheckPoint resumes at localCheckPoint, and LoadCheckPointStart begins again with fresh
 * counters. Lives, points and the checkpoint index are kept here, but the gold total belongs to
 * GameManager.
 */
#include "level/GameLevelManager.hpp"

#include "level/CameraManager.hpp"

#include <algorithm>

#include "core/Ads.hpp"
#include "core/Hud.hpp"
#include "core/IObjectLoadPointSave.hpp"
#include "core/LevelScreens.hpp"
#include "core/ReadOnlyFields.hpp"
#include "game/GameManager.hpp"
#include "game/Sound.hpp"
#include "level/CameraManager.hpp"
#include "level/LevelWarnings.hpp"
#include "platform/base/Log.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/object/Scene.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "player/PlayerManager.hpp"

namespace silkline {

namespace {

// Without a GameManager the status simply stays as it is.
void SetStatus(GameStatus status) {
    if (GameManager* gm = GameManager::instance.Get()) gm->ChangeGameStatus(status);
}

float XOf(const engine::Component& c) {
    return c.Object().transform.Position().x;
}

}  // namespace

void GameLevelManager::OnCreate() {
    Singleton<GameLevelManager>::OnCreate();
    // Only the level the slot holds runs the death rule: one level plays at a time.
    PlayerManager::eventPlayerDie.Subscribe(this, [this] {
        if (instance.Get() == this) PlayerDie();
    });
    // The order matters: RegisterObjectsLoad searches the finished list from right to left and
    // falls back on its first entry, so it needs the list sorted and not empty.
    OrderCheckPoints();
    if (!listCheckPoint.empty()) RegisterObjectsLoad();
    if (GameManager* gm = GameManager::instance.Get()) {
        // GameFinish uses this index both to store the result and to unlock the next level.
        gm->indexLevelLoadScene = engine::Runtime::Get().scenes().ActiveBuildIndex();
    }
}

// Fills listCheckPoint with the start first and the save points after it by x, so a higher index
// means further along the level. With the start at 0 and saves at 80, 30 and -5, the list holds 0,
// 30, 80. The finish is left out because nobody restarts there.
void GameLevelManager::OrderCheckPoints() {
    listCheckPoint.clear();
    std::vector<CheckPointSaveLoadData*> saves;
    for (CheckPointSaveLoadData* cp : Object().GetComponentsInChildren<CheckPointSaveLoadData>()) {
        switch (cp->attributeChecPoint) {
            case CheckPointSaveLoadData::AttributeChecPoint::Start:
                listCheckPoint.emplace_back(cp);
                break;
            case CheckPointSaveLoadData::AttributeChecPoint::Save:
                saves.push_back(cp);
                break;
            case CheckPointSaveLoadData::AttributeChecPoint::Finish:
                break;
        }
    }
    if (listCheckPoint.empty()) {
        engine::LogError("Kiem tra chua co check Point Player Start");
        return;
    }
    // A save point behind the start can never be reached going forward, so it never becomes a
    // restart point; the rest follow the level from left to right.
    const float startX = XOf(*listCheckPoint.front().Get());
    std::erase_if(saves, [startX](const CheckPointSaveLoadData* cp) { return XOf(*cp) < startX; });
    // The stable sort keeps save points at the same x in the order they were found, so their
    // indexes do not change from one load to the next.
    std::stable_sort(
        saves.begin(), saves.end(),
        [](const CheckPointSaveLoadData* a, const CheckPointSaveLoadData* b) { return XOf(*a) < XOf(*b); });
    for (CheckPointSaveLoadData* cp : saves) listCheckPoint.emplace_back(cp);
}

void GameLevelManager::RegisterObjectsLoad() {
    // Everything is collected before anything is assigned. These plain pointers live only for this
    // call; the checkpoints keep handles, which is how they can later skip removed objects.
    std::vector<engine::Component*> resettable;
    auto collect = [&resettable](engine::GameObject& root) {
        root.VisitSubtree(false, [&resettable](const engine::GameObject& o) {
            for (const auto& c : o.Components()) {
                // An active object counts whether or not the component itself is switched on.
                if (c->IsDestroyed()) continue;
                if (dynamic_cast<IObjectLoadPointSave*>(c.get()) != nullptr) resettable.push_back(c.get());
            }
            return true;
        });
    };
    // The level's own scene only: whatever the persistent objects carry is not part of a segment.
    if (engine::Scene* scene = Object().Root().OwnerScene()) {
        for (const auto& root : scene->Roots()) {
            if (!root->IsDestroyed()) collect(*root);
        }
    } else {
        collect(Object().Root());
    }

    for (engine::Component* c : resettable) {
        const float x = XOf(*c);
        // The start also takes whatever stands level with it or to its left, so no collected
        // object is left without an owner.
        CheckPointSaveLoadData* owner = listCheckPoint.front().Get();
        // Going from the right, the first checkpoint strictly left of the object is the nearest
        // one. With checkpoints at 0, 30 and 80, an object at 50 belongs to 30, and one at exactly
        // 30 belongs to 0.
        for (auto it = listCheckPoint.rbegin(); it != listCheckPoint.rend(); ++it) {
            CheckPointSaveLoadData* cp = it->Get();
            if (cp != nullptr && XOf(*cp) < x) {
                owner = cp;
                break;
            }
        }
        owner->AddObjLoad(c);
    }
}

void GameLevelManager::OnBegin() {
    level::WarnAboutMissingLevelData(*this);
    GameManager* gm = GameManager::instance.Get();
    // With no level entries there is no menu flow to rely on, so the status the routine below
    // waits for is set here.
    if (gm == nullptr || gm->GetNumberLevelProperty() == 0) {
        engine::LogError("Che do choi thu");
        SetStatus(GameStatus::MenuLevel);
    }
    StartRoutine(WaitLoadCheckPointStart());
}

engine::Routine GameLevelManager::WaitLoadCheckPointStart() {
    while (GameManager::gameStatus != GameStatus::MenuLevel) co_await engine::WaitFrame{};
    // Reset only after the wait, so the counters start fresh when the level is actually entered
    // from the menu status.
    pointGame = 0;
    goldEarnedInLevel = 0;
    lifePlayerCurrent = numberLifeInLevel;
    localCheckPoint = 0;
    if (listCheckPoint.empty() || listCheckPoint.front().IsEmpty()) {
        // Already logged at creation: without a start there is nowhere to put the hero.
        co_return;
    }
    MovePlayerTo(*listCheckPoint.front().Get());
    screens::ShowDisplayPlayLevelGame();
    sound::PlaySoundBG(aCBackGroundPlayGame);
}

void GameLevelManager::MovePlayerTo(const CheckPointSaveLoadData& checkPoint) {
    PlayerManager* pm = PlayerManager::instance.Get();
    engine::Transform* player = pm != nullptr ? pm->PlayerTransform() : nullptr;
    if (player == nullptr) return;
    const engine::Vec3 at = checkPoint.Object().transform.Position();
    // Depth is forced to 0, so a checkpoint placed at another depth does not move the hero out of
    // the plane of play.
    player->SetPosition({at.x, at.y, 0});
    if (CameraManager* camera = CameraManager::OfMainCamera()) camera->FrameHero();
}

void GameLevelManager::ShowPropertyNumbers() {
    if (GameManager* gm = GameManager::instance.Get()) hud::ShowGold(gm->GetGold());
    hud::ShowLife(lifePlayerCurrent);
    hud::ShowPoint(pointGame);
}

// Counters are not touched here, so play resumed after a lost life shows the points and lives
// carried over. The HUD is switched on before the numbers are sent to it.
void GameLevelManager::PlayGame() {
    SetStatus(GameStatus::Playing);
    if (PlayerManager* pm = PlayerManager::instance.Get()) pm->PlayReset();
    hud::OnDisplayPropertyPlayer();
    hud::OnDisplayControlPlayer();
    ShowPropertyNumbers();
}

void GameLevelManager::AddPoint(std::int32_t point) {
    pointGame += point;
    hud::ShowPoint(pointGame);
}

void GameLevelManager::PlusCoin(std::int32_t gold) {
    GameManager* gm = GameManager::instance.Get();
    if (gm == nullptr) return;
    gm->PlusGold(gold);
    // Counts only what was gained: LossCoin leaves this sum alone, so it can exceed the change in
    // the player's gold. The finish reward passes through here and is included.
    if (gold > 0) goldEarnedInLevel += gold;
    hud::ShowGold(gm->GetGold());
}

void GameLevelManager::LossCoin(std::int32_t gold) {
    GameManager* gm = GameManager::instance.Get();
    if (gm == nullptr) return;
    gm->LossGold(gold);
    hud::ShowGold(gm->GetGold());
}

// There is no upper cap. A negative number would lower the count without running the death rule,
// which lives in PlayerDie.
void GameLevelManager::PlussLife(std::int32_t number) {
    lifePlayerCurrent = lifePlayerCurrent + number;
    hud::ShowLife(lifePlayerCurrent);
}

void GameLevelManager::PlayerDie() {
    // One death per attempt: a hostage's timer and the hero's last hit may both report it, and
    // the second must not take another life from the result screen.
    if (GameManager::gameStatus == GameStatus::Result) return;
    // Set before the rest, so a second report of the same death stops at the check above.
    SetStatus(GameStatus::Result);
    lifePlayerCurrent = lifePlayerCurrent - 1;
    hud::ShowLife(lifePlayerCurrent);
    hud::OffDisplayPropertyPlayer();
    hud::OffDisplayControlPlayer();
    ads::ShowInterstitialAd();
    // With three lives the first two deaths leave 2 and 1 and offer a restart; the third leaves 0
    // and ends the game.
    if (lifePlayerCurrent <= 0)
        GameOver();
    else
        GameLost();
}

// Expects PlayerDie to have taken the life and switched the HUD off already; it only presents the
// loss.
void GameLevelManager::GameLost() {
    screens::ShowDisplayGameLose(lifePlayerCurrent);
    sound::PlaySoundBG({});
    sound::PlaySFX(acHappyGameLoss);
}

void GameLevelManager::GameOver() {
    // The finish with its condition unmet comes here straight from play: the HUD and the touch
    // surface must not stay live over the result (a pause from there would resume play).
    hud::OffDisplayPropertyPlayer();
    hud::OffDisplayControlPlayer();
    screens::ShowDisplayGameOver();
    sound::PlaySoundBG({});
    sound::PlaySFX(acHappyGameOver);
}

// Each threshold is the first score of the next grade. With pointOneStar 100 and pointTwoStar 200,
// 99 points earn one star, 100 earn two and 200 earn three; there is no grade below one.
std::int32_t GameLevelManager::StarsForPoints(std::int32_t point) const {
    if (point < pointOneStar) return 1;
    if (point < pointTwoStar) return 2;
    return 3;
}

std::int32_t GameLevelManager::RewardForStars(std::int32_t star) const {
    switch (star) {
        case 1:
            return coinRewardOneStar;
        case 2:
            return coinRewardTwoStar;
        // Three stars land here, as would any value other than 1 or 2.
        default:
            return coinRewardThreeStar;
    }
}

void GameLevelManager::GameFinish() {
    // The finish checkpoint has usually set this already; setting it here covers a direct call,
    // and PlayerDie then ignores a death reported after the finish.
    SetStatus(GameStatus::Result);
    hud::OffDisplayPropertyPlayer();
    hud::OffDisplayControlPlayer();
    const std::int32_t star = StarsForPoints(pointGame);
    // The reward goes through PlusCoin so that the HUD total and goldEarnedInLevel follow it, and
    // it comes before SaveData, as do the unlock and the stars.
    PlusCoin(RewardForStars(star));
    if (GameManager* gm = GameManager::instance.Get()) {
        // Finishing the level at index 4 opens 5 and records points and stars under 4.
        gm->UnlockNewLevelProperty(gm->indexLevelLoadScene + 1);
        gm->UpdateRewardLevelProperty(gm->indexLevelLoadScene, pointGame, star);
    }
    // The result tells whether the closing story is shown before the panel, which decides about
    // the ad at the end.
    const bool storyFirst = screens::ShowDisplayGameFinish(pointGame, star, storylineGameFinish.Get(), this);
    if (GameManager* gm = GameManager::instance.Get()) gm->SaveData();
    sound::PlaySoundBG({});
    sound::PlaySFX(acHappyGameFinish);
    // An ad over the closing story would cut it short: its break comes with the finish panel.
    if (!storyFirst) ads::ShowInterstitialAd();
}

// Progress only moves forward: touching the save at index 1 after the one at index 2 leaves the
// restart at 2. A save point that OrderCheckPoints dropped is not in the list and changes nothing.
void GameLevelManager::UpdateResourceCheckPoint(CheckPointSaveLoadData* checkPoint) {
    if (checkPoint == nullptr) return;
    for (std::size_t i = 0; i < listCheckPoint.size(); ++i) {
        if (listCheckPoint[i].Get() != checkPoint) continue;
        if (static_cast<std::int32_t>(i) > localCheckPoint) localCheckPoint = static_cast<std::int32_t>(i);
        return;
    }
}

// Restarts after a lost life, keeping points, gold and the remaining lives. Only the objects of
// the current checkpoint's segment are put back, so pickups taken in earlier segments stay taken.
void GameLevelManager::LoadCheckPoint() {
    // Also covers an empty list, where index 0 is already out of range.
    if (localCheckPoint < 0 || localCheckPoint >= static_cast<std::int32_t>(listCheckPoint.size())) return;
    CheckPointSaveLoadData* cp = listCheckPoint[static_cast<std::size_t>(localCheckPoint)].Get();
    if (cp == nullptr) return;
    MovePlayerTo(*cp);
    cp->LoadObjectCheckPoint();
    screens::HideDisplayGamLose();
    screens::ShowDisplayLoadingCheckPoint(lifePlayerCurrent);
    sound::PlaySoundBG(aCBackGroundPlayGame);
}

// Starts the attempt over within the loaded scene, with the same counters WaitLoadCheckPointStart
// sets. Gold already handed to GameManager is not taken back; only the sum for this level returns
// to 0.
void GameLevelManager::LoadCheckPointStart() {
    localCheckPoint = 0;
    pointGame = 0;
    goldEarnedInLevel = 0;
    lifePlayerCurrent = numberLifeInLevel;
    // The counters are reset even when there is no start; only placing the hero and showing the
    // screen are skipped.
    if (listCheckPoint.empty() || listCheckPoint.front().IsEmpty()) return;
    CheckPointSaveLoadData* start = listCheckPoint.front().Get();
    MovePlayerTo(*start);
    start->LoadObjectCheckPoint();
    screens::ShowDisplayPlayLevelGame();
    sound::PlaySoundBG(aCBackGroundPlayGame);
}

SILKLINE_COMPONENT(GameLevelManager) {
    SILKLINE_FIELD(numberLifeInLevel);
    SILKLINE_RUNTIME(lifePlayerCurrent);
    SILKLINE_RUNTIME(listCheckPoint);
    SILKLINE_RUNTIME(localCheckPoint);
    SILKLINE_RUNTIME(pointGame);
    SILKLINE_RUNTIME(goldEarnedInLevel);
    SILKLINE_FIELD(pointOneStar);
    SILKLINE_FIELD(pointTwoStar);
    SILKLINE_FIELD(coinRewardOneStar);
    SILKLINE_FIELD(coinRewardTwoStar);
    SILKLINE_FIELD(coinRewardThreeStar);
    SILKLINE_FIELD(aCBackGroundPlayGame);
    SILKLINE_FIELD(acHappyGameFinish);
    SILKLINE_FIELD(acHappyGameLoss);
    SILKLINE_FIELD(acHappyGameOver);
    SILKLINE_FIELD(storylineGameFinish);
    SILKLINE_METHOD(PlayGame);
    SILKLINE_METHOD(AddPoint);
    SILKLINE_METHOD(PlusCoin);
    SILKLINE_METHOD(LossCoin);
    SILKLINE_METHOD(PlussLife);
    SILKLINE_METHOD(PlayerDie);
    SILKLINE_METHOD(GameLost);
    SILKLINE_METHOD(GameOver);
    SILKLINE_METHOD(GameFinish);
    SILKLINE_METHOD(ContinueGamingAtGameOver);
    SILKLINE_METHOD(LoadCheckPoint);
    SILKLINE_METHOD(LoadCheckPointStart);
}

}  // namespace silkline
