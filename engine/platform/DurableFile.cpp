/*
 * Pushes a file's contents, and separately its folder's entry, through the buffers to the disk.
 */
#include "engine/platform/DurableFile.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace engine {

bool writeFileDurably(const std::string& path, const std::string& contents)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    bool ok = std::fwrite(contents.data(), 1, contents.size(), file) == contents.size();
    // The call stands left of && so that it runs even after a failure; the file is closed either
    // way.
    ok = std::fflush(file) == 0 && ok;
    ok = ::fsync(::fileno(file)) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    return ok;
}

void syncParentFolder(const std::string& path)
{
    const size_t slash = path.rfind('/');
    // A bare name lies in the working directory; "/a" gives "/".
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace engine
