#pragma once

#include "enemies/large/GroupBomber.h"

namespace qv {

// The twin-engine and the four-engine bomber.
class EnemyBomber : public GroupBomber {
public:
    // The kind is Bomber0 or Bomber1.
    EnemyBomber(EnemyKind kind, int id, int MCMachineGunCount, double kHealth);

private:
    struct Type;

    static const Type& typeOf(EnemyKind kind);
    void fly() override;
};

} // namespace qv
