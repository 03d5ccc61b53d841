#pragma once

#include "display/Image.h"
#include "world/Events.h"
#include "world/Pool.h"

namespace qv {

// One fleck of debris: it shoots on along its heading, stops, and drops.
class MachineGunShard : public Node {
public:
    MachineGunShard();

    void init();
    void update(int cnt);

private:
    Ref<Image> shard;
    double rnd;
    double dY = 0;
    double incShardY = 0;
    double decShardScale = 0;
};

// The debris of a bullet hit. It stays in the tree, and its shards hide while it is free.
class MachineGunShards : public Pooled {
public:
    MachineGunShards();

    void init(const HitData& hit);

private:
    void scatter();

    std::array<Ref<MachineGunShard>, 10> shardsArr;
    int arrLength = 0; // the shards in use
    int frCounter = 0;
};

} // namespace qv
