/*
 * Builds a small scene with a guard's view cone, steps it frame by frame and checks two separate
 * results: the fan mesh drawn each way the rays reach, and the list of targets the cone has
 * noticed. OpenCone makes the scene and each test's callback adds its own targets and walls,
 * placed on two different layers so that the cone's two masks tell them apart. The tests then read
 * the state back through name lookups in the current runtime. Tests that loop over cases replace
 * that runtime first, so nothing carries over from one case to the next.
 */
#include "shooting/field_of_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/collider.h"
#include "shooting/stealth_manager.h"
#include "tests/support/runtime_fixture.h"

namespace drillmoor {
namespace {

constexpr int kTargetLayer = 13;
constexpr int kWallLayer = 14;

class GuardCone : public engine::testing::RuntimeTest {
  protected:
    // A cone at the origin, 1 unit up, facing +z with a reach of 10; `more` places targets and walls.
    void OpenCone(float viewAngle, float meshResolution, const std::function<void(FieldOfView&)>& more = {}) {
        StartScene([=] {
            GameObject* guard = GameObject::Create("guardView");
            guard->GetTransform().SetPosition({0, 1, 0});
            auto* cone = guard->Add<FieldOfView>();
            cone->viewRadius = 10;
            cone->viewAngle = viewAngle;
            cone->meshResolution = meshResolution;
            cone->edgeResolveIterations = 4;
            cone->edgeDstThreshold = 0.5f;
            // The masks are bit sets, so a layer number has to be shifted into its bit; 13 itself
            // would select layers 0, 2 and 3.
            cone->targetMask = 1u << kTargetLayer;
            cone->obstacleMask = 1u << kWallLayer;
            cone->viewMeshFilter = guard->Add<MeshRenderer>();
            cone->stealthManager = GameObject::Create("walk")->Add<StealthManager>();
            // Runs last, so a test can override any value set above, and it may use the stealth
            // manager, which exists by now.
            if (more) more(*cone);
        });
        StepFrames(1);
    }

    // Looked up anew on each call because the looping tests replace the runtime; a reference kept
    // from an earlier case would dangle.
    FieldOfView& Cone() const { return *runtime->FindObject("guardView")->Get<FieldOfView>(); }
    const Mesh& ViewMesh() const { return *Cone().viewMeshFilter->mesh; }

    static void Target(const std::string& name, Vector3 at) {
        GameObject* target = GameObject::Create(name);
        target->layer = kTargetLayer;
        target->GetTransform().SetPosition(at);
        target->Add<SphereCollider>()->radius = 0.3f;
    }
    static void Wall(Vector3 at, Vector3 size) {
        GameObject* wall = GameObject::Create("wall");
        wall->layer = kWallLayer;
        wall->GetTransform().SetPosition(at);
        wall->Add<BoxCollider>()->size = size;
    }
    std::vector<std::string> Seen() const {
        std::vector<std::string> names;
        // A Ref tests false once its object is gone, so destroyed targets are skipped instead of
        // being dereferenced for their name.
        for (const Ref<Transform>& target : Cone().visibleTargets)
            if (target) names.push_back(target->Owner().name);
        return names;
    }
};

TEST_F(GuardCone, TheFanCastsTheRoundedRayCountAndBuildsItsMeshFromTheOrigin) {
    const struct {
        float viewAngle, meshResolution;
        // Rays are the rounded product of angle and resolution, plus one. Halves go to the even
        // number: 89 * 0.5 = 44.5 gives 44 + 1 = 45, while 91 * 0.5 = 45.5 gives 46 + 1 = 47. The
        // last case rounds 0.1 to 0 steps and leaves a single ray.
        int rays;
    } cases[] = {{89, 0.5f, 45}, {91, 0.5f, 47}, {90, 1, 91}, {10, 0.01f, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.viewAngle);
        runtime = std::make_unique<Runtime>();
        OpenCone(c.viewAngle, c.meshResolution);
        StepFrames(1);
        const Mesh& mesh = ViewMesh();
        EXPECT_EQ(mesh.name, "View Mesh");
        // An assertion that stops the test, since vertices[0] and vertices[1] are read below. For
        // 45 rays the mesh has 46 vertices, the origin included, and 44 triangles, one between
        // each pair of neighbouring rays.
        ASSERT_EQ(mesh.vertices.size(), static_cast<size_t>(c.rays + 1));
        EXPECT_EQ(mesh.TriangleCount(), c.rays - 1);
        EXPECT_EQ(mesh.vertices[0], Vector3::Zero());
        // The first ray at the left edge of the cone, each at the full reach in open ground.
        const float first = -c.viewAngle / 2 * Math::kDegToRad;
        EXPECT_NEAR(mesh.vertices[1].x, 10 * std::sin(first), 1e-3f);
        EXPECT_NEAR(mesh.vertices[1].z, 10 * std::cos(first), 1e-3f);
        // Guards the single-ray case, where dividing the angle by zero steps could put NaN into
        // the mesh.
        for (const Vector3& vertex : mesh.vertices) EXPECT_FALSE(std::isnan(vertex.x));
        for (size_t v = 1; v < mesh.vertices.size(); ++v) EXPECT_NEAR(mesh.vertices[v].Length(), 10, 1e-3f);
    }
}

TEST_F(GuardCone, AWallCutsTheRaysShortAndItsCornerIsFoundBetweenTwoRays) {
    const struct {
        int edgeIterations;
        size_t extraPoints;  // beyond the rays' own
    } cases[] = {{4, 2}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edgeIterations);
        runtime = std::make_unique<Runtime>();
        // A wall 5 units ahead covering the right of the fan from x = 0.25 on.
        OpenCone(90, 0.1f, [&c](FieldOfView& cone) {
            cone.edgeResolveIterations = c.edgeIterations;
            cone.edgeDstThreshold = 5;  // only the wall's end makes an edge
            // The box spans x from 0.25 to 10.25 and z from 5 to 6, so its near face is at z = 5.
            // The ten rays stand 10 degrees apart from -45 to 45, and the five from 5 degrees on
            // hit that face.
            Wall({5.25f, 1, 5.5f}, {10, 4, 1});
        });
        StepFrames(1);
        const Mesh& mesh = ViewMesh();
        ASSERT_EQ(mesh.vertices.size(), 1 + 10 + c.extraPoints);  // the origin, nine steps' rays, the edge
        const auto onWall = std::count_if(mesh.vertices.begin(), mesh.vertices.end(),
                                          [](Vector3 v) { return std::abs(v.z - 5) < 1e-3f; });
        EXPECT_GE(onWall, 4);
        if (c.extraPoints) {
            // Four halvings of the 10 degree step put the last hit on the wall's end, by its corner at x
            // 0.25.
            const auto nearCorner = std::any_of(mesh.vertices.begin(), mesh.vertices.end(), [](Vector3 v) {
                // The search runs between the miss at -5 degrees and the hit at 5. It tries 0
                // (miss), 2.5 (hit), 1.25 and 1.875 (misses). The 2.5 degree ray passes the near
                // corner and meets the wall's side at x = 0.25, z of about 5.73, which is why z
                // may lie anywhere up to 6.
                return v.x > 0.249f && v.x < 0.35f && v.z > 4.999f && v.z < 6;
            });
            EXPECT_TRUE(nearCorner);
        }
    }
}

TEST_F(GuardCone, TheSightTestSeesOnlyInsideTheConeInTheOpenAndOnlyAWalkerIsDetected) {
    const struct {
        const char* what;
        Vector3 target;
        bool wall;
        bool sneak;
        bool seen;
        bool detected;
    } cases[] = {
        {"straight ahead, walking", {0, 1, 5}, false, false, true, true},
        {"straight ahead, crouching", {0, 1, 5}, false, true, true, false},
        {"exactly at half the angle", {5, 1, 0}, false, false, false, false},
        {"just inside it", {5, 1, 0.05f}, false, false, true, true},
        {"behind a wall", {0, 1, 5}, true, false, false, false},
        {"out of reach", {0, 1, 11}, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        runtime = std::make_unique<Runtime>();
        // Half of 180 is 90 degrees, so a target on the x axis sits exactly on the limit and is
        // not seen; moving it 0.05 forward brings it to about 89.4 degrees and into view.
        OpenCone(180, 0.1f, [&c](FieldOfView& cone) {
            Target("soldier", c.target);
            if (c.wall) Wall({0, 1, 3}, {2, 4, 0.5f});
            cone.stealthManager->sneak = c.sneak;
        });
        // Long enough for one sight test, which comes every 0.2 seconds.
        StepSeconds(0.25);
        EXPECT_EQ(Seen(), c.seen ? std::vector<std::string>{"soldier"} : std::vector<std::string>{});
        EXPECT_EQ(Cone().stealthManager->isPlayerDetact, c.detected);
    }
}

TEST_F(GuardCone, ATestEveryFifthOfASecondWhileTheConeIsOutAndNoWalkToTellIsSaidOnce) {
    OpenCone(90, 0.1f, [](FieldOfView& cone) {
        Target("soldier", {0, 1, 5});
        cone.stealthManager = nullptr;
    });
    StepSeconds(0.15);
    EXPECT_TRUE(Seen().empty());
    StepSeconds(0.1);
    EXPECT_EQ(Seen(), std::vector<std::string>{"soldier"});
    // About five more sight tests pass with the soldier in view and no stealth manager, yet the
    // log must still hold a single line.
    StepSeconds(1);
    const std::vector<std::string> lines = LogLines();
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [](const std::string& line) { return line.find("FieldOfView") != std::string::npos; }),
        1);
    // Behind the guard the soldier would drop off the list at the next test, so a list that still
    // holds one entry shows that no test ran.
    runtime->FindObject("soldier")->GetTransform().SetPosition({0, 1, -5});
    FieldOfView& cone = Cone();
    cone.Owner().SetActive(false);
    StepSeconds(1);
    EXPECT_EQ(cone.visibleTargets.size(), 1u);  // the hidden cone tests no more
}

}  // namespace
}  // namespace drillmoor
