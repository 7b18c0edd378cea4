#pragma once

namespace hop {

/// The level scenes in the order in which they are played. A value's name is its scene's; its number is saved.
enum class SceneIngameName { Ingame, Ingame1, Ingame2 };

}  // namespace hop
