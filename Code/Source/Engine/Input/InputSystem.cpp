/*
 * Runs the registered controllers in the order they were added. They are not owned: Terminate
 * shuts each down and then only forgets the pointers.
 */
#include "Engine/Input/InputSystem.h"

#include <algorithm>

void InputSystem::Terminate()
{
    for (Controller* controller : m_controllers)
        controller->Terminate();
    m_controllers.Clear();
}

void InputSystem::Update(bool /*firstStepOfFrame*/)
{
    for (Controller* controller : m_controllers)
        controller->Update();
}

Controller* InputSystem::FindController(EControllerType type)
{
    // With several controllers of one type, the order of registration decides which is found.
    const auto found = std::ranges::find(m_controllers, type, &Controller::GetType);
    return found == m_controllers.end() ? nullptr : *found;
}
