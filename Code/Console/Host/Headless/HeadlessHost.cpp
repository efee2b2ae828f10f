/*
 * Runs the console on a virtual clock that moves only in Sleep, which WaitForRetrace also uses. As
 * time advances, the sound blocks that fall due are skipped or mixed into a recording. A frame
 * request, the case buttons and the recorded sound are each cleared as they are taken.
 */
#include "Console/Host/Headless/HeadlessHost.h"

#include "Console/GX.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace Console
{

namespace
{
/// The game truncates the pointer, so aim at the middle of the unit.
float ToRemoteAxis(int unit, int extent)
{
    // Unit 400 of 800 gives 2 * 400.5 / 800 - 1 = 0.00125.
    return 2.0f * (static_cast<float>(unit) + 0.5f) / static_cast<float>(extent) - 1.0f;
}
} // namespace

void HeadlessHost::PointAt(int x, int y)
{
    m_remotes[0].x = ToRemoteAxis(x, kPictureWidth);
    // The caller's y grows upwards and the remote's downwards, hence the sign.
    m_remotes[0].y = -ToRemoteAxis(y, kPictureHeight);
}

int HeadlessHost::GetLiveTextureCount() const
{
    return GXGetTextureCount();
}

std::vector<StereoSample> HeadlessHost::TakeRecordedSound()
{
    m_recordingSound = false;
    return std::exchange(m_recordedSound, {});
}

void HeadlessHost::WaitForRetrace()
{
    Sleep(kRetracePeriod);
    if (m_onRetrace)
        m_onRetrace();
}

void HeadlessHost::Sleep(Ticks duration)
{
    m_time += duration;
    // Less than a block of time may remain, and it carries over to the next call.
    for (; m_soundTime + kSoundBlockDuration <= m_time; m_soundTime += kSoundBlockDuration)
        PlaySoundBlock();
}

void HeadlessHost::PlaySoundBlock()
{
    if (!m_recordingSound)
    {
        SkipSoundBlock();
        return;
    }
    m_recordedSound.resize(m_recordedSound.size() + kSoundBlockSamples);
    MixSoundBlock(std::span(m_recordedSound).last<kSoundBlockSamples>());
}

void HeadlessHost::ShowPicture(const Picture& picture)
{
    if (!std::exchange(m_capturePending, false))
        return;
    m_capturedFrame = m_rasteriser.Draw(picture);
    m_capturedBatchCount = static_cast<int>(picture.batches.size());
}

CaseButtons HeadlessHost::TakeCaseButtons()
{
    return std::exchange(m_caseButtons, {});
}

void HeadlessHost::Report(std::string_view text)
{
    // The stored copy supplies the terminating null that fputs needs and a string_view may lack.
    std::fputs(m_reports.emplace_back(text).c_str(), stderr);
}

void HeadlessHost::Exit(ExitReason reason)
{
    if (m_onExit)
        m_onExit(reason);
    // Not exit(0): a test that switches the console off by accident must not pass.
    std::fputs("The program ended, and no exit handler took over.\n", stderr);
    std::abort();
}

} // namespace Console
