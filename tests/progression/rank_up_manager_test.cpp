/*
 * Builds a certificate for a rank number, lets one frame run and checks that picture and name come
 * from the rank table, or that the scene's own stay and an error is logged when the number is
 * outside it.
 */
#include "progression/rank_up_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/runtime_fixture.h"
#include "tests/support/ui_widgets.h"

namespace drillmoor {
namespace {

struct CertificateCase {
    int rankNo;
    const char* picture;  // empty: the scene's stays
    const char* name;
};

class RankUpManagerTest : public engine::testing::RuntimeTest,
                          public ::testing::WithParamInterface<CertificateCase> {};

TEST_P(RankUpManagerTest, TheCertificateShowsItsRankFromTheTable) {
    const CertificateCase& c = GetParam();
    RankUpManager* certificate = nullptr;
    // The component's fields are all filled during the build, so they are in place when its first
    // frame runs.
    StartScene([&] {
        certificate = GameObject::Create("certificate")->Add<RankUpManager>();
        certificate->rankNo = c.rankNo;
        certificate->rankImage = AddWidget<Image>("rankImage");
        certificate->rankText = AddWidget<Text>("rankText");
        certificate->rankText->text = "scene";
        // The two lists run in parallel and ranks count from 1, so rank 3 reads index 2:
        // corporalBadge and CORPORAL.
        certificate->rankDetails = {{"recruitBadge", "privateBadge", "corporalBadge"},
                                    {"RECRUIT", "PRIVATE", "CORPORAL"}};
    });
    StepFrames(1);
    EXPECT_EQ(certificate->rankImage->sprite, c.picture);
    EXPECT_EQ(certificate->rankText->text, c.name);
    const bool inTable = c.rankNo >= 1 && c.rankNo <= 3;
    // Ranks 0 and 4 lie just outside the three entries, and for them the last log line must be an
    // error.
    EXPECT_EQ(!LogLines().empty() && LogLines().back().starts_with("Error"), !inTable);
}

INSTANTIATE_TEST_SUITE_P(Ranks, RankUpManagerTest,
                         ::testing::Values(CertificateCase{1, "recruitBadge", "RECRUIT"},
                                           CertificateCase{3, "corporalBadge", "CORPORAL"},
                                           CertificateCase{0, "", "scene"}, CertificateCase{4, "", "scene"}),
                         [](const ::testing::TestParamInfo<CertificateCase>& info) {
                             return "Rank" + std::to_string(info.param.rankNo);
                         });

}  // namespace
}  // namespace drillmoor
