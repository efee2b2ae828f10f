/// What the screens around play answer the play states with.
#pragma once

enum EBriefingChoice : int
{
    BRIEFINGCHOICE_BACK,
    BRIEFINGCHOICE_PLAY
};

enum EPauseChoice : int
{
    PAUSECHOICE_RESUME,
    PAUSECHOICE_RESTART,
    PAUSECHOICE_OBJECTIVES,
    PAUSECHOICE_QUIT
};

enum EFailedChoice : int
{
    FAILEDCHOICE_RETRY,
    FAILEDCHOICE_GIVEUP
};

enum EResultsChoice : int
{
    RESULTSCHOICE_QUIT,
    RESULTSCHOICE_RETRY,
    RESULTSCHOICE_NEXT
};
