/*
 * Places UI objects by their box on the screen, whatever their parent. Place works out each
 * child's offset from its parent's recorded box, and the other helpers build on it. boxes_ is the
 * shared state: a parent must come from the same builder, or be passed to Adopt, before anything
 * is placed under it.
 */
#include "scenes/ui_builder.h"

namespace drillmoor {

using namespace engine;

namespace {
Vector2 CornerOf(ScreenBox box) {
    return {box.x - box.width / 2, box.y - box.height / 2};
}
}  // namespace

UiBuilder::UiBuilder() : canvas_(GameObject::Create("Canvas")) {
    auto* rect = canvas_->Add<UiRect>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    boxes_[canvas_] = kFullScreen;
}

GameObject& UiBuilder::Place(const std::string& name, ScreenBox at, GameObject* parent) {
    GameObject* under = parent ? parent : canvas_;
    GameObject* object = GameObject::Create(name, under);
    auto* rect = object->Add<UiRect>();
    // Anchored at the parent's bottom-left corner, so the anchored position is the offset of the centre.
    rect->anchorMin = rect->anchorMax = {0, 0};
    // A label centred at (540, 1500) under a 900 by 900 page centred at (540, 1150) loses the
    // page's corner (90, 700) and gets the offset (450, 800). at() throws std::out_of_range if the
    // parent has no recorded box.
    rect->anchoredPosition = Vector2{at.x, at.y} - CornerOf(boxes_.at(under));
    rect->sizeDelta = {at.width, at.height};
    boxes_[object] = at;
    return *object;
}

GameObject& UiBuilder::Node(const std::string& name, ScreenBox at, GameObject* parent) {
    return Place(name, at, parent);
}

GameObject& UiBuilder::Picture(const std::string& name, ScreenBox at, GameObject* parent) {
    GameObject& object = Place(name, at, parent);
    object.Add<Image>()->sprite = name;
    return object;
}

GameObject& UiBuilder::Label(const std::string& name, ScreenBox at, const std::string& text,
                             GameObject* parent) {
    GameObject& object = Place(name, at, parent);
    auto* label = object.Add<Text>();
    label->text = text;
    label->autoSize = true;
    label->maxSize = at.height * 0.8f;
    label->fontSize = label->maxSize;
    return object;
}

GameObject& UiBuilder::Press(const std::string& name, ScreenBox at, GameObject* parent) {
    GameObject& object = Picture(name, at, parent);
    object.Add<Button>();
    return object;
}

GameObject& UiBuilder::RightEdgePress(const std::string& name, float y, Vector2 size, float x,
                                      GameObject* parent) {
    GameObject* under = parent ? parent : canvas_;
    const ScreenBox parentBox = boxes_.at(under);
    const Vector2 corner = CornerOf(parentBox);
    // On the canvas, x = -20 with a width of 200 gives the centre 1080 - 20 - 100 = 960. Press
    // records this box; moving the rect later does not update it.
    GameObject& object = Press(name, {corner.x + parentBox.width + x - size.x / 2, y, size.x, size.y}, under);
    auto* rect = object.Get<UiRect>();
    // The anchor's height is a fraction of the parent's, 960 / 1920 = 0.5 on the canvas, so the
    // parent's box needs a height above zero.
    rect->anchorMin = rect->anchorMax = {1, (y - corner.y) / parentBox.height};
    rect->pivot = {1, 0.5f};
    rect->anchoredPosition = {x, 0};
    return object;
}

}  // namespace drillmoor
