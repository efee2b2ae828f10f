/// The disc error texts, which are in the program because they are needed when there is no disc.
#pragma once

/// Gives the disc files the texts in the console's language, or in English where there are none in it.
void SetFileErrorStrings();
