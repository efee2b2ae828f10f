/*
 * Reads a table's source and builds the design for one mode. TableReader takes the lines in order:
 * a line may start with a mode prefix and `mirror`, and then holds a drawing, objects or a
 * setting. Written and drawn objects both come from TakePiece and enter the design through Place,
 * which drops what the mode leaves out, rounds, and adds mirror images. Finish runs once after the
 * last line, for what depends on the whole table: letter numbers, the hardest metal, the default
 * number of cups, and the order of the objects.
 */
#include "Tools/DiscBuilder/Tables/TableSource.h"

#include "Tools/DiscBuilder/Build/Words.h"
#include "Tools/DiscBuilder/Tables/Placement.h"

#include <map>

namespace Disc
{
namespace
{
// The upright axis of `mirror`: an object at x 300 gets its twin at 500.
constexpr double kMirrorX = 400;
constexpr int kMillisecondsPerSecond = 1000;
constexpr int kLongestTime = 600;
// Also caps the value of a spawn, where it stands for milliseconds: 1000 seconds at most.
constexpr int kHighestScore = 1'000'000;

// Each list is in the order of its enumeration.
constexpr std::array kKindWords = {"peg",   "block", "bouncer", "flipper", "pickup", "cup",
                                   "wheel", "mixer", "letter",  "coin",    "hole"};
constexpr std::array kMetalWords = {"gold", "silver", "bronze", "iron"};
constexpr std::array kFormWords = {"|", "-", "/", "\\", "nw", "sw", "se", "ne"};
// These come first in the game's numbering, and the pick-ups below carry on after them.
constexpr std::array kBonusWords = {"catapultic", "rocket", "zipper"};
constexpr std::array kPickupWords = {"beans1", "beans2", "beans3", "autocatch"};
constexpr std::array kDirectionWords = {"right", "left"};

/// Whether a line's `modes:` prefix names the mode. Names are joined with '+'.
bool NamesMode(std::string_view prefix, EGameMode mode, const Location& where)
{
    const std::map<std::string_view, bool> names = {{"arcade", mode == GAMEMODE_ARCADE},
                                                    {"master", mode == GAMEMODE_GRANDMASTER},
                                                    {"letters", mode == GAMEMODE_LETTERS},
                                                    {"destroy", mode == GAMEMODE_DESTROYITEMS},
                                                    {"cups", IsCupMode(mode)},
                                                    {"timed", IsTimedMode(mode)},
                                                    {"full", mode != GAMEMODE_DESTROYITEMS}};

    bool named = false;
    while (!prefix.empty())
    {
        // `arcade+letters:` gives `arcade`, then `letters`. The prefix has to end with a colon, so
        // there is always one character to remove after a name.
        const std::string_view name = prefix.substr(0, prefix.find_first_of("+:"));
        if (!names.contains(name))
            throw BuildError(where, Quote(name) + " is not a mode");
        // Goes on after a match, so that a misspelt name later in the prefix is still reported.
        named = named || names.at(name);
        prefix.remove_prefix(name.size() + 1);
    }
    return named;
}

/// What a line without a prefix leaves out: whatever the mode's rules have no use for, or forbid.
bool BelongsIn(const Piece& piece, EGameMode mode)
{
    if (piece.kind == Kind::Cup || piece.kind == Kind::Wheel || piece.kind == Kind::Mixer)
        return IsCupMode(mode);
    return mode != GAMEMODE_DESTROYITEMS || !(piece.IsIron() || piece.kind == Kind::Letter);
}

Spawn TakeSpawn(Arguments& arguments, Spawn otherwise)
{
    // `time=12.5` becomes 12500. Values below 0 become 0, and large ones stop at the cap, which
    // keeps the cast within an int.
    const auto toValue = [](double value) { return static_cast<int>(std::clamp<double>(value, 0, kHighestScore)); };
    if (const std::optional<double> seconds = arguments.TakeOption("time"))
        return {Spawn::AtTime, toValue(*seconds * kMillisecondsPerSecond)};
    if (const std::optional<double> score = arguments.TakeOption("score"))
        return {Spawn::AtScore, toValue(*score)};
    return otherwise;
}

/// The kind of object and its settings, which stand before its places.
Piece TakePiece(Arguments& arguments)
{
    Piece piece;
    piece.where = arguments.GetLocation();
    piece.kind = static_cast<Kind>(arguments.TakeChoice(kKindWords));
    if (piece.HasMetal())
        piece.metal = static_cast<Metal>(arguments.TakeChoice(kMetalWords));

    switch (piece.kind)
    {
    case Kind::Peg:
        piece.spare = arguments.TakeFlag("spare");
        break;
    case Kind::Block:
        piece.form = static_cast<BlockForm>(arguments.TakeChoice(kFormWords));
        break;
    case Kind::Flipper:
        piece.pointsLeft = arguments.TakeChoice(kDirectionWords) != 0;
        piece.angle = arguments.TakeNumber();
        break;
    case Kind::Pickup:
        // Follows on from the 3 bonuses: `beans1` is 3 and `autocatch` is 6.
        piece.number = static_cast<int>(kBonusWords.size()) + arguments.TakeChoice(kPickupWords);
        // Without an option a pick-up comes at time 0, whereas a letter below keeps Spawn's
        // default, AtStart.
        piece.spawn = TakeSpawn(arguments, {Spawn::AtTime, 0});
        break;
    case Kind::Cup:
        // The rainbow is numbered one past the last real colour. The flag is tried first, because
        // TakeColour would otherwise be given the word.
        piece.colours[0] = arguments.TakeFlag("RAINBOW") ? kNumBeanColours : arguments.TakeColour();
        break;
    case Kind::Wheel:
        piece.colours[0] = arguments.TakeColour();
        break;
    case Kind::Mixer:
        // Left, right, outcome. A braced list is evaluated from left to right, so the colours are
        // taken in the order they are written.
        piece.colours = {arguments.TakeColour(), arguments.TakeColour(), arguments.TakeColour()};
        break;
    case Kind::Letter:
        piece.spawn = TakeSpawn(arguments, {});
        break;
    default:
        break;
    }
    return piece;
}

/// What a character of a drawing stands for. Capitals are spare pegs.
std::optional<Piece> GetDrawnPiece(char character, const Location& where)
{
    // Each phrase is parsed like a written line, so a new character needs only an entry here, in
    // the words that TakePiece reads.
    static const std::map<char, std::string> kLegend = {
        {'b', "peg bronze"},     {'s', "peg silver"}, {'g', "peg gold"},         {'i', "peg iron"},
        {'O', "bouncer"},        {'$', "coin"},       {'B', "peg bronze spare"}, {'S', "peg silver spare"},
        {'G', "peg gold spare"}, {'?', "letter"}};
    if (character == '.')
        return std::nullopt;
    if (!kLegend.contains(character))
        throw BuildError(where, Quote({&character, 1}) + " means nothing in a drawing");
    // Carries the row's location, so that errors point into the drawing.
    Arguments arguments({where, kLegend.at(character)});
    return TakePiece(arguments);
}

Piece Mirror(Piece piece)
{
    using enum BlockForm;
    // By `BlockForm`: upright and level stay, the diagonals swap, and each quarter of a ring
    // changes its side but not its height, as from NorthWest to NorthEast.
    constexpr std::array kMirroredForms = {Upright, Level, Falling, Rising, NorthEast, SouthEast, SouthWest, NorthWest};
    piece.position.x = 2 * kMirrorX - piece.position.x;
    piece.form = kMirroredForms[static_cast<int>(piece.form)];
    piece.pointsLeft = !piece.pointsLeft;
    return piece;
}

/// Reads every line, whichever modes it is for, and keeps what belongs to one mode.
class TableReader
{
public:
    TableReader(const std::filesystem::path& source, EGameMode mode) : m_lines(ReadLines(source))
    {
        // The file without a line, for errors that concern the table as a whole.
        m_design.where = {source};
        m_design.mode = mode;
    }

    TableDesign Read(int tableNumber)
    {
        // Moves on before the line is read, because ReadDrawing takes its rows from the same
        // counter. The counter is never set back, so a reader can read only once.
        while (m_nextLine < m_lines.size())
            ReadLine(Arguments(m_lines[m_nextLine++]));
        Finish(tableNumber);
        return m_design;
    }

private:
    void ReadLine(Arguments arguments)
    {
        // A prefix holds for its own line only.
        m_named.reset();
        if (arguments.Peek().ends_with(':'))
            m_named = NamesMode(arguments.TakeWord(), m_design.mode, arguments.GetLocation());
        m_mirrored = arguments.TakeFlag("mirror");

        // Objects and drawings are parsed even if the prefix names other modes: their mistakes
        // show up in any mode, and a drawing's rows are not taken for lines. Place drops the
        // objects. Settings have no such filter, so they are skipped here.
        if (arguments.TakeFlag("draw"))
            ReadDrawing(arguments);
        else if (std::ranges::count(kKindWords, arguments.Peek()) > 0)
            ReadPieces(arguments);
        else if (m_named.value_or(true))
            ReadSetting(arguments);
    }

    void ReadPieces(Arguments& arguments)
    {
        std::vector<Piece> pieces = {TakePiece(arguments)};
        // A block may list several forms, and each place gets all of them: `nw sw se ne` makes a
        // full ring at every place.
        while (pieces[0].kind == Kind::Block && std::ranges::count(kFormWords, arguments.Peek()) > 0)
            pieces.emplace_back(pieces[0]).form = static_cast<BlockForm>(arguments.TakeChoice(kFormWords));
        for (const Point place : TakePlaces(arguments))
            for (const Piece& piece : pieces)
                Place(piece, place);
    }

    void ReadDrawing(Arguments& arguments)
    {
        const Point topLeft = arguments.TakePoint();
        const Point pitch = arguments.TakePoint();
        arguments.ExpectEnd();
        // The first row is the highest, and y falls from row to row. From 100,500 with a pitch of
        // 40,30, the third character of the second row stands at 180,470.
        for (double y = topLeft.y;; y -= pitch.y)
        {
            if (m_nextLine == m_lines.size())
                throw BuildError(arguments.GetLocation(), "the drawing has no 'end'");
            const SourceLine& row = m_lines[m_nextLine++];
            if (row.text == "end")
                return;
            for (std::size_t column = 0; column < row.text.size(); ++column)
                if (const std::optional<Piece> piece = GetDrawnPiece(row.text[column], row.where))
                    Place(*piece, {topLeft.x + pitch.x * static_cast<double>(column), y});
        }
    }

    // A setting replaces an earlier one of the same name, so a general line can be followed by one
    // for a single mode.
    void ReadSetting(Arguments& arguments)
    {
        const std::string name = arguments.TakeWord();
        if (name == "hopper")
            ReadHopper(arguments);
        else if (name == "fill")
            m_design.cupsToFill = arguments.TakeInteger(1, kHighestScore);
        else if (name == "score")
            m_design.scoreToBeat = arguments.TakeInteger(1, kHighestScore);
        else if (name == "time")
            m_design.secondsToBeat = arguments.TakeInteger(1, kLongestTime);
        else if (name == "bonus")
            m_design.firstBonus = arguments.TakeChoice(kBonusWords);
        else if (name == "hardest")
            m_hardest =
                static_cast<Metal>(arguments.TakeChoice(std::span(kMetalWords).first(static_cast<int>(Metal::Iron))));
        else
            throw BuildError(arguments.GetLocation(), Quote(name) + " is neither an object nor a setting");
        arguments.ExpectEnd();
    }

    void ReadHopper(Arguments& arguments)
    {
        m_design.shuffled = arguments.TakeFlag("shuffled");
        // A later hopper line replaces the beans of an earlier one instead of adding to them.
        m_design.hopper.clear();
        while (!arguments.IsEmpty())
            m_design.hopper.push_back(arguments.TakeColour());
    }

    void Place(Piece piece, Point place)
    {
        // Comes before the test of the mode, so that it is judged as a coin and not as a peg.
        if (piece.spare && m_design.mode == GAMEMODE_DESTROYITEMS)
            piece.kind = Kind::Coin;
        // A prefix decides alone, and can bring in what BelongsIn would leave out; only lines
        // without one depend on the kind.
        if (!m_named.value_or(BelongsIn(piece, m_design.mode)))
            return;
        // Rounded before mirroring, so that both halves stay symmetrical: 300.4 gives 300 and 500.
        piece.position = {std::round(place.x), std::round(place.y)};
        m_design.pieces.push_back(piece);
        // An object on the axis would get its twin on top of itself.
        if (m_mirrored && piece.position.x != kMirrorX)
            m_design.pieces.push_back(Mirror(piece));
    }

    void Finish(int tableNumber)
    {
        // In the cup modes the tables of a theme share out the letters: with two each, table
        // number 2 has letters 4 and 5. The timed modes start from 0.
        int nextLetter = IsCupMode(m_design.mode) ? tableNumber * kLettersPerTable : 0;
        for (Piece& piece : m_design.pieces)
        {
            if (piece.kind == Kind::Letter)
                piece.number = nextLetter++;
            // A greater Metal is softer, apart from iron, which is greatest of all. With `hardest
            // silver`, gold becomes silver, while bronze and iron stay. Done here so that the
            // setting may stand anywhere in the source.
            piece.metal = std::max(piece.metal, m_hardest);
        }
        // 0 means that no line has set it, since `fill` takes at least 1. Only the cups that this
        // mode kept are counted.
        if (m_design.cupsToFill == 0)
            m_design.cupsToFill = m_design.Count(Kind::Cup);

        // A bean hits only the first object that it touches. In the order of their kinds, nothing hides a solid object,
        // and no coin a cup or a letter.
        std::ranges::stable_sort(m_design.pieces, {}, &Piece::kind);
    }

    std::vector<SourceLine> m_lines;
    std::size_t m_nextLine = 0;
    TableDesign m_design;
    // Gold is the lowest value, so it changes no metal until a line sets another.
    Metal m_hardest = Metal::Gold;

    /// Of the current line: whether its prefix, if it has one, names the mode; and whether it is mirrored.
    std::optional<bool> m_named;
    bool m_mirrored = false;
};
} // namespace

// Gives back a design that has not been checked against the rules; CheckTable does that.
TableDesign ReadTable(const std::filesystem::path& source, EGameMode mode, int tableNumber)
{
    return TableReader(source, mode).Read(tableNumber);
}
} // namespace Disc
