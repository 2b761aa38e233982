#pragma once

#include <exception>

// Thrown by a table lookup that names a row or a column the table lacks.
// The table helper (TableReader) catches it, so a damaged table never ends
// the program.
class CsvLookupError : public std::exception {
public:
    static constexpr const char* MISSING_ROW = "can't return this row (doesn't exist)";
    static constexpr const char* MISSING_VALUE = "can't return this value (doesn't exist)";

    // `message` must have static lifetime (one of the two texts above).
    explicit CsvLookupError(const char* message);
    const char* what() const noexcept override;

private:
    const char* m_message;
};
