/*
 * Carries a fixed message by pointer, uncopied, so what() cannot fail.
 */
#include "foundation/CsvLookupError.h"

CsvLookupError::CsvLookupError(const char* message)
    : m_message(message)
{
}

const char* CsvLookupError::what() const noexcept
{
    return m_message;
}
