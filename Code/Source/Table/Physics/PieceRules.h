/// What pegs and blocks are worth, and how they sound and look when they are hit.
#pragma once

#include "Game/Sounds.h"
#include "Table/Effects/SpotEffectPool.h"
#include "Table/Objects/GameObjectPeg.h"

#include <array>

// One table of values for each kind of piece, which lets HitPiece and the missile code treat pegs
// and blocks alike.
struct PieceRules
{
    struct Strike
    {
        // Points before the table's multiplier: HitPiece multiplies them itself, while the rocket
        // hands them on as not yet multiplied.
        int points;
        ESounds sound;
    };

    /// By `Breakable::Metal`.
    std::array<Strike, 5> strikes;
    ESounds damagedSound;
    ESounds destroyedSound;
    // Played when a piece survives the hit; a destroyed one shows the same explosion whatever its
    // rules.
    ESpotEffect damagedEffect;
    /// For a piece of any metal that an explosion takes.
    int blastPoints;

    // The metal's value is the index and is not range-checked, so the rows must keep the enum's
    // order and a new metal needs a row in both tables.
    const Strike& GetStrike(const Breakable& piece) const { return strikes[static_cast<int>(piece.GetMetal())]; }
};

// The last row is worth 0, for which ShowPoints displays nothing.
inline constexpr PieceRules kPegRules{
    .strikes = {{{175, SOUND_PEG_GOLD},
                 {150, SOUND_PEG_SILVER},
                 {125, SOUND_PEG_BRONZE},
                 {175, SOUND_INDESTRUCTIBLE},
                 {0, SOUND_NONE}}},
    .damagedSound = SOUND_PEG_DAMAGED,
    .destroyedSound = SOUND_PEG_DESTROYED,
    .damagedEffect = SPOTEFFECT_PEGHIT,
    .blastPoints = 150,
};

inline constexpr PieceRules kBlockRules{
    .strikes = {{{250, SOUND_BLOCK_GOLD},
                 {200, SOUND_BLOCK_SILVER},
                 {150, SOUND_BLOCK_BRONZE},
                 {250, SOUND_INDESTRUCTIBLE},
                 {0, SOUND_NONE}}},
    .damagedSound = SOUND_BLOCK_DAMAGED,
    .destroyedSound = SOUND_BLOCK_DESTROYED,
    .damagedEffect = SPOTEFFECT_SPARK,
    .blastPoints = 200,
};

// Whatever is not a peg gets the block rules, so a third kind of breakable would need a case here.
inline const PieceRules& GetPieceRules(const Breakable& piece)
{
    return piece.Is<GameObjectPeg>() ? kPegRules : kBlockRules;
}
