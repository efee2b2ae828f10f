/// A small batch of textured, coloured triangles on its way to the renderer.
#pragma once

#include "Engine/Core/Colour.h"
#include "Engine/Core/Matrix44.h"
#include "Engine/Core/Vec2.h"
#include "Engine/Core/Vec3.h"

#include <span>

namespace GFX
{
/// A triangle list, built vertex by vertex in a buffer that the caller provides.
class GraphicsPrimitive
{
public:
    struct Vertex
    {
        Vec3 position;
        Vec2 uv;
        Colour colour;
    };

    explicit GraphicsPrimitive(std::span<Vertex> buffer) : m_buffer(buffer) {}

    /// Opens the primitive for vertices and resets its transform.
    void BeginPrim()
    {
        m_open = true;
        m_transform.SetIdentity();
    }
    void EndPrim() { m_open = false; }

    void SetTransform(const Matrix44& transform) { m_transform = transform; }
    void SetColour(const Colour& colour) { m_colour = colour; }
    void SetUV(const Vec2& uv) { m_uv = uv; }

    /// Adds a vertex with the current colour and texture coordinate, while the primitive is open and has room.
    void PushVertex(const Vec3& position)
    {
        if (m_open && m_count < m_buffer.size())
            m_buffer[m_count++] = {position, m_uv, m_colour};
    }

    const Matrix44& GetTransform() const { return m_transform; }
    std::span<const Vertex> GetVertices() const { return m_buffer.first(m_count); }

private:
    std::span<Vertex> m_buffer;
    std::size_t m_count = 0;
    bool m_open = false;
    Matrix44 m_transform;
    Vec2 m_uv;
    Colour m_colour{255, 0, 255, 128};
};
} // namespace GFX
