/// Where one file lies in a pak archive, and how it is packed.
#pragma once

#include "Engine/Files/Compression.h"

class PakFileEntry
{
public:
    PakFileEntry(int fileOffset, int fileSize, int compressedSize, Compression::EType resourceType)
        : m_fileOffset(fileOffset), m_fileSize(fileSize), m_compressedSize(compressedSize), m_resourceType(resourceType)
    {}

    /// Counted from the archive's data offset.
    int GetFileOffset() const { return m_fileOffset; }
    int GetFileSize() const { return m_fileSize; }
    int GetCompressedSize() const { return m_compressedSize; }
    Compression::EType GetResourceType() const { return m_resourceType; }

private:
    int m_fileOffset;
    int m_fileSize;
    int m_compressedSize;
    Compression::EType m_resourceType;
};
