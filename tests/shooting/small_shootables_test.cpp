// The bullet panel, the night-vision switch and the grenade thrower's animation events.

#include <gtest/gtest.h>

#include "shooting/animation_events.h"
#include "shooting/bullet_panel.h"
#include "shooting/night_vision_activate.h"
#include "tests/support/runtime_fixture.h"

namespace drillmoor {
namespace {

class SmallShootablesTest : public engine::testing::RuntimeTest {};

TEST_F(SmallShootablesTest, TheBulletPanelPutsTheSpriteOnEveryIconOfBothRows) {
    StartScene([] {
        auto* panel = GameObject::Create("bulletPanel")->Add<BulletPanel>();
        for (auto* row : {&panel->bulletGreyImage, &panel->bulletImage}) {
            for (int i = 0; i < 3; ++i) {
                auto* icon = GameObject::Create("icon")->Add<Image>();
                // The icons start disabled, so the IsEnabled check below passes only if
                // AssignImage switched them on.
                icon->SetEnabled(false);
                row->push_back(icon);
            }
        }
        panel->bulletImage.push_back({});  // a slot the scene left empty
    });
    auto& panel = *runtime->FindObject("bulletPanel")->Get<BulletPanel>();
    // AssignImage takes the sprite's name and has to get past the empty last slot of bulletImage;
    // that slot is why the loop below skips null refs.
    panel.AssignImage("RifleRound");
    for (const auto* row : {&panel.bulletGreyImage, &panel.bulletImage}) {
        for (const Ref<Image>& icon : *row) {
            if (!icon) continue;
            EXPECT_TRUE(icon->IsEnabled());
            EXPECT_EQ(icon->sprite, "RifleRound");
        }
    }
}

TEST_F(SmallShootablesTest, NightVisionSwitchesTheLightTheOverlayAndTheFog) {
    struct Case {
        bool fogActive;
        bool fogAfterOff;
    };
    // Fog after the second toggle follows fogActive and not the fog found before the first: in the
    // second case fog is true going in and expected false afterwards.
    for (const Case& c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.fogActive);
        // A fresh Runtime per case keeps the names looked up below from matching objects of the
        // previous case.
        runtime = std::make_unique<Runtime>();
        StartScene([&c] {
            RenderSettings::Current().fog = false;
            auto* vision = GameObject::Create("nightVision")->Add<NightVisionActivate>();
            vision->defaultLight = {0.3f, 0.3f, 0.4f, 1};
            vision->nightVisionColor = {0, 1, 0, 1};
            vision->fogActive = c.fogActive;
            vision->nightVisionObject = GameObject::Create("nightVisionObject");
            vision->nightVisionObject->SetActive(false);
        });
        auto& vision = *runtime->FindObject("nightVision")->Get<NightVisionActivate>();
        // Fog is raised after the scene has started, so the false expected after the first toggle
        // has to come from the toggle and not from the scene's own false.
        RenderSettings::Current().fog = true;
        vision.ToggleNightVision();
        EXPECT_TRUE(vision.activateNightVision);
        EXPECT_EQ(RenderSettings::Current().ambientLight, (Color{0, 1, 0, 1}));
        EXPECT_FALSE(RenderSettings::Current().fog);
        EXPECT_TRUE(vision.nightVisionObject->IsActiveSelf());
        vision.ToggleNightVision();
        EXPECT_EQ(RenderSettings::Current().ambientLight, (Color{0.3f, 0.3f, 0.4f, 1}));
        EXPECT_EQ(RenderSettings::Current().fog, c.fogAfterOff);
        EXPECT_FALSE(vision.nightVisionObject->IsActiveSelf());
    }
}

TEST_F(SmallShootablesTest, TheThrowersAnimationEventsReachThePinTheListAndTheOtherCharacters) {
    BuildList builds;
    // The clip lasts 2 s and calls its methods by name. The waits below add up to 0.3, 1.1 and 1.7
    // s, so the checks fall between events and end before the clip does.
    builds.AddResource(
        "Animator/Thrower",
        AnimatorController{
            .name = "Thrower",
            .states = {
                {.name = "Throw",
                 .length = 2,
                 .events = {{.time = 0.2f, .method = "TurnOffPin"},
                            {.time = 0.4f, .method = "CallEvents"},
                            {.time = 0.6f, .method = "ThrowGrenade"},
                            {.time = 0.8f, .method = "PlayCharacterAnimation", .stringArgument = "Duck"},
                            {.time = 1.5f, .method = "TurnOnPin"}}}}});
    // Declared outside the scene because the delayed event raises it by reference after the
    // builder has returned.
    int listed = 0;
    builds.AddScene("Range", [&listed] {
        GameObject* thrower = GameObject::Create("thrower");
        auto* events = thrower->Add<AnimationEvents>();
        events->grenade = GameObject::Create("grenade")->Add<PlayerGrandeProjection>();
        events->grenadeIndexFingerPin = GameObject::Create("grenadeIndexFingerPin", thrower);
        events->characterAnim = {GameObject::Create("watcher")->Add<Animator>()};
        events->EventsSequeance.resize(1);
        // CallEvents comes at 0.4 s and this entry adds 0.3 s, so the count rises at about 0.7 s,
        // inside the second wait.
        events->EventsSequeance[0].delayTime = 0.3f;
        events->EventsSequeance[0].DelayEvents.Add([&listed] { ++listed; });
        thrower->Add<Animator>()->SetController(std::string_view("Animator/Thrower"));
    });
    StartBuilds(std::move(builds));
    StepSeconds(0.3);
    // The pin still exists but is switched off; the lookup is expected to pass over an inactive
    // object, so finding nothing means TurnOffPin ran.
    EXPECT_FALSE(runtime->FindObject("grenadeIndexFingerPin"));
    StepSeconds(0.8);
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(runtime->FindObject("watcher")->Get<Animator>()->StateName(), "Duck");
    StepSeconds(0.6);
    EXPECT_TRUE(runtime->FindObject("grenadeIndexFingerPin"));
    // ThrowGrenade has no check of its own here; the empty log is what shows its name was matched
    // too.
    EXPECT_TRUE(LogLines().empty()) << "every event found its method";
}

}  // namespace
}  // namespace drillmoor
