/// Makes the language and the volumes that are in effect the game's options, so that the next save keeps them.
#pragma once

void StoreCurrentOptions();
