/// Turns the events of a mouse and keyboard into a remote's samples, so that the game sees every press and release.
#pragma once

#include "Console/Host/Host.h"

#include <deque>

namespace Console
{

/// A click's press and release often arrive together. Each change of the buttons waits here for a read of its own,
/// with the place where it happened.
class RemoteQueue
{
public:
    void MoveTo(float x, float y);
    void SetButtons(std::uint32_t buttons);
    RemoteState Read();
    /// Drops what nobody is reading, as under a disc error, so that it is not played back later.
    void CountRetrace();

private:
    RemoteState m_now;
    RemoteState m_lastRead;
    std::deque<RemoteState> m_waiting;
    int m_unreadRetraces = 0;
};

} // namespace Console
