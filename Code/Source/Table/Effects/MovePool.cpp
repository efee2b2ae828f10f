/*
 * Sends table objects on flights, either at once or through a queue. Both ways go through
 * `Prepare`, which takes an effect from the fixed pool and fills it from the flight and from where
 * the object is at that moment.
 */
#include "Table/Effects/MovePool.h"

#include "Table/Effects/EffectPool.h"
#include "Table/Objects/GameObject.h"

int MovePool::SetObjectMoveEffect(GameObject& object, const Flight& flight)
{
    const int handle = StartEffect(Prepare(object, flight));
    if (handle == kNoHandle)
    {
        // No effect will run, so the object gets its end state here. It keeps its own depth.
        object.SetScale(flight.endScale);
        object.SetRotation(flight.endRotation);
        object.SetLocalPosition(flight.target.x(), flight.target.y(), object.GetLocalPosition().z());
    }
    return handle;
}

void MovePool::QueueObjectMoveEffect(GameObject& object, const Flight& flight)
{
    m_queue.AddEffectToQueue(Prepare(object, flight));
}

bool MovePool::HasMoveEffectPlaying() const
{
    return std::ranges::any_of(m_effects, &Effect::IsActive);
}

void MovePool::Clear()
{
    // The queue goes first, so that it no longer holds the effects when they are released.
    m_queue.Terminate();
    std::ranges::for_each(m_effects, ReleaseEffect);
}

EffectGameObjectMove& MovePool::Prepare(GameObject& object, const Flight& flight)
{
    EffectGameObjectMove::EffectGameObjectMoveSettings settings;
    settings.duration = flight.duration;
    settings.object = &object;
    settings.sample = flight.sound;
    settings.start = object.GetLocalPosition();
    settings.end = flight.target;
    settings.rotationStart = object.GetRotation();
    settings.rotationEnd = flight.endRotation;
    settings.arcHeight = flight.arcHeight;
    settings.scaleEnd = flight.endScale;

    // A flight waiting in the queue is not active either, so the queue has to be asked as well, or
    // the flight would be overwritten.
    EffectGameObjectMove& effect =
        TakeEffect(m_effects, [this](const Effect& member) { return !member.IsActive() && m_queue.Find(member) < 0; });
    effect.Initialise(settings);
    return effect;
}
