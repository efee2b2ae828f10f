/// One playing sound, known to the game by its instance id.
#pragma once

class SampleInstance
{
public:
    static constexpr int kNoId = -1;

    void Initialise(int instanceId) { m_instanceId = instanceId; }
    void Reset() { m_instanceId = kNoId; }

    int GetInstanceId() const { return m_instanceId; }

private:
    int m_instanceId = kNoId;
};
