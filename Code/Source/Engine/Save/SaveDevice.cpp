/*
 * Keeps the base bookkeeping: initialising only records a pending operation, and by itself neither
 * moves data nor changes the device's state.
 */
#include "Engine/Save/SaveDevice.h"

void SaveDevice::Initialise()
{
    SetDeviceOperation(DEVICEOP_INITIALISE);
}

void SaveDevice::Terminate()
{
    m_state = DEVICESTATE_NONE;
    m_lastError = DEVICEERROR_NONE;
}

bool SaveDevice::SetDeviceOperation(EDeviceOp operation)
{
    if (m_operation != DEVICEOP_NONE && operation != DEVICEOP_NONE)
        return false;
    m_operation = operation;
    return true;
}
