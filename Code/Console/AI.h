/// The audio interface, which carries the voice mixer's output to the host.
#pragma once

#include "Console/Host/SoundSource.h"

/// Both leave the interface without a source, and so silent.
void AIInit();
void AIReset();

/// The source is not owned.
void AISetSource(Console::SoundSource* source);
