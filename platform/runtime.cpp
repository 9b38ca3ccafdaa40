#include "platform/runtime.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <queue>

#include "platform/detail/routine_task.h"
#include "platform/detail/timer_queue.h"
#include "platform/time.h"

namespace engine {

namespace {
Runtime* g_current = nullptr;
constexpr int64_t kFixedStepMicros = 20000;
// Gives the cosmetic stream a seed of its own, far from the game's.
constexpr uint64_t kCosmeticSeedMix = 0x9e3779b97f4a7c15;

int64_t SecondsToMicros(double seconds) {
    // Far enough for any game (about 285 years) and well inside the integer clock; NaN counts as no time.
    constexpr double kLongest = 9e12;
    if (std::isnan(seconds)) return 0;
    return static_cast<int64_t>(std::llround(std::clamp(seconds, -kLongest, kLongest) * 1e6));
}
}  // namespace

// ---------------------------------------------------------------------------------------------- internals

struct Runtime::TimerSlot {
    Behaviour* owner = nullptr;  // null for posted calls and routine wakes
    uint32_t name = 0;           // interned: a call's name is compared, never read
    std::function<void()> call;
    RoutineHandle routine;        // a routine wake when valid
    int64_t intervalMicros = -1;  // repeating when >= 0
    // When it was scheduled (a repeating call: when it last fell due), on the unscaled clock and in
    // scheduling order, and its delay on its own clock from then.
    int64_t scheduledAt = 0;
    uint64_t sequence = 0;
    int64_t delayMicros = 0;
    uint64_t clockEpoch = 0;  // the scaled clock's segment then
    uint32_t generation = 0;
    bool live = false;
};

// A timer taken out of its queue by the pass under way.
struct Runtime::DueTimer {
    int64_t moment;  // unscaled time at which it fell due
    uint64_t sequence;
    int64_t due;  // on its own clock
    uint32_t index;
    WakeClock clock;
    bool operator<(const DueTimer& other) const {
        return moment != other.moment ? moment < other.moment : sequence < other.sequence;
    }
};

int64_t Runtime::ClockSegment::ScaledAt(int64_t unscaledMicros) const {
    return scaled +
           static_cast<int64_t>(std::llround(static_cast<double>(unscaledMicros - unscaled) * scale));
}

// ---------------------------------------------------------------------------------------------- set-up

Runtime::Runtime(RuntimeOptions options)
    : options_(std::move(options)),
      scaledTimers_(std::make_unique<detail::TimerQueue>()),
      unscaledTimers_(std::make_unique<detail::TimerQueue>()),
      random_(options_.seed),
      cosmeticRandom_(options_.seed ^ kCosmeticSeedMix),
      sdk_(journal_, [this](std::function<void()> call) { Post(std::move(call)); }),
      notifications_(journal_, [this](std::function<void()> call) { Post(std::move(call)); }) {
    if (options_.framesPerSecond <= 0) options_.framesPerSecond = 60;
    previous_ = g_current;
    g_current = this;
    journal_.SetClock([this] { return unscaledNow_; });
    if (!options_.dataFolder.empty()) settings_.Open(options_.dataFolder / "settings.db");
    layerNames_[0] = "Default";
    layerNames_[5] = "UI";
}

Runtime::~Runtime() {
    // The teardown runs as the current runtime even when a newer one exists (a test that replaces its
    // runtime makes the new one first): the hooks it calls must reach this runtime's lists, not the other's.
    Runtime* const outer = g_current;
    g_current = this;
    // Everything goes, persistent objects too, so no slot or reference outlives the runtime.
    TearDown(/*keepPersistent=*/false);
    tasks_.clear();
    objects_.Clear();
    settings_.Close();  // while this runtime still takes the log
    // Out of the chain of runtimes, wherever it stands in it.
    g_current = outer == this ? previous_ : outer;
    for (Runtime* r = g_current; r; r = r->previous_) {
        if (r->previous_ != this) continue;
        r->previous_ = previous_;
        break;
    }
}

Runtime& Runtime::Current() {
    assert(g_current && "no runtime exists");
    return *g_current;
}

Runtime* Runtime::TryCurrent() {
    return g_current;
}

std::filesystem::path Runtime::PersistentDataFolder() const {
    return options_.dataFolder.empty() ? std::filesystem::path() : options_.dataFolder / "files";
}

void Runtime::Start(int sceneIndex) {
    if (sceneIndex < 0 || sceneIndex >= builds_.SceneCount()) {
        Log::Error("Runtime: there is no scene " + std::to_string(sceneIndex) + " to start with");
        return;
    }
    LoadScene(sceneIndex);
}

// ---------------------------------------------------------------------------------------------- the frame

void Runtime::Step() {
    if (quit_) return;
    RunFrame();
}

void Runtime::StepFrames(int frames) {
    for (int i = 0; i < frames && !quit_; ++i) RunFrame();
}

void Runtime::StepSeconds(double seconds) {
    const int64_t end = unscaledNow_ + SecondsToMicros(seconds);
    while (unscaledNow_ < end && !quit_) RunFrame();
}

void Runtime::RunFrame() {
    ++frame_;
    // Frame times are exact fractions of a second: frame 60 at 60 fps is exactly 1 s.
    const int64_t now = frame_ * 1000000 / options_.framesPerSecond;
    previousUnscaled_ = unscaledNow_;
    previousScaled_ = scaledNow_;
    frameClock_ = clock_;
    deltaMicros_ = now - unscaledNow_;
    unscaledNow_ = now;
    scaledNow_ = clock_.ScaledAt(now);
    scaledDeltaMicros_ = scaledNow_ - previousScaled_;
    beforeTimerPass_ = true;

    input_.BeginFrame();
    ui_.Update(input_);
    RunFixedSteps();
    RunFirstFrames();
    RunHook(frameHooks_, &Behaviour::OnFrame);
    navigation_.Advance(Delta());
    animators_.Advance(scaledNow_);
    RunTimers();
    RunPredicateWaits();
    tweens_.Advance(scaledDeltaMicros_, deltaMicros_);
    RunHook(lateFrameHooks_, &Behaviour::OnLateFrame);
    RunEndOfFrame();
    ProcessDestructions();
    if (requestedScene_) {
        int index = *requestedScene_;
        requestedScene_.reset();
        LoadScene(index);
    }
    CompactLists();
    settings_.AutoSave(unscaledNow_);
}

float Runtime::Delta() const {
    if (inFixedStep_) return static_cast<float>(kFixedStepMicros) * 1e-6f;
    return static_cast<float>(scaledDeltaMicros_) * 1e-6f;
}

void Runtime::SetTimeScale(float scale) {
    // From this frame's time on; this frame's step keeps the scale it was made with. Setting the scale it
    // already has changes nothing, so a clock set every frame stays exact.
    scale = std::max(0.f, scale);
    if (scale != clock_.scale) clock_ = {unscaledNow_, scaledNow_, scale, clock_.epoch + 1};
}

template <uint32_t Behaviour::*Place>
void Runtime::RunHook(HookList<Place>& list, void (Behaviour::*hook)()) {
    // Index loop: components created during the pass are appended and must not invalidate it (they have
    // their first frame still to come, so they wait for the next frame).
    for (size_t i = 0; i < list.Size(); ++i) {
        Behaviour* b = list.Get(i);
        // A component whose Destroy is pending still has this frame: it goes at the end of it.
        if (b && b->activated_ && b->firstFrameDone_) {
            detail::RunningIn running(b);
            (b->*hook)();
        }
    }
}

void Runtime::RunFixedSteps() {
    fixedAccumulator_ += scaledDeltaMicros_;
    while (fixedAccumulator_ >= kFixedStepMicros) {
        fixedAccumulator_ -= kFixedStepMicros;
        inFixedStep_ = true;
        RunHook(fixedStepHooks_, &Behaviour::OnFixedStep);
        physics_.Step();
        inFixedStep_ = false;
    }
}

void Runtime::RunFirstFrames() {
    // In creation order. One that comes up during the pass has its first frame in it if the pass has not
    // gone past its place yet, else in the next frame.
    uint64_t reached = 0;
    for (;;) {
        firstFrameBatch_.clear();
        for (size_t i = 0; i < awaitingFirstFrame_.Size(); ++i)
            if (Behaviour* b = awaitingFirstFrame_.Get(i); b && b->Id() > reached)
                firstFrameBatch_.push_back(b);
        if (firstFrameBatch_.empty()) break;
        std::sort(firstFrameBatch_.begin(), firstFrameBatch_.end(),
                  [](const Behaviour* a, const Behaviour* b) { return a->Id() < b->Id(); });
        for (Behaviour* b : firstFrameBatch_) {
            awaitingFirstFrame_.Remove(*b);
            reached = b->Id();
            // Gone down again meanwhile: it comes back to the list when it comes up.
            if (!b->activated_ || b->firstFrameDone_) continue;
            b->firstFrameDone_ = true;
            if (b->frameHooks_ & detail::kFirstFrameHook) {
                detail::RunningIn running(b);
                b->OnFirstFrame();
            }
        }
    }
    awaitingFirstFrame_.Sweep();
}

// ---------------------------------------------------------------------------------------------- objects

GameObject* Runtime::CreateObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>();
    GameObject* raw = object.get();
    raw->name = std::move(name);
    objects_.Add(std::move(object));
    if (parent) {
        raw->GetTransform().SetParent(&parent->GetTransform(), false);
    }
    return raw;
}

std::vector<GameObject*> Runtime::Objects() const {
    std::vector<GameObject*> all;
    all.reserve(objects_.Size());
    for (size_t i = 0; i < objects_.Size(); ++i)
        if (GameObject* go = objects_.Get(i)) all.push_back(go);
    return all;
}

GameObject* Runtime::FindObject(std::string_view name) const {
    for (size_t i = 0; i < objects_.Size(); ++i)
        if (GameObject* go = objects_.Get(i); go && go->name == name && go->IsActive()) return go;
    return nullptr;
}

void Runtime::AttachComponent(GameObject& owner, std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->owner_ = &owner;
    owner.components_.push_back(std::move(component));
    if (raw->kind_ != Object::Kind::Behaviour) return;
    auto* behaviour = static_cast<Behaviour*>(raw);
    behaviours_.Add(behaviour);
    if (behaviour->frameHooks_ & detail::kFrameHook) frameHooks_.Add(behaviour);
    if (behaviour->frameHooks_ & detail::kLateFrameHook) lateFrameHooks_.Add(behaviour);
    if (behaviour->frameHooks_ & detail::kFixedStepHook) fixedStepHooks_.Add(behaviour);
    if (building_) {
        building_->push_back(behaviour);
        return;
    }
    SyncBehaviour(*behaviour);
}

void Runtime::SyncBehaviour(Behaviour& b) {
    if (building_ && !b.created_) return;  // the build's passes will bring it up
    detail::RunningIn running(&b);
    const GameObject& go = b.Owner();
    const bool inHierarchy = go.IsActive();
    if (inHierarchy && !b.created_) {
        b.created_ = true;
        b.OnCreated();
    }
    // Re-read: OnCreated may have changed activity.
    const bool wanted = b.Owner().IsActive() && b.enabled_ && b.created_ && !b.IsDestroyPending();
    if (wanted && !b.activated_) {
        b.activated_ = true;
        if (!b.firstFrameDone_ && b.firstFramePlace_ == detail::kNotListed) awaitingFirstFrame_.Add(&b);
        b.OnActivated();
    } else if (!wanted && b.activated_) {
        b.activated_ = false;
        b.OnDeactivated();
    }
    if (!b.Owner().IsActive() && !b.routines_.empty()) StopAllRoutines(b);
}

void Runtime::RefreshActivation(GameObject& root) {
    const Transform* parent = root.GetTransform().Parent();
    const bool parentActive = !parent || parent->Owner().IsActive();
    const bool active = root.activeSelf_ && parentActive;
    if (active == root.activeInHierarchy_) return;
    // Mark the whole subtree first so every hook sees the final state of its neighbours.
    std::vector<GameObject*> subtree;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        const Transform* p = go->GetTransform().Parent();
        go->activeInHierarchy_ = go->activeSelf_ && (go == &root ? parentActive : p->Owner().IsActive());
        subtree.push_back(go);
        const auto& children = go->GetTransform().Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(&(*it)->Owner());
    }
    for (GameObject* go : subtree) {
        std::vector<Behaviour*> behaviours;
        for (const auto& c : go->components_)
            if (c->kind_ == Object::Kind::Behaviour) behaviours.push_back(static_cast<Behaviour*>(c.get()));
        for (Behaviour* b : behaviours) SyncBehaviour(*b);
    }
}

void Runtime::RunBuild(const std::function<void()>& build) {
    if (building_) {
        build();  // a template spawned by a builder joins the outer build
        return;
    }
    std::vector<Behaviour*> created;
    building_ = &created;
    build();
    building_ = nullptr;
    FinishBuild(created);
}

void Runtime::FinishBuild(std::vector<Behaviour*>& created) {
    // Pass 1: every manager takes its slot before anyone subscribes to it.
    for (Behaviour* b : created) {
        if (!b->created_ && b->Owner().IsActive() && !b->IsDestroyPending()) {
            b->created_ = true;
            detail::RunningIn running(b);
            b->OnCreated();
        }
    }
    // Pass 2
    for (Behaviour* b : created)
        if (!b->IsDestroyPending()) SyncBehaviour(*b);
}

GameObject* Runtime::Spawn(const Template& what, std::optional<Vector3> position,
                           std::optional<Quaternion> rotation, Transform* parent) {
    if (!what) {
        Log::Error("Spawn: empty template" + (what.path.empty() ? std::string() : " \"" + what.path + "\""));
        return nullptr;
    }
    GameObject* root = nullptr;
    RunBuild([&] {
        root = what.builder();
        if (!root) return;
        Transform& t = root->GetTransform();
        if (parent) t.SetParent(parent, false);
        if (position) t.SetPosition(*position);
        if (rotation) t.SetRotation(*rotation);
    });
    return root;
}

void Runtime::Destroy(Object* object, float delaySeconds) {
    if (!object || object->IsDestroyPending()) return;
    if (object->kind_ == Object::Kind::Transform) {
        Log::Error("Destroy: a transform goes with its object; destroy the object instead");
        return;
    }
    if (delaySeconds > 0) {
        Ref<Object> ref(object);
        Post([this, ref] { Destroy(ref.Get(), 0); }, delaySeconds);
        return;
    }
    object->destroyPending_ = true;
    pendingDestroy_.push_back(Ref<Object>(object));
}

void Runtime::KeepAcrossScenes(GameObject* object) {
    if (!object) return;
    object->GetTransform().Root().Owner().persistent_ = true;
}

void Runtime::ProcessDestructions() {
    while (!pendingDestroy_.empty()) {
        std::vector<Ref<Object>> batch = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (const Ref<Object>& ref : batch)
            if (Object* o = ref.Get()) DestroyNow(*o);
        CompactLists();
    }
}

void Runtime::DestroyNow(Object& object) {
    if (object.kind_ == Object::Kind::GameObject) {
        DestroyTree(static_cast<GameObject&>(object));
        return;
    }
    auto& component = static_cast<Component&>(object);
    if (object.kind_ == Object::Kind::Behaviour) RetireBehaviour(static_cast<Behaviour&>(component));
    auto& list = component.Owner().components_;
    std::erase_if(list, [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
}

void Runtime::DestroyTree(GameObject& root) {
    // The lists of the last teardown, with their room: a scene's teardown makes no allocation per object.
    // (Moved out, so a teardown started from a hook of this one gets lists of its own.)
    std::vector<GameObject*> subtree = std::move(subtreeScratch_);
    std::vector<GameObject*> stack = std::move(stackScratch_);
    subtree.clear();
    stack.assign(1, &root);
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        go->destroyPending_ = true;
        subtree.push_back(go);
        const auto& children = go->GetTransform().Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(&(*it)->Owner());
    }
    for (GameObject* go : subtree)
        for (const auto& c : go->components_)
            if (c->kind_ == Object::Kind::Behaviour) RetireBehaviour(static_cast<Behaviour&>(*c));
    root.GetTransform().SetParent(nullptr, false);
    for (GameObject* go : subtree) go->components_.clear();  // deleted before the objects they point to
    for (GameObject* go : subtree) objects_.Remove(*go);     // deletes it
    subtreeScratch_ = std::move(subtree);
    stackScratch_ = std::move(stack);
}

void Runtime::RetireBehaviour(Behaviour& b) {
    detail::RunningIn running(&b);
    b.destroyPending_ = true;
    if (b.activated_) {
        b.activated_ = false;
        b.OnDeactivated();
    }
    StopAllRoutines(b);
    CancelAllCalls(b);
    if (b.created_) b.OnDestroyed();
    // Calls the hooks may have scheduled die with the component too.
    CancelAllCalls(b);
    StopAllRoutines(b);
    behaviours_.Remove(b);
    frameHooks_.Remove(b);
    lateFrameHooks_.Remove(b);
    fixedStepHooks_.Remove(b);
    awaitingFirstFrame_.Remove(b);
}

void Runtime::CompactLists() {
    objects_.Sweep();
    behaviours_.Sweep();
    frameHooks_.Sweep();
    lateFrameHooks_.Sweep();
    fixedStepHooks_.Sweep();
    awaitingFirstFrame_.Sweep();
    ui_.Sweep();
}

// ---------------------------------------------------------------------------------------------- scenes

void Runtime::RequestSceneLoad(int index) {
    if (index < 0 || index >= builds_.SceneCount()) {
        Log::Error("Scenes: there is no scene " + std::to_string(index) + " in the build list");
        return;
    }
    requestedScene_ = index;
}

void Runtime::RequestSceneLoad(std::string_view name) {
    int index = builds_.IndexOf(name);
    if (index < 0) {
        Log::Error("Scenes: there is no scene \"" + std::string(name) + "\" in the build list");
        return;
    }
    requestedScene_ = index;
}

void Runtime::TearDown(bool keepPersistent) {
    for (;;) {
        std::vector<Ref<GameObject>> roots;
        for (size_t i = 0; i < objects_.Size(); ++i)
            if (GameObject* go = objects_.Get(i);
                go && !go->GetTransform().Parent() && !(keepPersistent && go->persistent_))
                roots.emplace_back(go);
        if (roots.empty()) return;
        for (const Ref<GameObject>& root : roots)
            if (GameObject* go = root.Get(); go && !go->GetTransform().Parent()) DestroyTree(*go);
        CompactLists();
    }
}

void Runtime::LoadScene(int index) {
    TearDown(/*keepPersistent=*/true);
    ProcessDestructions();
    tweens_.DropDeadTargets();
    renderSettings_ = {};
    activeScene_ = {index, builds_.NameOf(index)};
    journal_.Write("scene", "load " + std::to_string(index) + " \"" + activeScene_.name + "\"");
    RunBuild(builds_.BuilderOf(index));
    navigation_.Build();
}

// ---------------------------------------------------------------------------------------------- timers

Runtime::TimerSlot& Runtime::AddTimer(WakeClock clock, float delaySeconds, uint32_t& index) {
    if (!freeTimerSlots_.empty()) {
        index = freeTimerSlots_.back();
        freeTimerSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(timerSlots_.size());
        timerSlots_.emplace_back();
    }
    TimerSlot& slot = timerSlots_[index];
    ++slot.generation;
    slot.live = true;
    slot.scheduledAt = unscaledNow_;
    slot.sequence = ++timerSequence_;
    slot.delayMicros = std::max<int64_t>(0, SecondsToMicros(delaySeconds));
    slot.clockEpoch = clock_.epoch;
    const int64_t now = clock == WakeClock::Scaled ? scaledNow_ : unscaledNow_;
    const int64_t due = now + slot.delayMicros;
    detail::TimerQueue& queue = clock == WakeClock::Scaled ? *scaledTimers_ : *unscaledTimers_;
    // Due already, before this frame's pass (from OnFixedStep, OnFrame ...): the next frame's pass runs it.
    if (beforeTimerPass_ && due <= now)
        queue.HoldBack(due, index);
    else
        queue.Push(due, index);
    return slot;
}

void Runtime::ScheduleCall(Behaviour& owner, std::string_view name, float delaySeconds, float intervalSeconds,
                           std::function<void()> call) {
    if (owner.IsDestroyPending()) return;
    uint32_t index;
    TimerSlot& slot = AddTimer(WakeClock::Scaled, delaySeconds, index);
    slot.owner = &owner;
    slot.name = InternTimerName(name);
    slot.call = std::move(call);
    slot.intervalMicros = intervalSeconds >= 0 ? SecondsToMicros(intervalSeconds) : -1;
    auto& list = owner.timers_;
    // Drop pairs of calls that have already run before the list grows.
    if (list.size() >= 16 && list.size() == list.capacity())
        std::erase_if(list, [this](const auto& p) {
            return !timerSlots_[p.first].live || timerSlots_[p.first].generation != p.second;
        });
    list.emplace_back(index, timerSlots_[index].generation);
}

uint32_t Runtime::InternTimerName(std::string_view name) {
    auto it = timerNames_.find(name);
    if (it != timerNames_.end()) return it->second;
    const uint32_t id = static_cast<uint32_t>(timerNames_.size()) + 1;
    timerNames_.emplace(std::string(name), id);
    return id;
}

uint32_t Runtime::FindTimerName(std::string_view name) const {
    auto it = timerNames_.find(name);
    return it == timerNames_.end() ? 0 : it->second;
}

void Runtime::CancelCalls(Behaviour& owner, std::string_view name) {
    const uint32_t id = FindTimerName(name);
    if (id == 0) return;
    for (const auto& [index, generation] : owner.timers_) {
        TimerSlot& slot = timerSlots_[index];
        if (slot.live && slot.generation == generation && slot.name == id) {
            slot.live = false;
            slot.call = nullptr;
        }
    }
}

void Runtime::CancelAllCalls(Behaviour& owner) {
    for (const auto& [index, generation] : owner.timers_) {
        TimerSlot& slot = timerSlots_[index];
        if (slot.live && slot.generation == generation) {
            slot.live = false;
            slot.call = nullptr;
        }
    }
    owner.timers_.clear();
}

bool Runtime::IsCallScheduled(const Behaviour& owner, std::string_view name) const {
    const uint32_t id = FindTimerName(name);
    if (id == 0) return false;
    for (const auto& [index, generation] : owner.timers_) {
        const TimerSlot& slot = timerSlots_[index];
        if (slot.live && slot.generation == generation && slot.name == id) return true;
    }
    return false;
}

void Runtime::Post(std::function<void()> call, float delaySeconds) {
    uint32_t index;
    TimerSlot& slot = AddTimer(WakeClock::Scaled, delaySeconds, index);
    slot.call = std::move(call);
}

int64_t Runtime::MomentOfScaled(const TimerSlot& slot, int64_t scaledDue) const {
    const ClockSegment& c = frameClock_;
    // One scale all along: the delay stretched by it, so a scaled and an unscaled wait made together for
    // the same span of play fall due at the same moment.
    if (slot.clockEpoch == c.epoch && c.scale > 0)
        return slot.scheduledAt + std::llround(static_cast<double>(slot.delayMicros) / c.scale);
    // Else the scale changed on the way: the first unscaled microsecond of this frame's step at which the
    // scaled clock reads `scaledDue` or more.
    if (scaledDue <= previousScaled_) return previousUnscaled_;
    const double guess =
        static_cast<double>(c.unscaled) + std::ceil(static_cast<double>(scaledDue - c.scaled) / c.scale);
    int64_t moment = static_cast<int64_t>(
        std::clamp(guess, static_cast<double>(previousUnscaled_ + 1), static_cast<double>(unscaledNow_)));
    while (moment > previousUnscaled_ + 1 && c.ScaledAt(moment - 1) >= scaledDue) --moment;
    while (moment < unscaledNow_ && c.ScaledAt(moment) < scaledDue) ++moment;
    return moment;
}

void Runtime::RunTimers() {
    beforeTimerPass_ = false;
    scaledTimers_->BeginPass();
    unscaledTimers_->BeginPass();
    dueTimers_.clear();
    scaledTimers_->TakeDue(scaledNow_, [this](int64_t due, uint32_t index) {
        dueTimers_.push_back({MomentOfScaled(timerSlots_[index], due), timerSlots_[index].sequence, due,
                              index, WakeClock::Scaled});
    });
    unscaledTimers_->TakeDue(unscaledNow_, [this](int64_t due, uint32_t index) {
        dueTimers_.push_back({due, timerSlots_[index].sequence, due, index, WakeClock::Unscaled});
    });
    std::sort(dueTimers_.begin(), dueTimers_.end());
    // What the calls schedule is held back by the queues: the list stays as it is until the pass is over.
    for (size_t i = 0; i < dueTimers_.size(); ++i) FireTimer(dueTimers_[i]);
    scaledTimers_->EndPass();
    unscaledTimers_->EndPass();
}

void Runtime::Release(TimerSlot& slot, uint32_t index) {
    slot.live = false;
    slot.owner = nullptr;
    slot.call = nullptr;
    slot.routine = {};
    slot.intervalMicros = -1;
    ++slot.generation;  // stale heap entries and owner lists no longer match
    freeTimerSlots_.push_back(index);
}

void Runtime::FireTimer(const DueTimer& due) {
    const uint32_t index = due.index;
    TimerSlot& slot = timerSlots_[index];
    if (!slot.live) {
        Release(slot, index);  // cancelled: this was its one queue entry, the slot can go
        return;
    }
    if (slot.intervalMicros >= 0) {
        slot.scheduledAt = due.moment;
        slot.sequence = ++timerSequence_;
        slot.delayMicros = std::max<int64_t>(slot.intervalMicros, 1);
        slot.clockEpoch = frameClock_.epoch;
        (due.clock == WakeClock::Scaled ? *scaledTimers_ : *unscaledTimers_)
            .Push(due.due + slot.delayMicros, index);
        std::function<void()> call = slot.call;  // the call may cancel itself and clear the slot
        detail::RunningIn running(slot.owner);
        call();
        return;
    }
    std::function<void()> call = std::move(slot.call);
    const RoutineHandle routine = slot.routine;
    detail::RunningIn running(slot.owner);
    Release(slot, index);
    if (routine.IsValid()) {
        if (RoutineTask* task = FindTask(routine)) ResumeTask(*task);
        return;
    }
    if (call) call();
}

// ---------------------------------------------------------------------------------------------- routines

RoutineTask* Runtime::FindTask(RoutineHandle handle) const {
    if (!handle.IsValid() || handle.index >= tasks_.size()) return nullptr;
    RoutineTask* task = tasks_[handle.index].get();
    return task->live && task->generation == handle.generation ? task : nullptr;
}

RoutineHandle Runtime::StartRoutine(Behaviour& owner, Routine routine) {
    if (!owner.Owner().IsActive() || owner.IsDestroyPending()) {
        Log::Error("StartRoutine: \"" + owner.Owner().name + "\" is inactive, the routine does not start");
        return {};
    }
    if (routine.IsDone()) return {};
    uint32_t index;
    if (!freeTasks_.empty()) {
        index = freeTasks_.back();
        freeTasks_.pop_back();
    } else {
        index = static_cast<uint32_t>(tasks_.size());
        tasks_.push_back(std::make_unique<RoutineTask>());
    }
    RoutineTask& task = *tasks_[index];
    task.body = std::move(routine);
    task.owner = &owner;
    task.live = true;
    task.running = false;
    task.stopRequested = false;
    task.index = index;
    task.body.handle_.promise().task = &task;
    task.leaf = task.body.handle_;
    RoutineHandle handle{index, task.generation};
    owner.routines_.push_back(handle);
    ResumeTask(task);
    return handle;
}

void Runtime::ResumeTask(RoutineTask& task) {
    detail::RunningIn running(task.owner);
    task.running = true;
    task.leaf.resume();
    task.running = false;
    if (task.stopRequested || task.body.IsDone()) FreeTask(task);
}

void Runtime::FreeTask(RoutineTask& task) {
    if (!task.live) return;
    task.live = false;
    ++task.generation;
    if (task.owner) {
        auto& list = task.owner->routines_;
        const uint32_t index = task.index;
        std::erase_if(list, [index](RoutineHandle h) { return h.index == index; });
        freeTasks_.push_back(index);
    }
    task.owner = nullptr;
    Routine body = std::move(task.body);  // destroyed here: locals' destructors run
}

void Runtime::StopRoutine(RoutineHandle handle) {
    RoutineTask* task = FindTask(handle);
    if (!task) return;
    if (task->running) {
        task->stopRequested = true;  // destroyed once it next suspends
        return;
    }
    FreeTask(*task);
}

void Runtime::StopAllRoutines(Behaviour& owner) {
    std::vector<RoutineHandle> handles = owner.routines_;
    for (RoutineHandle h : handles) StopRoutine(h);
}

namespace {
// The task a waiting routine belongs to; records where to resume it.
RoutineTask& TaskOf(Routine::Handle leaf) {
    RoutineTask& task = *leaf.promise().task;
    task.leaf = leaf;
    return task;
}
}  // namespace

void Runtime::SuspendOnTimer(Routine::Handle leaf, WakeClock clock, float seconds) {
    RoutineTask& task = TaskOf(leaf);
    if (task.stopRequested) return;
    uint32_t index;
    AddTimer(clock, seconds, index).routine = {task.index, task.generation};
}

void Runtime::SuspendUntilNextFrame(Routine::Handle leaf) {
    SuspendOnTimer(leaf, WakeClock::Unscaled, 0);
}

void Runtime::SuspendUntilEndOfFrame(Routine::Handle leaf) {
    RoutineTask& task = TaskOf(leaf);
    if (task.stopRequested) return;
    endOfFrameWaits_.push_back({task.index, task.generation});
}

void Runtime::SuspendOnPredicate(Routine::Handle leaf, std::function<bool()> predicate, bool resumeWhen) {
    RoutineTask& task = TaskOf(leaf);
    if (task.stopRequested) return;
    predicateWaits_.push_back({{task.index, task.generation}, std::move(predicate), resumeWhen, frame_});
}

void Runtime::RunPredicateWaits() {
    std::vector<PredicateWait> waits = std::move(predicateWaits_);
    predicateWaits_.clear();
    for (PredicateWait& wait : waits) {
        RoutineTask* task = FindTask(wait.task);
        if (!task) continue;
        if (wait.frame < frame_ && wait.predicate() == wait.resumeWhen) {
            ResumeTask(*task);
        } else {
            predicateWaits_.push_back(std::move(wait));
        }
    }
}

void Runtime::RunEndOfFrame() {
    std::vector<RoutineHandle> waits = std::move(endOfFrameWaits_);
    endOfFrameWaits_.clear();
    for (RoutineHandle h : waits)
        if (RoutineTask* task = FindTask(h)) ResumeTask(*task);
}

// ---------------------------------------------------------------------------------------------- application

void Runtime::ReportLog(LogType type, std::string_view message, std::string_view stackTrace) {
    std::string text(message);
    journal_.Write("log", std::string(LogTypeName(type)) + ": " + text);
    logMessage_.Raise(text, std::string(stackTrace), type);
}

void Runtime::Quit() {
    if (quit_) return;
    for (size_t i = 0; i < behaviours_.Size(); ++i) {
        Behaviour* b = behaviours_.Get(i);
        if (b && b->Owner().IsActive() && !b->IsDestroyPending()) {
            detail::RunningIn running(b);
            b->OnAppQuit();
        }
    }
    quit_ = true;
    journal_.Write("settings", SaveReport(settings_.Save(), "at quit"));
}

void Runtime::Kill() {
    const bool lost = settings_.HasUnsavedChanges();
    settings_.Abandon();
    journal_.Write("settings", lost ? "killed: uncommitted changes lost" : "killed: nothing uncommitted");
}

void Runtime::SetPaused(bool paused) {
    paused_ = paused;
    for (size_t i = 0; i < behaviours_.Size(); ++i) {
        Behaviour* b = behaviours_.Get(i);
        if (b && b->Owner().IsActive() && !b->IsDestroyPending()) {
            detail::RunningIn running(b);
            b->OnAppPause(paused);
        }
    }
    if (paused) {
        // The app may be killed in the background.
        journal_.Write("settings", SaveReport(settings_.Save(), "at pause"));
    }
}

void Runtime::SetFocus(bool focused) {
    focused_ = focused;
    for (size_t i = 0; i < behaviours_.Size(); ++i) {
        Behaviour* b = behaviours_.Get(i);
        if (b && b->Owner().IsActive() && !b->IsDestroyPending()) {
            detail::RunningIn running(b);
            b->OnAppFocus(focused);
        }
    }
}

void Runtime::RaiseLowMemory() {
    lowMemory_.Raise();
}

}  // namespace engine
