#pragma once

#include <cstddef>
#include <vector>

// What a code lock or keypad holds while the player enters a code: the
// symbols entered (key numbers, digits, picture numbers) in order, up to the
// lock's length, and the rules a lock judges them by. Each lock keeps its
// own buttons, sounds and what a wrong code does; this holds what they
// share. Number pads that show their entry as a number use the static
// digit rules instead.
class CodeEntry {
public:
    // How an entry is held against a code.
    enum class Order {
        // The first symbols entered are the code, in its order.
        AS_ENTERED,
        // Every symbol of the code is among those entered, in any order.
        ANY,
        // The same symbols as the code, each as often, in any order.
        SAME_SYMBOLS,
    };

    // An entry taking at most `length` symbols.
    explicit CodeEntry(size_t length) : m_length(length) {}

    // The symbol at the end; false, nothing added, when the entry is full.
    bool add(int symbol);
    // The last symbol taken back; false on an empty entry.
    bool removeLast();
    void clear() { m_symbols.clear(); }

    const std::vector<int>& symbols() const { return m_symbols; }
    size_t size() const { return m_symbols.size(); }
    size_t length() const { return m_length; }
    bool isEmpty() const { return m_symbols.empty(); }
    bool isFull() const { return m_symbols.size() >= m_length; }
    // The symbol entered `back` places before the newest (0: the newest),
    // as locks that show the newest first read them; -1 past the first.
    int fromNewest(size_t back) const;

    bool matches(const std::vector<int>& code, Order order) const;

    // A number typed digit by digit: its decimal digits, 0 having none (a
    // leading 0 adds no digit).
    static int digitsOf(int number);
    // Whether a pad holding at most `maxDigits` digits takes another.
    static bool takesDigit(int number, int maxDigits) { return digitsOf(number) < maxDigits; }
    static int withDigit(int number, int digit) { return number * 10 + digit; }
    static int withoutLastDigit(int number) { return number / 10; }

    // The oldest symbol taken out, the others moving up (a lock whose next
    // pick, once it is full, drops the first); false on an empty entry.
    bool removeFirst();

private:
    size_t m_length;
    std::vector<int> m_symbols;
};
