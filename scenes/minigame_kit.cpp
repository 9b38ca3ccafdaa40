/*
 * Builds and wires ready-made objects for the mini-game levels: sounds, animated props, paths,
 * stages and a one-line talk. Most helpers create an object, add one component, set it up and
 * return a reference for the caller to finish. The stage helpers work on a shared LevelManager,
 * where the order of the calls decides which stage opens the level. The talk is created asleep and
 * runs only when its object is shown.
 */
#include "scenes/minigame_kit.h"

#include "scenes/ui_builder.h"
#include "scenes/world_builder.h"

namespace drillmoor {

using namespace engine;

// A null clip is accepted, as OneLineTalk passes one, and a null parent leaves the object without
// one.
AudioSource& SourceWith(const std::string& name, const AudioClip* clip, GameObject* parent) {
    auto* source = GameObject::Create(name, parent)->Add<AudioSource>();
    source->clip = clip;
    return *source;
}

Animator& Animated(const std::string& name, Vector3 at, const AnimatorController& controller,
                   GameObject* parent) {
    auto* animator = Prop(name, at, parent).Add<Animator>();
    animator->SetController(&controller);
    return *animator;
}

BezierPath& PathThrough(const std::string& name, std::vector<Vector3> points) {
    auto* path = Prop(name, {0, 0, 0}).Add<BezierPath>();
    path->SetPoints(std::move(points));
    return *path;
}

// An object without an Image comes back unchanged, so the call can be wrapped round anything.
GameObject& Backdrop(GameObject& picture) {
    if (auto* image = picture.Get<Image>()) image->raycastTarget = false;
    return picture;
}

// The object ends up active whatever it was before: one that was already off is simply switched
// on.
void Restart(GameObject& object) {
    object.SetActive(false);
    object.SetActive(true);
}

namespace {
constexpr float kStageGap = 0.5f;
}  // namespace

GameObject& AddStage(LevelManager& stages, const std::string& name) {
    GameObject& stage = Prop(name, {});
    // Must be asked before the push below: the list is empty only for the first stage, so that one
    // starts visible and every later one hidden.
    stage.SetActive(stages.stagesRef.empty());
    LevelManager::StageInformation info;
    info.delay = kStageGap;
    info.stageRef = &stage;
    stages.stagesRef.push_back(std::move(info));
    return stage;
}

DrillStages BriefingThenDrill(const LevelFrame& level, const std::string& drillName) {
    level.game.multipleLevels = true;
    auto* stages = GameObject::Create("LevelManager")->Add<LevelManager>();
    // The briefing has to be added first, since the first stage is the one left visible and
    // NextStage moves on from it.
    AddStage(*stages, "briefing");
    GameObject& drill = AddStage(*stages, drillName);
    level.start.DelayEvent.Add(stages, &LevelManager::NextStage);
    // The drill reference stays good when the caller adds more stages, because the list holds
    // references to the stage objects and not the objects themselves.
    return {*stages, drill};
}

DialougeManager& OneLineTalk(const std::string& name, const std::string& line, const AudioClip& voice,
                             GameObject& coach) {
    UiBuilder ui;
    ui.Canvas().name = name + "Canvas";
    GameObject& bubble = ui.Picture(name + "Bubble", {540, 1250, 900, 300});
    bubble.GetTransform().SetLocalScale(Vector3::Zero());
    bubble.Get<Image>()->raycastTarget = false;
    // The object is hidden before the component is added, so the talk cannot begin while its
    // fields are still being filled in.
    auto* talk = Hidden(*GameObject::Create(name)).Add<DialougeManager>();
    talk->Colonel = &coach;
    talk->chatBubble = &bubble;
    talk->dialougeBubble = ui.Label(name + "Line", {540, 1250, 840, 240}, {}, &bubble).Get<Text>();
    talk->removeNameFromFirstDialouge = true;
    talk->audioSource = &SourceWith(name + "Voice", nullptr, &coach);
    Dialouges block;
    // The line and its voice are matched by index, so both lists need the same length, here one
    // entry each.
    block.dialouge = {line};
    block.dialogsAudio = {&voice};
    block.AutoSkip = true;
    block.AutoSkipafterDialougeOver = true;
    talk->dialougesCollection = {block};
    // One end entry for the one block, made here so that the caller can bind entry 0 straight
    // away.
    talk->EndEvents.resize(1);
    return *talk;
}

}  // namespace drillmoor
