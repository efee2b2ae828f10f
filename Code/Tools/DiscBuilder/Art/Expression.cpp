/*
 * Works out arithmetic and conditions written as text, with parameters as variables. An evaluator
 * reads from the front of the remaining text and computes as it goes, without building a tree:
 * operations ask for operands, and operands call back for parentheses and function arguments.
 * Faults of any kind end in a BuildError that quotes the whole expression. Conditions compare two
 * plain words as text where they can, and otherwise fall back on the arithmetic.
 */
#include "Tools/DiscBuilder/Art/Expression.h"

#include "Tools/DiscBuilder/Build/Words.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace Disc
{
namespace
{
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

/// The same value from 0 to 1 for the same number, and an unrelated one for its neighbours.
double Noise(double number)
{
    // Numbers are first rounded to thousandths, so 1 and 1.0001 give the same noise. The shifts
    // and multiplications then scatter neighbouring values.
    auto bits = static_cast<std::uint64_t>(std::llround(number * 1000)) + 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    // The upper 32 bits divided by 2 to the power of 32, so the result can be 0 but stays below 1.
    return std::ldexp(static_cast<double>(bits >> 32), -32);
}

struct Function
{
    std::string_view name;
    // How many arguments the source must give. The function itself takes two in any case, and one
    // that needs a single argument ignores the second.
    std::size_t argumentCount;
    double (*apply)(double, double);
};

constexpr std::array kFunctions = {
    Function{"sin", 1, [](double a, double) { return std::sin(a * kRadiansPerDegree); }},
    Function{"cos", 1, [](double a, double) { return std::cos(a * kRadiansPerDegree); }},
    Function{"abs", 1, [](double a, double) { return std::abs(a); }},
    Function{"sqrt", 1, [](double a, double) { return std::sqrt(a); }},
    Function{"floor", 1, [](double a, double) { return std::floor(a); }},
    Function{"noise", 1, [](double a, double) { return Noise(a); }},
    Function{"min", 2, [](double a, double b) { return std::min(a, b); }},
    Function{"max", 2, [](double a, double b) { return std::max(a, b); }},
};

struct Operator
{
    std::string_view symbol;
    // A higher number binds more tightly, so comparisons are worked out last.
    int precedence;
    double (*apply)(double, double);
};

/// A symbol comes before any shorter one that it starts with.
constexpr std::array kOperators = {
    Operator{"==", 1, [](double a, double b) { return a == b ? 1.0 : 0.0; }},
    Operator{"!=", 1, [](double a, double b) { return a != b ? 1.0 : 0.0; }},
    Operator{"<=", 1, [](double a, double b) { return a <= b ? 1.0 : 0.0; }},
    Operator{">=", 1, [](double a, double b) { return a >= b ? 1.0 : 0.0; }},
    Operator{"<", 1, [](double a, double b) { return a < b ? 1.0 : 0.0; }},
    Operator{">", 1, [](double a, double b) { return a > b ? 1.0 : 0.0; }},
    Operator{"+", 2, [](double a, double b) { return a + b; }},
    Operator{"-", 2, [](double a, double b) { return a - b; }},
    Operator{"*", 3, [](double a, double b) { return a * b; }},
    Operator{"/", 3, [](double a, double b) { return a / b; }},
    Operator{"%", 3, [](double a, double b) { return std::fmod(a, b); }},
};

bool IsWordCharacter(char character)
{
    return std::isalnum(static_cast<unsigned char>(character)) || character == '_' || character == '.';
}

/// Works an expression out as it reads it, by precedence climbing.
class Evaluator
{
public:
    // The parameters and the location are kept by reference and must outlive the evaluator.
    Evaluator(std::string_view expression, const Parameters& parameters, const Location& where)
        : m_expression(expression), m_rest(expression), m_parameters(parameters), m_where(where)
    {}

    double ReadAll()
    {
        const double value = ReadOperations(0);
        if (!Trim(m_rest).empty())
            Fail("unexpected " + Quote(Trim(m_rest)));
        // Catches results such as 1 / 0 or the root of a negative number, which the operations
        // themselves let through.
        if (!std::isfinite(value))
            Fail("no finite result");
        return value;
    }

private:
    /// An operand, and the operations after it that bind more tightly than `outerPrecedence`.
    double ReadOperations(int outerPrecedence)
    {
        double value = ReadOperand();
        for (;;)
        {
            m_rest = Trim(m_rest);
            const auto next =
                std::ranges::find_if(kOperators, [&](const Operator& op) { return m_rest.starts_with(op.symbol); });
            // Stopping at equal precedence makes operations group from the left: in 8 - 3 - 2, the
            // inner call returns 3 at the second minus, giving 5 and then 3. In 2 + 3 * 4, the
            // inner call goes on through the tighter multiplication and returns 12, giving 14.
            if (next == kOperators.end() || next->precedence <= outerPrecedence)
                return value;
            m_rest.remove_prefix(next->symbol.size());
            value = next->apply(value, ReadOperations(next->precedence));
        }
    }

    double ReadOperand()
    {
        // A leading minus applies to the next operand alone, before any operation, and may be
        // repeated.
        if (Accept('-'))
            return -ReadOperand();
        if (Accept('('))
        {
            const double value = ReadOperations(0);
            Expect(')');
            return value;
        }
        // The failed attempts above have already trimmed the text, so the word starts right here.
        // An empty one means that an operator, a closing parenthesis or the end came where a value
        // was due.
        const std::string_view word(m_rest.begin(), std::ranges::find_if_not(m_rest, IsWordCharacter));
        m_rest.remove_prefix(word.size());
        if (word.empty())
            Fail("a value is missing");
        if (Accept('('))
            return ReadCall(word);
        // Numbers are tried first, so a parameter cannot take the place of one. A parameter's
        // value is parsed as a number and not evaluated as an expression.
        if (const std::optional<double> number = ToNumber(word))
            return *number;
        if (const std::string* value = m_parameters.Find(word))
            return ParseNumber(*value, m_where);
        Fail(Quote(word) + " has no value");
    }

    double ReadCall(std::string_view name)
    {
        const auto function = std::ranges::find(kFunctions, name, &Function::name);
        if (function == kFunctions.end())
            Fail("there is no function " + Quote(name));
        std::array<double, 2> arguments{};
        for (std::size_t index = 0; index < function->argumentCount; ++index)
        {
            arguments.at(index) = ReadOperations(0);
            // A comma must follow each argument but the last, and a parenthesis the last, so too
            // few or too many arguments both fail here.
            Expect(index + 1 < function->argumentCount ? ',' : ')');
        }
        return function->apply(arguments[0], arguments[1]);
    }

    bool Accept(char symbol)
    {
        // Leading spaces are dropped even if the symbol does not match, which the callers rely on.
        m_rest = Trim(m_rest);
        if (!m_rest.starts_with(symbol))
            return false;
        m_rest.remove_prefix(1);
        return true;
    }

    void Expect(char symbol)
    {
        if (!Accept(symbol))
            Fail("expected " + Quote({&symbol, 1}));
    }

    [[noreturn]] void Fail(const std::string& fault) const
    {
        throw BuildError(m_where, fault + " in " + Quote(m_expression));
    }

    std::string_view m_expression;
    std::string_view m_rest;
    const Parameters& m_parameters;
    const Location& m_where;
};
} // namespace

double Evaluate(std::string_view expression, const Parameters& parameters, const Location& where)
{
    return Evaluator(expression, parameters, where).ReadAll();
}

bool EvaluateCondition(std::string_view condition, const Parameters& parameters, const Location& where)
{
    const auto resolve = [&](const std::string& word) {
        const std::string* value = parameters.Find(word);
        return value ? *value : word;
    };
    const std::vector<std::string> words = SplitWords(condition);
    // The operator needs spaces around it to count as a word: mood==happy goes to the arithmetic
    // instead. So does anything with parentheses or signs in its operands.
    const bool comparesWords = words.size() == 3 && (words[1] == "==" || words[1] == "!=") &&
                               std::ranges::all_of(words[0] + words[2], IsWordCharacter);
    // The values are compared as text, so 1 == 1.0 is false here. For != the right side is false,
    // and the result is true when the words differ.
    if (comparesWords)
        return (resolve(words[0]) == resolve(words[2])) == (words[1] == "==");
    return Evaluate(condition, parameters, where) != 0;
}
} // namespace Disc
