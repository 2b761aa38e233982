#include "foundation/Format.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

std::string format(const char* format, ...)
{
    // On the heap: the buffer is far too large for the stack of UI code.
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[FORMAT_BUFFER_SIZE]);
    if (!buffer)
        return "";
    std::memset(buffer.get(), 0, FORMAT_BUFFER_SIZE);

    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer.get(), FORMAT_BUFFER_SIZE, format, args);
    va_end(args);
    return std::string(buffer.get());
}
