#pragma once

namespace hop {

/// Scenes that the interface asks for by name.
enum class SceneName { Main, Ingame, Loading };

}  // namespace hop
