#include "Tools/DiscBuilder/Tables/TableFiles.h"

#include "Tools/DiscBuilder/Tables/DataText.h"

namespace Disc
{
namespace
{
constexpr int kCupPoints = 7500;
/// The game tests the score in every mode, and the timed ones have none to beat.
constexpr int kUnbeatableScore = 99'999'999;

/// By `Kind`.
constexpr std::array kTags = {"PEG",         "BLOCK", "BOUNCER", "FLIPPER", "PICKUP",     "CUPHOLDER",
                              "CHANGEWHEEL", "MIXER", "LETTER",  "COIN",    "SUCTIONHOLE"};
/// By `Metal`.
constexpr std::array kMetals = {"GOLD", "SILVER", "BRONZE", "INDESTRUCTIBLE"};

struct BlockWords
{
    const char* type;
    int rotation;
};

/// By `BlockForm`.
constexpr std::array<BlockWords, 8> kBlocks = {{{"STRAIGHT", 0},
                                                {"STRAIGHT", 90},
                                                {"DIAGONAL", 0},
                                                {"DIAGONAL", 90},
                                                {"CURVED", 0},
                                                {"CURVED", 90},
                                                {"CURVED", 180},
                                                {"CURVED", 270}}};

/// The game reads an object's fields by their order, and the position stands in a different place for each kind.
void WriteFieldsBeforePosition(DataText& text, const Piece& piece)
{
    const BlockWords& block = kBlocks[static_cast<int>(piece.form)];
    switch (piece.kind)
    {
    case Kind::Peg:
        text.Field("COLOUR", kMetals[static_cast<int>(piece.metal)]);
        break;
    case Kind::Block:
        text.Field("TYPE", block.type);
        text.Field("COLOUR", kMetals[static_cast<int>(piece.metal)]);
        text.Field("ROTATION", block.rotation);
        break;
    case Kind::Flipper:
        text.Field("SIDE", piece.pointsLeft ? "RIGHT" : "LEFT");
        break;
    case Kind::Cup:
        text.Field("BEANTYPE", s_pCupHolderColour_TextStrings[piece.colours[0]]);
        text.Field("POINTVAL", kCupPoints);
        break;
    case Kind::Wheel:
        text.Field("BEANTYPE", s_pBeanColour_TextStrings[piece.colours[0]]);
        break;
    default:
        break;
    }
}

void WriteFieldsAfterPosition(DataText& text, const Piece& piece, EGameMode mode)
{
    switch (piece.kind)
    {
    case Kind::Flipper:
        text.Field("ROTATIONS", piece.angle, piece.angle);
        break;
    case Kind::Cup:
        text.Field("CATCH", "FALSE");
        text.Field("BEANSNEEDED", GetBeansPerCup(mode));
        break;
    case Kind::Mixer:
        text.Field("INBEAN_LEFT", s_pBeanColour_TextStrings[piece.colours[0]]);
        text.Field("INBEAN_RIGHT", s_pBeanColour_TextStrings[piece.colours[1]]);
        text.Field("OUTBEAN", s_pBeanColour_TextStrings[piece.colours[2]]);
        break;
    case Kind::Letter:
    case Kind::Pickup:
        text.Field("TYPE", piece.number);
        text.Field("CONDITION", piece.spawn.condition);
        text.Field("VALUE", piece.spawn.value);
        break;
    case Kind::Coin:
        text.Field("TYPE", "PERSISTENT");
        text.Field("VALUE", 0);
        break;
    default:
        break;
    }
}
} // namespace

std::string WriteTableParams(const TableDesign& table)
{
    const bool cupMode = IsCupMode(table.mode);
    DataText text;
    text.Open("TABLEPARAMS");
    text.Field("TIME", table.secondsToBeat);
    // In the timed modes no cup is ever filled, so a count of 1 makes an empty hopper sound the failure.
    text.Field("BEANCOUNT", cupMode ? table.cupsToFill : 1);
    if (table.firstBonus)
        text.Field("DEFAULTBONUS", *table.firstBonus + 1);
    text.Field("SCORE", cupMode ? table.scoreToBeat : kUnbeatableScore);
    text.Close();

    // The game fires the last bean of the file first, and fills the hopper itself in the timed modes.
    text.Open("HOPPER");
    if (cupMode)
    {
        text.Field("RANDOMISE", table.shuffled ? 1 : 0);
        for (auto bean = table.hopper.rbegin(); bean != table.hopper.rend(); ++bean)
            text.Field("BEANTYPE", s_pBeanColour_TextStrings[*bean]);
    }
    text.Close();
    return text.GetText();
}

std::string WriteGameObjects(const TableDesign& table)
{
    DataText text;
    text.Open("GAMEOBJECTS");
    for (const Piece& piece : table.pieces)
    {
        text.Open(kTags[static_cast<int>(piece.kind)]);
        WriteFieldsBeforePosition(text, piece);
        text.Position(piece.position);
        WriteFieldsAfterPosition(text, piece, table.mode);
        text.Close();
    }
    text.Close();
    return text.GetText();
}
} // namespace Disc
