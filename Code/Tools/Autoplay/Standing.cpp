/*
 * Takes a snapshot of a table between two shots, as plain values that can be copied and changed
 * without touching the table. The hopper's beans are read in firing order, the objects are sorted
 * by type into cups, mixers, letters and breakable pieces, and the counters come from the table
 * and the current score.
 */
#include "Tools/Autoplay/Standing.h"

#include "Game/GameManager.h"
#include "Table/Objects/Breakable.h"
#include "Table/Objects/GameObjectCollectableLetter.h"
#include "Table/Objects/GameObjectCupHolder.h"
#include "Table/Objects/GameObjectRecipeMixer.h"
#include "Table/Table.h"

#include <algorithm>

Standing Standing::Of(const Table& table)
{
    Standing standing;
    for (int place = 0; const Ball* bean = table.GetHopper().GetWaitingBean(place); ++place)
        standing.hopper.Append(bean->GetBeanType());

    for (GameObject* object : table.GetGameObjects())
    {
        if (const auto* cup = object->As<GameObjectCupHolder>())
        {
            standing.cups.Append(Cup{cup->GetBeanType(), cup->GetNumBeansMissing()});
        }
        else if (const auto* mixer = object->As<GameObjectRecipeMixer>())
        {
            // A mixer that wants red and blue and has had its red on the left is noted as none and
            // blue.
            standing.mixers.Append(Mixer{{mixer->HasAcquiredLeftBean() ? BEANTYPE_NONE : mixer->GetBeanColourLeft(),
                                          mixer->HasAcquiredRightBean() ? BEANTYPE_NONE : mixer->GetBeanColourRight()},
                                         mixer->GetBeanColourOut()});
        }
        else if (const auto* letter = object->As<GameObjectCollectableLetter>())
        {
            standing.lettersLeft += letter->IsCollected() ? 0 : 1;
        }
        else if (const Breakable* piece = Breakable::From(*object); piece && piece->IsActive())
        {
            standing.hitsLeft += piece->GetHitsRemaining();
        }
    }

    standing.cupsToFill = table.GetTableParameters().GetTableCupFillWinAmount() - table.GetCupsFilled();
    standing.points = GameManager::GetInstance().GetCurrentTableScore().GetPoints();
    standing.beansUsed = table.GetNumBeansUsed();
    standing.beansLost = table.GetNumBeansDownGates();
    standing.time = table.GetTimeElapsed();
    return standing;
}

void Standing::Load(EBeanType bean)
{
    // The bean is appended and then rotated to the front: A B with C added becomes A B C, then C A
    // B. If it could not be appended, rotating would wrongly bring the last bean forward, so the
    // order stays.
    if (hopper.Append(bean) != decltype(hopper)::kNone)
        std::rotate(hopper.begin(), hopper.end() - 1, hopper.end());
}
