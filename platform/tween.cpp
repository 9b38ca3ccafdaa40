#include "platform/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/app.h"
#include "platform/audio.h"
#include "platform/game_object.h"
#include "platform/light.h"
#include "platform/log.h"
#include "platform/renderer.h"
#include "platform/rounding.h"
#include "platform/runtime.h"
#include "platform/transform.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_rect.h"

namespace engine {

// What a tween moves. It reads its start value when the tween starts, then shows the value for an eased
// progress: exactly 0 at the start and 1 at the end, beyond them where an ease overshoots.
class detail::TweenTrack {
  public:
    virtual ~TweenTrack() = default;
    virtual void Begin(bool relative) = 0;
    virtual void Show(float progress) = 0;
};

namespace {

using Track = detail::TweenTrack;
constexpr uint32_t kNoParent = std::numeric_limits<uint32_t>::max();
constexpr int64_t kEndless = std::numeric_limits<int64_t>::max();
// Process-wide, so that a handle never matches a tween of a later runtime.
uint64_t g_nextSerial = 1;

int64_t ToMicros(float seconds) {
    return seconds > 0 ? std::llround(static_cast<double>(seconds) * 1e6) : 0;
}

TweenSystem* CurrentSystem() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? &runtime->tweens() : nullptr;
}

// Interpolation with exact ends: a fill tweened to 1 ends at 1, not a rounding error below it.
float Mix(float a, float b, float p) {
    return p == 0 ? a : p == 1 ? b : a + (b - a) * p;
}
int Mix(int a, int b, float p) {
    return RoundToIntHalfEven(a + (static_cast<double>(b) - a) * p);
}
Vector2 Mix(Vector2 a, Vector2 b, float p) {
    return {Mix(a.x, b.x, p), Mix(a.y, b.y, p)};
}
Vector3 Mix(Vector3 a, Vector3 b, float p) {
    return {Mix(a.x, b.x, p), Mix(a.y, b.y, p), Mix(a.z, b.z, p)};
}
Color Mix(Color a, Color b, float p) {
    return {Mix(a.r, b.r, p), Mix(a.g, b.g, p), Mix(a.b, b.b, p), Mix(a.a, b.a, p)};
}
Quaternion Mix(Quaternion a, Quaternion b, float p) {
    return p == 0 ? a : p == 1 ? b : Quaternion::Slerp(a, b, p);
}

// The end of a Relative() tween: the start moved by the given amount.
template <class T>
T MovedBy(T start, T by) {
    return start + by;
}
Color MovedBy(Color s, Color by) {
    return {s.r + by.r, s.g + by.g, s.b + by.b, s.a + by.a};
}
Quaternion MovedBy(Quaternion s, Quaternion by) {
    return s * by;
}

float& Coordinate(Vector3& v, Axis axis) {
    return axis == Axis::X ? v.x : axis == Axis::Y ? v.y : v.z;
}

template <class T>
class ValueTrack final : public Track {
  public:
    ValueTrack(Tween::Getter<T> get, Tween::Setter<T> set, T to)
        : get_(std::move(get)), set_(std::move(set)), to_(to) {}
    void Begin(bool relative) override {
        start_ = get_();
        end_ = relative ? MovedBy(start_, to_) : to_;
    }
    void Show(float progress) override { set_(Mix(start_, end_, progress)); }

  private:
    Tween::Getter<T> get_;
    Tween::Setter<T> set_;
    T to_, start_{}, end_{};
};

// Euler angles turn axis by axis, so a turn to (0, 10, 0) from (0, 350, 0) goes through 0, and a relative
// turn of 360 makes a whole turn.
class EulerTrack final : public Track {
  public:
    EulerTrack(Tween::Getter<Quaternion> get, Tween::Setter<Quaternion> set, Vector3 to)
        : get_(std::move(get)), set_(std::move(set)), to_(to) {}
    void Begin(bool relative) override {
        start_ = get_();
        from_ = start_.EulerAngles();
        by_ = relative ? to_
                       : Vector3{Math::DeltaAngle(from_.x, to_.x), Math::DeltaAngle(from_.y, to_.y),
                                 Math::DeltaAngle(from_.z, to_.z)};
    }
    void Show(float progress) override {
        set_(progress == 0 ? start_ : Quaternion::Euler(from_ + by_ * progress));
    }

  private:
    Tween::Getter<Quaternion> get_;
    Tween::Setter<Quaternion> set_;
    Vector3 to_, from_, by_;
    Quaternion start_;
};

class JumpTrack final : public Track {
  public:
    JumpTrack(Tween::Getter<Vector3> get, Tween::Setter<Vector3> set, Vector3 to, float power, int jumps)
        : get_(std::move(get)), set_(std::move(set)), to_(to), power_(power), jumps_(std::max(1, jumps)) {}
    void Begin(bool relative) override {
        start_ = get_();
        end_ = relative ? start_ + to_ : to_;
    }
    void Show(float progress) override {
        Vector3 p = Mix(start_, end_, progress);
        const float hops = Math::Clamp01(progress) * static_cast<float>(jumps_);
        const float phase = hops - std::floor(hops);  // 0 on the ground, 0.5 at the top of a hop
        p.y += power_ * 4 * phase * (1 - phase);
        set_(p);
    }

  private:
    Tween::Getter<Vector3> get_;
    Tween::Setter<Vector3> set_;
    Vector3 to_, start_, end_;
    float power_;
    int jumps_;
};

Vector3 Offset(Vector3 start, Vector3 by) {
    return start + by;
}
Quaternion Offset(Quaternion start, Vector3 degrees) {
    return start * Quaternion::Euler(degrees);
}

// A path through precomputed offsets (first and last zero) about the start, gone through at even pace.
template <class T>
class ShakeTrack final : public Track {
  public:
    ShakeTrack(Tween::Getter<T> get, Tween::Setter<T> set, std::vector<Vector3> offsets)
        : get_(std::move(get)), set_(std::move(set)), offsets_(std::move(offsets)) {}
    void Begin(bool /*relative*/) override { start_ = get_(); }
    void Show(float progress) override {
        if (progress <= 0 || progress >= 1) {
            set_(start_);
            return;
        }
        const float along = progress * static_cast<float>(offsets_.size() - 1);
        const size_t k = static_cast<size_t>(along);
        set_(Offset(start_, Vector3::Lerp(offsets_[k], offsets_[k + 1], along - static_cast<float>(k))));
    }

  private:
    Tween::Getter<T> get_;
    Tween::Setter<T> set_;
    std::vector<Vector3> offsets_;
    T start_{};
};

Vector3 RandomDirection() {
    for (;;) {
        const Vector3 v{CosmeticRandom::Range(-1.f, 1.f), CosmeticRandom::Range(-1.f, 1.f),
                        CosmeticRandom::Range(-1.f, 1.f)};
        const float lengthSquared = v.LengthSquared();
        if (lengthSquared > 1e-4f && lengthSquared <= 1) return v / std::sqrt(lengthSquared);
    }
}

std::vector<Vector3> ShakeOffsets(float seconds, float strength, int vibrato, float randomness,
                                  bool fadeOut) {
    const int shakes = std::max(1, static_cast<int>(std::lround(static_cast<float>(vibrato) * seconds)));
    const float turn = Math::Clamp(randomness, 0, 180);
    std::vector<Vector3> offsets{Vector3::Zero()};
    Vector3 direction = RandomDirection();
    for (int k = 0; k < shakes; ++k) {
        const float fade = fadeOut ? static_cast<float>(shakes - k) / static_cast<float>(shakes) : 1.f;
        offsets.push_back(direction * (strength * fade));
        direction = Quaternion::AngleAxis(CosmeticRandom::Range(-turn, turn), RandomDirection()) * -direction;
    }
    offsets.push_back(Vector3::Zero());
    return offsets;
}

}  // namespace

// ---------------------------------------------------------------------------------------------- records

struct TweenSystem::Step {
    int64_t at = 0;              // start on the sequence's timeline
    uint32_t tween = kNoParent;  // the step's record, or kNoParent for a call
    std::function<void()> call;
};

struct TweenSystem::Record {
    uint64_t serial = 0;  // 0 while the slot is free
    bool dead = false;    // ended or killed; released after the tween pass
    uint32_t parent = kNoParent;
    int64_t bornFrame = 0;

    std::unique_ptr<Track> track;  // a tween; null for a sequence
    std::vector<Step> steps;       // a sequence's timeline, by start time
    int64_t waitEnd = 0;           // a sequence: end of its last ThenWait
    int64_t lastAt = 0;            // a sequence: start of the step added last, for With
    int64_t cursor = -1;           // a sequence: timeline position its calls have been run up to, this loop

    Ref<Object> target;
    bool hasTarget = false;
    std::vector<Ref<Object>> links;            // objects it dies with besides its target
    const GameObject* targetObject = nullptr;  // the target, or the object of a target component

    Ease ease = Ease::OutQuad;
    int64_t delay = 0;
    int64_t duration = 0;
    int loops = 1;
    LoopMode mode = LoopMode::Restart;
    bool unscaled = false;
    bool relative = false;
    bool paused = false;
    std::function<void()> onStart, onUpdate, onComplete;

    int64_t clock = 0;           // a tween of its own: time it has run, delay included
    int64_t shownAt = -1;        // the clock last shown; -1 before it was reached
    bool started = false;        // start values read
    bool appliedAtOnce = false;  // a 0-s tween whose end value is in place and whose callbacks are due
};

TweenSystem::TweenSystem(Runtime& runtime) : runtime_(runtime) {}
TweenSystem::~TweenSystem() = default;

Tween TweenSystem::HandleOf(uint32_t index) const {
    return Tween(index, records_[index]->serial);
}

TweenSystem::Record* TweenSystem::Find(const Tween& handle) const {
    if (handle.serial_ == 0 || handle.index_ >= records_.size()) return nullptr;
    Record* r = records_[handle.index_].get();
    return r->serial == handle.serial_ && !r->dead ? r : nullptr;
}

TweenSystem::Record* TweenSystem::Lookup(const Tween& handle) {
    TweenSystem* system = CurrentSystem();
    return system ? system->Find(handle) : nullptr;
}

uint32_t TweenSystem::RootOf(uint32_t index) const {
    while (records_[index]->parent != kNoParent) index = records_[index]->parent;
    return index;
}

uint32_t TweenSystem::NewRecord() {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(records_.size());
        records_.push_back(std::make_unique<Record>());
    }
    Record& r = *records_[index];
    r.serial = g_nextSerial++;
    r.bornFrame = runtime_.FrameCount();
    order_.push_back(index);
    return index;
}

Tween TweenSystem::Add(std::unique_ptr<Track> track, float seconds, Object* target) {
    const uint32_t index = NewRecord();
    Record& r = *records_[index];
    r.track = std::move(track);
    r.duration = ToMicros(seconds);
    if (target) {
        r.target = Ref<Object>(target);
        r.hasTarget = true;
        if (target->kind_ == Object::Kind::GameObject)
            r.targetObject = static_cast<const GameObject*>(target);
        else if (target->kind_ != Object::Kind::Other)
            r.targetObject = &static_cast<const Component*>(target)->Owner();
    }
    ApplyAtOnceIfInstant(r);
    return HandleOf(index);
}

Tween TweenSystem::AddSequence() {
    return HandleOf(NewRecord());
}

// ---------------------------------------------------------------------------------------------- time

int64_t TweenSystem::Body(const Record& r) const {
    if (r.track) return r.duration;
    int64_t end = r.waitEnd;
    for (const Step& s : r.steps)
        end = std::max(end, s.at + (s.tween == kNoParent ? 0 : Span(*records_[s.tween])));
    return end;
}

int64_t TweenSystem::LoopsTime(const Record& r) const {
    const int64_t body = Body(r);
    if (r.loops >= 0) return body * r.loops;
    if (body == 0) return 0;
    return r.parent == kNoParent ? kEndless : body;  // endless inside a sequence: one loop
}

int64_t TweenSystem::Span(const Record& r) const {
    const int64_t loops = LoopsTime(r);
    return loops == kEndless ? kEndless : r.delay + loops;
}

// Whether the last loop ends at the end (or, for an even number of yoyo loops, back at the start).
bool TweenSystem::FinalForward(const Record& r) const {
    return !(r.mode == LoopMode::Yoyo && r.loops > 0 && r.loops % 2 == 0);
}

bool TweenSystem::TargetsAlive(const Record& r) const {
    if (r.hasTarget && !r.target) return false;
    for (const Ref<Object>& link : r.links)
        if (!link) return false;
    for (const Step& s : r.steps)
        if (s.tween != kNoParent && !TargetsAlive(*records_[s.tween])) return false;
    return true;
}

bool TweenSystem::HasTarget(const Record& r, const Object& target) const {
    if (r.target && (r.target.Get() == &target || r.targetObject == &target)) return true;
    for (const Step& s : r.steps)
        if (s.tween != kNoParent && HasTarget(*records_[s.tween], target)) return true;
    return false;
}

bool TweenSystem::BelongsToScene(const Record& r) const {
    if (r.target && !(r.targetObject && r.targetObject->IsPersistent())) return true;
    for (const Step& s : r.steps)
        if (s.tween != kNoParent && BelongsToScene(*records_[s.tween])) return true;
    return false;
}

// ---------------------------------------------------------------------------------------------- playing

void TweenSystem::Advance(int64_t scaledMicros, int64_t unscaledMicros) {
    const int64_t frame = runtime_.FrameCount();
    // Tweens made during the pass are past `count`, and made this frame anyway: they start next frame.
    const size_t count = order_.size();
    for (size_t i = 0; i < count; ++i) {
        const uint32_t index = order_[i];
        Record& r = *records_[index];
        if (r.dead || r.parent != kNoParent || r.bornFrame == frame) continue;
        if (!TargetsAlive(r)) {
            MarkDead(r);
            continue;
        }
        if (r.paused) continue;
        if (r.appliedAtOnce) {
            FinishAtOnce(index);
            continue;
        }
        const int64_t step = r.unscaled ? unscaledMicros : scaledMicros;
        if (step <= 0) continue;
        r.clock += step;
        if (Goto(index, r.clock) && r.shownAt >= Span(r)) MarkDead(r);
    }
    ReleaseDead();
}

// Shows record `index` at `position` on its own clock (delay included; -1: not reached) and runs the
// callbacks that crosses. False once the tween it belongs to has died in one of them.
bool TweenSystem::Goto(uint32_t index, int64_t position) {
    Record& r = *records_[index];
    const int64_t before = r.shownAt;
    r.shownAt = position;
    if (position < r.delay) {
        // A sequence going backwards takes a step it had started back to its start.
        if (r.started && before >= r.delay) return ShowLoops(r, -1, -1);
        return true;
    }
    if (!r.started) {
        r.started = true;
        if (r.track) r.track->Begin(r.relative);
        if (!Fire(r, &Record::onStart)) return false;
    }
    const int64_t total = LoopsTime(r);
    const int64_t t = std::min(position - r.delay, total);
    const int64_t previous = before < r.delay ? -1 : before - r.delay;
    if (!ShowLoops(r, t, previous) || !Fire(r, &Record::onUpdate)) return false;
    if (t == total && previous < total) return Fire(r, &Record::onComplete);
    return true;
}

// Shows loop time t (-1: before the first loop). A sequence also goes through each loop end since `previous`,
// so its calls and steps there are not skipped.
bool TweenSystem::ShowLoops(Record& r, int64_t t, int64_t previous) {
    const int64_t body = Body(r);
    const int64_t total = LoopsTime(r);
    const auto forwardIn = [&r](int64_t loop) { return r.mode == LoopMode::Restart || loop % 2 == 0; };
    if (r.track) {
        float fraction = 0;
        if (t >= total) {
            fraction = FinalForward(r) ? 1.f : 0.f;
        } else if (t >= 0) {
            const float local = static_cast<float>(static_cast<double>(t % body) / static_cast<double>(body));
            fraction = forwardIn(t / body) ? local : 1 - local;
        }
        r.track->Show(Eased(r.ease, fraction));
        return !r.dead;
    }
    if (t < 0) return ShowTimeline(r, -1, false);
    if (body == 0) return ShowTimeline(r, 0, true);
    const int64_t lastLoop = total == kEndless ? kEndless : total / body - 1;
    const auto loopAt = [&](int64_t time) { return std::min(time / body, lastLoop); };
    const int64_t target = loopAt(t);
    int64_t loop = previous < 0 ? 0 : previous > t ? target : loopAt(previous);
    for (; loop < target; ++loop) {
        const bool forward = forwardIn(loop);
        if (!ShowTimeline(r, forward ? body : 0, forward)) return false;
        if (r.mode == LoopMode::Restart && !ShowTimeline(r, -1, false)) return false;
        r.cursor = -1;
    }
    const int64_t local = t - loop * body;
    const bool forward = forwardIn(loop);
    return ShowTimeline(r, forward ? local : body - local, forward);
}

// Brings every step of a sequence to timeline `position` (-1: before all), in timeline order going forward
// and in reverse order going back, so that of two steps on one value the later one shows last.
bool TweenSystem::ShowTimeline(Record& r, int64_t position, bool forward) {
    const size_t n = r.steps.size();
    for (size_t k = 0; k < n; ++k) {
        const Step& s = r.steps[forward ? k : n - 1 - k];
        if (s.tween == kNoParent) {
            if (forward && r.cursor < s.at && s.at <= position) {
                s.call();
                if (r.dead) return false;
            }
            continue;
        }
        const int64_t e = position < s.at ? -1 : std::min(position - s.at, Span(*records_[s.tween]));
        if (e != records_[s.tween]->shownAt && !Goto(s.tween, e)) return false;
    }
    if (forward) r.cursor = position;
    return true;
}

bool TweenSystem::Fire(Record& r, std::function<void()> Record::*callback) {
    std::function<void()>& slot = r.*callback;
    if (slot) {
        // Moved out while it runs: the call may give its tween a new callback of the same kind.
        std::function<void()> call = std::move(slot);
        slot = nullptr;
        call();
        if (!slot) slot = std::move(call);
    }
    return !r.dead;
}

void TweenSystem::ApplyAtOnceIfInstant(Record& r) {
    if (!r.track || r.parent != kNoParent || r.started || r.clock > 0 || r.delay > 0 || r.duration > 0)
        return;
    r.started = true;
    r.track->Begin(r.relative);
    r.track->Show(FinalForward(r) ? 1.f : 0.f);
    r.appliedAtOnce = true;
}

// An option chained onto the call of a 0-s tween: take the value back and apply it the new way.
void TweenSystem::Reconsider(Record& r) {
    if (r.appliedAtOnce) {
        r.track->Show(0);
        r.started = false;
        r.appliedAtOnce = false;
    }
    ApplyAtOnceIfInstant(r);
}

void TweenSystem::FinishAtOnce(uint32_t index) {
    Record& r = *records_[index];
    r.appliedAtOnce = false;
    r.shownAt = 0;
    if (Fire(r, &Record::onStart) && Fire(r, &Record::onUpdate)) Fire(r, &Record::onComplete);
    MarkDead(r);
}

void TweenSystem::Complete(uint32_t index) {
    Record& r = *records_[index];
    if (!r.started) {
        r.started = true;
        if (r.track) r.track->Begin(r.relative);
    }
    const bool forward = FinalForward(r);
    bool alive = true;
    if (r.appliedAtOnce)
        r.appliedAtOnce = false;
    else if (r.track)
        r.track->Show(forward ? 1.f : 0.f);
    else
        alive = ShowTimeline(r, forward ? Body(r) : 0, forward);
    if (alive) Fire(r, &Record::onComplete);
}

void TweenSystem::Kill(uint32_t index, bool complete) {
    Record& r = *records_[index];
    if (complete && TargetsAlive(r)) Complete(index);
    MarkDead(r);
}

void TweenSystem::MarkDead(Record& r) {
    r.dead = true;
    deadPending_ = true;
    for (const Step& s : r.steps)
        if (s.tween != kNoParent) MarkDead(*records_[s.tween]);
}

void TweenSystem::DropDeadTargets() {
    for (uint32_t index : order_) {
        Record& r = *records_[index];
        if (!r.dead && r.parent == kNoParent && !TargetsAlive(r)) MarkDead(r);
    }
}

void TweenSystem::ReleaseDead() {
    if (!deadPending_) return;
    deadPending_ = false;
    size_t kept = 0;
    for (uint32_t index : order_) {
        if (records_[index]->dead) {
            *records_[index] = Record{};
            free_.push_back(index);
        } else {
            order_[kept++] = index;
        }
    }
    order_.resize(kept);
}

// ---------------------------------------------------------------------------------------------- sequences

TweenSystem::Record* TweenSystem::OpenSequence(const Tween& sequence) {
    Record* s = Find(sequence);
    if (!s || s->track) {
        Log::Error("Tween: steps go into a live sequence");
        return nullptr;
    }
    if (s->started || s->clock > 0) {
        Log::Error("Tween: a sequence takes no more steps once it has started");
        return nullptr;
    }
    return s;
}

void TweenSystem::AddStep(const Tween& sequence, const Tween& step, bool withLast, int64_t at) {
    Record* s = OpenSequence(sequence);
    if (!s) return;
    Record* c = Find(step);
    bool inside = false;  // the sequence is within the step: adding it would make a loop
    for (uint32_t p = sequence.index_; c && p != kNoParent; p = records_[p]->parent)
        inside |= p == step.index_;
    if (!c || inside || c->parent != kNoParent || c->clock > 0) {
        Log::Error("Tween: a sequence step must be a tween that has not run and is in no sequence");
        return;
    }
    if (c->appliedAtOnce) {
        c->track->Show(0);
        c->appliedAtOnce = false;
        c->started = false;
    }
    c->parent = sequence.index_;
    if (at < 0) at = withLast ? s->lastAt : Body(*s);
    s->lastAt = at;
    const auto place = std::upper_bound(s->steps.begin(), s->steps.end(), at,
                                        [](int64_t time, const Step& other) { return time < other.at; });
    s->steps.insert(place, Step{at, step.index_, {}});
}

Tween Tween::Sequence() {
    return Runtime::Current().tweens().AddSequence();
}

Tween Tween::Then(Tween step) const {
    if (TweenSystem* system = CurrentSystem()) system->AddStep(*this, step, false, -1);
    return *this;
}

Tween Tween::With(Tween step) const {
    if (TweenSystem* system = CurrentSystem()) system->AddStep(*this, step, true, -1);
    return *this;
}

Tween Tween::At(float seconds, Tween step) const {
    if (TweenSystem* system = CurrentSystem()) system->AddStep(*this, step, false, ToMicros(seconds));
    return *this;
}

Tween Tween::ThenWait(float seconds) const {
    TweenSystem* system = CurrentSystem();
    if (TweenSystem::Record* s = system ? system->OpenSequence(*this) : nullptr)
        s->waitEnd = system->Body(*s) + ToMicros(seconds);
    return *this;
}

Tween Tween::ThenCall(std::function<void()> call) const {
    TweenSystem* system = CurrentSystem();
    if (TweenSystem::Record* s = system ? system->OpenSequence(*this) : nullptr)
        s->steps.push_back({system->Body(*s), kNoParent, std::move(call)});  // no step starts after Body
    return *this;
}

// ---------------------------------------------------------------------------------------------- options

Tween Tween::SetEase(Ease ease) const {
    if (TweenSystem::Record* r = TweenSystem::Lookup(*this)) r->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (TweenSystem::Record* r = TweenSystem::Lookup(*this)) {
        r->delay = ToMicros(seconds);
        CurrentSystem()->Reconsider(*r);
    }
    return *this;
}

Tween Tween::SetLoops(int count, LoopMode mode) const {
    if (TweenSystem::Record* r = TweenSystem::Lookup(*this)) {
        r->loops = count < 0 ? -1 : std::max(count, 1);
        r->mode = mode;
        CurrentSystem()->Reconsider(*r);
    }
    return *this;
}

Tween Tween::Relative() const {
    if (TweenSystem::Record* r = TweenSystem::Lookup(*this)) {
        r->relative = true;
        CurrentSystem()->Reconsider(*r);
    }
    return *this;
}

Tween Tween::LinkTo(Object& owner) const {
    if (TweenSystem::Record* r = TweenSystem::Lookup(*this)) r->links.emplace_back(&owner);
    return *this;
}

Tween Tween::Unscaled() const {
    if (TweenSystem::Record* r = TweenSystem::Lookup(*this)) r->unscaled = true;
    return *this;
}

Tween Tween::OnStart(std::function<void()> call) const {
    if (TweenSystem::Record* r = TweenSystem::Lookup(*this)) r->onStart = std::move(call);
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> call) const {
    if (TweenSystem::Record* r = TweenSystem::Lookup(*this)) r->onUpdate = std::move(call);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> call) const {
    if (TweenSystem::Record* r = TweenSystem::Lookup(*this)) r->onComplete = std::move(call);
    return *this;
}

// ---------------------------------------------------------------------------------------------- control

void Tween::Kill(bool complete) const {
    TweenSystem* system = CurrentSystem();
    if (system && system->Find(*this)) system->Kill(system->RootOf(index_), complete);
}

bool Tween::IsActive() const {
    TweenSystem* system = CurrentSystem();
    return system && system->Find(*this) && system->TargetsAlive(*system->records_[system->RootOf(index_)]);
}

void Tween::Pause() const {
    TweenSystem* system = CurrentSystem();
    if (system && system->Find(*this)) system->records_[system->RootOf(index_)]->paused = true;
}

void Tween::Play() const {
    TweenSystem* system = CurrentSystem();
    if (system && system->Find(*this)) system->records_[system->RootOf(index_)]->paused = false;
}

void Tween::Kill(const Object& target) {
    TweenSystem& system = Runtime::Current().tweens();
    for (uint32_t index : system.order_) {
        const TweenSystem::Record& r = *system.records_[index];
        if (!r.dead && r.parent == kNoParent && system.HasTarget(r, target)) system.Kill(index, false);
    }
}

void Tween::KillAll() {
    TweenSystem& system = Runtime::Current().tweens();
    for (uint32_t index : system.order_) {
        const TweenSystem::Record& r = *system.records_[index];
        if (!r.dead && r.parent == kNoParent && system.BelongsToScene(r)) system.Kill(index, false);
    }
}

// ---------------------------------------------------------------------------------------------- targets

template <class T>
Tween Tween::Value(std::type_identity_t<Getter<T>> get, std::type_identity_t<Setter<T>> set, T to,
                   float seconds, Object* target) {
    return Runtime::Current().tweens().Add(
        std::make_unique<ValueTrack<T>>(std::move(get), std::move(set), to), seconds, target);
}
template Tween Tween::Value<float>(Getter<float>, Setter<float>, float, float, Object*);
template Tween Tween::Value<int>(Getter<int>, Setter<int>, int, float, Object*);
template Tween Tween::Value<Vector2>(Getter<Vector2>, Setter<Vector2>, Vector2, float, Object*);
template Tween Tween::Value<Vector3>(Getter<Vector3>, Setter<Vector3>, Vector3, float, Object*);
template Tween Tween::Value<Color>(Getter<Color>, Setter<Color>, Color, float, Object*);

Tween Tween::Move(Transform& transform, Vector3 to, float seconds) {
    Transform* t = &transform;
    return Value<Vector3>([t] { return t->Position(); }, [t](Vector3 p) { t->SetPosition(p); }, to, seconds,
                          t);
}

Tween Tween::MoveLocal(Transform& transform, Vector3 to, float seconds) {
    Transform* t = &transform;
    return Value<Vector3>([t] { return t->LocalPosition(); }, [t](Vector3 p) { t->SetLocalPosition(p); }, to,
                          seconds, t);
}

Tween Tween::MoveAxis(Transform& transform, Axis axis, float to, float seconds) {
    Transform* t = &transform;
    return Value<float>(
        [t, axis] {
            Vector3 p = t->Position();
            return Coordinate(p, axis);
        },
        [t, axis](float v) {
            Vector3 p = t->Position();
            Coordinate(p, axis) = v;
            t->SetPosition(p);
        },
        to, seconds, t);
}

Tween Tween::MoveLocalAxis(Transform& transform, Axis axis, float to, float seconds) {
    Transform* t = &transform;
    return Value<float>(
        [t, axis] {
            Vector3 p = t->LocalPosition();
            return Coordinate(p, axis);
        },
        [t, axis](float v) {
            Vector3 p = t->LocalPosition();
            Coordinate(p, axis) = v;
            t->SetLocalPosition(p);
        },
        to, seconds, t);
}

Tween Tween::Rotate(Transform& transform, Vector3 eulerTo, float seconds) {
    Transform* t = &transform;
    return Runtime::Current().tweens().Add(
        std::make_unique<EulerTrack>([t] { return t->Rotation(); }, [t](Quaternion q) { t->SetRotation(q); },
                                     eulerTo),
        seconds, t);
}

Tween Tween::RotateLocal(Transform& transform, Vector3 eulerTo, float seconds) {
    Transform* t = &transform;
    return Runtime::Current().tweens().Add(
        std::make_unique<EulerTrack>([t] { return t->LocalRotation(); },
                                     [t](Quaternion q) { t->SetLocalRotation(q); }, eulerTo),
        seconds, t);
}

Tween Tween::RotateTo(Transform& transform, Quaternion to, float seconds) {
    Transform* t = &transform;
    return Runtime::Current().tweens().Add(
        std::make_unique<ValueTrack<Quaternion>>([t] { return t->Rotation(); },
                                                 [t](Quaternion q) { t->SetRotation(q); }, to),
        seconds, t);
}

Tween Tween::RotateLocalTo(Transform& transform, Quaternion to, float seconds) {
    Transform* t = &transform;
    return Runtime::Current().tweens().Add(
        std::make_unique<ValueTrack<Quaternion>>([t] { return t->LocalRotation(); },
                                                 [t](Quaternion q) { t->SetLocalRotation(q); }, to),
        seconds, t);
}

Tween Tween::Scale(Transform& transform, Vector3 to, float seconds) {
    Transform* t = &transform;
    return Value<Vector3>([t] { return t->LocalScale(); }, [t](Vector3 s) { t->SetLocalScale(s); }, to,
                          seconds, t);
}

Tween Tween::Scale(Transform& transform, float to, float seconds) {
    return Scale(transform, Vector3{to, to, to}, seconds);
}

Tween Tween::Jump(Transform& transform, Vector3 to, float power, int jumps, float seconds) {
    Transform* t = &transform;
    return Runtime::Current().tweens().Add(
        std::make_unique<JumpTrack>([t] { return t->Position(); }, [t](Vector3 p) { t->SetPosition(p); }, to,
                                    power, jumps),
        seconds, t);
}

Tween Tween::ShakePosition(Transform& transform, float seconds, float strength, int vibrato, float randomness,
                           bool fadeOut) {
    Transform* t = &transform;
    return Runtime::Current().tweens().Add(
        std::make_unique<ShakeTrack<Vector3>>([t] { return t->LocalPosition(); },
                                              [t](Vector3 p) { t->SetLocalPosition(p); },
                                              ShakeOffsets(seconds, strength, vibrato, randomness, fadeOut)),
        seconds, t);
}

Tween Tween::ShakeRotation(Transform& transform, float seconds, float strength, int vibrato, float randomness,
                           bool fadeOut) {
    Transform* t = &transform;
    return Runtime::Current().tweens().Add(
        std::make_unique<ShakeTrack<Quaternion>>(
            [t] { return t->LocalRotation(); }, [t](Quaternion q) { t->SetLocalRotation(q); },
            ShakeOffsets(seconds, strength, vibrato, randomness, fadeOut)),
        seconds, t);
}

Tween Tween::Fill(Image& image, float to, float seconds) {
    Image* i = &image;
    return Value<float>([i] { return i->fillAmount; }, [i](float v) { i->fillAmount = v; }, to, seconds, i);
}

Tween Tween::Colour(Graphic& graphic, Color to, float seconds) {
    Graphic* g = &graphic;
    return Value<Color>([g] { return g->color; }, [g](Color c) { g->color = c; }, to, seconds, g);
}

Tween Tween::Fade(Graphic& graphic, float alpha, float seconds) {
    Graphic* g = &graphic;
    return Value<float>([g] { return g->color.a; }, [g](float a) { g->color.a = a; }, alpha, seconds, g);
}

Tween Tween::Fade(UiGroup& group, float alpha, float seconds) {
    UiGroup* g = &group;
    return Value<float>([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, alpha, seconds, g);
}

Tween Tween::AnchorMove(UiRect& rect, Vector2 to, float seconds) {
    UiRect* r = &rect;
    return Value<Vector2>([r] { return r->anchoredPosition; }, [r](Vector2 p) { r->anchoredPosition = p; },
                          to, seconds, r);
}

Tween Tween::AnchorMoveAxis(UiRect& rect, Axis axis, float to, float seconds) {
    if (axis == Axis::Z) {
        Log::Error("Tween::AnchorMoveAxis: a UI rectangle has no z");
        return {};
    }
    UiRect* r = &rect;
    float Vector2::*coordinate = axis == Axis::X ? &Vector2::x : &Vector2::y;
    return Value<float>([r, coordinate] { return r->anchoredPosition.*coordinate; },
                        [r, coordinate](float v) { r->anchoredPosition.*coordinate = v; }, to, seconds, r);
}

Tween Tween::Intensity(Light& light, float to, float seconds) {
    Light* l = &light;
    return Value<float>([l] { return l->intensity; }, [l](float v) { l->intensity = v; }, to, seconds, l);
}

Tween Tween::MaterialColour(Renderer& renderer, Color to, float seconds) {
    return MaterialColour(renderer, std::string(Material::kMainColour), to, seconds);
}

Tween Tween::MaterialColour(Renderer& renderer, std::string property, Color to, float seconds) {
    std::shared_ptr<Material> material = renderer.OwnMaterial();
    if (!material) {
        Log::Error("Tween::MaterialColour: \"" + renderer.Owner().name + "\" has no material to colour");
        return {};
    }
    return Value<Color>([material, property] { return material->GetColour(property); },
                        [material, property](Color c) { material->SetColour(property, c); }, to, seconds,
                        &renderer);
}

Tween Tween::Volume(AudioSource& source, float to, float seconds) {
    AudioSource* s = &source;
    return Value<float>([s] { return s->volume; }, [s](float v) { s->volume = v; }, to, seconds, s);
}

}  // namespace engine
