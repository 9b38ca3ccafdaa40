// Ray casts and sphere overlaps: each collider kind, layer masks, texture coordinates, orders.
#include <gtest/gtest.h>

#include "tests/support/expect_near.h"

#include <functional>
#include <string>
#include <vector>

#include "platform/layers.h"
#include "tests/platform/physics_fixture.h"

namespace engine {
namespace {

using testing::ExpectNear;

using testing::MakeCollider;
using testing::RuntimeTest;
using testing::UnitQuad;

// Differs from 0, the layer MakeCollider uses by default, and from 3, which these tests give to
// colliders they mask out.
constexpr int kTargetLayer = 7;
constexpr float kTolerance = 1e-3f;

// The direction has length 1 and runs along +Z, so the distance of a hit is the difference in z
// between the origin and the surface.
Ray Forward(Vector3 origin) {
    return {origin, Vector3::Forward()};
}

// A collider whose object sits at (x, 0, 5) on the target layer, and how far its front lies from x = 0.
struct ShapeCase {
    const char* name;
    std::function<void(GameObject&)> build;
    // The z at which the ray should hit. It is also the expected distance, since the rays start at
    // z = 0: the unit box gives 5 - 0.5 = 4.5.
    float frontZ;
};

// The list is built on the first call and then shared. The scene and the checks both go through it
// by index, so entry i stands at x = 3i in both.
const std::vector<ShapeCase>& ShapeCases() {
    static const std::vector<ShapeCase> cases = {
        {"unit box", [](GameObject& go) { go.Add<BoxCollider>(); }, 4.5f},
        {"box scaled by its object",
         [](GameObject& go) {
             go.Add<BoxCollider>();
             // The scale doubles the half depth from 0.5 to 1, so the front lies at 5 - 1 = 4.
             go.GetTransform().SetLocalScale({2, 2, 2});
         },
         4.f},
        {"box moved by its centre",
         [](GameObject& go) {
             // The centre is an offset in the object's own space: 5 - 1 - 0.5 = 3.5.
             go.Add<BoxCollider>()->center = {0, 0, -1};
         },
         3.5f},
        {"sphere", [](GameObject& go) { go.Add<SphereCollider>(); }, 4.5f},
        {"sphere takes the largest scale",
         [](GameObject& go) {
             go.Add<SphereCollider>();
             // A sphere stays round, so the largest of the three scales applies in all directions.
             // The radius becomes 0.5 × 3 = 1.5 and the front moves to 3.5, although the scale
             // along z is 1.
             go.GetTransform().SetLocalScale({1, 3, 1});
         },
         3.5f},
        {"upright capsule", [](GameObject& go) { go.Add<CapsuleCollider>(); }, 4.5f},
        {"capsule along z",
         [](GameObject& go) {
             auto* capsule = go.Add<CapsuleCollider>();
             // The height includes the rounded ends, so half of it, 1.5, reaches towards the ray
             // once the capsule lies along z.
             capsule->height = 3;
             capsule->direction = CapsuleCollider::Direction::Z;
         },
         3.5f},
        {"mesh quad", [](GameObject& go) { go.Add<MeshCollider>()->SetMesh(UnitQuad()); }, 5.f},
    };
    return cases;
}

struct MaskCase {
    const char* name;
    // One bit for each layer; a collider is seen when the bit of its object's layer is set.
    uint32_t mask;
    bool hits;
};

const MaskCase kMaskCases[] = {
    {"its own layer", Layers::Bit(kTargetLayer), true},
    {"its layer among others", Layers::Bit(kTargetLayer) | Layers::Bit(11), true},
    {"another layer", Layers::Bit(3), false},
    {"every layer but its own", ~Layers::Bit(kTargetLayer), false},
};

class PhysicsQueryTest : public RuntimeTest {};

TEST_F(PhysicsQueryTest, RaysHitEachColliderKindOnlyThroughItsLayer) {
    const auto& shapes = ShapeCases();
    StartScene([&] {
        for (size_t i = 0; i < shapes.size(); ++i) {
            GameObject* go = GameObject::Create(shapes[i].name);
            go->layer = kTargetLayer;
            // The spacing keeps neighbours out of each other's rays: the widest shape, the sphere
            // of radius 1.5, ends halfway to the next one.
            go->GetTransform().SetPosition({3.f * static_cast<float>(i), 0, 5});
            shapes[i].build(*go);
        }
    });
    for (size_t i = 0; i < shapes.size(); ++i) {
        const float x = 3.f * static_cast<float>(i);
        for (const MaskCase& m : kMaskCases) {
            SCOPED_TRACE(std::string(shapes[i].name) + " through " + m.name);
            const auto hit = Physics::Ray(Forward({x, 0, 0}), Physics::kUnlimited, m.mask);
            ASSERT_EQ(hit.has_value(), m.hits);
            if (!hit) continue;
            EXPECT_EQ(hit->collider->Owner().name, shapes[i].name);
            EXPECT_NEAR(hit->distance, shapes[i].frontZ, kTolerance);
            ExpectNear(hit->point, {x, 0, shapes[i].frontZ});
            // At this point the surfaces face the ray squarely, so the normal points straight back
            // along it.
            ExpectNear(hit->normal, {0, 0, -1});
        }
    }
}

TEST_F(PhysicsQueryTest, CapsuleIsHitOnItsRoundedEnd) {
    StartScene([] {
        auto* capsule = MakeCollider<CapsuleCollider>("capsule", Vector3::Zero());
        capsule->height = 3;  // the ends' centres at y = ±1
    });
    // The end's centre at y = 1 plus the radius 0.5 puts the top at 1.5, which is 3.5 below the
    // start of the ray.
    const Ray down{{0, 5, 0}, {0, -1, 0}};
    const auto onTop = Physics::Ray(down);
    ASSERT_TRUE(onTop);
    EXPECT_NEAR(onTop->distance, 3.5f, kTolerance);
    ExpectNear(onTop->normal, {0, 1, 0});
    // 0.3 off the axis the end sphere is 0.4 high: the hit is at y = 1.4, with the normal (0.3, 0.4) / 0.5.
    const auto offAxis = Physics::Ray({{0.3f, 5, 0}, {0, -1, 0}});
    ASSERT_TRUE(offAxis);
    ExpectNear(offAxis->point, {0.3f, 1.4f, 0});
    ExpectNear(offAxis->normal, {0.6f, 0.8f, 0});
}

TEST_F(PhysicsQueryTest, RayFromInsideAShapeGoesOnToTheNextOne) {
    StartScene([] {
        MakeCollider<BoxCollider>("box", {0, 0, 0});
        MakeCollider<SphereCollider>("sphere", {3, 0, 0});
        MakeCollider<CapsuleCollider>("capsule", {6, 0, 0});
        // Runs from x = -10 to 10, so it stands behind all three shapes.
        MakeCollider<BoxCollider>("wall", {0, 0, 5})->size = {20, 1, 1};
    });
    for (float x : {0.f, 3.f, 6.f}) {
        // A shape that contains the ray's start gives no hit, neither at distance 0 nor on its far
        // side.
        const auto hit = Physics::Ray(Forward({x, 0.2f, 0}));
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider->Owner().name, "wall") << x;
    }
}

TEST_F(PhysicsQueryTest, RayStopsAtItsMaximumDistance) {
    StartScene([] { MakeCollider<BoxCollider>("box", {0, 0, 5}); });
    // The front of the box is at 5 - 0.5 = 4.5, between the two limits: 4.4 falls short and 4.6
    // reaches it.
    EXPECT_FALSE(Physics::Ray(Forward({0, 0, 0}), 4.4f));
    EXPECT_TRUE(Physics::Ray(Forward({0, 0, 0}), 4.6f));
}

TEST_F(PhysicsQueryTest, RayHitsARotatedBoxOnItsTurnedFace) {
    StartScene([] {
        auto* box = MakeCollider<BoxCollider>("box", {0, 0, 5});
        box->size = {4, 1, 1};
        box->GetTransform().SetEulerAngles({0, 90, 0});  // the long side now runs along z
    });
    const auto hit = Physics::Ray(Forward({0, 0, 0}));
    ASSERT_TRUE(hit);
    // The half length of 2 now points at the ray: 5 - 2 = 3. Without the turn the distance would
    // be 4.5.
    EXPECT_NEAR(hit->distance, 3.f, kTolerance);
}

// The quad's coordinates rise evenly from 0 at -1 to 1 at 1, so on both axes uv = (at + 1) / 2:
// the point (0.5, -0.5) gives (0.75, 0.25).
struct UvCase {
    Vector2 at;  // where the ray crosses the quad, in its own x and y
    Vector2 uv;
};

TEST_F(PhysicsQueryTest, MeshHitReadsTheTextureCoordinateOfTheHitPoint) {
    // Far away, scaled and moved, so that a coarse hit point would show in the texel.
    const Vector3 position{3, -2, 200};
    const float scale = 2;
    StartScene([&] {
        auto* mesh = MakeCollider<MeshCollider>("item", position, kTargetLayer);
        mesh->SetMesh(UnitQuad());
        mesh->GetTransform().SetLocalScale({scale, scale, scale});
    });
    // The points cover both triangles of the quad: (0.5, -0.5) lies below the diagonal they share,
    // (-0.8, 0.6) above it, and (0, 0) on it.
    const UvCase cases[] = {
        {{0, 0}, {0.5f, 0.5f}},           {{0.5f, -0.5f}, {0.75f, 0.25f}},    {{-0.8f, 0.6f}, {0.1f, 0.8f}},
        {{0.9f, 0.95f}, {0.95f, 0.975f}}, {{-0.99f, -0.5f}, {0.005f, 0.25f}},
    };
    for (const UvCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.x) + ", " + std::to_string(c.at.y));
        // Takes the point from the quad's space to the world, by scale and then position: (0.5,
        // -0.5) becomes (3 + 1, -2 - 1) = (4, -3).
        const Vector3 origin{position.x + c.at.x * scale, position.y + c.at.y * scale, 0};
        const auto hit = Physics::Ray(Forward(origin), Physics::kUnlimited, Layers::Bit(kTargetLayer));
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->textureCoord.x, c.uv.x, 1e-5f);
        EXPECT_NEAR(hit->textureCoord.y, c.uv.y, 1e-5f);
        EXPECT_NEAR(hit->distance, position.z, 1e-4f);
    }
}

TEST_F(PhysicsQueryTest, MeshNamingAMissingVertexIsLeftOutAndReported) {
    StartScene([] {
        TriangleMesh broken = UnitQuad();
        // The quad has vertices 0 to 3, so 4 is one past the last.
        broken.triangles.back() = 4;
        MakeCollider<MeshCollider>("broken", {0, 0, 5})->SetMesh(broken);
    });
    // The mesh as a whole is left out, and the log holds exactly one line, which names the
    // component's kind.
    EXPECT_FALSE(Physics::Ray(Forward({0, 0, 0})));
    ASSERT_EQ(LogLines().size(), 1u);
    EXPECT_NE(LogLines()[0].find("MeshCollider"), std::string::npos);
}

TEST_F(PhysicsQueryTest, RayAllListsEveryColliderNearestFirstAndAMeshOnce) {
    StartScene([] {
        MakeCollider<BoxCollider>("far", {0, 0, 9});
        MakeCollider<BoxCollider>("near", {0, 0, 3});
        MakeCollider<BoxCollider>("masked", {0, 0, 4}, 3);
        MakeCollider<SphereCollider>("middle", {0, 0, 6});
        // Two parallel sheets in one mesh: the ray crosses it twice.
        TriangleMesh sheets = UnitQuad();
        // Adds a copy of the four corners one unit deeper. The second loop shifts the indices by 4
        // to reach those copies. Both loops append a sum, which is a separate value, so the vector
        // may grow while its own elements are being read.
        for (int i = 0; i < 4; ++i) sheets.vertices.push_back(sheets.vertices[i] + Vector3{0, 0, 1});
        for (int i = 0; i < 6; ++i) sheets.triangles.push_back(sheets.triangles[i] + 4);
        MakeCollider<MeshCollider>("sheets", {0, 0, 11})->SetMesh(sheets);
    });
    // Colliders were created out of order, with the far one first, so the expected list can only
    // come from sorting by distance. The mask drops the box on layer 3.
    const auto hits = Physics::RayAll(Forward({0, 0, 0}), Physics::kUnlimited, ~Layers::Bit(3));
    std::vector<std::string> names;
    for (const RayHit& h : hits) names.push_back(h.collider->Owner().name);
    EXPECT_EQ(names, (std::vector<std::string>{"near", "middle", "far", "sheets"}));
    ASSERT_EQ(hits.size(), 4u);
    // The mesh is listed with its nearer sheet at z = 11; the crossing at 12 adds no second entry.
    EXPECT_NEAR(hits[3].distance, 11.f, kTolerance);
}

TEST_F(PhysicsQueryTest, TriggersAreHitUnlessLeftOut) {
    StartScene([] {
        MakeCollider<BoxCollider>("trigger", {0, 0, 3})->isTrigger = true;
        MakeCollider<BoxCollider>("wall", {0, 0, 6});
    });
    EXPECT_EQ(Physics::Ray(Forward({0, 0, 0}))->collider->Owner().name, "trigger");
    // The last argument leaves triggers out, so the ray passes the nearer box and reaches the
    // wall.
    EXPECT_EQ(Physics::Ray(Forward({0, 0, 0}), Physics::kUnlimited, Physics::kAllLayers, false)
                  ->collider->Owner()
                  .name,
              "wall");
}

TEST_F(PhysicsQueryTest, ASwitchedOffColliderIsMissedAtOnceAndHitAgainWhenBack) {
    BoxCollider* front = nullptr;
    StartScene([&] {
        front = MakeCollider<BoxCollider>("front", {0, 0, 3});
        MakeCollider<BoxCollider>("back", {0, 0, 6});
    });
    // No frame or step runs in this test, so the changes have to show in the very next ray.
    front->SetEnabled(false);
    EXPECT_EQ(Physics::Ray(Forward({0, 0, 0}))->collider->Owner().name, "back");
    front->Owner().SetActive(false);
    // The collider is on again, but its object is inactive. It needs both to be hit, so the ray
    // still reaches the back box.
    front->SetEnabled(true);
    EXPECT_EQ(Physics::Ray(Forward({0, 0, 0}))->collider->Owner().name, "back");
    front->Owner().SetActive(true);
    EXPECT_EQ(Physics::Ray(Forward({0, 0, 0}))->collider->Owner().name, "front");
}

TEST_F(PhysicsQueryTest, HitNamesTheBodyObjectWhenTheColliderHasOne) {
    StartScene([] {
        GameObject* crate = GameObject::Create("crate");
        crate->GetTransform().SetPosition({0, 0, 5});
        crate->Add<Rigidbody>()->isKinematic = true;
        GameObject* lid = GameObject::Create("lid", crate);
        lid->GetTransform().SetLocalPosition({0, 0, -1});
        lid->Add<BoxCollider>();
        MakeCollider<BoxCollider>("loose", {3, 0, 5});
    });
    const auto onBody = Physics::Ray(Forward({0, 0, 0}));
    ASSERT_TRUE(onBody);
    EXPECT_EQ(onBody->collider->Owner().name, "lid");
    // The hit's collider is the part that was struck, while its object is the one that carries the
    // body. For a collider without a body, as with the loose box, the object is the collider's
    // own.
    EXPECT_EQ(onBody->object->name, "crate");
    // The lid's centre is at 5 - 1 = 4 and its front half a unit nearer.
    EXPECT_NEAR(onBody->distance, 3.5f, kTolerance);
    const auto loose = Physics::Ray(Forward({3, 0, 0}));
    ASSERT_TRUE(loose);
    EXPECT_EQ(loose->object->name, "loose");
}

TEST_F(PhysicsQueryTest, RaysSeeAFallingBodyWhereTheLastStepLeftIt) {
    Rigidbody* ball = nullptr;
    StartScene([&] { ball = testing::MakeBall("ball", {0, 10, 0}, true); });
    StepSeconds(1);
    const float y = ball->GetTransform().Position().y;
    // Makes sure that the ball has really fallen, about 4.9 units from 10. Otherwise the ray would
    // also agree with a collider left at the start.
    ASSERT_LT(y, 7.f);
    const auto hit = Physics::Ray({{0, 20, 0}, {0, -1, 0}});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, y + 0.5f, kTolerance);
}

TEST_F(PhysicsQueryTest, OverlapSphereListsCollidersInCreationOrder) {
    BoxCollider* first = nullptr;
    // The sphere around the origin reaches 1.2. The capsule "c" is in reach, as its surface begins
    // at 1.5 - 0.5 = 1, while "outside" begins at 4.5. The box on layer 3 is near enough but
    // masked, and "d" shows that triggers are listed too.
    StartScene([&] {
        first = MakeCollider<BoxCollider>("a", {1, 0, 0});
        MakeCollider<SphereCollider>("b", {-1, 0, 0});
        MakeCollider<BoxCollider>("outside", {5, 0, 0});
        MakeCollider<CapsuleCollider>("c", {0, 0, 1.5f});
        MakeCollider<BoxCollider>("masked", {0, 1, 0}, 3);
        MakeCollider<BoxCollider>("d", {0, -1, 0})->isTrigger = true;
        MakeCollider<MeshCollider>("e", {0, 0, -1})->SetMesh(UnitQuad());
    });
    // Back in the world last: the broadphase now holds it after the others.
    first->SetEnabled(false);
    first->SetEnabled(true);
    const auto found = Physics::OverlapSphere({0, 0, 0}, 1.2f, ~Layers::Bit(3));
    std::vector<std::string> names;
    for (const Collider* c : found) names.push_back(c->Owner().name);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
}

TEST_F(PhysicsQueryTest, OverlapSphereIntoAListEmptiesItKeepsItsRoomAndAgreesWithTheListItMakes) {
    StartScene([&] {
        MakeCollider<BoxCollider>("a", {1, 0, 0});
        MakeCollider<SphereCollider>("b", {-1, 0, 0});
        MakeCollider<BoxCollider>("masked", {0, 1, 0}, 3);
        MakeCollider<BoxCollider>("far", {9, 0, 0});
    });
    // Eight null entries serve as old content that must disappear, and they give the list more
    // room than any result here needs.
    std::vector<Collider*> found{nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    // Remembers where the list's storage is. The same address at the end shows that the calls
    // reused it, even after a result that was empty.
    const Collider* const* room = found.data();
    // Returns the number found: "a" and "b", since one other box is masked and the last is out of
    // reach.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1.2f, found, ~Layers::Bit(3)), 2);
    EXPECT_EQ(found, Physics::OverlapSphere({0, 0, 0}, 1.2f, ~Layers::Bit(3)));
    EXPECT_EQ(Physics::OverlapSphere({20, 0, 0}, 1.2f, found, Physics::kAllLayers), 0);
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(Physics::OverlapSphere({9, 0, 0}, 1.2f, found, Physics::kAllLayers), 1);
    EXPECT_EQ(found.data(), room);
}

TEST_F(PhysicsQueryTest, CheckSphereAnswersWhetherAnythingOnTheLayersIsThere) {
    StartScene([&] {
        MakeCollider<BoxCollider>("masked", {0, 1, 0}, 3);
        MakeCollider<BoxCollider>("a", {4, 0, 0});
    });
    // Only the box on layer 3 is in reach here, with its lower face at y = 0.5, so leaving out
    // that layer turns the answer to false.
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 0}, 1.2f));
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 0}, 1.2f, ~Layers::Bit(3)));
    // The sphere reaches x = 4 and the box begins at 3.5.
    EXPECT_TRUE(Physics::CheckSphere({3, 0, 0}, 1, ~Layers::Bit(3)));
    EXPECT_FALSE(Physics::CheckSphere({10, 0, 0}, 1));
}

TEST_F(PhysicsQueryTest, CollidersOfALoadedSceneGoAndPersistentOnesStay) {
    BuildList builds;
    builds.AddScene("first", [] {
        // The persistent box stands behind the scene's own and is hidden by it at first. Hitting
        // it after the load shows both that the nearer box went and that this one stayed.
        KeepAcrossScenes(&MakeCollider<BoxCollider>("kept", {0, 0, 6})->Owner());
        MakeCollider<BoxCollider>("scene", {0, 0, 3});
    });
    builds.AddScene("second", [] {});
    StartBuilds(std::move(builds));
    EXPECT_EQ(Physics::Ray(Forward({0, 0, 0}))->collider->Owner().name, "scene");
    // Scenes are numbered in the order they were added, so 1 is the empty second scene. The frame
    // after the call lets the load take place before the ray is cast.
    Scenes::Load(1);
    StepFrames(1);
    EXPECT_EQ(Physics::Ray(Forward({0, 0, 0}))->collider->Owner().name, "kept");
}

TEST_F(PhysicsQueryTest, GravityPointsDown) {
    EXPECT_EQ(Physics::Gravity(), (Vector3{0, -9.81f, 0}));
}

TEST_F(PhysicsQueryTest, BoxTrianglesCoverItsFacesFacingOutwards) {
    BoxCollider* box = nullptr;
    StartScene([&] {
        box = MakeCollider<BoxCollider>("box", {2, 1, -3});
        // Size, offset, turn and uneven scale all differ from their plain values, so a step left
        // out of the conversion to world space would show in the checks below.
        box->size = {1, 2, 3};
        box->center = {0.5f, 0, 0};
        box->GetTransform().SetEulerAngles({10, 30, 0});
        box->GetTransform().SetLocalScale({2, 1, 1});
    });
    const TriangleMesh triangles = box->WorldTriangles();
    ASSERT_EQ(triangles.TriangleCount(), 12);
    const Transform& t = box->GetTransform();
    // The box is offset from its object, so its middle in the world is the transformed centre and
    // not the object's position.
    const Vector3 middle = t.TransformPoint(box->center);
    float area = 0;
    for (int i = 0; i < triangles.TriangleCount(); ++i) {
        const Vector3 a = triangles.vertices[triangles.triangles[i * 3]];
        const Vector3 b = triangles.vertices[triangles.triangles[i * 3 + 1]];
        const Vector3 c = triangles.vertices[triangles.triangles[i * 3 + 2]];
        // The cross product of two edges is perpendicular to the triangle, on the side its winding
        // gives, and its length is twice the triangle's area.
        const Vector3 normal = Vector3::Cross(b - a, c - a);
        // Compares the normal with the line from the box's middle to the triangle's centre; a
        // positive product means that the triangle faces outwards.
        EXPECT_GT(Vector3::Dot(normal, (a + b + c) / 3 - middle), 0) << "triangle " << i;
        // Summed over the 12 triangles this must give 2 × (4 + 6 + 6) = 32, so a missing or
        // doubled face would be noticed even if its normal were right.
        area += normal.Length() / 2;
    }
    // World size 2 x 2 x 3.
    EXPECT_NEAR(area, 2 * (2 * 2 + 2 * 3 + 2 * 3), 1e-3f);
}

TEST_F(PhysicsQueryTest, MeshTrianglesAreTheMeshInWorldSpace) {
    MeshCollider* mesh = nullptr;
    StartScene([&] {
        mesh = MakeCollider<MeshCollider>("mesh", {0, 2, 0});
        mesh->SetMesh(UnitQuad());
        // The turn about x lays the quad's y axis along z, so the corners no longer differ in
        // height and all take the object's y of 2.
        mesh->GetTransform().SetEulerAngles({90, 0, 0});
    });
    const TriangleMesh triangles = mesh->WorldTriangles();
    // Only the corners are moved to the world; the indices keep their order and with it the
    // winding.
    EXPECT_EQ(triangles.triangles, UnitQuad().triangles);
    ASSERT_EQ(triangles.vertices.size(), 4u);
    for (const Vector3& v : triangles.vertices) EXPECT_NEAR(v.y, 2.f, kTolerance);  // lying flat at y = 2
}

}  // namespace
}  // namespace engine
