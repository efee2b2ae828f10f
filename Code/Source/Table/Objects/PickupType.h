/// The power-ups that pick-up boxes and the bonus bar hand out.
#pragma once

enum EPickupType : int
{
    PICKUPTYPE_CATAPULTICBEAN,
    PICKUPTYPE_ROCKET,
    PICKUPTYPE_ZIPPER,
    PICKUPTYPE_EXTRABEAN1,
    PICKUPTYPE_EXTRABEAN2,
    PICKUPTYPE_EXTRABEAN3,
    PICKUPTYPE_AUTOCATCH,
    PICKUPTYPE_WILDCARD, ///< Does nothing; also stands for no choice.
};
