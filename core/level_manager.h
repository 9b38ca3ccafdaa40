#pragma once
// A level made of stages: each stage's props, camera and timed events, advanced when a stage's component says
// it is done, and the closing shot of the player saluting with the customised gun on show before the end
// panel. It also owns the level's overlay texture, which the painting, sticker and cleaning stages draw into,
// and grants the level's gun reward.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/delay_event.h"
#include "core/drillmoor.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/compute_program.h"
#include "platform/event.h"
#include "platform/renderer.h"
#include "platform/texture.h"

namespace drillmoor {

// The gun whose store variants a level's reward unlocks.
enum class GunSkins { Pistol, Rifle, Shotgun, M16, Sniper, Ump, Bazooka, Grenade };

// "Pistol", "Rifle", ... "Grenade", as the gun's saved keys spell it; empty outside the enumeration.
std::string_view GunSkinName(GunSkins gun);

class LevelManager : public Behaviour {
  public:
    struct StageInformation {
        float delay = 0;  // seconds between hiding this stage and showing the next
        Ref<GameObject> stageRef;
        Ref<Transform> cameraRef;
        std::vector<DelayEvent> DelaySequenceEvents;  // played when the stage is shown
        std::vector<Ref<GameObject>> objectToEnable;
        std::vector<Ref<GameObject>> objectToDisable;
    };

    static constexpr int kOverlaySize = 2048;
    // The kernel of computeShader that fills the overlay, and the texture property it writes.
    static constexpr int kOverlayFillKernel = 5;
    static constexpr std::string_view kOverlayFillTexture = "dirtyTexture";

    static inline Ref<LevelManager> instance;

    std::vector<StageInformation> stagesRef;
    int currentStage = 0;  // one past the last once the final stage is done

    // --- Closing shot
    bool delayConfitty = false;
    bool havePlayer = false;
    bool overrideParentScale = false;
    Vector3 localScaleForGunInspection = Vector3::One();
    Ref<GameObject> objectToMove;  // the customised gun
    Ref<GameObject> parentObject;
    Ref<GameObject> endCamera;
    Ref<Animator> playerAnimator;
    float endEventDelay = 2;
    EventList levelEndSequenceStartEvent;
    std::string levelEndAnimationName = "Salute2";
    float levelEndScreenDelay = 0.5f;
    std::vector<Ref<GameObject>> objectToEnable;
    std::vector<Ref<GameObject>> objectToDisable;

    // --- Overlay texture
    bool hasTextureCustomisations = false;
    Ref<ComputeProgram> computeShader;
    std::unique_ptr<RenderTexture> overlayTexture;  // made at the first frame; lives as long as the level
    Ref<Renderer> customisingRenderer;
    int customisingMaterialIndex = 0;
    Ref<Texture2D> preloadOverlayTexture;

    // --- Closing voice line
    float delayInAudio = 0.5f;
    Ref<AudioSource> endDialogueAudioSource;
    const AudioClip* maleAudioClip = nullptr;
    const AudioClip* femaleAudioClip = nullptr;

    // The level's mini-game managers, set by the scene; each mini-game reads its own with As<T>.
    Ref<Behaviour> tentPitchingManager;   // a TentPitchingManager
    Ref<Behaviour> letterWritingManager;  // a LetterWritingManager
    GunSkins gunSkins = GunSkins::Pistol;

    void OnCreated() override;
    void OnActivated() override;
    void OnFirstFrame() override;
    void OnDeactivated() override;

    // Moves one stage on; nothing in a level that is not staged, after the last stage, or while an advance
    // is still under way.
    void NextStage();
    // The advance itself, which a stage may also start on its own.
    Routine NextStageEnum();
    // Shows the current stage and hides all the others at once.
    void TurnOnNextStageDelay();
    // The closing shot.
    void DelayInMovingCamera();
    // The closing voice line, in the recruit's voice.
    void PlayEndAudioClip();
    // Opens every store variant of the level's gun, as the gun store's unlock-all video does.
    void EnableAllGunSkinAtStore();

  private:
    struct AdvanceUnderWay;

    void CreateOverlay();
    void ShowStage(const StageInformation& stage);
    void EndLevel();

    bool advancing_ = false;
};

}  // namespace drillmoor
