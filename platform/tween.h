#pragma once
// Tweens: a value of a scene object (or a plain number) taken from where it is to a given end over time.
//
//   Tween::Move(transform, to, 1.5f).SetEase(Ease::Linear).SetDelay(0.5f).OnComplete([this] { Arrived(); });
//
// - The end value is fixed at the call; the start value is read when the tween starts, after its delay.
// - A tween advances from the frame after the one it was made in (frame step 5, after the timers). Time past
//   the end of a loop carries into the next loop, and past the end of a sequence's step into the next step.
// - A tween of 0 s with no delay applies its end value at once, inside the call. Options chained onto that
// call
//   count as given in it: a delay, loops or Relative() set there take the value back and play it their way.
// - Callbacks run from the tween update only, never inside the creating call: OnStart once, when it starts
//   after its delay; OnUpdate after every frame it advances; OnComplete after its last loop. A Kill never
//   completes unless asked to (Kill(true): end value, then OnComplete).
// - A tween with a target object keeps running while that object is inactive and dies silently (no callback)
//   once it is destroyed. A tween without one belongs to the application and survives scene loads.
// - A tween whose callbacks belong to another component than its target's is linked to that component
//   (LinkTo(*this)): it dies silently with it too, so no callback ever runs after its maker is gone.
// - Scaled tweens stand still while the time scale is 0; Unscaled() ones go on. (A 0-s tween has no time
//   left: its callbacks still come at the next update.)
//
// A handle is a small value that refers to its tween weakly: once the tween has ended it does nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/ease.h"
#include "platform/math.h"

namespace engine {

class AudioSource;
class Graphic;
class Image;
class Light;
class Object;
class Renderer;
class Runtime;
class Transform;
class UiGroup;
class UiRect;

namespace detail {
class TweenTrack;
}

enum class LoopMode { Restart, Yoyo };
enum class Axis { X, Y, Z };

class Tween {
  public:
    template <class T>
    using Getter = std::function<T()>;
    template <class T>
    using Setter = std::function<void(T)>;

    // An empty handle.
    Tween() = default;

    // --- Transforms; the target is the transform.
    static Tween Move(Transform& transform, Vector3 to, float seconds);
    static Tween MoveLocal(Transform& transform, Vector3 to, float seconds);
    static Tween MoveAxis(Transform& transform, Axis axis, float to, float seconds);
    static Tween MoveLocalAxis(Transform& transform, Axis axis, float to, float seconds);
    // To Euler angles, each axis the short way round; with Relative() by those angles, whole turns included.
    static Tween Rotate(Transform& transform, Vector3 eulerTo, float seconds);
    static Tween RotateLocal(Transform& transform, Vector3 eulerTo, float seconds);
    static Tween RotateTo(Transform& transform, Quaternion to, float seconds);
    static Tween RotateLocalTo(Transform& transform, Quaternion to, float seconds);
    static Tween Scale(Transform& transform, Vector3 to, float seconds);
    static Tween Scale(Transform& transform, float to, float seconds);
    // The world position goes along the straight line to `to` while hopping `jumps` times, `power` high.
    static Tween Jump(Transform& transform, Vector3 to, float power, int jumps, float seconds);
    // Shakes the local position (ShakeRotation: the local rotation, in degrees) about where it was and ends
    // back there: `vibrato` shakes a second, each in a random direction that turns at most `randomness`
    // degrees away from the opposite of the one before; with fadeOut the strength dies down to nothing.
    // The directions are drawn from the runtime's cosmetic random stream in the call.
    static Tween ShakePosition(Transform& transform, float seconds, float strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakeRotation(Transform& transform, float seconds, float strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);

    // --- UI; the target is the component.
    static Tween Fill(Image& image, float to, float seconds);
    // Images and texts.
    static Tween Colour(Graphic& graphic, Color to, float seconds);
    static Tween Fade(Graphic& graphic, float alpha, float seconds);
    static Tween Fade(UiGroup& group, float alpha, float seconds);
    static Tween AnchorMove(UiRect& rect, Vector2 to, float seconds);
    // Axis::X or Axis::Y.
    static Tween AnchorMoveAxis(UiRect& rect, Axis axis, float to, float seconds);

    // --- Lights, materials and sound; the target is the component.
    static Tween Intensity(Light& light, float to, float seconds);
    // A colour property of the renderer's own first material (Renderer::OwnMaterial, taken at the call), by
    // default its main colour. A renderer without a first material logs an error and gives an empty handle.
    static Tween MaterialColour(Renderer& renderer, Color to, float seconds);
    static Tween MaterialColour(Renderer& renderer, std::string property, Color to, float seconds);
    static Tween Volume(AudioSource& source, float to, float seconds);

    // --- Any value through a getter and a setter (T: float, int, Vector2, Vector3 or Color). With a target
    // object the tween is that object's: it dies with it, and Tween::Kill(target) and KillAll reach it.
    // Without one it belongs to the application. Whole numbers are rounded half to even.
    template <class T>
    static Tween Value(std::type_identity_t<Getter<T>> get, std::type_identity_t<Setter<T>> set, T to,
                       float seconds, Object* target = nullptr);
    static Tween Float(Getter<float> get, Setter<float> set, float to, float seconds,
                       Object* target = nullptr) {
        return Value<float>(std::move(get), std::move(set), to, seconds, target);
    }
    static Tween Int(Getter<int> get, Setter<int> set, int to, float seconds, Object* target = nullptr) {
        return Value<int>(std::move(get), std::move(set), to, seconds, target);
    }

    // --- Sequences: steps on one timeline, played as one tween (its own time runs linearly; every step keeps
    // its ease). A step is a tween that has not run yet and is in no other sequence; the sequence drives it
    // from then on, and the handle of a step acts on the whole sequence. Steps are added before the sequence
    // starts. A sequence belongs to the targets of its steps: it dies with any of them. An endless step plays
    // one loop. Calls run when the sequence passes them going forward.
    static Tween Sequence();
    // After everything so far.
    Tween Then(Tween step) const;
    // At the same time as the step added last.
    Tween With(Tween step) const;
    Tween At(float seconds, Tween step) const;
    Tween ThenWait(float seconds) const;
    Tween ThenCall(std::function<void()> call) const;

    // --- Options (each returns the handle, for chaining)
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    // `count` loops, -1 for endless; Yoyo plays every other loop backwards.
    Tween SetLoops(int count, LoopMode mode = LoopMode::Restart) const;
    Tween OnStart(std::function<void()> call) const;
    Tween OnUpdate(std::function<void()> call) const;
    Tween OnComplete(std::function<void()> call) const;
    Tween Unscaled() const;
    // The end value is the start value plus the given one.
    Tween Relative() const;
    // Ties the tween to `owner` as well as to its target: once `owner` is destroyed the tween dies
    // silently, as with its target. Link every tween whose callbacks reach a component (most often the one
    // making it, `LinkTo(*this)`) that may go before the target does. A tween may have several links.
    Tween LinkTo(Object& owner) const;

    // --- Control
    void Kill(bool complete = false) const;
    // Waiting for its delay, running or paused.
    bool IsActive() const;
    void Pause() const;
    void Play() const;

    // Every tween whose target is `target` (for a scene object: the object or one of its components), and the
    // sequences that hold one.
    static void Kill(const Object& target);
    // Every tween of the scene's objects; application tweens and those of objects kept across scenes stay.
    static void KillAll();

  private:
    friend class TweenSystem;
    Tween(uint32_t index, uint64_t serial) : index_(index), serial_(serial) {}

    uint32_t index_ = 0;
    uint64_t serial_ = 0;
};

// Every tween of one runtime; the runtime advances them once a frame.
class TweenSystem {
  public:
    explicit TweenSystem(Runtime& runtime);
    ~TweenSystem();
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // Frame step 5: each tween advances by the frame's scaled time, an Unscaled() one by its unscaled time.
    void Advance(int64_t scaledMicros, int64_t unscaledMicros);
    // Tweens whose target object is gone die now, silently (the scene load calls it after its teardown).
    void DropDeadTargets();
    // A new tween of `track`: what the Tween:: functions build.
    Tween Add(std::unique_ptr<detail::TweenTrack> track, float seconds, Object* target);

  private:
    friend class Tween;
    struct Record;
    struct Step;

    static Record* Lookup(const Tween& handle);
    Record* Find(const Tween& handle) const;
    uint32_t RootOf(uint32_t index) const;
    uint32_t NewRecord();
    Tween HandleOf(uint32_t index) const;

    int64_t Body(const Record& r) const;
    int64_t LoopsTime(const Record& r) const;
    int64_t Span(const Record& r) const;
    bool FinalForward(const Record& r) const;
    bool TargetsAlive(const Record& r) const;
    bool HasTarget(const Record& r, const Object& target) const;
    bool BelongsToScene(const Record& r) const;

    bool Goto(uint32_t index, int64_t position);
    bool ShowLoops(Record& r, int64_t t, int64_t previous);
    bool ShowTimeline(Record& r, int64_t position, bool forward);
    bool Fire(Record& r, std::function<void()> Record::*callback);
    void ApplyAtOnceIfInstant(Record& r);
    void Reconsider(Record& r);
    void FinishAtOnce(uint32_t index);
    void Complete(uint32_t index);
    void Kill(uint32_t index, bool complete);
    void MarkDead(Record& r);
    void ReleaseDead();

    Tween AddSequence();
    Record* OpenSequence(const Tween& sequence);
    void AddStep(const Tween& sequence, const Tween& step, bool withLast, int64_t at);

    Runtime& runtime_;
    std::vector<std::unique_ptr<Record>> records_;  // stable addresses: callbacks may add tweens mid-pass
    std::vector<uint32_t> free_;
    std::vector<uint32_t> order_;  // every record in use, in creation order
    bool deadPending_ = false;
};

}  // namespace engine
