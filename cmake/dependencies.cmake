# How each Debian package is found; scripts/setup installs them.
find_package(nlohmann_json 3.11 CONFIG REQUIRED)
find_package(glm CONFIG REQUIRED)
find_package(fmt 9 CONFIG REQUIRED)
find_package(CLI11 2 CONFIG REQUIRED)
find_package(SQLite3 REQUIRED)
if(DRILLMOOR_TESTS)
  find_package(GTest REQUIRED)
endif()
if(DRILLMOOR_BENCH)
  find_package(benchmark REQUIRED)
endif()
find_package(PNG REQUIRED)
find_package(PkgConfig REQUIRED)
# Bullet's own CMake config is broken on Debian (relative include path, a library it does not ship): use pkg-config.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
# Recast/Detour ship neither pkg-config nor CMake files.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
foreach(lib Recast Detour DetourCrowd)
  find_library(${lib}_LIBRARY ${lib} REQUIRED)
  add_library(Recast::${lib} UNKNOWN IMPORTED)
  set_target_properties(Recast::${lib} PROPERTIES
    IMPORTED_LOCATION "${${lib}_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${RECAST_INCLUDE_DIR}")
endforeach()
if(DRILLMOOR_BENCH)
  # libspng is measured against libpng in the benchmarks only.
  pkg_check_modules(SPNG REQUIRED IMPORTED_TARGET spng)
endif()
