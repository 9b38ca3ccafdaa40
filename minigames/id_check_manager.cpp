#include "minigames/id_check_manager.h"

namespace drillmoor {

std::optional<IdCheckDecisions::Decision> IdCheckManager::LastDecision() const {
    const int decided = currentPerson - 1;
    if (decided < 0 || decided >= static_cast<int>(idInfoList.size())) return std::nullopt;
    const IdInfomation& person = idInfoList[static_cast<size_t>(decided)];
    return Decision{.accepted = happy,
                    .sad = sad,
                    .haveSpecificChoice = person.haveSpecificChoice,
                    .reverseOrder = person.reverseOrder};
}

}  // namespace drillmoor
