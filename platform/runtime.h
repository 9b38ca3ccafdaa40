#pragma once
// The runtime: owns the clock, the objects of the scene and the persistent set, the timer queue, routines,
// the scenes and every platform facility. The static facades (Time::, Scenes::, Settings:: ...) route to the
// current runtime, which is the one most recently made that still exists. Tests make their own.
//
// One frame, in this order:
//  1. the frame's input is applied, and the UI handles presses and releases;
//  2. fixed steps for the elapsed scaled time: OnFixedStep, then the physics step (poses in, simulation,
//     poses out), then the trigger and collision calls;
//  3. OnFirstFrame of components that have not had it, then OnFrame, in creation order;
//     then navigation agents walk on scaled time (obstacles that moved are carved anew first);
//     then animators advance on scaled time (their state events and transitions);
//  4. the timer queue: delayed calls and routine waits due by now on either clock, in (due time, scheduling
//     order) order, a scaled due time taken at the unscaled moment the scaled clock reached it; what is
//     scheduled in this frame before or during this pass runs in a later frame at the earliest; then the
//     routines' WaitUntil/WaitWhile checks, for the waits that began in an earlier frame;
//  5. tweens; 6. OnLateFrame; 7. end-of-frame waits; 8. destructions; 9. a requested scene load;
//  10. the settings store's automatic commit.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/animator.h"
#include "platform/app.h"
#include "platform/audio.h"
#include "platform/camera_rig.h"
#include "platform/detail/swept_list.h"
#include "platform/device_clock.h"
#include "platform/event.h"
#include "platform/game_object.h"
#include "platform/haptics.h"
#include "platform/input_system.h"
#include "platform/journal.h"
#include "platform/navigation.h"
#include "platform/notifications.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/recording_sdk.h"
#include "platform/render_settings.h"
#include "platform/routine.h"
#include "platform/scenes.h"
#include "platform/settings_store.h"
#include "platform/tween.h"
#include "platform/ui/ui_event_system.h"

namespace engine {

namespace detail {
class TimerQueue;
}

struct RuntimeOptions {
    int framesPerSecond = 60;
    uint64_t seed = 1;
    // Where the app keeps its settings database and its persistent data folder ("files"); empty keeps the
    // settings in memory only.
    std::filesystem::path dataFolder;
    int screenWidth = 1080;
    int screenHeight = 1920;
};

class Runtime {
  public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static Runtime* TryCurrent();

    void SetBuildList(BuildList builds) { builds_ = std::move(builds); }
    const BuildList& Builds() const { return builds_; }
    // Opens a scene at once, as the application's start does with scene 0.
    void Start(int sceneIndex = 0);

    void Step();
    void StepFrames(int frames);
    // Steps whole frames until at least `seconds` of unscaled time have passed.
    void StepSeconds(double seconds);
    // Leaves like a quitting app: OnAppQuit for every active component, then the settings are saved.
    void Quit();
    bool HasQuit() const { return quit_; }
    // Ends the app as a killed process ends: no quit or pause hooks run, and what the settings store has not
    // committed is lost. Only the runtime's destruction is left to do (its teardown saves nothing).
    void Kill();
    // The application goes to the background (true) or comes back (false); the store commits on pause.
    void SetPaused(bool paused);
    void SetFocus(bool focused);
    void RaiseLowMemory();

    Journal& journal() { return journal_; }
    SettingsStore& settings() { return settings_; }
    RecordingSdk& sdk() { return sdk_; }
    Notifications& notifications() { return notifications_; }
    HapticsDevice& haptics() { return haptics_; }
    // The live virtual cameras, for the camera brain.
    CameraRig& cameraRig() { return cameraRig_; }
    TweenSystem& tweens() { return tweens_; }
    // Fog and ambient light; back to their defaults at every scene load, before the build.
    RenderSettingsState& renderSettings() { return renderSettings_; }
    // The active animators, advanced after the OnFrame pass.
    AnimatorSystem& animators() { return animators_; }
    // The global audio pause and volume, and the audio clock.
    AudioSystem& audio() { return audio_; }
    InputSystem& input() { return input_; }
    UiEventSystem& ui() { return ui_; }
    PhysicsWorld& physics() { return physics_; }
    // The navigation mesh, its agents and obstacles; agents walk right after the OnFrame pass.
    NavigationSystem& navigation() { return navigation_; }
    // The device's local date and time: it advances with unscaled game time from where it was last set.
    DateTime LocalNow() const { return deviceClock_.Now(unscaledNow_); }
    void SetLocalNow(DateTime now) { deviceClock_.Set(now, unscaledNow_); }

    // --- Time
    int FramesPerSecond() const { return options_.framesPerSecond; }
    int64_t FrameCount() const { return frame_; }
    int64_t UnscaledMicros() const { return unscaledNow_; }
    int64_t ScaledMicros() const { return scaledNow_; }
    float Delta() const;
    float UnscaledDelta() const { return static_cast<float>(deltaMicros_) * 1e-6f; }
    float TimeScale() const { return clock_.scale; }
    void SetTimeScale(float scale);
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // --- Objects
    GameObject* CreateObject(std::string name, GameObject* parent);
    void Destroy(Object* object, float delaySeconds);
    void KeepAcrossScenes(GameObject* object);
    // A position or rotation left out stays as the template's builder made it (local to `parent`).
    GameObject* Spawn(const Template& what, std::optional<Vector3> position,
                      std::optional<Quaternion> rotation, Transform* parent);
    // Every live object, in creation order (the scene's and the persistent ones).
    std::vector<GameObject*> Objects() const;
    // The first active object of that name, or nullptr.
    GameObject* FindObject(std::string_view name) const;

    // --- Scenes
    void RequestSceneLoad(int index);
    void RequestSceneLoad(std::string_view name);
    SceneInfo ActiveScene() const { return activeScene_; }

    // --- Timers: named delayed calls, and owner-less calls posted for a later frame.
    void ScheduleCall(Behaviour& owner, std::string_view name, float delaySeconds, float intervalSeconds,
                      std::function<void()> call);
    void CancelCalls(Behaviour& owner, std::string_view name);
    void CancelAllCalls(Behaviour& owner);
    bool IsCallScheduled(const Behaviour& owner, std::string_view name) const;
    // Runs `call` in the next frame's timer pass (or `delaySeconds` of scaled time later).
    void Post(std::function<void()> call, float delaySeconds = 0);

    // --- Routines
    RoutineHandle StartRoutine(Behaviour& owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines(Behaviour& owner);
    enum class WakeClock { Scaled, Unscaled };
    void SuspendOnTimer(Routine::Handle leaf, WakeClock clock, float seconds);
    void SuspendUntilNextFrame(Routine::Handle leaf);
    void SuspendUntilEndOfFrame(Routine::Handle leaf);
    void SuspendOnPredicate(Routine::Handle leaf, std::function<bool()> predicate, bool resumeWhen);

    // --- Application
    const std::filesystem::path& DataRoot() const { return options_.dataFolder; }
    std::filesystem::path PersistentDataFolder() const;
    Event<>& LowMemoryEvent() { return lowMemory_; }
    Event<const std::string&, const std::string&, LogType>& LogMessageEvent() { return logMessage_; }
    void ReportLog(LogType type, std::string_view message, std::string_view stackTrace);
    bool IsPaused() const { return paused_; }
    bool HasFocus() const { return focused_; }
    int ScreenWidth() const { return options_.screenWidth; }
    int ScreenHeight() const { return options_.screenHeight; }
    // The game's random stream, and the cosmetic one that effects draw from (platform/random.h).
    RandomStream& GameRandom() { return random_; }
    RandomStream& CosmeticRandom() { return cosmeticRandom_; }
    std::array<std::string, 32>& LayerNames() { return layerNames_; }

    // The game's state of one type for this runtime (see platform/app_state.h), made by `make` on first use.
    void* State(std::type_index type, std::shared_ptr<void> (*make)());

    // Lifecycle plumbing used by GameObject and Behaviour.
    void AttachComponent(GameObject& owner, std::unique_ptr<Component> component);
    void RefreshActivation(GameObject& root);
    void SyncBehaviour(Behaviour& behaviour);

  private:
    struct TimerSlot;
    struct DueTimer;
    // The scaled clock keeps one scale from a moment on: scaled time there plus the rounded product of the
    // unscaled time since then and the scale. Exact however long it runs.
    struct ClockSegment {
        int64_t unscaled = 0;
        int64_t scaled = 0;
        float scale = 1.f;
        uint64_t epoch = 0;  // one more at every change of scale
        int64_t ScaledAt(int64_t unscaledMicros) const;
    };

    void RunFrame();
    // The unscaled time at which a scaled timer fell due (by this frame's time).
    int64_t MomentOfScaled(const TimerSlot& slot, int64_t scaledDue) const;
    // Destroys every root object (but those kept across scenes when asked), again until none is left: the
    // teardown's own hooks may create objects.
    void TearDown(bool keepPersistent);
    void RunFixedSteps();
    void RunTimers();
    void RunPredicateWaits();
    void RunEndOfFrame();
    using BehaviourList = detail::SweptList<Behaviour, &Behaviour::listPlace_>;
    template <uint32_t Behaviour::*Place>
    using HookList = detail::SweptList<Behaviour, Place>;
    template <uint32_t Behaviour::*Place>
    void RunHook(HookList<Place>& list, void (Behaviour::*hook)());
    void RunFirstFrames();
    void RunBuild(const std::function<void()>& build);
    void FinishBuild(std::vector<Behaviour*>& created);
    void ProcessDestructions();
    void DestroyNow(Object& object);
    void DestroyTree(GameObject& root);
    void RetireBehaviour(Behaviour& behaviour);
    void CompactLists();
    void LoadScene(int index);

    // A fresh live slot with its heap entry; the caller fills in what it does.
    TimerSlot& AddTimer(WakeClock clock, float delaySeconds, uint32_t& index);
    void Release(TimerSlot& slot, uint32_t index);
    uint32_t InternTimerName(std::string_view name);
    uint32_t FindTimerName(std::string_view name) const;  // 0 for a name never scheduled
    void FireTimer(const DueTimer& due);
    void ResumeTask(RoutineTask& task);
    void FreeTask(RoutineTask& task);
    RoutineTask* FindTask(RoutineHandle handle) const;

    RuntimeOptions options_;
    Runtime* previous_ = nullptr;
    Journal journal_;
    BuildList builds_;
    DeviceClock deviceClock_;
    SettingsStore settings_;

    int64_t frame_ = 0;
    int64_t unscaledNow_ = 0;
    int64_t scaledNow_ = 0;
    int64_t deltaMicros_ = 0;
    int64_t scaledDeltaMicros_ = 0;
    int64_t fixedAccumulator_ = 0;
    ClockSegment clock_;       // since the last change of scale
    ClockSegment frameClock_;  // the one this frame's scaled time came from
    int64_t previousUnscaled_ = 0;
    int64_t previousScaled_ = 0;
    bool beforeTimerPass_ = false;  // from the frame's start to its timer pass
    bool inFixedStep_ = false;
    int targetFrameRate_ = -1;

    // Creation order. A destroyed one leaves its place at once; the places are swept at the end of the frame.
    detail::SweptList<GameObject, &GameObject::listPlace_, std::unique_ptr<GameObject>> objects_;
    BehaviourList behaviours_;
    // The behaviours whose class has the hook, in creation order.
    HookList<&Behaviour::framePlace_> frameHooks_;
    HookList<&Behaviour::lateFramePlace_> lateFrameHooks_;
    HookList<&Behaviour::fixedStepPlace_> fixedStepHooks_;
    // Active behaviours that have not had their first frame yet.
    HookList<&Behaviour::firstFramePlace_> awaitingFirstFrame_;
    std::vector<Behaviour*> firstFrameBatch_;
    std::vector<Behaviour*>* building_ = nullptr;  // components created by the build under way
    std::vector<Ref<Object>> pendingDestroy_;
    std::vector<GameObject*> subtreeScratch_, stackScratch_;  // DestroyTree's

    std::vector<TimerSlot> timerSlots_;
    std::vector<uint32_t> freeTimerSlots_;
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, uint32_t, NameHash, std::equal_to<>> timerNames_;
    // A slot is released only when its one queue entry comes up, so an entry always names its own slot.
    std::unique_ptr<detail::TimerQueue> scaledTimers_;
    std::unique_ptr<detail::TimerQueue> unscaledTimers_;
    uint64_t timerSequence_ = 0;       // scheduling order, across both clocks
    std::vector<DueTimer> dueTimers_;  // the timer pass under way

    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    std::vector<uint32_t> freeTasks_;
    std::vector<RoutineHandle> endOfFrameWaits_;
    struct PredicateWait {
        RoutineHandle task;
        std::function<bool()> predicate;
        bool resumeWhen;
        int64_t frame;  // the frame it began in: first checked in the one after
    };
    std::vector<PredicateWait> predicateWaits_;

    SceneInfo activeScene_;
    std::optional<int> requestedScene_;

    bool quit_ = false;
    bool paused_ = false;
    bool focused_ = true;
    Event<> lowMemory_;
    Event<const std::string&, const std::string&, LogType> logMessage_;
    RandomStream random_;
    RandomStream cosmeticRandom_;
    std::array<std::string, 32> layerNames_;
    InputSystem input_;
    UiEventSystem ui_;
    PhysicsWorld physics_;
    NavigationSystem navigation_{*this};
    TweenSystem tweens_{*this};
    RenderSettingsState renderSettings_;
    AnimatorSystem animators_;
    AudioSystem audio_{*this};
    HapticsDevice haptics_;
    CameraRig cameraRig_;

    // Last: their posted callbacks go into the timer queue above.
    RecordingSdk sdk_;
    Notifications notifications_;

    // Last, so the first member destroyed; the objects went before, in the destructor's body.
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> states_;
};

}  // namespace engine
