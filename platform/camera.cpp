#include "platform/camera.h"

#include <cmath>

#include "platform/app.h"
#include "platform/game_object.h"
#include "platform/runtime.h"

namespace engine {

namespace {
// Depths closer to zero than this are pushed out to it, so a point in the camera's plane does not divide by
// 0.
constexpr float kMinDepth = 1e-6f;

float ScreenWidth() {
    return static_cast<float>(Screen::Width());
}
float ScreenHeight() {
    return static_cast<float>(Screen::Height());
}
}  // namespace

Camera* Camera::Main() {
    for (GameObject* go : Runtime::Current().Objects()) {
        if (go->tag != kMainTag || !go->IsActive()) continue;
        for (Camera* camera : go->GetAll<Camera>())
            if (camera->IsEnabled()) return camera;
    }
    return nullptr;
}

float Camera::Aspect() {
    return ScreenWidth() / ScreenHeight();
}

float Camera::TanHalfFieldOfView() const {
    return std::tan(fieldOfView * Math::kDegToRad * 0.5f);
}

Ray Camera::RayThroughScreenPoint(Vector2 pixels) const {
    // The point on the view plane at depth 1 that the pixel covers, in the camera's own axes.
    const float ndcX = 2.f * pixels.x / ScreenWidth() - 1.f;
    const float ndcY = 2.f * pixels.y / ScreenHeight() - 1.f;
    const float tanHalf = TanHalfFieldOfView();
    const Vector3 local{ndcX * tanHalf * Aspect(), ndcY * tanHalf, 1.f};
    const Transform& t = GetTransform();
    return {t.Position() + t.Rotation() * (local * nearClip), (t.Rotation() * local).Normalized()};
}

Vector3 Camera::WorldToScreen(Vector3 world) const {
    const Transform& t = GetTransform();
    const Vector3 local = t.Rotation().Inverse() * (world - t.Position());
    const float depth = std::abs(local.z) < kMinDepth ? std::copysign(kMinDepth, local.z) : local.z;
    const float tanHalf = TanHalfFieldOfView();
    const float ndcX = local.x / (depth * tanHalf * Aspect());
    const float ndcY = local.y / (depth * tanHalf);
    return {(ndcX + 1.f) * 0.5f * ScreenWidth(), (ndcY + 1.f) * 0.5f * ScreenHeight(), local.z};
}

}  // namespace engine
