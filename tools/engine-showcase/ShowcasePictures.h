#pragma once

#include "engine/base/Color.h"

#include <string>

// Pictures for the showcase, drawn in memory and registered as sprite frames
// named `key`, so the showcase needs no files.
namespace showcase {

// A rounded, vertically shaded button face.
void addButtonPicture(const std::string& key, int width, int height, const engine::Color4B& top,
                      const engine::Color4B& bottom);
// A disc with a soft rim: opaque inside, fading out over the outer fifth.
void addSoftDisc(const std::string& key, int diameter);
// A checker board of two colours.
void addChecker(const std::string& key, int width, int height, int cell, const engine::Color4B& a,
                const engine::Color4B& b);

} // namespace showcase
