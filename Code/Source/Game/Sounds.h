/// The sound effects, each named for what it is played for. The disc's file SFX_n holds sample n - 1.
#pragma once

/// Numbers that are missing here are on the disc, but nothing plays them.
enum ESounds : int
{
    SOUND_COUNTDOWN = 0,
    SOUND_GOAL_REACHED = 1,
    SOUND_OBJECTIVE_MET = 2,
    SOUND_EXTRA_BEAN_FLIES = 4,
    SOUND_BEAN_LOADED = 5,
    /// A bean swapped out of the cannon, and a stab that hits nothing.
    SOUND_SWISH = 6,
    SOUND_BEAN_LOST = 7,
    SOUND_BONUS_ROULETTE = 10,
    /// The highlight moves, and points are counted.
    SOUND_BLIP = 11,
    SOUND_CANNON_TURN = 12,
    SOUND_CANNON_CHARGE = 13,
    SOUND_LAUNCH = 15,
    SOUND_CANNON_HIT = 16,
    SOUND_CANNON_SUCK = 17,
    SOUND_CANNON_SWALLOW = 18,
    SOUND_BOUNCER = 20,
    /// A bean off a wall, and the sample by which the effects' volume is set.
    SOUND_BOUNCE = 21,
    SOUND_PEG_BRONZE = 22,
    SOUND_PEG_SILVER = 23,
    SOUND_PEG_GOLD = 24,
    SOUND_PEG_DAMAGED = 25,
    SOUND_PEG_DESTROYED = 26,
    SOUND_BLOCK_BRONZE = 27,
    SOUND_BLOCK_SILVER = 28,
    SOUND_BLOCK_GOLD = 29,
    SOUND_BLOCK_DAMAGED = 30,
    SOUND_BLOCK_DESTROYED = 31,
    SOUND_INDESTRUCTIBLE = 32,
    /// A cup swallows a bean, and a menu goes back.
    SOUND_GULP = 33,
    /// A menu goes forward, and a mixer scores.
    SOUND_CONFIRM = 34,
    SOUND_CUP_OPEN = 35,
    SOUND_CUP_CLOSE = 36,
    SOUND_BAD_BEAN_STABBED = 38,
    SOUND_COLOUR_CHANGE = 39,
    SOUND_MIXER_TAKES_BEAN = 40,
    SOUND_MIXER_DISPENSE = 41,
    SOUND_PICKUP_OPEN = 42,
    /// A bonus is handed out, a theme is finished, or a two-player game is decided.
    SOUND_FANFARE = 43,
    SOUND_LETTER_COLLECTED = 44,
    /// A letter flies to the HUD, and a retry is chosen.
    SOUND_WHOOSH = 45,
    /// Extra beans, and a minigame's results.
    SOUND_REWARD = 46,
    SOUND_KEY_PRESS = 48,
    SOUND_TIME_WARNING = 49,
    SOUND_CAMERA_PAN = 52,
    /// A bean hops to another place in the hopper.
    SOUND_BEAN_HOP = 55,
    SOUND_MODE_COMPLETE = 57,
    SOUND_TABLE_FAILED = 60,
    SOUND_LAUNCH_CATAPULTIC = 61,
    SOUND_LAUNCH_ROCKET = 62,
    SOUND_LAUNCH_ZIPPER = 63,
    /// A floater is launched, and auto-catch is armed.
    SOUND_FLOAT = 64,
    SOUND_RESULTS = 71,
    SOUND_PAUSE = 72,
    SOUND_QUIT = 74,
    SOUND_LAST_MINUTE = 77,
    SOUND_REFUSED = 80,
    SOUND_BEAN_GRABBED = 81,
    SOUND_NONE = 82,

    SOUND_MENU_MOVE = SOUND_BLIP,
    SOUND_MENU_BACK = SOUND_GULP,
    SOUND_MENU_FORWARD = SOUND_CONFIRM,
    SOUND_MENU_RETRY = SOUND_WHOOSH
};

inline constexpr int kNumSounds = SOUND_NONE;

/// Returns the sound system's handle of the playing sample, or -1, as it does for SOUND_NONE.
int PlaySound(ESounds sound);
