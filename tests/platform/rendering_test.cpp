/*
 * Checks what the drawing-side types show their callers: material properties and keywords,
 * renderers that share or own materials, mesh normals and bounds, line and trail points, and the
 * render settings of each scene. Material and Mesh are tried on their own where they need no
 * scene; whatever needs a GameObject, a frame or the log runs on RuntimeTest. Those tests build a
 * scene first, change state, step frames where time matters and read the result back. The order
 * counts for trails and scene loads, whose results are read after a frame has run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/game_object.h"
#include "platform/line_renderer.h"
#include "platform/material.h"
#include "platform/mesh.h"
#include "platform/render_settings.h"
#include "platform/renderer.h"
#include "platform/runtime.h"
#include "platform/scenes.h"
#include "platform/texture.h"
#include "platform/trail_renderer.h"
#include "tests/support/expect_near.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

using testing::ExpectNear;

using testing::RuntimeTest;

// ------------------------------------------------------------------------------------------ materials

TEST(MaterialTest, EachKindReadsBackAndAMissingNameReadsItsDefault) {
    Texture2D photo("Lover Photo", 4, 4);
    Material m("Wire");
    m.SetColour("_BaseColor", {0, 1, 0, 1});
    m.SetFloat("_Show_overlayTexture", 1);
    m.SetVector("_GunTextureTilling", {2, 3, 0, 0});
    m.SetTexture("_BaseMap", &photo);

    EXPECT_EQ(m.GetColour("_BaseColor"), (Color{0, 1, 0, 1}));
    EXPECT_EQ(m.GetFloat("_Show_overlayTexture"), 1);
    EXPECT_EQ(m.GetVector("_GunTextureTilling"), (Vector4{2, 3, 0, 0}));
    EXPECT_EQ(m.GetTexture("_BaseMap"), &photo);
    // Has tells a property that was set from one that merely reads its default. The getters cannot
    // do that: a float set to 0 and a missing one both read 0.
    for (const char* set : {"_BaseColor", "_Show_overlayTexture", "_GunTextureTilling", "_BaseMap"})
        EXPECT_TRUE(m.Has(set)) << set;

    EXPECT_FALSE(m.Has("_EmissionColor"));
    EXPECT_EQ(m.GetColour("_EmissionColor"), Color::Black());
    EXPECT_EQ(m.GetFloat("_Zoom"), 0);
    EXPECT_EQ(m.GetVector("_Position"), Vector4{});
    EXPECT_EQ(m.GetTexture("_MainTexture"), nullptr);
}

TEST(MaterialTest, ANameHoldsOneValueOfOneKind) {
    Material m;
    m.SetColour("_Rotate", {1, 0, 0, 1});
    // A result of 1 would mean that the red channel was being read as a float. The kind has to
    // match as well as the name.
    EXPECT_EQ(m.GetFloat("_Rotate"), 0) << "read as another kind: the default";
    m.SetFloat("_Rotate", 45);
    EXPECT_EQ(m.GetFloat("_Rotate"), 45);
    EXPECT_EQ(m.GetColour("_Rotate"), Color::Black()) << "the colour was replaced";
    EXPECT_TRUE(m.Has("_Rotate"));
}

TEST(MaterialTest, ATexturePropertyLetsGoOfADestroyedTexture) {
    auto overlay = std::make_unique<RenderTexture>("Overlay", 8, 8);
    Material m;
    m.SetTexture("_OverlayChangeTexture", overlay.get());
    // The material still has the address set when the texture dies, so the getter has to notice
    // the destruction instead of handing out a dangling pointer.
    overlay.reset();
    EXPECT_EQ(m.GetTexture("_OverlayChangeTexture"), nullptr);
    EXPECT_TRUE(m.Has("_OverlayChangeTexture")) << "the property itself stays set";
}

TEST(MaterialTest, KeywordsSwitchOnAndOffOneByOne) {
    Material m;
    EXPECT_FALSE(m.IsKeywordEnabled("_EMISSION"));
    m.EnableKeyword("_EMISSION");
    m.EnableKeyword("_OVERLAY");
    // The repeated enable is the point of the test: keywords form a set, not a count, so the
    // single disable below has to be enough.
    m.EnableKeyword("_EMISSION");
    m.DisableKeyword("_EMISSION");
    EXPECT_FALSE(m.IsKeywordEnabled("_EMISSION")) << "enabled twice, one disable turns it off";
    EXPECT_TRUE(m.IsKeywordEnabled("_OVERLAY"));
    // Disabling a keyword that is not on changes nothing for the others.
    m.DisableKeyword("_NEVER_ON");
    EXPECT_TRUE(m.IsKeywordEnabled("_OVERLAY"));
}

// ------------------------------------------------------------------------------------------ renderers

// Two wires whose renderers share one material, as a scene hands them out.
class RendererTest : public RuntimeTest {
  protected:
    void SetUp() override {
        StartScene([this] {
            shared->SetColour("_BaseColor", {1, 0, 0, 1});
            first = GameObject::Create("first wire")->Add<MeshRenderer>();
            second = GameObject::Create("second wire")->Add<MeshRenderer>();
            first->SetMaterial(shared);
            second->SetMaterial(shared);
        });
    }

    // The fixture keeps its own reference, so tests can still compare and read this material after
    // a renderer has replaced it in its slot.
    std::shared_ptr<Material> shared = std::make_shared<Material>("Wire");
    MeshRenderer* first = nullptr;
    MeshRenderer* second = nullptr;
};

TEST_F(RendererTest, AChangeToASharedMaterialShowsOnEveryRendererThatHoldsIt) {
    shared->SetColour("_BaseColor", {0, 0, 1, 1});
    EXPECT_EQ(second->materials[0]->GetColour("_BaseColor"), (Color{0, 0, 1, 1}));
}

// Covers copy on first ownership: OwnMaterial replaces what the slot holds with a copy, and from
// then on the renderer no longer follows the shared material.
TEST_F(RendererTest, AnOwnMaterialIsACopyThatReachesThatRendererAlone) {
    std::shared_ptr<Material> own = first->OwnMaterial();
    ASSERT_NE(own, nullptr);
    // Comparing shared_ptrs compares addresses, so this asks for a different object, while the
    // next lines ask for equal contents.
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->name, "Wire");
    EXPECT_EQ(own->GetColour("_BaseColor"), (Color{1, 0, 0, 1})) << "the copy starts with the shared values";

    // Green goes to the copy; the second renderer and the shared material both have to stay red.
    own->SetColour("_BaseColor", {0, 1, 0, 1});
    EXPECT_EQ(first->materials[0], own) << "the copy took the slot";
    EXPECT_EQ(second->materials[0]->GetColour("_BaseColor"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(shared->GetColour("_BaseColor"), (Color{1, 0, 0, 1}));
    // A fresh copy on each call would cut off callers that kept the pointer from the first one:
    // their later changes would no longer reach the renderer.
    EXPECT_EQ(first->OwnMaterial(), own) << "made once";
}

TEST_F(RendererTest, AMaterialPutIntoASlotIsCopiedAgainWhenOwned) {
    std::shared_ptr<Material> own = first->OwnMaterial();
    auto skin = std::make_shared<Material>("Skin");
    // Setting a material has to undo the owned state of the slot. If the slot were still taken as
    // owned, OwnMaterial would return skin itself, and a change meant for one renderer would reach
    // every holder of skin.
    first->SetMaterial(skin);
    std::shared_ptr<Material> ownSkin = first->OwnMaterial();
    EXPECT_NE(ownSkin, own);
    EXPECT_NE(ownSkin, skin);
    EXPECT_EQ(ownSkin->name, "Skin");
}

TEST_F(RendererTest, SlotsGrowToTheOneSetAndEmptySlotsOwnNothing) {
    auto light = std::make_shared<Material>("Status Light");
    // The list had one entry. Setting index 2 stretches it to three: index 0 keeps the shared
    // material, index 1 is a null gap and index 2 holds the new one.
    first->SetMaterial(light, 2);
    ASSERT_EQ(first->materials.size(), 3u);
    EXPECT_EQ(first->materials[0], shared);
    EXPECT_EQ(first->materials[1], nullptr);
    EXPECT_EQ(first->OwnMaterial(1), nullptr);
    // Index 5 lies past the end and is answered with null, just like the gap at index 1, so
    // callers need no size check of their own.
    EXPECT_EQ(first->OwnMaterial(5), nullptr);
    ASSERT_NE(first->OwnMaterial(2), nullptr);
    EXPECT_EQ(first->OwnMaterial(2)->name, "Status Light");
}

TEST_F(RendererTest, ASkinnedRendererSwapsItsSharedMeshAndKeepsBlendWeightsByIndex) {
    auto bodyA = std::make_shared<Mesh>("Dress 0");
    auto bodyB = std::make_shared<Mesh>("Dress 1");
    auto* dress = GameObject::Create("dress")->Add<SkinnedMeshRenderer>();
    dress->mesh = bodyA;
    dress->mesh = bodyB;
    EXPECT_EQ(dress->mesh->name, "Dress 1");
    bodyB->vertices = {{1, 2, 3}};
    EXPECT_EQ(dress->mesh->vertices, (std::vector<Vector3>{{1, 2, 3}})) << "the mesh is shared, not copied";

    // Setting index 2 first leaves 0 and 1 without a weight of their own. Those, like index 7
    // beyond the highest one set, read 0.
    dress->SetBlendShapeWeight(2, 100);
    EXPECT_EQ(dress->BlendShapeWeight(2), 100);
    EXPECT_EQ(dress->BlendShapeWeight(0), 0);
    EXPECT_EQ(dress->BlendShapeWeight(7), 0);
    // Filling a lower index later must leave the higher one at 100, so weights are placed by index
    // and not appended.
    dress->SetBlendShapeWeight(0, 40);
    EXPECT_EQ(dress->BlendShapeWeight(0), 40);
    EXPECT_EQ(dress->BlendShapeWeight(2), 100);

    // A negative index is refused with one log line. The count is taken before the read of index
    // -1, so that line comes from the setter.
    dress->SetBlendShapeWeight(-1, 50);
    EXPECT_EQ(LogLines().size(), 1u);
    EXPECT_EQ(dress->BlendShapeWeight(-1), 0);
}

// ------------------------------------------------------------------------------------------ meshes

struct NormalCase {
    const char* what;
    std::vector<Vector3> vertices;
    Vector3 normal;
};

// The expected normal is the cross product (v1 - v0) x (v2 - v0) scaled to length 1. In the first
// case (-1,0,1) x (1,0,1) = (0,2,0), which points up; swapping the last two vertices flips the
// sign, as the second case shows. The tilted case gives (0,25,-25) before scaling, so a missing
// normalisation would stand out.
TEST(MeshTest, ATriangleFacesTheSideItIsWoundClockwiseFrom) {
    const std::vector<NormalCase> cases = {
        {"on the ground, clockwise from above", {{0, 0, 0}, {-1, 0, 1}, {1, 0, 1}}, {0, 1, 0}},
        {"on the ground, clockwise from below", {{0, 0, 0}, {1, 0, 1}, {-1, 0, 1}}, {0, -1, 0}},
        {"upright, clockwise from behind the origin", {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, {0, 0, -1}},
        {"tilted, large", {{0, 0, 0}, {0, 5, 5}, {5, 0, 0}}, {0, 0.70710678f, -0.70710678f}},
    };
    for (const NormalCase& c : cases) {
        Mesh mesh;
        mesh.vertices = c.vertices;
        mesh.triangles = {0, 1, 2};
        mesh.RecalculateNormals();
        // Without this check an empty list would let the loop below pass with nothing compared.
        ASSERT_EQ(mesh.normals.size(), 3u) << c.what;
        for (const Vector3& n : mesh.normals) ExpectNear(n, c.normal, 1e-5f, c.what);
    }
}

TEST(MeshTest, ASharedVertexTakesTheAreaWeightedSumOfItsTriangles) {
    Mesh mesh;
    // Vertex 0 is shared: a ground triangle of area 2 facing up and an upright one of area 0.5 facing -z;
    // vertex 5 belongs to no triangle.
    mesh.vertices = {{0, 0, 0}, {0, 0, 2}, {2, 0, 0}, {0, 1, 0}, {1, 0, 0}, {9, 9, 9}};
    // The cross products are (0,0,2) x (2,0,0) = (0,4,0) and (0,1,0) x (1,0,0) = (0,0,-1). Their
    // sum (0,4,-1), scaled to length 1, is about (0, 0.970, -0.243); an unweighted average would
    // point to (0, 0.707, -0.707) instead.
    mesh.triangles = {0, 1, 2, 0, 3, 4};
    mesh.RecalculateNormals();
    ASSERT_EQ(mesh.normals.size(), 6u);
    // Up with weight 4 (twice the area) and -z with weight 1.
    ExpectNear(mesh.normals[0], Vector3{0, 4, -1}.Normalized(), 1e-5f, "shared");
    // Vertices used by a single triangle get its direction at length 1, so the area counts only
    // where triangles meet.
    ExpectNear(mesh.normals[1], {0, 1, 0}, 1e-5f, "ground only");
    ExpectNear(mesh.normals[3], {0, 0, -1}, 1e-5f, "upright only");
    // With no triangle to add up, the sum has length 0. It has to stay zero and not become NaN
    // through a division by that length.
    EXPECT_EQ(mesh.normals[5], Vector3::Zero());
}

TEST(MeshTest, BoundsCoverTheVerticesAsTheyAreNow) {
    Mesh mesh;
    // A mesh without vertices has the default box, not one left at the starting values of a
    // minimum search.
    EXPECT_EQ(mesh.GetBounds(), Bounds{});
    mesh.vertices = {{1, 2, 3}, {-1, 5, 0}, {4, -2, 1}};
    // Bounds were already asked for while the mesh was empty, so a box cached then would show
    // here. No vertex holds all the extremes: the minimum takes x and z from the second and y from
    // the third, the maximum takes one axis from each.
    const Bounds box = mesh.GetBounds();
    EXPECT_EQ(box.min, (Vector3{-1, -2, 0}));
    EXPECT_EQ(box.max, (Vector3{4, 5, 3}));
    EXPECT_EQ(box.Center(), (Vector3{1.5f, 1.5f, 1.5f}));
    EXPECT_EQ(box.Size(), (Vector3{5, 7, 3}));
}

TEST(MeshTest, ClearEmptiesTheListsAndKeepsTheName) {
    Mesh mesh("View Mesh");
    mesh.vertices = {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}};
    mesh.triangles = {0, 1, 2};
    mesh.uvs = {{0, 0}, {0, 1}, {1, 1}};
    // Fills the fourth list too; otherwise the check that Clear empties the normals would hold
    // without Clear doing anything.
    mesh.RecalculateNormals();
    mesh.Clear();
    EXPECT_EQ(mesh.name, "View Mesh");
    EXPECT_TRUE(mesh.vertices.empty());
    EXPECT_TRUE(mesh.triangles.empty());
    EXPECT_TRUE(mesh.uvs.empty());
    EXPECT_TRUE(mesh.normals.empty());
}

// An empty scene, for what logs or needs a scene object.
class EmptySceneTest : public RuntimeTest {
  protected:
    void SetUp() override {
        StartScene([] {});
    }
};

TEST_F(EmptySceneTest, ATriangleNamingAMissingVertexIsLeftOutAndReported) {
    Mesh mesh("Cone");
    mesh.vertices = {{0, 0, 0}, {-1, 0, 1}, {1, 0, 1}};
    // Three vertices allow the indexes 0 to 2, so the second triangle names a missing one. It is
    // dropped as a whole: vertices 0 and 2, which it also names, keep the normal of the first
    // triangle.
    mesh.triangles = {0, 1, 2, 0, 2, 3};
    mesh.RecalculateNormals();
    for (const Vector3& n : mesh.normals) ExpectNear(n, {0, 1, 0}, 1e-5f, "the good triangle alone");
    ASSERT_EQ(LogLines().size(), 1u);
    // The message has to carry the mesh's name, so that whoever reads the log can find the bad
    // data.
    EXPECT_NE(LogLines()[0].find("Cone"), std::string::npos);
}

// ------------------------------------------------------------------------------------------ lines

TEST_F(EmptySceneTest, ALineKeepsItsPointsAndRefusesAPointItDoesNotHave) {
    auto* line = GameObject::Create("laser")->Add<LineRenderer>();
    // The count makes the points exist, so it comes before SetPoint.
    line->SetPointCount(2);
    line->SetPoint(0, {1, 0, 0});
    line->SetPoint(1, {0, 0, 5});
    // With a count of 2 the last index is 1. Setting index 2 logs one line and must not lengthen
    // the line.
    line->SetPoint(2, {9, 9, 9});
    EXPECT_EQ(line->Points(), (std::vector<Vector3>{{1, 0, 0}, {0, 0, 5}}));
    EXPECT_EQ(LogLines().size(), 1u);

    // Going from 2 to 4 keeps the first two points and adds default ones; shrinking below cuts
    // from the end, so the first point survives.
    line->SetPointCount(line->PointCount() + 2);
    EXPECT_EQ(line->Points(), (std::vector<Vector3>{{1, 0, 0}, {0, 0, 5}, {}, {}})) << "grown at the end";
    line->SetPointCount(1);
    EXPECT_EQ(line->Points(), (std::vector<Vector3>{{1, 0, 0}}));
    // A negative count is taken as 0. Passed on as an unsigned size it would ask for an enormous
    // list.
    line->SetPointCount(-3);
    EXPECT_EQ(line->PointCount(), 0);
}

// ------------------------------------------------------------------------------------------ trails

// A shot moving 1 unit along x every frame, its trail keeping points for 0.05 s (3 frames at 60 a second).
class TrailTest : public RuntimeTest {
  protected:
    void SetUp() override {
        StartScene([this] {
            shot = GameObject::Create("shot");
            trail = shot->Add<TrailRenderer>();
            trail->time = 0.05f;
        });
    }
    // Moves the shot to x and runs a frame.
    void MoveAndStep(float x) {
        // The position has to be set before the frame runs, since the trail takes its point during
        // the frame.
        shot->GetTransform().SetPosition({x, 0, 0});
        StepFrames(1);
    }
    // y and z stay 0 in these tests, so the x values alone identify the points, oldest first.
    std::vector<float> Xs() const {
        std::vector<float> xs;
        for (const Vector3& p : trail->Points()) xs.push_back(p.x);
        return xs;
    }

    GameObject* shot = nullptr;
    TrailRenderer* trail = nullptr;
};

TEST_F(TrailTest, PointsFollowTheObjectAndDropOffAfterTheirTime) {
    for (float x : {1.f, 2.f, 3.f}) MoveAndStep(x);
    EXPECT_EQ(Xs(), (std::vector<float>{1, 2, 3}));
    // The point at x = 1 was taken in the first frame. This is the fourth, three frames or 0.05 s
    // later, which reaches the trail's time, so the point goes while 2, 3 and 4 stay.
    MoveAndStep(4);
    EXPECT_EQ(Xs(), (std::vector<float>{2, 3, 4})) << "the oldest is 3 frames old";
    // The fifth frame drops x = 2 by the same rule. A second 4 in the list would mean that points
    // are added by time and not by movement.
    StepFrames(1);
    EXPECT_EQ(Xs(), (std::vector<float>{3, 4})) << "standing still adds nothing";
}

TEST_F(TrailTest, ATrailThatDoesNotEmitOnlyAges) {
    MoveAndStep(1);
    trail->emitting = false;
    MoveAndStep(2);
    EXPECT_EQ(Xs(), (std::vector<float>{1}));
    // The point at x = 1 is one frame old at this stage; two more frames bring it to three, and
    // the trail runs empty although the object has moved on.
    StepFrames(2);
    EXPECT_TRUE(Xs().empty());
}

TEST_F(TrailTest, ClearAndATimeOfZeroLeaveNoPoints) {
    MoveAndStep(1);
    MoveAndStep(2);
    trail->Clear();
    EXPECT_TRUE(Xs().empty());
    // Clear removes the points but does not stop the trail: the next move is recorded as usual.
    MoveAndStep(3);
    EXPECT_EQ(Xs(), (std::vector<float>{3}));
    // With a time of 0 even the point of the current frame is too old at once, and the earlier one
    // at x = 3 goes with it.
    trail->time = 0;
    MoveAndStep(4);
    EXPECT_TRUE(Xs().empty());
}

// ------------------------------------------------------------------------------------------ render settings

using RenderSettingsTest = RuntimeTest;

TEST_F(RenderSettingsTest, EverySceneStartsFromTheDefaultLookAndItsBuilderSetsItsOwn) {
    BuildList builds;
    builds.AddScene("night", [] {
        RenderSettings::Current().fog = true;
        RenderSettings::Current().fogDensity = 0.05f;
    });
    builds.AddScene("plain", [] {});
    StartBuilds(std::move(builds));
    // A freshly built state serves as the reference, so the test keeps holding when a default
    // value is changed.
    const RenderSettingsState defaults;
    EXPECT_TRUE(RenderSettings::Current().fog);
    EXPECT_EQ(RenderSettings::Current().fogDensity, 0.05f);
    // The builder of "night" sets fog and density alone, so the ambient light must still be the
    // default.
    EXPECT_EQ(RenderSettings::Current().ambientLight, defaults.ambientLight);

    // Night vision: green ambient light, fog off.
    RenderSettings::Current().ambientLight = {0, 1, 0, 1};
    RenderSettings::Current().fog = false;
    // Current() and the running runtime have to refer to the same settings; if Current() gave a
    // copy, the changes above would be lost.
    EXPECT_EQ(runtime->renderSettings().ambientLight, (Color{0, 1, 0, 1}));
    EXPECT_FALSE(runtime->renderSettings().fog);

    // A load is followed by one frame before anything is read, and by then the hand-made changes
    // must be gone.
    Scenes::Load("plain");
    StepFrames(1);
    EXPECT_EQ(RenderSettings::Current().ambientLight, defaults.ambientLight);
    EXPECT_EQ(RenderSettings::Current().fogDensity, defaults.fogDensity);

    // Fog was switched off by hand while this scene was last running. Loading it again has to
    // reset the settings first and run the builder second; the other order would wipe the fog it
    // sets.
    Scenes::Load("night");
    StepFrames(1);
    EXPECT_TRUE(RenderSettings::Current().fog) << "set by its builder after the reset";
}

}  // namespace
}  // namespace engine
