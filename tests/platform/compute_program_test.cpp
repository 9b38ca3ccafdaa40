/*
 * Runs compute kernels written as C++ lambdas and checks which texels and groups each dispatch
 * reached. A test defines a kernel at an index, binds textures under the names the kernel
 * declares, sets values shared by the whole program, and calls Dispatch with group counts. The
 * kernel body then runs once per group and gets its textures, values and thread range from the
 * KernelGroup. The tests on the binding fixture cover lookup and binding, and dispatches that are
 * refused with a logged error.
 */
#include "platform/compute_program.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

// The corner test's brush texels have blue 9 and alpha 255, so none of them equals this colour and
// a stray write is noticed.
constexpr Color32 kSentinel{7, 77, 177, 201};

// The stamp the tests draw with: "brush" centred on the texel "center" replaces the texels of "target"
// under it. One thread per brush texel, so threads past the brush's size do nothing; `visited` counts the
// texels it wrote.
KernelDefinition StampKernel(int* visited) {
    // The lambda keeps the raw pointer, so the counter has to outlive every dispatch of this
    // kernel.
    return {"stamp", {4, 4, 1}, {"brush", "target"}, [visited](const KernelGroup& group) {
                Texture& brush = group.BoundTexture("brush");
                Texture& target = group.BoundTexture("target");
                const Vector4 center = group.GetVector("center");
                // The offset maps brush coordinates to target coordinates: a 10-wide brush centred
                // on x = 1 gets 1 - 5 = -4, so brush column 4 lands on target column 0.
                const int offsetX = static_cast<int>(center.x) - brush.Width() / 2;
                const int offsetY = static_cast<int>(center.y) - brush.Height() / 2;
                // The order matters because the two bounds are in different coordinates: threads
                // are clipped in brush space, shifted, then clipped in target space. With offset
                // -4, the group of threads 8 to 11 is cut to 8 and 9 and lands on 4 and 5, while
                // threads 0 to 3 land on -4 to -1 and drop out.
                const TexelRect texels = group.ThreadRect()
                                             .Intersect(brush.Bounds())
                                             .Offset(offsetX, offsetY)
                                             .Intersect(target.Bounds());
                for (int y = texels.y; y < texels.EndY(); ++y)
                    for (int x = texels.x; x < texels.EndX(); ++x) {
                        // Taking the offset off again gives the brush texel; the clipping above
                        // keeps both indices in range.
                        target.Row(y)[x] = brush.Row(y - offsetY)[x - offsetX];
                        ++*visited;
                    }
            }};
}

// Adds one to the red channel of the texel under each thread of a one-to-one kernel.
KernelDefinition CountKernel(Int3 groupSize) {
    return {"count", groupSize, {"target"}, [](const KernelGroup& group) {
                Texture& target = group.BoundTexture("target");
                group.ForEachThread([&](Int3 id) {
                    // Groups may reach past the texture's edge, so threads without a texel have to
                    // leave before the read.
                    if (!target.Contains(id.x, id.y)) return;
                    Color32 texel = target.GetPixel32(id.x, id.y);
                    // Adding instead of setting makes a second visit show: a texel reached twice
                    // ends at 2.
                    ++texel.r;
                    target.SetPixel32(id.x, id.y, texel);
                });
            }};
}

// Expects a target whose red channel was zero before the dispatch; the callers rely on a new
// RenderTexture for that. Misses are summed into one check, because a failure per texel could mean
// millions of messages for the 2048 × 2048 overlay.
void ExpectEveryTexelCountedOnce(const Texture& target) {
    int wrong = 0;
    for (Color32 texel : target.GetPixels32()) wrong += texel.r != 1;
    EXPECT_EQ(wrong, 0) << "texels not reached exactly once";
}

TEST(ComputeProgramTest, AStampAtACornerTouchesOnlyTheTexelsInsideTheBrushRectangle) {
    struct Case {
        const char* name;
        Vector4 center;
    };
    const std::vector<Case> cases = {
        {"bottom-left corner", {1, 1, 0, 0}},  {"top-right corner", {15, 14, 0, 0}},
        {"top-left corner", {0, 15, 0, 0}},    {"inside", {8, 7, 0, 0}},
        {"off the texture", {-20, -20, 0, 0}},
    };
    Texture2D brush("brush", 10, 10);
    // Each texel carries its own coordinates in red and green, so a copy shifted by a single row
    // or column does not match.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            brush.SetPixel32(x, y, {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 9, 255});
    for (const Case& c : cases) {
        int visited = 0;
        // Program and target are rebuilt for each case, so no stamp or binding carries over to the
        // next one.
        ComputeProgram program("painting");
        program.DefineKernel(0, StampKernel(&visited));
        RenderTexture target("overlay", 16, 16);
        target.Fill(kSentinel);
        program.BindTexture(0, "brush", brush);
        program.BindTexture(0, "target", target);
        program.SetVector("center", c.center);
        ASSERT_TRUE(program.Dispatch(0, 3, 3, 1)) << c.name;  // 12 × 12 threads for a 10 × 10 brush

        // Repeats the kernel's placement by hand, 5 being half the brush size. The top-right case
        // gets offsets 10 and 9, which leaves 6 × 7 = 42 texels inside; the case off the texture
        // spans -25 to -16 and leaves none.
        const int offsetX = static_cast<int>(c.center.x) - 5, offsetY = static_cast<int>(c.center.y) - 5;
        int inside = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const bool underBrush = brush.Contains(x - offsetX, y - offsetY);
                inside += underBrush;
                EXPECT_EQ(target.GetPixel32(x, y),
                          underBrush ? brush.GetPixel32(x - offsetX, y - offsetY) : kSentinel)
                    << c.name << " at " << x << "," << y;
            }
        // The colours cannot reveal a texel stamped twice, since the second write stores the same
        // value. The count can.
        EXPECT_EQ(visited, inside) << c.name << ": the kernel visits the clipped brush rectangle only";
    }
}

TEST(ComputeProgramTest, GroupsThatOverrunTheEdgeCoverTheTextureExactlyOnce) {
    struct Case {
        int width, height;
        Int3 groupSize;
        int groupsX, groupsY;
    };
    // In the first case 3 × 2 groups of 8 × 8 make 24 × 16 threads, 4 columns and 3 rows too many.
    // The second fits exactly, the third overruns in width only, and the last has 64 threads for
    // one texel.
    const std::vector<Case> cases = {{20, 13, {8, 8, 1}, 3, 2},
                                     {16, 16, {8, 8, 1}, 2, 2},
                                     {7, 30, {10, 10, 1}, 1, 3},
                                     {1, 1, {8, 8, 1}, 1, 1}};
    for (const Case& c : cases) {
        ComputeProgram program("p");
        program.DefineKernel(0, CountKernel(c.groupSize));
        RenderTexture target("t", c.width, c.height);
        program.BindTexture(0, "target", target);
        ASSERT_TRUE(program.Dispatch(0, c.groupsX, c.groupsY, 1));
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        ExpectEveryTexelCountedOnce(target);
    }
}

TEST(ComputeProgramTest, TheOverlayFillShapeReachesTheLastRowsAndColumns) {
    // 204 × 204 groups of 10 × 10 threads are 2040 × 2040 threads for 2048 × 2048 texels: each thread also
    // covers the texels 2040 further on, and those past 2047 are skipped.
    ComputeProgram program("painting");
    program.DefineKernel(5, {"fill", {10, 10, 1}, {"dirtyTexture"}, [](const KernelGroup& group) {
                                 Texture& texture = group.BoundTexture("dirtyTexture");
                                 group.ForEachThread([&](Int3 id) {
                                     // Threads 0 to 7 get a second turn, up to 7 + 2040 = 2047,
                                     // the last row or column. From 8 on, the second step is
                                     // already outside, so the loop conditions are the only bounds
                                     // check needed.
                                     for (int y = id.y; y < texture.Height(); y += 2040)
                                         for (int x = id.x; x < texture.Width(); x += 2040)
                                             ++texture.Row(y)[x].r;
                                 });
                             }});
    RenderTexture overlay("overlay", 2048, 2048);
    program.BindTexture(5, "dirtyTexture", overlay);
    ASSERT_TRUE(program.Dispatch(5, 2048 / 10, 2048 / 10, 1));
    ExpectEveryTexelCountedOnce(overlay);
}

TEST(ComputeProgramTest, EveryGroupRunsOnceWithItsIndexAndThreads) {
    ComputeProgram program("p");
    std::set<std::tuple<int, int, int>> seen;
    int runs = 0;
    // The lambda changes runs and seen without a lock, so the test counts on groups running one
    // after another and being done when Dispatch returns.
    program.DefineKernel(2, {"record", {5, 3, 2}, {}, [&](const KernelGroup& group) {
                                 ++runs;
                                 const Int3 g = group.Group();
                                 seen.emplace(g.x, g.y, g.z);
                                 EXPECT_EQ(group.Size(), (Int3{5, 3, 2}));
                                 EXPECT_EQ(group.FirstThread(), (Int3{g.x * 5, g.y * 3, g.z * 2}));
                                 EXPECT_EQ(group.ThreadRect(), (TexelRect{g.x * 5, g.y * 3, 5, 3}));
                                 int threads = 0;
                                 group.ForEachThread([&](Int3 id) {
                                     ++threads;
                                     // Thread ids run across the whole dispatch and do not restart
                                     // in each group: group z = 3 sees id.z 6 and 7, and both
                                     // halve to 3.
                                     EXPECT_EQ(id.z / 2, g.z);
                                 });
                                 EXPECT_EQ(threads, 30);
                             }});
    ASSERT_TRUE(program.Dispatch(2, 3, 2, 4));
    // 3 × 2 × 4 groups make 24 runs; with 24 distinct indices as well, no group can have run
    // twice.
    EXPECT_EQ(runs, 24);
    EXPECT_EQ(seen.size(), 24u);
    for (auto [x, y, z] : seen) EXPECT_TRUE(x < 3 && y < 2 && z < 4);
}

TEST(ComputeProgramTest, ValuesAreProgramWideAndReadZeroUntilSet) {
    ComputeProgram program("p");
    std::vector<float> widths;
    std::vector<Vector4> colors;
    std::vector<int> counts;
    // Both kernels append to the same vectors through references, so the entries stand in dispatch
    // order. Each dispatch below has a single group and adds one entry.
    auto reader = [&](const KernelGroup& group) {
        widths.push_back(group.GetFloat("paintBrushWidth"));
        colors.push_back(group.GetVector("selectedColor"));
        counts.push_back(group.GetInt("count"));
    };
    program.DefineKernel(2, {"spray", {10, 10, 1}, {}, reader});
    program.DefineKernel(3, {"mat", {10, 10, 1}, {}, reader});

    program.Dispatch(2, 1, 1, 1);
    program.SetFloat("paintBrushWidth", 12.5f);
    program.SetVector("selectedColor", {1, 0.5f, 0, 1});
    program.SetInt("count", 3);
    program.Dispatch(3, 1, 1, 1);
    program.SetFloat("paintBrushWidth", 40);
    // Kernel 2 last ran before anything was set. It now sees the new width together with the
    // colour and count that kernel 3 read, so values stay set between dispatches and belong to no
    // single kernel.
    program.Dispatch(2, 1, 1, 1);

    EXPECT_EQ(widths, (std::vector<float>{0, 12.5f, 40}));
    EXPECT_EQ(colors, (std::vector<Vector4>{{}, {1, 0.5f, 0, 1}, {1, 0.5f, 0, 1}}));
    EXPECT_EQ(counts, (std::vector<int>{0, 3, 3}));
    EXPECT_EQ(program.GetFloat("paintBrushWidth"), 40);
    EXPECT_EQ(program.GetVector("selectedColor"), (Vector4{1, 0.5f, 0, 1}));
    EXPECT_EQ(program.GetFloat("never set"), 0);
}

TEST(ComputeProgramTest, AKernelAskingForATextureItDidNotDeclareThrows) {
    ComputeProgram program("p");
    program.DefineKernel(
        0, {"sloppy", {1, 1, 1}, {}, [](const KernelGroup& group) { group.BoundTexture("x"); }});
    // The kernel declares no textures, so nothing is missing before it starts; the exception comes
    // from its own lookup and passes out through Dispatch.
    EXPECT_THROW(program.Dispatch(0, 1, 1, 1), std::out_of_range);
}

// Holds a program with kernels at 0 and 5 only, so that indices 1 to 4 are gaps. The kernels count
// into the fixture's own members, which lets a test tell whether any group ran.
class ComputeProgramBindingTest : public testing::RuntimeTest {
  protected:
    ComputeProgramBindingTest() {
        program.DefineKernel(0, StampKernel(&visited));
        // This kernel leaves its texture alone and counts groups; declaring the name is enough to
        // make the binding required.
        program.DefineKernel(
            5, {"fill", {10, 10, 1}, {"dirtyTexture"}, [this](const KernelGroup&) { ++fills; }});
    }

    int visited = 0;
    int fills = 0;
    ComputeProgram program{"painting"};
    Texture2D brush{"brush", 4, 4};
    RenderTexture overlay{"overlay", 16, 16};
};

TEST_F(ComputeProgramBindingTest, KernelsAreFoundByNameAndIndex) {
    EXPECT_EQ(program.FindKernel("fill"), 5);
    EXPECT_EQ(program.FindKernel("stamp"), 0);
    EXPECT_TRUE(program.HasKernel(5));
    EXPECT_FALSE(program.HasKernel(1)) << "a gap between indices holds no kernel";
    // Asking HasKernel about a gap is silent, whereas a failed FindKernel logs the name it was
    // given.
    EXPECT_TRUE(LogLines().empty());
    EXPECT_EQ(program.FindKernel("sticker"), -1);
    ASSERT_EQ(LogLines().size(), 1u);
    EXPECT_NE(LogLines()[0].find("sticker"), std::string::npos);
}

TEST_F(ComputeProgramBindingTest, TexturesAreBoundPerKernelByName) {
    program.BindTexture(5, "dirtyTexture", overlay);
    EXPECT_EQ(program.BoundTexture(5, "dirtyTexture"), &overlay);
    EXPECT_EQ(program.BoundTexture(0, "target"), nullptr) << "a binding belongs to one kernel";
    program.BindTexture(5, "dirtyTexture", brush);
    EXPECT_EQ(program.BoundTexture(5, "dirtyTexture"), &brush) << "binding again replaces";
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(ComputeProgramBindingTest, ABindingTheKernelCannotTakeIsAnErrorAndBindsNothing) {
    // Two separate mistakes: a misspelled name on a kernel that exists, then a proper name on an
    // index without a kernel. Each is expected to log one line.
    program.BindTexture(5, "dirtTexture", overlay);
    program.BindTexture(1, "dirtyTexture", overlay);
    EXPECT_EQ(program.BoundTexture(5, "dirtTexture"), nullptr);
    EXPECT_EQ(program.BoundTexture(5, "dirtyTexture"), nullptr);
    ASSERT_EQ(LogLines().size(), 2u);
    // Searching backwards from position 0 can match only at the start, so this tests for the
    // prefix.
    for (const std::string& line : LogLines()) EXPECT_EQ(line.rfind("Error: ", 0), 0u) << line;
}

TEST_F(ComputeProgramBindingTest, ADispatchThatCannotRunLogsAnErrorAndDoesNothing) {
    struct Case {
        const char* name;
        std::function<bool(ComputeProgram&)> dispatch;
        const char* logged;
    };
    // The cases share the fixture's program and run in this order, so bindings made by one are
    // still there for the next.
    const std::vector<Case> cases = {
        {"a texture never bound",
         [&](ComputeProgram& p) {
             // Binding the brush leaves target as the one texture missing, which is the name the
             // log line has to contain.
             p.BindTexture(0, "brush", brush);
             return p.Dispatch(0, 1, 1, 1);
         },
         "target"},
        {"a texture destroyed since it was bound",
         [&](ComputeProgram& p) {
             auto gone = std::make_unique<RenderTexture>("gone", 8, 8);
             p.BindTexture(5, "dirtyTexture", *gone);
             // The texture dies while bound, so Dispatch has to notice that before a kernel can
             // touch it.
             gone.reset();
             return p.Dispatch(5, 1, 1, 1);
         },
         "dirtyTexture"},
        {"an unknown kernel", [](ComputeProgram& p) { return p.Dispatch(4, 1, 1, 1); }, "4"},
        {"a negative group count",
         [&](ComputeProgram& p) {
             // Replaces the binding to the destroyed texture from the second case, so that the
             // negative count is the only reason left to refuse.
             p.BindTexture(5, "dirtyTexture", overlay);
             return p.Dispatch(5, 1, -1, 1);
         },
         "negative"},
    };
    for (const Case& c : cases) {
        visited = fills = 0;
        // Log lines pile up over the cases, so each case compares with the count taken before it.
        const size_t linesBefore = LogLines().size();
        overlay.Fill(kSentinel);
        EXPECT_FALSE(c.dispatch(program)) << c.name;
        EXPECT_EQ(visited + fills, 0) << c.name << ": no group ran";
        for (Color32 texel : overlay.GetPixels32()) ASSERT_EQ(texel, kSentinel) << c.name;
        ASSERT_EQ(LogLines().size(), linesBefore + 1) << c.name;
        EXPECT_NE(LogLines().back().find(c.logged), std::string::npos) << c.name << ": " << LogLines().back();
    }
}

TEST_F(ComputeProgramBindingTest, ZeroGroupsRunNothingWithoutComplaint) {
    program.BindTexture(5, "dirtyTexture", overlay);
    // A zero count is a valid request for 0 × 3 × 1 = 0 groups and returns true, unlike a negative
    // one.
    EXPECT_TRUE(program.Dispatch(5, 0, 3, 1));
    EXPECT_EQ(fills, 0);
    EXPECT_TRUE(LogLines().empty());
}

}  // namespace
}  // namespace engine
