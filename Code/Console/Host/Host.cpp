/*
 * Keeps one pointer to the current host, which the base constructor sets and the destructor
 * clears.
 */
#include "Console/Host/Host.h"

#include <cassert>

namespace Console
{

namespace
{
Host* g_host = nullptr;
}

Host::Host()
{
    assert(!g_host && "There is one host at a time");
    g_host = this;
}

Host::~Host()
{
    g_host = nullptr;
}

Host& GetHost()
{
    assert(g_host && "The console's libraries need a host");
    return *g_host;
}

Host* FindHost()
{
    return g_host;
}

} // namespace Console
