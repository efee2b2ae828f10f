/// Builds a binary file field by field, in a stated byte order.
#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

// Collects bytes in a growing buffer, with each integer or float laid out in the order given at
// construction. Floats and runs of fields pass through Write, so the byte order is decided in one
// place.
class ByteWriter
{
public:
    explicit ByteWriter(std::endian order) : m_order(order) {}

    /// The field's width is always spelled out: Write<std::uint16_t>(count).
    template <std::integral T>
    void Write(std::type_identity_t<T> value)
    {
        for (std::size_t i = 0; i < sizeof(T); ++i)
        {
            // Picks which byte of the value goes next: 0x1234 in 16 bits gives 12 34 in big order
            // and 34 12 in little.
            const std::size_t byte = m_order == std::endian::big ? sizeof(T) - 1 - i : i;
            m_bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * byte)));
        }
    }

    /// A run of fields of one width.
    template <std::integral T>
    void WriteEach(std::initializer_list<int> values)
    {
        for (const int value : values)
            Write<T>(static_cast<T>(value));
    }

    void WriteFloat(float value) { Write<std::uint32_t>(std::bit_cast<std::uint32_t>(value)); }
    // The bytes must not come from this writer's own GetBytes, as the buffer may move while it
    // grows.
    void WriteBytes(std::span<const std::uint8_t> bytes) { m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end()); }
    void WriteZeros(std::size_t count) { m_bytes.resize(m_bytes.size() + count); }

    std::size_t GetSize() const { return m_bytes.size(); }
    std::span<const std::uint8_t> GetBytes() const { return m_bytes; }
    // Moves the buffer out, which leaves the writer empty.
    std::vector<std::uint8_t> TakeBytes() { return std::move(m_bytes); }

private:
    std::endian m_order;
    std::vector<std::uint8_t> m_bytes;
};
