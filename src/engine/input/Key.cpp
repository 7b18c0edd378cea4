/*
 * Turns key names from content into `Key` values through SDL's own name table; the cast works
 * because `Key` shares SDL's scancode numbers.
 */
#include "engine/input/Key.h"

#include <string>

#include <SDL.h>

#include "engine/content/Value.h"

namespace hop {

static_assert(kKeyCount == SDL_NUM_SCANCODES);

std::optional<Key> ParseKey(std::string_view name) {
    const SDL_Scancode code = SDL_GetScancodeFromName(std::string(name).c_str());
    if (code == SDL_SCANCODE_UNKNOWN) return std::nullopt;
    return static_cast<Key>(code);
}

void ReadValue(const Value& value, Key& out) {
    // "None" is settled before SDL is asked, since an unknown name is an error here.
    const std::optional<Key> key = value.IsNull() || value.Text() == "None" ? Key::None : ParseKey(value.Text());
    if (!key) value.Fail(Format("there is no key named '{}'", value.Text()));
    out = *key;
}

}  // namespace hop
