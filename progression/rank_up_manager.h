#pragma once
// A rank certificate: shows one rank's insignia and name from the ranks' table.

#include "core/drillmoor.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/rank_details.h"

namespace drillmoor {

class RankUpManager : public Behaviour {
  public:
    int rankNo = 1;  // from 1
    Ref<Text> rankText;
    Ref<Image> rankImage;
    RankDetails rankDetails;

    // Shows rank `rankNo`; one the table does not hold shows nothing and says so.
    void OnFirstFrame() override;
};

}  // namespace drillmoor
