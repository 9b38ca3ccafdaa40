#pragma once
// A guard's view cone: a flat fan of rays around his facing that stops at walls, drawn as a mesh on the
// ground every frame, and a sight test five times a second that finds the targets inside the fan with
// nothing in between. A target seen while the soldier walks tells the stealth walk he has been seen.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/drillmoor.h"
#include "platform/mesh.h"
#include "platform/renderer.h"

namespace drillmoor {

class StealthManager;

struct ViewCastInfo {
    bool hit = false;
    Vector3 point;
    float dst = 0;
    float angle = 0;  // yaw in degrees
};

struct EdgeInfo {
    Vector3 pointA;
    Vector3 pointB;
};

class FieldOfView : public Behaviour {
  public:
    static constexpr float kSightTestInterval = 0.2f;

    Ref<StealthManager> stealthManager;
    float viewRadius = 0;
    float viewAngle = 0;  // degrees, the whole opening
    uint32_t targetMask = 0;
    uint32_t obstacleMask = 0;
    std::vector<Ref<Transform>> visibleTargets;
    float meshResolution = 0;  // rays per degree
    int edgeResolveIterations = 0;
    float edgeDstThreshold = 0;
    Ref<MeshRenderer> viewMeshFilter;
    std::shared_ptr<Mesh> viewMesh;

    void OnFirstFrame() override;
    void OnLateFrame() override;

    Routine FindTargetsWithDelay(float delay);
    void FindVisibleTargets();
    void DrawFieldOfView();
    ViewCastInfo ViewCast(float globalAngle) const;
    EdgeInfo FindEdge(ViewCastInfo minViewCast, ViewCastInfo maxViewCast) const;
    // The level direction (sin a, 0, cos a) of yaw a; the object's own yaw is added unless the angle is
    // global.
    Vector3 DirFromAngle(float angleInDegrees, bool angleIsGlobal) const;

  private:
    void AddEdgePoint(Vector3 point);
    std::vector<Vector3> viewPoints_;  // kept between frames so that a frame's cone allocates nothing
    bool toldNoManager_ = false;
};

}  // namespace drillmoor
