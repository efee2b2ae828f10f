/// Reads the fields of a binary file one by one, and never past its end.
#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>

/// A read that does not fit gives zero or nothing and marks the reader as failed, so a loader can test once at the end.
class ByteReader
{
public:
    ByteReader(std::span<const std::uint8_t> data, std::endian order) : m_data(data), m_order(order) {}

    template <std::integral T>
    T Read()
    {
        const std::span<const std::uint8_t> bytes = ReadBytes(sizeof(T));
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < bytes.size(); ++i)
            value = value << 8 | bytes[m_order == std::endian::big ? i : bytes.size() - 1 - i];
        return static_cast<T>(value);
    }

    float ReadFloat() { return std::bit_cast<float>(Read<std::uint32_t>()); }

    std::span<const std::uint8_t> ReadBytes(std::size_t count)
    {
        if (count > GetRemaining())
        {
            Fail();
            return {};
        }
        m_position += count;
        return m_data.subspan(m_position - count, count);
    }

    void Skip(std::size_t count) { ReadBytes(count); }

    void Seek(std::size_t position)
    {
        if (position > m_data.size())
            Fail();
        else
            m_position = position;
    }

    std::size_t GetPosition() const { return m_position; }
    std::size_t GetRemaining() const { return m_data.size() - m_position; }
    bool HasFailed() const { return m_failed; }

private:
    void Fail()
    {
        m_position = m_data.size();
        m_failed = true;
    }

    std::span<const std::uint8_t> m_data;
    std::endian m_order;
    std::size_t m_position = 0;
    bool m_failed = false;
};
