/// The flights of beans and letters across a table, and the pool that plays them.
#pragma once

#include "Engine/Effects/EffectQueue.h"
#include "Table/Effects/EffectGameObjectMove.h"

#include <array>

/// Where an object flies to from where it is, and how.
struct Flight
{
    Vec3 target{};
    float endRotation = 0.0f;
    /// It sets out at full size.
    float endScale = 1.0f;
    ESounds sound = SOUND_NONE;
    float arcHeight = 0.0f;
    Time duration{1000};
};

class MovePool
{
public:
    static constexpr int kSize = 40;

    /// Returns the `EffectManager` handle. When the manager is full that is `kNoHandle`, and the object arrives at
    /// once.
    int SetObjectMoveEffect(GameObject& object, const Flight& flight);
    /// Adds a flight to the pool's queue, which plays them one after another once its owner starts and updates it.
    void QueueObjectMoveEffect(GameObject& object, const Flight& flight);
    EffectQueue& GetQueue() { return m_queue; }

    bool HasMoveEffectPlaying() const;
    /// Stops every flight and empties the queue; due before an object that may be flying is destroyed.
    void Clear();

private:
    EffectGameObjectMove& Prepare(GameObject& object, const Flight& flight);

    std::array<EffectGameObjectMove, kSize> m_effects;
    EffectQueue m_queue;
};
