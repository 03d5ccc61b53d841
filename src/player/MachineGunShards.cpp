/*
 * Throws a fan of shards from the point of a hit and updates them on one shared frame counter
 * until the group goes back to its pool. A shard's image shoots along the shard's own rotated
 * axis, while the shard itself sinks along its parent's.
 */
#include "player/MachineGunShards.h"

#include "app/Root.h"
#include "display/Stage.h"

namespace qv {
namespace {

constexpr int FIRST_SHRINKING_FRAME = 16;
constexpr int LAST_FRAME = 37;

} // namespace

MachineGunShard::MachineGunShard()
    : shard(addCentred<Image>({}, Root::assetsGame->texture("machineGunShard_x1"))), rnd(random01()) {
    visible = false;
}

void MachineGunShard::init() {
    shard->y = 0;
    shard->setScale(3);
    y = 0;
    dY = rnd + 1.1;
    incShardY = 40 + 30 * rnd;
    decShardScale = 0.003;
    visible = true;
}

void MachineGunShard::update(int cnt) {
    shard->y -= incShardY;
    incShardY *= 0.6;
    y += dY;
    dY *= 1.08;
    // By frame 36 the scale has shrunk from 3 to about 0.54, and the next step takes it below
    // zero, which is why the shard is hidden from frame 37.
    if (cnt >= FIRST_SHRINKING_FRAME) {
        shard->setScale(shard->scaleX - decShardScale);
        decShardScale *= 1.3;
    }
    visible = cnt < LAST_FRAME;
}

MachineGunShards::MachineGunShards() {
    for (Ref<MachineGunShard>& shard : shardsArr)
        shard = add<MachineGunShard>();
}

void MachineGunShards::init(const HitData& hit) {
    frCounter = 0;
    moveTo(hit.point);
    arrLength = hit.shards;
    // There are ten shards to draw on, and at() throws if a hit asks for more.
    for (int i = 0; i < arrLength; ++i) {
        MachineGunShard& shard = *shardsArr.at(i);
        shard.rotation = hit.heading + 0.02 * i - 0.1;
        shard.setScale(0.3 + 0.035 * i);
        shard.init();
    }
    startFrames<&MachineGunShards::scatter>();
}

void MachineGunShards::scatter() {
    for (int i = 0; i < arrLength; ++i)
        shardsArr.at(i)->update(frCounter);
    if (++frCounter > LAST_FRAME)
        endUse();
}

} // namespace qv
