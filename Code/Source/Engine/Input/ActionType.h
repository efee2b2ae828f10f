/// What the player can ask for, whatever the button. The numbers without a name are bound but read by nothing.
#pragma once

/// Numbered copies let one action lie on several buttons: the game tests them all and treats any as the action.
enum EActionType : int
{
    ACTIONTYPE_MENU_UP = 0,
    ACTIONTYPE_MENU_DOWN = 1,
    ACTIONTYPE_MENU_LEFT = 2,
    ACTIONTYPE_MENU_RIGHT = 3,
    ACTIONTYPE_MENU_SELECT = 4,
    ACTIONTYPE_START = 5,
    ACTIONTYPE_MENU_BACK = 6,
    ACTIONTYPE_PAUSE = 7,
    ACTIONTYPE_CENTRE_CANNON_1 = 8,
    ACTIONTYPE_CENTRE_CANNON_2 = 9,
    ACTIONTYPE_SWAP_BEAN_1 = 10,
    ACTIONTYPE_SWAP_BEAN_2 = 11,
    ACTIONTYPE_SWAP_BEAN_3 = 12,
    ACTIONTYPE_SWAP_BEAN_4 = 13,
    ACTIONTYPE_TURN_LEFT = 14,
    ACTIONTYPE_AIM_X = 16,
    ACTIONTYPE_CAMERA_UP = 18,
    ACTIONTYPE_CAMERA_DOWN = 19,
    ACTIONTYPE_TURN_RIGHT = 21,
    ACTIONTYPE_FIRE_1 = 24,
    ACTIONTYPE_FIRE_2 = 25,
    ACTIONTYPE_FIRE_3 = 26,
    ACTIONTYPE_FIRE_4 = 27,
    ACTIONTYPE_CANCEL_SHOT = 28,
    ACTIONTYPE_CANCEL_SHOT_PAIR_1 = 29,
    ACTIONTYPE_CANCEL_SHOT_PAIR_2 = 30,
    ACTIONTYPE_POINTER_SELECT = 36,
    /// On the 800 x 600 screen, y up.
    ACTIONTYPE_POINTER_X = 38,
    ACTIONTYPE_POINTER_Y = 39,
    ACTIONTYPE_COUNT = 62
};
