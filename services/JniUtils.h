#pragma once

#include "app/JniTypes.h"

class OrderedDictionary;

// Conversions between engine objects and the host's Java objects.
class JniUtils {
public:
    JniUtils() = delete;

    // A new host "java/util/HashMap" of the dictionary's entries, in the
    // dictionary's order, every value as text: a string object its own text,
    // a nested dictionary "Dictionary", anything else "Unknown Object".
    // Null when the host has no map class.
    static jobject createHashMap(JNIEnv* env, const OrderedDictionary* dictionary);
};
