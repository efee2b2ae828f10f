/*
 * Creates a uniquely named folder on construction and deletes it with its contents on destruction.
 */
#include "Tools/Common/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = fs::temp_directory_path() / "zibbo-wibbo-XXXXXX";
    // Replaces the X's in place, so the pattern afterwards holds the real name.
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), pattern);
    m_path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    // The error code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(m_path, ignored);
}
