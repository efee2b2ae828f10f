#include "Console/Host/Desktop/DesktopSound.h"

#include "Console/Host/SoundSource.h"
#include "Console/OS.h"

#include <array>

namespace Console
{

namespace
{
/// The queue covers a frame that takes three retraces. With the card's own 8 ms buffers and the 3 ms that the mixer
/// looks ahead, the lag stays under 80 ms.
constexpr std::chrono::milliseconds kQueueLength{57};
constexpr Uint16 kDeviceSamples = 256;
/// A card that takes nothing for this long has stopped.
constexpr std::chrono::milliseconds kPatience{250};

using Block = std::array<StereoSample, kSoundBlockSamples>;
constexpr Uint32 kQueueBytes = kQueueLength / kSoundBlockDuration * sizeof(Block);
} // namespace

DesktopSound::DesktopSound()
{
    SDL_AudioSpec format{};
    format.freq = kSoundRate;
    format.format = AUDIO_S16SYS;
    format.channels = 2;
    format.samples = kDeviceSamples;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        m_device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);

    if (m_device)
        SDL_PauseAudioDevice(m_device, 0);
    else
        OSReport("Playing without sound: %s\n", SDL_GetError());
}

DesktopSound::~DesktopSound()
{
    if (m_device)
        SDL_CloseAudioDevice(m_device);
}

void DesktopSound::Pump(Ticks now)
{
    if (m_device && TopUpQueue())
        m_playedUntil = now + kPatience;
    for (; m_playedUntil + kSoundBlockDuration <= now; m_playedUntil += kSoundBlockDuration)
        SkipSoundBlock();
}

/// False if the card took nothing.
bool DesktopSound::TopUpQueue()
{
    bool taken = false;
    Block block;
    for (Uint32 queued = SDL_GetQueuedAudioSize(m_device); queued + sizeof(Block) <= kQueueBytes;
         queued += sizeof(Block))
    {
        MixSoundBlock(block);
        if (SDL_QueueAudio(m_device, block.data(), sizeof(Block)) != 0)
            break;
        taken = true;
    }
    return taken;
}

} // namespace Console
