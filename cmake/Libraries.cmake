find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(Platform REQUIRED IMPORTED_TARGET sdl2 glesv2 bullet openal sqlite3 yaml-0.1 freetype2 stb)

# Recast and Detour come without a pkg-config file.
find_path(RECAST_HEADERS Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

# What only the engine's own sources may include.
add_library(engine_libraries INTERFACE)
target_include_directories(engine_libraries SYSTEM INTERFACE "${RECAST_HEADERS}")
target_link_libraries(engine_libraries INTERFACE
    PkgConfig::Platform nlohmann_json::nlohmann_json Recast Detour DetourCrowd)
