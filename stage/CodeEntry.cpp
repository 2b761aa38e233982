/*
 * Keeps entered symbols oldest first, refuses more once the length is reached, and compares them
 * with a code without changing the entry.
 */
#include "stage/CodeEntry.h"

#include <algorithm>

bool CodeEntry::add(int symbol)
{
    if (isFull())
        return false;
    m_symbols.push_back(symbol);
    return true;
}

bool CodeEntry::removeLast()
{
    if (m_symbols.empty())
        return false;
    m_symbols.pop_back();
    return true;
}

int CodeEntry::fromNewest(size_t back) const
{
    // The check precedes the unsigned subtraction, which would otherwise wrap. For 5, 7, 9, back 0
    // gives 9, 2 gives 5 and 3 gives -1.
    return back < m_symbols.size() ? m_symbols[m_symbols.size() - 1 - back] : -1;
}

bool CodeEntry::matches(const std::vector<int>& code, Order order) const
{
    switch (order) {
    case Order::AS_ENTERED:
        // The size check must come first, because std::equal reads as many entered symbols as the
        // code has.
        return m_symbols.size() >= code.size() && std::equal(code.begin(), code.end(), m_symbols.begin());
    case Order::ANY:
        // Repeats are not counted: one 3 satisfies the code 3, 3.
        return std::all_of(code.begin(), code.end(), [this](int symbol) {
            return std::find(m_symbols.begin(), m_symbols.end(), symbol) != m_symbols.end();
        });
    case Order::SAME_SYMBOLS: {
        std::vector<int> entered = m_symbols;
        std::vector<int> wanted = code;
        std::sort(entered.begin(), entered.end());
        std::sort(wanted.begin(), wanted.end());
        return entered == wanted;
    }
    }
    return false;
}

int CodeEntry::digitsOf(int number)
{
    int digits = 0;
    for (; number > 0; number /= 10)
        ++digits;
    return digits;
}

bool CodeEntry::removeFirst()
{
    if (m_symbols.empty())
        return false;
    m_symbols.erase(m_symbols.begin());
    return true;
}
