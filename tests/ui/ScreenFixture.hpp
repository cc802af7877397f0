/*
 * Builds a bare set of in-level screens in code and gives tests short ways to drive and read them.
 * BuildLevelWithScreens hands BuildScreens to the level fixture, so level and screens come out of
 * one build, and the accessors then look the screens up again by object path. Those paths repeat
 * the names given in BuildScreens, so a rename has to be made in both places. The accessors
 * dereference what they find, so they need a built level first.
 */
#pragma once
// The level fixture with the in-level screens hung under a screen hub, built in code the way the
// templates lay them out: HUD, load display (intro and checkpoint panels), pause screen and the
// result display with its three panels.

#include <string>

#include "../level/LevelFixture.hpp"
#include "platform/ui/UIGroup.hpp"
#include "platform/ui/UIImage.hpp"
#include "platform/ui/UIText.hpp"
#include "ui/DisplayGameLevelManager.hpp"
#include "ui/DisplayGamePause.hpp"
#include "ui/DisplayGameResult.hpp"
#include "ui/DisplayLoadCheckPoint.hpp"
#include "ui/DisplayLoadGame.hpp"
#include "ui/DisplayPlayLevelGame.hpp"
#include "ui/DisplayPropertyPlayer.hpp"
#include "ui/GameResultGameFinish.hpp"
#include "ui/GameResultGameLose.hpp"
#include "ui/GameResultGameOver.hpp"

namespace silkline::testing {

// Fills in nothing but the path, so a screen can be given its pictures without loading an image at
// this point.
inline engine::AssetRef<engine::Sprite> Picture(const std::string& path) {
    engine::AssetRef<engine::Sprite> ref;
    ref.path = path;
    return ref;
}

class ScreenFixture : public LevelFixture {
protected:
    // The UIGroup is what Group, Shown and Hidden read, so a screen made without this helper
    // cannot be queried through them.
    static engine::GameObject* Panel(engine::SceneBuilder& b, const std::string& name,
                                     engine::GameObject* parent) {
        engine::GameObject* o = b.Create(name, parent);
        o->AddComponent<engine::UIGroup>();
        return o;
    }
    static engine::UIText* Text(engine::SceneBuilder& b, const std::string& name,
                                engine::GameObject* parent) {
        return b.Create(name, parent)->AddComponent<engine::UIText>();
    }
    static engine::UIImage* Image(engine::SceneBuilder& b, const std::string& name,
                                  engine::GameObject* parent) {
        return b.Create(name, parent)->AddComponent<engine::UIImage>();
    }

    // Static, so that its address can be handed to BuildLevel as a plain function. Parents are
    // created before their children because Create takes the parent object.
    static void BuildScreens(engine::SceneBuilder& b) {
        engine::GameObject* canvas = b.Create("Canvas");
        canvas->AddComponent<DisplayGameLevelManager>();

        engine::GameObject* hud = Panel(b, "HUD", canvas);
        auto* property = hud->AddComponent<DisplayPropertyPlayer>();
        // Names such as Life, Gold and Point come back under other panels, so a lookup needs the
        // whole path: /Canvas/HUD/Life here, /Canvas/Load/CheckPoint/Life further down.
        property->textLife = Text(b, "Life", hud);
        property->textGold = Text(b, "Gold", hud);
        property->textPoint = Text(b, "Point", hud);
        property->imageHP = Image(b, "HealthBar", hud);
        property->speedEffectHp = 0.5f;

        engine::GameObject* load = Panel(b, "Load", canvas);
        load->AddComponent<DisplayLoadGame>();
        engine::GameObject* intro = Panel(b, "Intro", load);
        intro->AddComponent<DisplayPlayLevelGame>()->textLevel = Text(b, "Level", intro);
        engine::GameObject* cpPanel = Panel(b, "CheckPoint", load);
        cpPanel->AddComponent<DisplayLoadCheckPoint>()->textLife = Text(b, "Life", cpPanel);

        engine::GameObject* pause = Panel(b, "Pause", canvas);
        auto* dp = pause->AddComponent<DisplayGamePause>();
        dp->imageButtonSoundBG = Image(b, "Music", pause);
        dp->imageButtonSoundFX = Image(b, "Effects", pause);
        // The four pictures have four different paths, so a button's on and off states can be told
        // apart by path alone.
        dp->spriteOnSoundBG = Picture("sprites/ui/icon_music_on.svg");
        dp->spriteOffSoundBG = Picture("sprites/ui/icon_music_off.svg");
        dp->spriteOnSoundFX = Picture("sprites/ui/icon_sfx_on.svg");
        dp->spriteOffSoundFX = Picture("sprites/ui/icon_sfx_off.svg");

        engine::GameObject* result = Panel(b, "Result", canvas);
        result->AddComponent<DisplayGameResult>();
        engine::GameObject* finish = Panel(b, "Finish", result);
        auto* gf = finish->AddComponent<GameResultGameFinish>();
        gf->textPoint = Text(b, "Point", finish);
        gf->textCoin = Text(b, "Gold", finish);
        gf->imageStar_1 = Image(b, "Star1", finish);
        gf->imageStar_2 = Image(b, "Star2", finish);
        gf->imageStar_3 = Image(b, "Star3", finish);
        gf->spriteStarLight = Picture("sprites/ui/star_full.svg");
        gf->spriteStarDask = Picture("sprites/ui/star_empty.svg");
        // A plain object without a UIGroup, unlike the panels: Shown and Hidden cannot be asked
        // about it.
        gf->objButtonNextLevel = b.Create("ButtonNext", finish);
        engine::GameObject* lose = Panel(b, "Lose", result);
        lose->AddComponent<GameResultGameLose>()->textLife = Text(b, "Life", lose);
        engine::GameObject* over = Panel(b, "Over", result);
        auto* go = over->AddComponent<GameResultGameOver>();
        go->textPoint = Text(b, "Point", over);
        go->objButtonNextLevel = b.Create("ButtonNext", over);
    }

    void BuildLevelWithScreens(std::vector<CheckPointPlan> checkPoints, std::vector<float> propsX = {}) {
        BuildLevel(std::move(checkPoints), std::move(propsX), &ScreenFixture::BuildScreens);
    }

    // What the menu does before a level: the level list of two levels, then the loader's MenuLevel.
    void ComeFromMenu() {
        // Both levels are registered before the status changes, so whatever reacts to MenuLevel
        // already finds a list in which level 1 has a successor.
        Game().AddLevelPropertyAtStartGame(1, LevelProperty("Level 1", "", {}));
        Game().AddLevelPropertyAtStartGame(2, LevelProperty("Level 2", "", {}));
        Game().ChangeGameStatus(GameStatus::MenuLevel);
    }

    // Plays the intro to its end the way its animation's end event does.
    void PlayIntroToTheEnd() {
        // One frame runs first, then the handler is called directly, so no animation has to play
        // out in the test.
        rt->Step();
        Intro().HideDisplayLevelGame();
    }

    engine::UIGroup& Group(const std::string& path) {
        return *rt->FindObject(path)->GetComponent<engine::UIGroup>();
    }
    // Shown and Hidden are not opposites. A group at alpha 0.5, or at alpha 1 but not
    // interactable, is neither, so a test should expect the one it means and not the negation of
    // the other.
    bool Shown(const std::string& path) {
        const engine::UIGroup& g = Group(path);
        return g.alpha == 1 && g.interactable && g.blocksTouches;
    }
    bool Hidden(const std::string& path) {
        const engine::UIGroup& g = Group(path);
        return g.alpha == 0 && !g.interactable && !g.blocksTouches;
    }
    // Returns a copy, so a text read before some frames can be compared with the one after them.
    std::string TextAt(const std::string& path) {
        return rt->FindObject(path)->GetComponent<engine::UIText>()->text;
    }

    DisplayPlayLevelGame& Intro() {
        return *rt->FindObject("/Canvas/Load/Intro")->GetComponent<DisplayPlayLevelGame>();
    }
    DisplayPropertyPlayer& Hud() {
        return *rt->FindObject("/Canvas/HUD")->GetComponent<DisplayPropertyPlayer>();
    }
    DisplayGamePause& Pause() { return *rt->FindObject("/Canvas/Pause")->GetComponent<DisplayGamePause>(); }
    GameResultGameFinish& Finish() {
        return *rt->FindObject("/Canvas/Result/Finish")->GetComponent<GameResultGameFinish>();
    }
    GameResultGameLose& Lose() {
        return *rt->FindObject("/Canvas/Result/Lose")->GetComponent<GameResultGameLose>();
    }
    // Frames of 1/60 s until at least seconds of game time have gone by.
    void PlaySeconds(double seconds) {
        // The end is fixed once, from the current time. The small tolerance in the loop absorbs
        // rounding in the summed frame times: half a second is 30 frames, and a sum that lands a
        // hair below the end does not cost a 31st.
        const double until = rt->time.time + seconds;
        while (rt->time.time < until - 1e-9) rt->Step();
    }
};

}  // namespace silkline::testing
