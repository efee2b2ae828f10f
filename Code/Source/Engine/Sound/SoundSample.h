/// A sound effect: the image of its sound file, and the number by which the game plays it.
#pragma once

#include "Engine/Sound/SampleSetting.h"

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

class SoundSample
{
public:
    /// A sample whose data is empty or damaged is silent.
    void Initialise(std::vector<std::uint8_t> data, int sampleId, const SampleSetting& settings = {})
    {
        m_data = std::move(data);
        m_sampleId = sampleId;
        m_defaultSettings = settings;
    }

    std::span<const std::uint8_t> GetSampleData() const { return m_data; }
    int GetSampleId() const { return m_sampleId; }
    const SampleSetting& GetDefaultSettings() const { return m_defaultSettings; }

private:
    std::vector<std::uint8_t> m_data;
    int m_sampleId = -1;
    SampleSetting m_defaultSettings;
};
