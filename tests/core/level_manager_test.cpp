/*
 * Drives a LevelManager through staged levels in stepped time and checks what is on screen, what
 * was played and what was stored. LevelManagerTest builds a level of stages plus a closing shot;
 * its tests call NextStage, step the time, and read the outcome from Shown(), from the heard list
 * that event listeners append to, and from the HUD. LevelOverlayTest builds a smaller scene around
 * one renderer and a recording compute kernel. Timing checks often step to 0.05 s before a moment
 * and then 0.1 s on, so changing a delay in the setup means changing those steps as well.
 */
#include "core/level_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/ui_manager.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/compute_program.h"
#include "platform/material.h"
#include "platform/particle_system.h"
#include "platform/renderer.h"
#include "platform/runtime.h"
#include "platform/scenes.h"
#include "platform/settings.h"
#include "platform/texture.h"
#include "tests/support/hud_fixture.h"
#include "tests/support/seam_stand_ins.h"

namespace drillmoor {
namespace {

const LevelPrefabScript& LevelTable() {
    static const LevelPrefabScript table{{{"Boot", 0, ""}}};
    return table;
}

GameObject* Thing(const std::string& name, bool shown) {
    GameObject* go = GameObject::Create(name);
    go->SetActive(shown);
    return go;
}

// The HUD of a staged level in play, its subtitle up.
UIManager* BuildHud() {
    UIManager* ui = &BuildTestHud();
    ui->levelPrefabScript = &LevelTable();
    ui->subtitleUi->SetActive(true);
    ui->subtitleUi->GetTransform().SetLocalScale(Vector3::One());
    return ui;
}

// Tests fill this with designated initialisers, which must name the fields in the order declared
// here; a field left out keeps its default.
struct LevelSetup {
    bool multipleLevels = true;
    bool havePlayer = true;
    bool delayConfitty = false;
    float levelEndScreenDelay = 0.5f;
    float delayInAudio = 0.3f;
    // BuildStages decorates the second stage through at(1), so this needs at least two entries.
    // The three delays differ, so a stage that waited for another one's delay would be noticed.
    std::vector<float> stageDelays{0.5f, 1.f, 1.5f};
};

const AudioClip kMaleLine{"male salute line", 2};
const AudioClip kFemaleLine{"female salute line", 2};

class LevelManagerTest : public HudTest {
  protected:
    // The scene builder captures setup by reference, and setup may be a temporary, so "Level" has
    // to be built before this returns.
    void Build(const LevelSetup& setup = {}) {
        runtime.reset();  // each case in a fresh app
        runtime = std::make_unique<Runtime>();
        // heard belongs to the fixture and not to the runtime; left filled, an earlier case's
        // closing shot would be counted in the next one.
        heard.clear();
        BuildList builds = HudBuilds();
        builds.AddScene("Level", [&] {
            auto* game = GameObject::Create("GameManager")->Add<GameManager>();
            // Whether NextStage does anything hangs on this flag of the GameManager, not on the
            // number of stages in the list.
            game->multipleLevels = setup.multipleLevels;
            confetti = GameObject::Create("confittyParticle")->Add<ParticleSystem>();
            confetti->playOnActivate = false;
            game->confittyParticle.push_back(confetti);
            ui = BuildHud();
            level = GameObject::Create("LevelManager")->Add<LevelManager>();
            BuildStages(setup);
            BuildClosingShot(setup);
        });
        StartBuilds(std::move(builds));
        StepFrames(1);  // every first frame
    }

    void BuildStages(const LevelSetup& setup) {
        for (size_t k = 0; k < setup.stageDelays.size(); ++k) {
            LevelManager::StageInformation stage;
            const std::string n = std::to_string(k);
            stage.delay = setup.stageDelays[k];
            stage.stageRef = Thing("stageRef " + n, k == 0);
            stage.cameraRef = &Thing("cameraRef " + n, k == 0)->GetTransform();
            level->stagesRef.push_back(stage);
        }
        LevelManager::StageInformation& second = level->stagesRef.at(1);
        second.objectToEnable = {Thing("objectToEnable", false)};
        second.objectToDisable = {Thing("objectToDisable", true)};
        // Each delay counts from the entry before, so these fire 0, 1 and 1.5 s after the stage is
        // shown. Because the third delay is shorter than the second, counting them all from the
        // stage's start would put "third" ahead of "second" and fail the test.
        for (const auto& [delay, name] : {std::pair{0.f, "first"}, {1.f, "second"}, {0.5f, "third"}}) {
            DelayEvent entry;
            entry.delayTime = delay;
            entry.DelayEvents.Add([this, name = std::string(name)] { heard.push_back(name); });
            second.DelaySequenceEvents.push_back(std::move(entry));
        }
    }

    void BuildClosingShot(const LevelSetup& setup) {
        LevelManager& l = *level;
        l.havePlayer = setup.havePlayer;
        l.delayConfitty = setup.delayConfitty;
        l.levelEndScreenDelay = setup.levelEndScreenDelay;
        l.delayInAudio = setup.delayInAudio;
        l.levelEndSequenceStartEvent.Add([this] { heard.push_back("closing shot"); });
        l.endCamera = Thing("endCamera", false);
        l.objectToMove = Thing("objectToMove", true);
        // Position and turn differ from those of the stand set below, so a test can tell that the
        // shot really moved the object.
        l.objectToMove->GetTransform().SetPosition({4, 5, 6});
        l.objectToMove->GetTransform().SetLocalEulerAngles({0, 90, 0});
        l.parentObject = Thing("parentObject", true);
        l.parentObject->GetTransform().SetPosition({1, 2, 3});
        l.overrideParentScale = true;
        l.localScaleForGunInspection = {2, 2, 2};
        l.playerAnimator = GameObject::Create("playerAnimator")->Add<Animator>();
        l.objectToEnable = {Thing("closing objectToEnable", false)};
        l.objectToDisable = {Thing("closing objectToDisable", true)};
        l.endDialogueAudioSource = GameObject::Create("endDialogueAudioSource")->Add<AudioSource>();
        l.maleAudioClip = &kMaleLine;
        l.femaleAudioClip = &kFemaleLine;
    }

    // The stages and cameras on screen, e.g. "stageRef 1, cameraRef 1".
    std::string Shown() const {
        std::string shown;
        for (const LevelManager::StageInformation& stage : level->stagesRef)
            for (GameObject* go : {stage.stageRef.Get(), &stage.cameraRef->Owner()})
                if (go->IsActiveSelf()) shown += (shown.empty() ? "" : ", ") + go->name;
        return shown;
    }

    // Walks the level to the frame in which its last stage is done.
    void FinishStages() {
        // Each step is exactly the stage's own delay, so this returns in the frame where the last
        // advance completes, and the waits that follow can be counted from there. With the default
        // delays that is 0.5 + 1 + 1.5 = 3 s in all.
        for (const LevelManager::StageInformation& stage : level->stagesRef) {
            level->NextStage();
            StepSeconds(stage.delay);
        }
        ASSERT_EQ(level->currentStage, static_cast<int>(level->stagesRef.size()));
    }

    int ClosingShots() const {
        // Counted by name because stage 1's delayed list writes to heard as well.
        return static_cast<int>(std::count(heard.begin(), heard.end(), "closing shot"));
    }

    Ref<UIManager> ui;
    Ref<LevelManager> level;
    Ref<ParticleSystem> confetti;
    std::vector<std::string> heard;
};

// --- Stages

TEST_F(LevelManagerTest, EachStageIsHiddenAtOnceAndTheNextShownAfterItsDelayUntilTheClosingShot) {
    Build();
    EXPECT_EQ(Shown(), "stageRef 0, cameraRef 0");

    const std::vector<std::string> next{"stageRef 1, cameraRef 1", "stageRef 2, cameraRef 2", ""};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE("stage " + std::to_string(k));
        const float delay = level->stagesRef[k].delay;
        level->NextStage();
        EXPECT_EQ(Shown(), "");
        // For stage 0 with its 0.5 s, the index is still 0 and the screen empty at 0.45 s, and
        // stage 1 is up at 0.55 s.
        StepSeconds(delay - 0.05);
        EXPECT_EQ(level->currentStage, k);
        EXPECT_EQ(Shown(), "");
        StepSeconds(0.1);
        EXPECT_EQ(level->currentStage, k + 1);
        EXPECT_EQ(Shown(), next[k]);
    }
    EXPECT_EQ(ClosingShots(), 0);
    // The loop ended 0.05 s after the last stage was done, so this step stops 1.95 s into the 2 s
    // wait and the next one at 2.05 s.
    StepSeconds(2 - 0.05 - 0.05);
    EXPECT_EQ(ClosingShots(), 0) << "the closing shot waits endEventDelay, 2 s";
    StepSeconds(0.1);
    EXPECT_EQ(ClosingShots(), 1);
}

TEST_F(LevelManagerTest, AShownStageSwitchesItsObjectsAndPlaysItsDelayedListFromThatMoment) {
    Build();
    level->NextStage();
    StepSeconds(0.5);
    ASSERT_EQ(level->currentStage, 1);
    EXPECT_TRUE(level->stagesRef[1].objectToEnable[0]->IsActiveSelf());
    EXPECT_FALSE(level->stagesRef[1].objectToDisable[0]->IsActiveSelf());
    EXPECT_EQ(heard, (std::vector<std::string>{"first"})) << "a first delay of 0 fires with the stage";

    // The stage came up within the last frame; each wait counts from the entry before.
    StepSeconds(0.95);
    EXPECT_EQ(heard.size(), 1u);
    StepSeconds(0.1);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
    StepSeconds(0.4);
    EXPECT_EQ(heard.size(), 2u);
    StepSeconds(0.1);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(LevelManagerTest, AStageWhoseListMovesOnAtOnceHandsOverToTheNextStage) {
    Build();
    DelayEvent moveOn;
    // NextStage is called from inside the list that the running advance plays. It is accepted only
    // if that advance no longer counts as under way by then; otherwise it would be ignored like
    // the second call in the next test, and stage 1 would stay on screen.
    moveOn.DelayEvents.Add(level.Get(), &LevelManager::NextStage);
    level->stagesRef[1].DelaySequenceEvents = {moveOn};
    level->NextStage();
    StepSeconds(0.5);
    EXPECT_EQ(level->currentStage, 1);
    EXPECT_EQ(Shown(), "");
    StepSeconds(1);
    EXPECT_EQ(level->currentStage, 2);
    EXPECT_EQ(Shown(), "stageRef 2, cameraRef 2");
}

TEST_F(LevelManagerTest, AnAdvanceAskedForWhileOneIsUnderWayIsIgnored) {
    Build();
    level->NextStage();
    StepSeconds(0.3);
    level->NextStage();  // stage 0's 0.5 s are still running
    StepSeconds(0.3);
    EXPECT_EQ(level->currentStage, 1);
    // Had the second call been queued, stage 1's 1 s delay would have run out within this step and
    // the index would be 2.
    StepSeconds(1.5);
    EXPECT_EQ(level->currentStage, 1) << "stage 1 waits for its own NextStage";
    EXPECT_EQ(Shown(), "stageRef 1, cameraRef 1");
}

TEST_F(LevelManagerTest, AnAdvanceCutShortByTheManagersObjectGoingInactiveLeavesTheNextOneFree) {
    Build();
    level->NextStage();
    StepSeconds(0.2);
    level->Owner().SetActive(false);  // stops the advance's routine
    level->Owner().SetActive(true);
    // Stopping the routine must also clear whatever marks an advance as under way, or this call
    // would be ignored and the index would stay 0. The step after it leaves room for a full new
    // wait of 0.5 s.
    level->NextStage();
    StepSeconds(0.55);
    EXPECT_EQ(level->currentStage, 1);
}

TEST_F(LevelManagerTest, AnAdvanceRunOnAStagesOwnComponentOutlivesAManagerThatIsGone) {
    Build();
    auto* kitchen = GameObject::Create("kitchen cleaning")->Add<Behaviour>();
    // The routine belongs to the component that started it, so destroying the manager does not
    // stop it. When stage 0's 0.5 s run out it finds the manager gone and has to end without
    // logging anything.
    kitchen->StartRoutine(level->NextStageEnum());
    Destroy(&level->Owner());
    StepSeconds(1);
    EXPECT_FALSE(level);
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(LevelManagerTest, ALevelThatIsNotStagedIgnoresNextStage) {
    Build({.multipleLevels = false});
    level->NextStage();
    StepSeconds(1);
    EXPECT_EQ(level->currentStage, 0);
    EXPECT_EQ(Shown(), "stageRef 0, cameraRef 0");
}

TEST_F(LevelManagerTest, AStageIndexOutsideTheListIsLoggedAndChangesNothing) {
    Build();
    level->currentStage = 7;
    // 7 lies beyond a list of three, unlike 3, which is the ordinary index after the last stage.
    // The index has to be checked before anything is hidden, so that stage 0 stays on screen.
    level->NextStage();
    StepSeconds(1);
    EXPECT_EQ(level->currentStage, 7);
    EXPECT_EQ(Shown(), "stageRef 0, cameraRef 0");
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"Error: LevelManager: no stage 7 of 3"}));
}

TEST_F(LevelManagerTest, NextStageAfterTheLastStageEndsTheLevelOnlyOnce) {
    for (const bool havePlayer : {true, false}) {
        SCOPED_TRACE(havePlayer ? "with the closing shot" : "straight to the end panel");
        Build({.havePlayer = havePlayer});
        FinishStages();
        // This call lands while the ending is still waiting, the two further down after the end
        // panel has opened; none of them may start a second ending.
        level->NextStage();
        StepSeconds(3);
        level->NextStage();
        level->NextStage();
        StepSeconds(3);
        EXPECT_EQ(level->currentStage, 3);
        EXPECT_EQ(ClosingShots(), havePlayer ? 1 : 0);
        EXPECT_TRUE(ui->endPanel->IsActiveSelf());
        EXPECT_EQ(confetti->TimesPlayed(), 1) << "one end panel, one round of confetti";
    }
}

TEST_F(LevelManagerTest, WithoutAPlayerTheLastStageOpensTheEndPanelWithTheLeadingConfetti) {
    // Without a player there is no closing shot and no 2 s wait before it: the 0.5 s run from the
    // frame in which the last stage is done.
    Build({.havePlayer = false, .levelEndScreenDelay = 0.5f});
    FinishStages();
    EXPECT_TRUE(ui->playConfittyDelay);
    StepSeconds(0.45);
    EXPECT_FALSE(ui->endPanel->IsActiveSelf());
    StepSeconds(0.1);
    EXPECT_TRUE(ui->endPanel->IsActiveSelf());
}

TEST_F(LevelManagerTest, TurnOnNextStageDelayShowsOnlyTheCurrentStage) {
    Build();
    // Everything is switched on first, so that the call has to hide the other stages and not only
    // show the current one.
    for (const LevelManager::StageInformation& stage : level->stagesRef) {
        stage.stageRef->SetActive(true);
        stage.cameraRef->Owner().SetActive(true);
    }
    level->currentStage = 1;
    level->TurnOnNextStageDelay();
    EXPECT_EQ(Shown(), "stageRef 1, cameraRef 1");
    EXPECT_TRUE(level->stagesRef[1].objectToEnable[0]->IsActiveSelf());
    EXPECT_FALSE(level->stagesRef[1].objectToDisable[0]->IsActiveSelf());
    EXPECT_TRUE(heard.empty()) << "only NextStage plays a stage's list";
}

// --- Closing shot

TEST_F(LevelManagerTest, TheClosingShotShowsTheGunOnItsStandAndThePlayerSalutingThenTheEndPanel) {
    Build();
    FinishStages();
    StepSeconds(2);
    ASSERT_EQ(ClosingShots(), 1);
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(level->endCamera->IsActiveSelf());
    const Transform& gun = level->objectToMove->GetTransform();
    EXPECT_EQ(gun.Parent(), &level->parentObject->GetTransform());
    // The world position equals the stand's, so no local offset is left after the change of
    // parent, and the 90 degree turn the object started with is gone as well.
    EXPECT_EQ(gun.Position(), (Vector3{1, 2, 3}));
    EXPECT_NEAR(gun.LocalEulerAngles().y, 0, 1e-3);
    EXPECT_EQ(gun.LocalScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(level->playerAnimator->StateName(), "Salute2");
    EXPECT_TRUE(level->objectToEnable[0]->IsActiveSelf());
    EXPECT_FALSE(level->objectToDisable[0]->IsActiveSelf());

    StepSeconds(0.45);
    EXPECT_FALSE(ui->endPanel->IsActiveSelf());
    StepSeconds(0.1);
    EXPECT_TRUE(ui->endPanel->IsActiveSelf()) << "levelEndScreenDelay after the shot";
}

TEST_F(LevelManagerTest, TheClosingVoiceLineIsTheRecruitsOwnAfterItsDelay) {
    struct Case {
        const char* name;
        int storedIsMale;  // -1: never stored
        const AudioClip* line;
    };
    // Only a stored 1 selects the male line; 0, 2 and a missing key all lead to the female one.
    for (const Case& c : {Case{"male", 1, &kMaleLine}, Case{"female", 0, &kFemaleLine},
                          Case{"not chosen yet", -1, &kFemaleLine}, Case{"not exactly 1", 2, &kFemaleLine}}) {
        SCOPED_TRACE(c.name);
        Build();
        // Stored once the level is already running and before the shot, so the choice cannot have
        // been read in the level's first frame.
        if (c.storedIsMale >= 0) Settings::SetInt("IsMale", c.storedIsMale);
        FinishStages();
        StepSeconds(2 + 0.25);
        EXPECT_EQ(level->endDialogueAudioSource->clip, nullptr) << "delayInAudio is 0.3 s into the shot";
        StepSeconds(0.1);
        EXPECT_EQ(level->endDialogueAudioSource->clip, c.line);
        EXPECT_TRUE(level->endDialogueAudioSource->IsPlaying());
        // The "not chosen yet" case needs the key to be absent, so no case leaves it behind.
        Settings::DeleteKey("IsMale");
    }
}

TEST_F(LevelManagerTest, ConfettiComesAtTheMomentTheClosingShotAsksFor) {
    struct Case {
        bool delayConfitty;
        float levelEndScreenDelay;
        float confettiAfter;  // seconds into the closing shot
    };
    // With delayConfitty the confetti comes 1 s earlier than levelEndScreenDelay where there is
    // room for it: 3 gives 2 and 1.5 gives 0.5. For 0.5 that would fall before the shot, and the
    // confetti comes 1 s in instead. Without delayConfitty it plays as the shot begins.
    for (const Case& c :
         {Case{true, 0.5f, 1}, Case{true, 3, 2}, Case{true, 1.5f, 0.5f}, Case{false, 0.5f, 0}}) {
        SCOPED_TRACE("delayConfitty " + std::to_string(c.delayConfitty) + ", levelEndScreenDelay " +
                     std::to_string(c.levelEndScreenDelay));
        Build({.delayConfitty = c.delayConfitty, .levelEndScreenDelay = c.levelEndScreenDelay});
        FinishStages();
        StepSeconds(1.95);
        ASSERT_EQ(ClosingShots(), 0);
        StepSeconds(0.05);
        ASSERT_EQ(ClosingShots(), 1);
        if (c.confettiAfter > 0) {
            StepSeconds(c.confettiAfter - 0.05);
            EXPECT_EQ(confetti->TimesPlayed(), 0);
            StepSeconds(0.1);
        }
        EXPECT_EQ(confetti->TimesPlayed(), 1);
        EXPECT_EQ(ui->playConfitty, !c.delayConfitty);
    }
}

// --- Overlay texture

struct FillRecord {
    int groups = 0;
    Int3 last;
    Texture* bound = nullptr;
};

// Kernel 5 as a recorder: one thread a group, so every group is one call.
void DefineRecordingFill(ComputeProgram& program, FillRecord& record) {
    program.DefineKernel(LevelManager::kOverlayFillKernel,
                         {"record", {1, 1, 1}, {"dirtyTexture"}, [&record](const KernelGroup& group) {
                              ++record.groups;
                              record.last = group.Group();
                              record.bound = &group.BoundTexture("dirtyTexture");
                          }});
}

class LevelOverlayTest : public HudTest {
  protected:
    void Build(bool hasTextureCustomisations, std::shared_ptr<Texture2D> picture, int materialIndex = 1) {
        DefineRecordingFill(program, fill);
        BuildList builds = HudBuilds();
        builds.AddScene("Level", [&] {
            ui = BuildHud();
            level = GameObject::Create("LevelManager")->Add<LevelManager>();
            level->hasTextureCustomisations = hasTextureCustomisations;
            level->computeShader = &program;
            level->preloadOverlayTexture = picture.get();
            auto* renderer = GameObject::Create("customisingRenderer")->Add<MeshRenderer>();
            renderer->materials = {sharedBody, sharedGun};
            level->customisingRenderer = renderer;
            level->customisingMaterialIndex = materialIndex;
        });
        StartBuilds(std::move(builds));
        StepFrames(1);
        // Moved only after the scene was built: the builder reads picture through a reference, and
        // an emptied pointer would turn the preloaded case into the filled one. The level holds a
        // bare pointer, so preload keeps the picture alive from here on.
        preload = std::move(picture);
    }

    Texture* ShownOverlay() const {
        // Looks at material 1 whatever index was passed to Build, which lets the test with a bad
        // index confirm that the gun material shows no overlay.
        return level->customisingRenderer->materials[1]->GetTexture("_OverlayChangeTexture");
    }

    ComputeProgram program{"computeShader"};
    FillRecord fill;
    std::shared_ptr<Material> sharedBody = std::make_shared<Material>("body");
    std::shared_ptr<Material> sharedGun = std::make_shared<Material>("gun");
    std::shared_ptr<Texture2D> preload;
    Ref<UIManager> ui;
    Ref<LevelManager> level;
};

TEST_F(LevelOverlayTest, ALevelWithoutTextureCustomisationsMakesNoOverlay) {
    Build(false, nullptr);
    EXPECT_EQ(level->overlayTexture, nullptr);
    EXPECT_EQ(fill.groups, 0);
    EXPECT_EQ(ShownOverlay(), nullptr);
}

TEST_F(LevelOverlayTest, TheOverlayIsFilledOnceByKernelFiveAndShownOnTheRenderersOwnMaterial) {
    Build(true, nullptr);
    ASSERT_NE(level->overlayTexture, nullptr);
    const RenderTexture& overlay = *level->overlayTexture;
    EXPECT_EQ(overlay.Width(), 2048);
    EXPECT_EQ(overlay.Height(), 2048);
    // 204 groups each way make 41,616 calls, and the last index is 203 because groups count from
    // 0.
    EXPECT_EQ(fill.groups, 204 * 204);
    EXPECT_EQ(fill.last, (Int3{203, 203, 0}));
    EXPECT_EQ(fill.bound, &overlay);

    EXPECT_EQ(ShownOverlay(), &overlay);
    EXPECT_FALSE(sharedGun->Has("_OverlayChangeTexture"))
        << "other renderers with the gun material keep theirs";
    EXPECT_EQ(level->customisingRenderer->materials[0], sharedBody);
    StepSeconds(1);
    EXPECT_EQ(fill.groups, 204 * 204) << "once per level";
}

TEST_F(LevelOverlayTest, APreloadedPictureIsCopiedInsteadOfFilled) {
    auto picture = std::make_shared<Texture2D>("preloadOverlayTexture", 2, 2);
    // Four different colours, row by row: texel 1 belongs at the right end of the first row and
    // texel 2 at the start of the second, so a flipped or transposed copy would fail at some
    // corner.
    const std::vector<Color32> texels{{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {9, 9, 9, 255}};
    ASSERT_TRUE(picture->SetPixels32(texels));
    Build(true, picture);
    ASSERT_NE(level->overlayTexture, nullptr);
    EXPECT_EQ(fill.groups, 0);
    const RenderTexture& overlay = *level->overlayTexture;
    EXPECT_EQ(overlay.GetPixel32(0, 0), texels[0]);
    EXPECT_EQ(overlay.GetPixel32(2047, 0), texels[1]);
    EXPECT_EQ(overlay.GetPixel32(0, 2047), texels[2]);
    EXPECT_EQ(overlay.GetPixel32(2047, 2047), texels[3]);
    EXPECT_EQ(ShownOverlay(), &overlay);
}

TEST_F(LevelOverlayTest, AMaterialIndexTheRendererLacksIsLoggedAndTheOverlayStillMade) {
    // The renderer has materials 0 and 1 only. The bad index affects just the showing of the
    // overlay, so the fill still runs in full.
    Build(true, nullptr, 3);
    ASSERT_NE(level->overlayTexture, nullptr);
    EXPECT_EQ(fill.groups, 204 * 204);
    EXPECT_EQ(ShownOverlay(), nullptr);
    EXPECT_EQ(LogLines(),
              (std::vector<std::string>{"Error: LevelManager: the customising renderer has no material 3"}));
}

// --- Gun reward and the manager's slot

TEST_F(LevelManagerTest, TheGunRewardOpensEveryStoreVariantOfTheLevelsGunWhileTheManagerIsActive) {
    const std::string sixLocked = R"({"list":[false,false,false,false,false,false]})";
    for (const auto& [gun, name] : {std::pair{GunSkins::Ump, "Ump"}, {GunSkins::Sniper, "Sniper"}}) {
        SCOPED_TRACE(name);
        Build();
        // The gun is set after the level has started and is looked up when the reward is raised.
        // Its name is the prefix of the three keys, with a space before the list names and none
        // before UnlockAdWatched.
        level->gunSkins = gun;
        ui->gunRewardAction.Raise();
        EXPECT_EQ(Settings::GetString(std::string(name) + " GunListRewardedUnlock"), sixLocked);
        EXPECT_EQ(Settings::GetString(std::string(name) + " GunList"), sixLocked);
        EXPECT_EQ(Settings::GetInt(std::string(name) + "UnlockAdWatched"), 1);
    }

    // The level from the Sniper pass is still running. Its key is removed first, so that a grant
    // by the inactive manager would show as the key coming back.
    Settings::DeleteKey("Sniper GunList");
    level->Owner().SetActive(false);
    ui->gunRewardAction.Raise();
    EXPECT_FALSE(Settings::HasKey("Sniper GunList")) << "an inactive manager grants nothing";
}

TEST_F(LevelManagerTest, ASecondLevelManagerRemovesItselfAndLeavesTheFirstRegistered) {
    Build();
    GameObject* copy = GameObject::Create("second LevelManager");
    Ref<LevelManager> second = copy->Add<LevelManager>();
    StepFrames(1);
    EXPECT_EQ(LevelManager::instance, level);
    EXPECT_FALSE(second);
}

}  // namespace
}  // namespace drillmoor
