/// Descriptions of resources: where each comes from, what it is called and how long it lives.
#pragma once

#include "Engine/Core/String.h"

#include <string_view>

/// Which resources are freed together. Only persistent textures outlive a change of scene.
enum PoolId : int
{
    POOLID_DEFAULT,
    POOLID_PERSISTENT,
    POOLID_EDITOR,
    POOLID_FONT,
    POOLID_NONE
};

/// A resource's file, the id that it is found by, and its pool.
class ResInfo
{
public:
    static constexpr int s_ResInfoType = 0;

    ResInfo() = default;
    ResInfo(std::string_view filename, std::string_view id, PoolId pool) : m_filename(filename), m_id(id), m_pool(pool)
    {}
    virtual ~ResInfo() = default;

    virtual int GetResourceType() const { return s_ResInfoType; }

    void SetResInfo(std::string_view filename, std::string_view id, PoolId pool) { *this = {filename, id, pool}; }
    std::string_view GetFilename() const { return m_filename; }
    std::string_view GetId() const { return m_id; }
    PoolId GetPoolId() const { return m_pool; }

private:
    String m_filename;
    String m_id;
    PoolId m_pool = POOLID_NONE;
};

class ResInfoTexture : public ResInfo
{
public:
    static constexpr int s_ResInfoType = 1;

    using ResInfo::ResInfo;
    int GetResourceType() const override { return s_ResInfoType; }
};

class ResInfoFont : public ResInfo
{
public:
    static constexpr int s_ResInfoType = 3;

    using ResInfo::ResInfo;
    int GetResourceType() const override { return s_ResInfoType; }
};
