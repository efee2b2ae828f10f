/*
 * Builds one game object from one tagged block of text. ReadGameObject finds the opening tag in
 * kBlockReaders, calls the function beside it and then takes the closing tag itself. The functions
 * read fields in the order of the file and do not look at keywords, so the order of the reads is
 * the file format. A block that is refused has still been read to its end, which leaves the parser
 * ready for the next one.
 */
#include "Table/Data/GameObjectReader.h"

#include "Console/OS.h"
#include "Engine/Core/Maths.h"
#include "Table/Data/Tokens.h"
#include "Table/Objects/Ball.h"
#include "Table/Objects/GameObjectBlock.h"
#include "Table/Objects/GameObjectBouncer.h"
#include "Table/Objects/GameObjectCannon.h"
#include "Table/Objects/GameObjectChangerWheel.h"
#include "Table/Objects/GameObjectCollectableLetter.h"
#include "Table/Objects/GameObjectCupHolder.h"
#include "Table/Objects/GameObjectFlipper.h"
#include "Table/Objects/GameObjectGoldCoin.h"
#include "Table/Objects/GameObjectPeg.h"
#include "Table/Objects/GameObjectPickup.h"
#include "Table/Objects/GameObjectRecipeMixer.h"
#include "Table/Objects/GameObjectSuctionHole.h"

#include <array>

// Each reader here starts after its block's opening tag and stops before the closing one.
namespace
{
using ObjectPtr = std::unique_ptr<GameObject>;

// LookUpWord casts a word's index to the enumeration, so these lists must keep the order of the
// enumerators: SILVER, at index 1, becomes the metal with value 1.
constexpr std::array kMetalWords{"GOLD", "SILVER", "BRONZE", "INDESTRUCTIBLE"};
constexpr std::array kBlockShapeWords{"STRAIGHT", "DIAGONAL", "CURVED"};
constexpr std::array kFlipperSideWords{"LEFT", "RIGHT"};

template <class Kind, class... Args>
std::unique_ptr<Kind> Create(const Args&... args)
{
    auto object = std::make_unique<Kind>();
    object->Initialise(args...);
    return object;
}

// For kinds whose Initialise takes no position. It is set afterwards, on the finished object.
template <class Kind, class... Args>
ObjectPtr CreateAt(const Vec3& position, const Args&... args)
{
    auto object = Create<Kind>(args...);
    object->SetLocalPosition(position);
    return object;
}

// Callers read all of their fields before they refuse, so that the parser already stands at the
// closing tag when the null goes back.
ObjectPtr Refuse(const char* what, const Vec3& position)
{
    OSReport("Data file: leaving out %s at (%g, %g)\n", what, position.x(), position.y());
    return nullptr;
}

Breakable::Metal ReadMetal(Parser& parser)
{
    const String word = ReadWordField(parser);
    // Files may use this second spelling as well as the one in kMetalWords. Any other unknown word
    // gives None.
    if (word == "INDESTRUCTABLE")
        return Breakable::Metal::Indestructible;
    return LookUpWord(kMetalWords, word, Breakable::Metal::None);
}

ObjectPtr ReadGameObjectBall(Parser& parser)
{
    const EBeanType type = ReadBeanType(parser);
    // The type is read in a statement of its own because C++ does not fix the order in which
    // arguments are evaluated. Two reads within one call could take the fields the wrong way
    // round.
    return Create<Ball>(type, ReadPosition(parser));
}

ObjectPtr ReadGameObjectPeg(Parser& parser)
{
    // The metal's number is reused as the peg's type, so the two enumerations must agree in value.
    // Blocks depend on the same match for their colour.
    const auto type = static_cast<EPegType>(ReadMetal(parser));
    return Create<GameObjectPeg>(ReadPosition(parser), type);
}

ObjectPtr ReadGameObjectCupHolder(Parser& parser)
{
    const auto colour = LookUpWord(s_pCupHolderColour_TextStrings, ReadWordField(parser), CUPBEANTYPE_RAINBOW);
    ReadIntField(parser); // POINTVAL: all cups score alike.
    const Vec3 position = ReadPosition(parser);
    ReadWordField(parser); // CATCH: no cup has one.
    // This field is optional. Accept has already taken the keyword when it is there, so only the
    // number is left to read; without it the cup needs one bean.
    const int beansNeeded = Accept(parser, "BEANSNEEDED") ? parser.ReadInt() : 1;
    return CreateAt<GameObjectCupHolder>(position, colour, beansNeeded);
}

ObjectPtr ReadGameObjectBlock(Parser& parser)
{
    const auto shape = LookUpWord(kBlockShapeWords, ReadWordField(parser), GameObjectBlock::BLOCKTYPE_STRAIGHT);
    const auto colour = static_cast<GameObjectBlock::EBlockColour>(ReadMetal(parser));
    const float rotation = ReadFloatField(parser);
    return CreateAt<GameObjectBlock>(ReadPosition(parser), colour, shape, rotation);
}

ObjectPtr ReadGameChangeWheel(Parser& parser)
{
    const EBeanType colour = ReadBeanType(parser);
    const Vec3 position = ReadPosition(parser);
    // Tested only after the position has been read, which both finishes the block and lets the
    // report say where the object was.
    if (!IsColouredBean(colour))
        return Refuse("a changer wheel without a plain colour", position);
    return CreateAt<GameObjectChangerWheel>(position, colour);
}

ObjectPtr ReadGameObjectCannon(Parser& parser)
{
    const Vec3 position = ReadPosition(parser);
    // The file gives the range before the default rotation, while Initialise takes them the other
    // way round. Both are in degrees in the file, so 180 is passed on as pi.
    const float range = Maths_DegreesToRadians(ReadFloatField(parser));
    const float defaultRotation = Maths_DegreesToRadians(ReadFloatField(parser));
    const float minSpeed = ReadFloatField(parser);
    const float maxSpeed = ReadFloatField(parser);
    return Create<GameObjectCannon>(position, defaultRotation, range, minSpeed, maxSpeed);
}

ObjectPtr ReadGameObjectRecipeMixer(Parser& parser)
{
    const Vec3 position = ReadPosition(parser);
    const EBeanType left = ReadBeanType(parser);
    const EBeanType right = ReadBeanType(parser);
    const EBeanType output = ReadBeanType(parser);
    if (!IsColouredBean(left) || !IsColouredBean(right) || !IsColouredBean(output))
        return Refuse("a mixer without three plain colours", position);
    return CreateAt<GameObjectRecipeMixer>(position, left, right, output);
}

ObjectPtr ReadGameObjectLetter(Parser& parser)
{
    const Vec3 position = ReadPosition(parser);
    const auto letter = static_cast<ELetterType>(ReadIntField(parser));
    const auto condition = static_cast<ELetterSpawnConditions>(ReadIntField(parser));
    const int value = ReadIntField(parser);
    // The letter is a bare number from the file, and the cast accepts numbers that name no letter.
    // Those outside the enumeration's range are turned away here, before an object is made.
    if (letter < LETTER_Z_WHITE || letter > LETTER_O_PINK)
        return Refuse("a letter that is not one of the ten", position);
    return Create<GameObjectCollectableLetter>(letter, position, condition, value);
}

ObjectPtr ReadGameObjectPickup(Parser& parser)
{
    const Vec3 position = ReadPosition(parser);
    auto pickup = Create<GameObjectPickup>(position, static_cast<EPickupType>(ReadIntField(parser)));
    pickup->SetSpawnCondition(static_cast<EPickupSpawnConditions>(ReadIntField(parser)));
    pickup->SetSpawnValue(ReadIntField(parser));
    return pickup;
}

ObjectPtr ReadGameObjectBouncer(Parser& parser)
{
    return Create<GameObjectBouncer>(ReadPosition(parser));
}

ObjectPtr ReadGameObjectSuctionHole(Parser& parser)
{
    return Create<GameObjectSuctionHole>(ReadPosition(parser));
}

ObjectPtr ReadGameObjectGoldCoin(Parser& parser)
{
    const Vec3 position = ReadPosition(parser);

    // The block also says when the coin appears, but every coin is there from the start.
    ReadWordField(parser);
    // Both values are dropped but must still be read. Otherwise the SkipToken in ReadGameObject
    // would take a keyword for the closing tag, and the rest of the block would be read as a new
    // one.
    ReadIntField(parser);
    return CreateAt<GameObjectGoldCoin>(position);
}

ObjectPtr ReadGameObjectFlipper(Parser& parser)
{
    const auto side = LookUpWord(kFlipperSideWords, ReadWordField(parser), GameObjectFlipper::FLIPPERTYPE_LEFT);
    const Vec3 position = ReadPosition(parser);
    const float restAngle = ReadFloatField(parser);
    // The two angles share one keyword, so the second is read as a bare value: a keyword followed
    // by 10 and 45 gives a rest angle of 10 and an up angle of 45.
    const float upAngle = parser.ReadFloat();
    return Create<GameObjectFlipper>(position, side, restAngle, upAngle);
}

// Ties an opening tag to the function that reads the fields behind it.
struct BlockReader
{
    std::string_view tag;
    ObjectPtr (*read)(Parser&);
};

// The size must be raised with each new entry. A size larger than the list would compile and leave
// entries whose read pointer is null.
constexpr std::array<BlockReader, 13> kBlockReaders{{
    {"[BEAN]", ReadGameObjectBall},
    {"[PEG]", ReadGameObjectPeg},
    {"[CUPHOLDER]", ReadGameObjectCupHolder},
    {"[BLOCK]", ReadGameObjectBlock},
    {"[CHANGEWHEEL]", ReadGameChangeWheel},
    {"[LAUNCHER]", ReadGameObjectCannon},
    {"[MIXER]", ReadGameObjectRecipeMixer},
    {"[LETTER]", ReadGameObjectLetter},
    {"[PICKUP]", ReadGameObjectPickup},
    {"[BOUNCER]", ReadGameObjectBouncer},
    {"[SUCTIONHOLE]", ReadGameObjectSuctionHole},
    {"[COIN]", ReadGameObjectGoldCoin},
    {"[FLIPPER]", ReadGameObjectFlipper},
}};
} // namespace

std::unique_ptr<GameObject> ReadGameObject(Parser& parser)
{
    for (const BlockReader& reader : kBlockReaders)
    {
        if (Accept(parser, reader.tag))
        {
            ObjectPtr object = reader.read(parser);
            // Takes the closing tag without checking its name, so each reader has to consume
            // exactly its own fields.
            SkipToken(parser);
            return object;
        }
    }
    // This passes over at least the unknown token, so a caller that loops until its closing tag
    // moves forward even when it gets null.
    SkipUnknownBlock(parser);
    return nullptr;
}

EBeanType ReadBeanType(Parser& parser)
{
    const String word = ReadWordField(parser);
    // BLUE is settled before the list is searched, so in these files it means light blue whatever
    // the list holds.
    return word == "BLUE" ? BEANTYPE_LIGHTBLUE : LookUpWord(s_pBeanColour_TextStrings, word, BEANTYPE_WHITE);
}
